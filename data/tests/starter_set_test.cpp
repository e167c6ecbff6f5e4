// The starter picture-and-word set, read as the games read it: the first
// collection's reader for the descriptions and the category list, the
// platform's loader for the pictures. A slip here reaches every picture game
// at once (a missing line shifts a statement into the category, a blank
// picture shows an empty card, a duplicate name makes two right answers), so
// the whole set is checked, not a sample.

#include "platform/picture/picture.h"
#include "shared/pictureset/kategorialista.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/pictureset/leirasfajl.h"
#include "shared/text/letters.h"
#include "testsupport/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace Module_hasznos;

const QString setRoot = QStringLiteral(OZVEL_DATA_DIR "/");

std::string s(const QString& text) { return text.toStdString(); }

// The set is read once for all tests of this file.
const std::vector<képadat>& starterSet()
{
    static const std::vector<képadat> records = képadatbázis_olvasás(setRoot);
    return records;
}

QString baseName(const képadat& r) { return QFileInfo(r[mező_leírás]).completeBaseName(); }

QStringList words(const QString& list)
{
    QStringList out;
    for (const QString& w : list.split(','))
        if (!w.trimmed().isEmpty()) out << w.trimmed();
    return out;
}

// The name spelled back from its syllables: a doubled long consonant is
// written out in full on both sides of the break ("diny-nye" is dinnye).
QString unsyllabified(QString syllables)
{
    for (const char* d : {"cs", "dz", "gy", "ly", "ny", "sz", "ty", "zs"}) {
        const QString digraph = QString::fromLatin1(d);
        syllables.replace(digraph + "-" + digraph, digraph.left(1) + digraph);
    }
    return syllables.remove('-');
}

TEST(StarterSet, EveryDescriptionFileIsReadAndThereAreEnough)
{
    const QStringList files = QDir(setRoot + "kepek").entryList({"*.wms"}, QDir::Files);
    EXPECT_GE(files.size(), 120);
    // The reader leaves out files it cannot read; none may be left out.
    EXPECT_EQ(starterSet().size(), std::size_t(files.size()));
}

TEST(StarterSet, DescriptionsHaveElevenFilledLines)
{
    for (const képadat& r : starterSet()) {
        SCOPED_TRACE(s(r[mező_leírás]));
        const auto lines = képkészlet::leírás_sorai(r[mező_leírás], 20);
        ASSERT_TRUE(lines.has_value());
        ASSERT_EQ(lines->size(), képkészlet::leírás_sorszám);
        for (const QString& line : *lines) {
            EXPECT_FALSE(line.trimmed().isEmpty());
            EXPECT_EQ(line, line.trimmed()) << "blanks around a field";
        }
        // The accusative and the elative are forms of the name, by grammar.
        const QString accusative = lines->at(képkészlet::sor_tárgyeset - 1);
        const QString elative = lines->at(képkészlet::sor_bólből - 1);
        EXPECT_TRUE(accusative.endsWith('t')) << s(accusative);
        EXPECT_TRUE(elative.endsWith(QStringLiteral("ból")) || elative.endsWith(QStringLiteral("ből")))
            << s(elative);
        EXPECT_EQ(unsyllabified(r[mező_szótagolva]), r[mező_név]) << s(r[mező_szótagolva]);
        for (auto field : {mező_meghatározás, mező_igaz, mező_hamis})
            EXPECT_TRUE(r[field].endsWith('.')) << s(r[field]);
        EXPECT_NE(r[mező_igaz], r[mező_hamis]);
        EXPECT_NE(r[mező_kategória], egyéb) << "a starter picture belongs to a real category";
    }
}

TEST(StarterSet, NamesAreUnique)
{
    QMap<QString, QString> seen;
    for (const képadat& r : starterSet()) {
        const QString key = r[mező_név].toLower();
        EXPECT_FALSE(seen.contains(key)) << s(r[mező_név]) << " also in " << s(seen.value(key));
        seen.insert(key, baseName(r));
    }
}

TEST(StarterSet, RelatedAndUnrelatedWordsDoNotContradict)
{
    for (const képadat& r : starterSet()) {
        SCOPED_TRACE(s(r[mező_név]));
        const QStringList related = words(r[mező_kapcsolódó]);
        const QStringList unrelated = words(r[mező_nem_kapcsolódó]);
        EXPECT_GE(related.size(), 3);
        EXPECT_GE(unrelated.size(), 3);
        EXPECT_FALSE(unrelated.contains(r[mező_név]));
        for (const QString& w : unrelated) EXPECT_FALSE(related.contains(w)) << s(w);
    }
}

TEST(StarterSet, CategoryFileMatchesTheDescriptions)
{
    QMap<QString, int> used;
    for (const képadat& r : starterSet()) ++used[r[mező_kategória]];

    kategóriák_betöltés(setRoot);
    const QStringList listed = kategóriák;
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()).size(), listed.size()) << "a category twice";
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()),
              QSet<QString>(used.keyBegin(), used.keyEnd()));
    // The editor keeps the list in its sorted order; so must the shipped file.
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(), képkészlet::kategória_előbb)) << s(listed.join(", "));

    EXPECT_GE(used.size(), 10);
    // The grouping and odd-one-out games need several pictures of a category.
    for (auto it = used.cbegin(); it != used.cend(); ++it)
        EXPECT_GE(it.value(), 4) << s(it.key());
}

// The letter games draw their words from the names: every special letter and
// every word length must be there to draw.
TEST(StarterSet, NamesGiveTheLetterGamesTheirMaterial)
{
    QSet<QString> letterSet;
    QSet<int> syllableCounts;
    for (const képadat& r : starterSet()) {
        for (const QString& l : letters::splitUnits(r[mező_név].toLower())) letterSet.insert(l);
        syllableCounts.insert(szótagszám(r[mező_szótagolva]));
    }
    for (const char* needed : {"cs", "dz", "dzs", "gy", "ly", "ny", "sz", "ty", "zs", "á", "é", "í", "ó",
                               "ö", "ő", "ú", "ü", "ű"})
        EXPECT_TRUE(letterSet.contains(QString::fromUtf8(needed))) << needed;
    const QStringList doubled{"ccs", "ddz", "ggy", "lly", "nny", "ssz", "tty", "zzs"};
    EXPECT_TRUE(std::any_of(doubled.begin(), doubled.end(), [&](const QString& d) { return letterSet.contains(d); }));
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(syllableCounts.contains(n)) << n << " syllables";
}

quint16 word(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 dword(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// Our own player forgives some header slips that other players (office
// suites, image viewers a teacher may open the set with) do not: the
// placeable checksum, the file size and the largest record in the standard
// header, a record chain that ends exactly in the end-of-file record.
TEST(StarterSet, MetafileHeadersHoldForAnyPlayer)
{
    for (const képadat& r : starterSet()) {
        SCOPED_TRACE(s(r[mező_kép]));
        QFile f(r[mező_kép]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        ASSERT_GE(b.size(), 22 + 18 + 6);
        EXPECT_EQ(dword(b, 0), 0x9AC6CDD7u);
        quint16 checksum = 0;
        for (int i = 0; i < 20; i += 2) checksum ^= word(b, i);
        EXPECT_EQ(word(b, 20), checksum);
        EXPECT_EQ(word(b, 22), 1);       // memory metafile
        EXPECT_EQ(word(b, 24), 9);       // header words
        EXPECT_EQ(word(b, 26), 0x0300);  // version 3.0
        EXPECT_EQ(qint64(dword(b, 28)) * 2, b.size() - 22) << "file size in the header";
        const quint32 maxRecord = dword(b, 34);

        qsizetype at = 22 + 18;
        quint16 function = 0xffff;
        quint32 words = 0;
        while (at + 6 <= b.size()) {
            words = dword(b, at);
            function = word(b, at + 4);
            ASSERT_GE(words, 3u);
            ASSERT_LE(at + qsizetype(words) * 2, b.size()) << "record past the end";
            EXPECT_LE(words, maxRecord);
            at += qsizetype(words) * 2;
        }
        EXPECT_EQ(at, b.size());
        EXPECT_EQ(function, 0) << "last record is not the end-of-file record";
        EXPECT_EQ(words, 3u);
    }
}

// How far two renderings of the same picture differ, 0 to 255 per channel.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

double inkShare(const QImage& img)
{
    int ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qRed(p) + qGreen(p) + qBlue(p) < 3 * 235) ++ink;
        }
    return double(ink) / (img.width() * img.height());
}

// Every picture is a real metafile that draws something, and it looks like
// its JPEG twin, which the picture-memory game shows in its place.
TEST(StarterSet, PicturesAreMetafilesThatLookLikeTheirJpegs)
{
    const QSize size(64, 64);
    for (const képadat& r : starterSet()) {
        SCOPED_TRACE(s(r[mező_kép]));
        EXPECT_LT(QFileInfo(r[mező_kép]).size(), 100 * 1024);
        const picture::Picture wmf = picture::load(r[mező_kép]);
        ASSERT_FALSE(wmf.isNull()) << s(wmf.error());
        EXPECT_TRUE(wmf.isMetafile());
        const QImage drawn = wmf.toImage(size, Qt::white).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(drawn.size(), size);
        EXPECT_GT(inkShare(drawn), 0.05) << "blank picture";

        const QString jpegPath = r[mező_kép].chopped(3) + "jpg";
        const picture::Picture jpeg = picture::load(jpegPath);
        ASSERT_FALSE(jpeg.isNull()) << s(jpeg.error());
        EXPECT_EQ(jpeg.kind(), picture::Kind::Jpeg);
        const QImage twin = jpeg.toImage(size, Qt::white).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(twin.size(), size);
        EXPECT_LT(meanDifference(drawn, twin), 10.0);
    }
}

} // namespace
