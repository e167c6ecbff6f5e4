// The first collection's games find their own effect sounds, pictures and
// help pages in the installed data root by fixed names (zendro/hang/,
// zendro/kep/, zendro/help/). A name that differs by one letter's case or
// accent leaves a game silent, a jar blank or F1 opening nothing, and none of
// them says so. So every name is looked for exactly as it is spelt, in the
// data root the build lays out and scripts/run installs, and every file is
// opened the way its game or the help browser opens it.

#include "data/tests/mixer_fixture.h"
#include "platform/picture/picture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <ostream>

// Failure messages name files as text.
static std::ostream& operator<<(std::ostream& os, const QString& text) { return os << text.toStdString(); }

namespace {

const QString installed = QStringLiteral(OZVEL_INSTALLED_ROOT "/");

// Each name as the game asks for it, the folder listing compared without any
// folding of case or Unicode form.
bool listedExactly(const QString& folder, const QString& name)
{
    return QDir(installed + folder).entryList(QDir::Files).contains(name, Qt::CaseSensitive);
}

struct Sound {
    const char* name;
    double longest;  // seconds
};
const Sound sounds[] = {
    {"csusz.wav", 2},   {"forog.wav", 2}, {"fokozat.wav", 2}, {"lep.wav", 2},     {"Drums021.wav", 2},
    {"adbildep.wav", 2}, {"clack 1.wav", 2}, {"clack 2.wav", 2}, {"ok.wav", 2},     {"crack.wav", 2},
    {"kocsi.wav", 2},    {"kassza.wav", 2}, {"vont.wav", 2},    {"crash.wav", 4},  {"valt.wav", 2},
};

const char* const beltFrames[] = {"0.jpg", "1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg"};

struct Page {
    const char* name;
    const char* game;  // the caption of its tile in the main window
};
const Page gamePages[] = {
    {"Betpotyszabalyok.mht", "Betűpotyogó"},   {"zuhatag.mht", "Betűzuhatag"},
    {"kisesnagy.mht", "Kis és nagy"},          {"mozaik.mht", "Mozaik"},
    {"egyszotag.mht", "Első szótag"},          {"vadász.mht", "Betűvadász"},
    {"ekezetpot.mht", "Ékezetpótló"},          {"kakukktojás.mht", "Kakukktojás"},
    {"mondatkieg.mht", "Mondatkiegészítő"},    {"mondatkever.mht", "Mondatkeverő"},
    {"csoportosito.mht", "Csoportosító"},      {"szókereső.mht", "Szókereső"},
    {"tagol.mht", "Mondat-tagoló"},            {"katval.mht", "Kategóriaválasztó"},
    {"katva.mht", "Kategóriaválasztó"},        {"kapcsolat.mht", "Kapcsolat"},
    {"koruliro.mht", "Körülíró"},              {"kozosseg.mht", "Közösség"},
    {"szena-szalma.mht", "Széna-szalma"},      {"doboz.mht", "Dobozoló"},
    {"terkep.mht", "Térképész"},               {"tomzi.mht", "Tomzi kedvence"},
    {"emlekezet.mht", "Emlékező"},
};
const char startPage[] = "helpindex.mht";

TEST(ZendroGameFiles, AreInstalledUnderTheNamesTheGamesAskFor)
{
    for (const Sound& s : sounds)
        EXPECT_TRUE(listedExactly("zendro/hang", QString::fromUtf8(s.name))) << "zendro/hang/" << s.name;
    for (const char* frame : beltFrames)
        EXPECT_TRUE(listedExactly("zendro/kep", QString::fromUtf8(frame))) << "zendro/kep/" << frame;
    for (const char* picture : {"befott.wmf", "dobozhatter.wmf"})
        EXPECT_TRUE(listedExactly("zendro/kep", QString::fromUtf8(picture))) << "zendro/kep/" << picture;
    for (const Page& p : gamePages)
        EXPECT_TRUE(listedExactly("zendro/help", QString::fromUtf8(p.name))) << "zendro/help/" << p.name;
    EXPECT_TRUE(listedExactly("zendro/help", QString::fromUtf8(startPage)));
}

// ---------------------------------------------------------------- sounds

class ZendroGameSounds : public datatest::MixerTest {};

// Each sound answers one action of the child and may come many times a
// minute: it must be heard, must be over before the next action, and stays
// below full scale; only the crash at the end of a chase may ring longer.
TEST_F(ZendroGameSounds, OpenWithTheMixerAudibleShortAndBelowFullScale)
{
    for (const Sound& s : sounds) {
        SCOPED_TRACE(s.name);
        const Measure m = measure(installed + "zendro/hang/" + QString::fromUtf8(s.name));
        ASSERT_TRUE(m.loaded) << Mix_GetError();
        EXPECT_GT(m.seconds, 0.02);
        EXPECT_LT(m.seconds, s.longest);
        EXPECT_GT(m.peak, 12000) << "too quiet to hear";
        EXPECT_LT(m.peak, 25000) << "louder than an effect heard many times an hour should be";
    }
}

// ---------------------------------------------------------------- pictures

picture::Picture gamePicture(const QString& name)
{
    return picture::load(installed + "zendro/kep/" + name);
}

// Mean difference between a band of rows of the grey picture `a` and the
// same band of `b` taken `shift` pixels further right.
double bandDifference(const QImage& a, const QImage& b, int shift, int top, int bottom)
{
    const int margin = a.width() / 16;
    long sum = 0, n = 0;
    for (int y = top; y < bottom; ++y) {
        const uchar* from = a.constScanLine(y);
        const uchar* to = b.constScanLine(y);
        for (int x = margin; x + shift < a.width() - margin; ++x, ++n)
            sum += std::abs(int(from[x]) - int(to[x + shift]));
    }
    return n ? double(sum) / n : 1e9;
}

// The jar-sorting game stretches one frame over its window's width and shows
// 0 to 5 and round again: each frame must be the one before moved by the
// same step, 5 to 0 included, or the belt jerks once a turn.
TEST(ZendroGamePictures, BeltFramesAreOneBeltMovingByOneStepRoundTheLoop)
{
    QList<QImage> frames;
    for (const char* name : beltFrames) {
        const picture::Picture p = gamePicture(QString::fromUtf8(name));
        ASSERT_FALSE(p.isNull()) << name << ": " << p.error();
        EXPECT_EQ(p.kind(), picture::Kind::Jpeg) << name;
        frames.append(p.toImage().convertToFormat(QImage::Format_Grayscale8));
    }
    const QSize size = frames[0].size();
    EXPECT_GT(size.width(), 8 * size.height()) << "a belt strip, far wider than high";
    for (const QImage& f : frames)
        ASSERT_EQ(f.size(), size);

    // The rubber with its cleats, where the jars stand.
    const int top = size.height() / 10, bottom = size.height() * 35 / 100;
    int step = -1;
    for (int k = 0; k < frames.size(); ++k) {
        const QImage& from = frames[k];
        const QImage& to = frames[(k + 1) % frames.size()];
        int best = 0;
        double bestDifference = 1e9;
        for (int shift = 0; shift <= size.width() / 16; ++shift) {
            const double d = bandDifference(from, to, shift, top, bottom);
            if (d < bestDifference) {
                bestDifference = d;
                best = shift;
            }
        }
        SCOPED_TRACE(QString("%1 to %2").arg(k).arg((k + 1) % frames.size()).toStdString());
        EXPECT_GT(best, 0) << "the belt does not move";
        EXPECT_LT(bestDifference, 6.0) << "not the same belt moved on";
        if (step < 0)
            step = best;
        EXPECT_EQ(best, step) << "the belt moves unevenly";
    }
}

// The metafiles show at the size of the place the game gives them, are
// transparent round their drawing (the window's colour shows there), and
// leave the jar's label blank where the game writes each jar's text.
TEST(ZendroGamePictures, JarAndBoxAreMetafilesOfTheirPlacesSizeWithRoomForTheLabel)
{
    struct Case {
        const char* name;
        QSize designTwips;
    };
    for (const Case& c : {Case{"befott.wmf", {1695, 1455}}, Case{"dobozhatter.wmf", {2965, 2055}}}) {
        SCOPED_TRACE(c.name);
        const picture::Picture p = gamePicture(QString::fromUtf8(c.name));
        ASSERT_FALSE(p.isNull()) << p.error();
        EXPECT_EQ(p.kind(), picture::Kind::Metafile);
        // 15 twips make a pixel at 96 per inch.
        EXPECT_NEAR(p.naturalSize().width(), c.designTwips.width() / 15.0, 3);
        EXPECT_NEAR(p.naturalSize().height(), c.designTwips.height() / 15.0, 3);
        const QImage image = p.toImage(p.naturalSize() * 2);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the corner is painted";
    }
    const QImage jar = gamePicture("befott.wmf").toImage(QSize(339, 291), Qt::white);
    // The label's middle, where the text goes: pale paper, not the fruit.
    const QRgb middle = jar.pixel(jar.width() / 2, jar.height() * 67 / 100);
    EXPECT_GT(qGray(middle), 230);
}

// ---------------------------------------------------------------- help pages

// One part of a MIME message: its headers (names in lower case) and its
// decoded body.
struct Part {
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

QMap<QByteArray, QByteArray> parseHeaders(const QByteArray& block)
{
    QMap<QByteArray, QByteArray> headers;
    QByteArray last;
    for (const QByteArray& line : block.split('\n')) {
        const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        if ((l.startsWith(' ') || l.startsWith('\t')) && !last.isEmpty()) {
            headers[last] += ' ' + l.trimmed();
        } else if (const qsizetype colon = l.indexOf(':'); colon > 0) {
            last = l.left(colon).trimmed().toLower();
            headers[last] = l.mid(colon + 1).trimmed();
        }
    }
    return headers;
}

QByteArray parameter(const QByteArray& header, const QByteArray& name)
{
    const QRegularExpression re(QString::fromLatin1(name) + R"re(\s*=\s*(?:"([^"]*)"|([^;\s]+)))re",
                                QRegularExpression::CaseInsensitiveOption);
    const auto match = re.match(QString::fromLatin1(header));
    return match.hasMatch() ? (match.captured(1) + match.captured(2)).toLatin1() : QByteArray();
}

QByteArray quotedPrintable(const QByteArray& text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '=') {
            out += text[i];
        } else if (text.mid(i + 1, 2) == "\r\n") {
            i += 2;  // a soft line break
        } else {
            out += char(text.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        }
    }
    return out;
}

// The parts of a multipart message, in order; empty when it is none.
QList<Part> mhtmlParts(const QByteArray& message, QByteArray* type)
{
    const qsizetype headerEnd = message.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return {};
    const auto top = parseHeaders(message.left(headerEnd));
    *type = top.value("content-type");
    const QByteArray boundary = "--" + parameter(*type, "boundary");
    if (boundary.size() <= 2)
        return {};
    QList<Part> parts;
    QList<QByteArray> chunks;
    for (qsizetype from = message.indexOf(boundary, headerEnd); from >= 0;) {
        const qsizetype next = message.indexOf("\r\n" + boundary, from + boundary.size());
        if (next < 0 || message.mid(from, boundary.size() + 2).endsWith("--"))
            break;
        chunks.append(message.mid(from + boundary.size() + 2, next - from - boundary.size() - 2));
        from = next + 2;
    }
    for (const QByteArray& chunk : chunks) {
        const qsizetype end = chunk.indexOf("\r\n\r\n");
        if (end < 0)
            continue;
        Part part;
        part.headers = parseHeaders(chunk.left(end));
        const QByteArray raw = chunk.mid(end + 4);
        const QByteArray encoding = part.headers.value("content-transfer-encoding").toLower();
        part.body = encoding == "base64" ? QByteArray::fromBase64(raw)
                    : encoding == "quoted-printable" ? quotedPrintable(raw)
                                                     : raw;
        parts.append(part);
    }
    return parts;
}

QByteArray readInstalled(const QString& relative)
{
    QFile file(installed + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the help browser needs of a page: a multipart/related message whose
// first part is the HTML page, and a part for every picture it shows.
QString helpPage(const QString& name)
{
    const QByteArray message = readInstalled("zendro/help/" + name);
    if (message.isEmpty()) {
        ADD_FAILURE() << name << " cannot be read";
        return {};
    }
    QByteArray type;
    const QList<Part> parts = mhtmlParts(message, &type);
    EXPECT_TRUE(type.startsWith("multipart/related")) << name << ": " << type.constData();
    if (parts.isEmpty()) {
        ADD_FAILURE() << name << " has no parts";
        return {};
    }
    EXPECT_TRUE(parts[0].headers.value("content-type").startsWith("text/html")) << name;
    EXPECT_TRUE(parts[0].headers.value("content-type").toLower().contains("utf-8")) << name;
    // Without a location of its own the page's links to its sibling pages
    // resolve beside the file the browser opened.
    EXPECT_FALSE(parts[0].headers.contains("content-location")) << name;
    const QString html = QString::fromUtf8(parts[0].body);

    QMap<QString, QByteArray> pictures;
    for (const Part& p : parts.mid(1))
        pictures[QString::fromLatin1(p.headers.value("content-id")).remove('<').remove('>')] = p.body;
    const QRegularExpression cid(R"re(src="cid:([^"]+)")re");
    for (auto it = cid.globalMatch(html); it.hasNext();) {
        const QString id = it.next().captured(1);
        EXPECT_TRUE(pictures.contains(id)) << name << ": no part for " << id;
        const picture::Picture shown = picture::fromBytes(pictures.value(id));
        EXPECT_FALSE(shown.isNull()) << name << ": " << id << ": " << shown.error();
    }
    return html;
}

QSet<QString> links(const QString& html)
{
    QSet<QString> out;
    const QRegularExpression href(R"re(href="([^"#]+)")re");
    for (auto it = href.globalMatch(html); it.hasNext();)
        out.insert(it.next().captured(1));
    return out;
}

TEST(ZendroHelpPages, EachIsAnMhtmlPageAboutItsGameThatLeadsBackToTheStartPage)
{
    for (const Page& p : gamePages) {
        const QString name = QString::fromUtf8(p.name), game = QString::fromUtf8(p.game);
        SCOPED_TRACE(p.name);
        const QString html = helpPage(name);
        EXPECT_TRUE(html.contains("<h1>" + game + "</h1>")) << "the page does not name its game " << game;
        EXPECT_TRUE(html.contains(QRegularExpression("<title>" + QRegularExpression::escape(game))));
        EXPECT_TRUE(html.contains("src=\"cid:")) << "no picture of the game";
        EXPECT_TRUE(links(html).contains(QString::fromUtf8(startPage)));
    }
    // The category chooser's game and its settings dialog ask for the page by
    // two names.
    EXPECT_EQ(readInstalled("zendro/help/katval.mht"), readInstalled("zendro/help/katva.mht"));
}

TEST(ZendroHelpPages, TheStartPageLinksEveryGamePageAndNothingMissing)
{
    const QString html = helpPage(QString::fromUtf8(startPage));
    EXPECT_FALSE(html.contains("halvány")) << "still speaks of dimmed tiles";
    QSet<QString> expected;
    for (const Page& p : gamePages)
        if (QString::fromUtf8(p.name) != "katva.mht")
            expected.insert(QString::fromUtf8(p.name));
    EXPECT_EQ(links(html), expected);
}

} // namespace
