/*
 * Checks the layout of printed word lists, pair pages and word cards, first as bare numbers and
 * then as a real PDF. A layout function takes a Szószedet, a font, a page area in twips and a text
 * measurer, and returns a Nyomat whose pages hold texts with their position and font. Most tests
 * read those positions back without drawing, using a fake measurer whose sizes grow linearly, so
 * that expected coordinates can be worked out by hand. The last test measures and prints through
 * QPrinter and counts the pages in the resulting file.
 */
#include "dictionary/nyomtatasi_kepek.h"
#include "dictionary/tests/pdf_lapok.h"
#include "testsupport/temp_drive.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

namespace ny = szótár::nyomtatás;
using szótár::Szószedet;

// Every character 10 twips wide a point, every line 20 twips high a point;
// a capped font stops growing at `plafon` points.
class Hamismérő : public ny::Szövegmérő {
public:
    explicit Hamismérő(int plafon = 100000) : plafon_(plafon) {}
    QSizeF méret(const QString& szöveg, const ny::Betű& betű) override
    {
        // Counts calls, so that a test can bound how many sizes a fitting search tries.
        ++mérések;
        // Above the cap the reported size stays the same although the requested point size rises,
        // as with a font that cannot be scaled further.
        const int p = std::min(betű.pont, plafon_);
        return {double(szöveg.size()) * p * 10, double(p) * 20};
    }
    int mérések = 0;

private:
    int plafon_;
};

// Pairs run from cat0/macska0 upwards. A non-empty `hosszú` becomes the English side of one more
// pair at the end, so the list then holds n + 1 pairs and the long one has index n.
Szószedet számozott_párok(int n, const QString& hosszú = {})
{
    Szószedet sz;
    for (int i = 0; i < n; ++i)
        sz.hozzáfűz(Szószedet::Pár{QStringLiteral("cat%1").arg(i), QStringLiteral("macska%1").arg(i)});
    if (!hosszú.isEmpty())
        sz.hozzáfűz(Szószedet::Pár{hosszú, QStringLiteral("x")});
    return sz;
}

// Page areas in twips, 1440 to the inch; the landscape one is the portrait one with its sides
// swapped.
const QSizeF kÁlló(11000, 15500);
const QSizeF kFekvő(15500, 11000);
const ny::Betű kBetű{QStringLiteral("Times New Roman CE"), 14, false, false};

TEST(NyomtatasSzoszedet, FillsRowsLeftToRightUnderTheTitle)
{
    Hamismérő m;
    const ny::Nyomat n = ny::szószedet(számozott_párok(5), "c:\\x\\a.szs", kBetű, 2, kÁlló, m);
    EXPECT_FALSE(n.fekvő);
    ASSERT_EQ(n.lapok.size(), 1u);
    const auto& sz = n.lapok[0].szövegek;
    ASSERT_EQ(sz.size(), 6u);
    EXPECT_EQ(sz[0].szöveg, "c:\\x\\a.szs szószedet");
    // The title starts at 5 % of the width and of the height: 0.05 * 11000 = 550 and 0.05 * 15500
    // = 775. It is set in 12 points, although the rows use 14.
    EXPECT_EQ(sz[0].hely, QPointF(550, 775));
    EXPECT_EQ(sz[0].betű.pont, 12);
    // A blank line after the title, then rows of 2, 2 and 1.
    const double első = 775 + 240 + 280;
    // The first row lies below the title line (12 * 20 = 240) and one blank row (14 * 20 = 280),
    // at 1295; each further row adds 280.
    const double ys[] = {első, első, első + 280, első + 280, első + 560};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sz[std::size_t(i + 1)].szöveg, QStringLiteral("cat%1  -  macska%1").arg(i));
        EXPECT_DOUBLE_EQ(sz[std::size_t(i + 1)].hely.y(), ys[i]) << i;
        EXPECT_EQ(sz[std::size_t(i + 1)].betű, kBetű);
        // The hyphen on the line at a third or two thirds of the width.
        const double c = i % 2 + 1;
        // A character is 140 twips wide, so the hyphen's centre lies four characters of "catN"
        // plus half of the five-character separator after the start. In the left column the text
        // therefore begins at 3666.67 - 560 - 350 = 2756.67.
        EXPECT_DOUBLE_EQ(sz[std::size_t(i + 1)].hely.x() + 4 * 140 + 5 * 140 / 2.0, 11000 / 3.0 * c) << i;
    }
}

TEST(NyomtatasSzoszedet, OneColumnCentresEveryHyphenAndALongSideRunsPastTheMargin)
{
    Hamismérő m;
    Szószedet sz = számozott_párok(2, QString(200, QLatin1Char('e')));
    const ny::Nyomat n = ny::szószedet(sz, QString(), kBetű, 1, kÁlló, m);
    const auto& t = n.lapok[0].szövegek;
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].szöveg, " szószedet");
    for (std::size_t i = 1; i < t.size(); ++i) {
        const double angol = m.méret(sz.pár(int(i - 1)).angol, kBetű).width();
        EXPECT_DOUBLE_EQ(t[i].hely.x() + angol + 5 * 140 / 2.0, 5500);
    }
    // The long pair is last: 200 characters take 28000 twips, so centring its hyphen at 5500 puts
    // its start at -22850. It is neither shrunk nor shifted.
    EXPECT_LT(t[3].hely.x(), 0);
}

TEST(NyomtatasSzoszedet, ALargeSizeGoesOnOnNewPagesAtFivePercentWithoutTheTitle)
{
    Hamismérő m;
    ny::Betű nagy = kBetű;
    nagy.pont = 50;  // a line of 1000 twips
    const ny::Nyomat n = ny::szószedet(számozott_párok(30), "a.szs", nagy, 1, kÁlló, m);
    // The first page has room for 12 rows between 2015 and 14725, a later one for 13 from 775, so
    // 30 rows need at least three pages.
    ASSERT_GE(n.lapok.size(), 3u);
    // Rows from 5 % of the height; a row never reaches below 95 %.
    for (std::size_t l = 1; l < n.lapok.size(); ++l) {
        const auto& t = n.lapok[l].szövegek;
        EXPECT_DOUBLE_EQ(t.front().hely.y(), 0.05 * 15500);
        for (const auto& s : t) {
            EXPECT_NE(s.szöveg, "a.szs szószedet");
            EXPECT_LE(s.hely.y() + 1000, 0.95 * 15500);
        }
    }
    std::size_t összes = 0;
    for (const auto& l : n.lapok)
        összes += l.szövegek.size();
    // The 30 rows and the single title: no row is lost or repeated at a page break.
    EXPECT_EQ(összes, 31u);
}

TEST(NyomtatasLapok, PairPagesAndCardsAreLandscapeOneTextAPage)
{
    Hamismérő m;
    const ny::Nyomat p = ny::szópárok(számozott_párok(3), kBetű, kFekvő, m);
    EXPECT_TRUE(p.fekvő);
    ASSERT_EQ(p.lapok.size(), 3u);
    // Each pair gives two cards, the English side directly before its Hungarian one.
    const ny::Nyomat k = ny::szókártyák(számozott_párok(3), kBetű, kFekvő, m);
    EXPECT_TRUE(k.fekvő);
    ASSERT_EQ(k.lapok.size(), 6u);
    const char* kártyák[] = {"cat0", "macska0", "cat1", "macska1", "cat2", "macska2"};
    for (std::size_t i = 0; i < 6; ++i) {
        ASSERT_EQ(k.lapok[i].szövegek.size(), 1u);
        const ny::Szöveg& s = k.lapok[i].szövegek[0];
        EXPECT_EQ(s.szöveg, kártyák[i]);
        const QSizeF méret = m.méret(s.szöveg, s.betű);
        EXPECT_DOUBLE_EQ(s.hely.x() + méret.width() / 2, 7750);
        EXPECT_DOUBLE_EQ(s.hely.y() + méret.height() / 2, 5500);
    }
    // One size for every card, fitted to "macska0": at 200 points its 7
    // characters reach 90 % of 15500; the height would allow 495.
    for (const auto& l : k.lapok)
        EXPECT_EQ(l.szövegek[0].betű.pont, 199);
    EXPECT_EQ(p.lapok[0].szövegek[0].szöveg, "cat0  -  macska0");
}

TEST(NyomtatasLapok, OneLongPairMakesEveryPageSmallerAndTheSizeNeverFallsBelowTen)
{
    Hamismérő m;
    const int rövid = ny::szópárok(számozott_párok(3), kBetű, kFekvő, m).lapok[0].szövegek[0].betű.pont;
    const ny::Nyomat hosszú = ny::szópárok(számozott_párok(3, QString(60, 'w')), kBetű, kFekvő, m);
    for (const auto& l : hosszú.lapok)
        EXPECT_EQ(l.szövegek[0].betű.pont, 21);  // 66 characters: 22 points reach 90 %
    // "cat0  -  macska0" has 16 characters, 160 twips a point. 90 % of 15500 is 13950, so 87
    // points (13920) still fit and 88 (14080) do not.
    EXPECT_EQ(rövid, 87);
    const ny::Nyomat óriás = ny::szópárok(számozott_párok(1, QString(5000, 'w')), kBetű, kFekvő, m);
    // Page 1 holds the long pair. Even at 10 points its 5006 characters need 500600 twips, so the
    // lower limit wins over fitting the page.
    EXPECT_EQ(óriás.lapok[1].szövegek[0].betű.pont, 10);
}

TEST(NyomtatasLapok, FittingEndsOnAFontThatStopsGrowingAndAtTheLargestSize)
{
    Hamismérő plafonos(30);
    // At the cap "ab" is only 600 twips wide and would never reach 90 % of the page. The search
    // has to notice that a larger size measures the same, and return the last size that made a
    // difference.
    EXPECT_EQ(ny::illesztett_méret("ab", kBetű, kFekvő, plafonos), 30);
    EXPECT_LT(plafonos.mérések, 40);
    // A tiny text on a huge page grows until the largest size there is.
    Hamismérő m;
    // At 1e9 twips the page does not limit the size. The fake's default cap of 100000 must not lie
    // below kLegnagyobbPont, or growth would stop there first.
    EXPECT_EQ(ny::illesztett_méret("a", kBetű, QSizeF(1e9, 1e9), m), ny::kLegnagyobbPont);
}

class NyomtatasPdf : public testsupport::TempDriveTest {};

TEST_F(NyomtatasPdf, EachTypePrintsItsPagesToAPdf)
{
    const Szószedet sz = számozott_párok(3);
    const ny::Betű betű{QStringLiteral("Liberation Serif"), 14, true, false};
    const struct {
        const char* név;
        int lapok;
    } esetek[] = {{"szoszedet", 1}, {"szoparok", 3}, {"szokartyak", 6}};
    // The expected page count also selects the layout: 1 for the word list, 3 for pairs, 6 for
    // cards.
    for (const auto& e : esetek) {
        QPrinter nyomtató(QPrinter::HighResolution);
        nyomtató.setOutputFormat(QPrinter::PdfFormat);
        const QString fájl = scratch() + "/" + e.név + ".pdf";
        nyomtató.setOutputFileName(fájl);
        ny::NyomtatóMérő mérő(nyomtató);
        ny::Nyomat n;
        if (e.lapok == 1) {
            // The orientation is set before the printable area is read, because the area's width
            // and height depend on it.
            nyomtató.setPageOrientation(QPageLayout::Portrait);
            n = ny::szószedet(sz, "c:\\ozvel\\angol\\állatok.szs", betű, 2, ny::nyomtatási_terület(nyomtató), mérő);
        } else {
            nyomtató.setPageOrientation(QPageLayout::Landscape);
            const QSizeF t = ny::nyomtatási_terület(nyomtató);
            EXPECT_GT(t.width(), t.height());
            n = e.lapok == 3 ? ny::szópárok(sz, betű, t, mérő) : ny::szókártyák(sz, betű, t, mérő);
        }
        ASSERT_TRUE(ny::kinyomtat(nyomtató, n));
        EXPECT_EQ(pdf_lapok(fájl), e.lapok) << e.név;
        // The pages as the printer's painter draws them, for a person to
        // look at beside the PDF.
        const QString látni = qEnvironmentVariable("OZVEL_SCREENSHOTS");
        if (látni.isEmpty())
            continue;
        // QFile::copy does not overwrite, so a copy from an earlier run has to go first.
        QFile::remove(látni + "/" + e.név + ".pdf");
        QFile::copy(fájl, látni + "/" + e.név + ".pdf");
        const QRectF lap = nyomtató.pageLayout().fullRect(QPageLayout::Point);
        for (std::size_t i = 0; i < n.lapok.size(); ++i) {
            QImage kép((lap.size() * 96 / 72).toSize(), QImage::Format_RGB32);
            kép.fill(Qt::white);
            // 3780 dots a metre is 96 dpi, matching the 96 / 72 scale from points to pixels, so
            // fonts given in points come out in proportion to the page.
            kép.setDotsPerMeterX(3780);
            kép.setDotsPerMeterY(3780);
            QPainter festő(&kép);
            const QRectF terület = nyomtató.pageLayout().paintRect(QPageLayout::Point);
            // Text positions count from the corner of the printable area, while the image shows
            // the whole sheet, so the origin moves in by the margins.
            festő.translate(terület.topLeft() * 96 / 72);
            ny::lap_rajzolása(festő, n.lapok[i], 96.0 / 1440);
            // The painter must let go of the image before it is saved.
            festő.end();
            kép.save(látni + QStringLiteral("/%1-%2.png").arg(e.név).arg(i + 1));
        }
    }
}

} // namespace
