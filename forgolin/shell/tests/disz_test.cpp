#include "forgolin/shell/disz.h"
#include "forgolin/shell/diszminta.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace forgolin::dísz;

TEST(DiszSzabalyok, WholeNumbersRoundHalvesToTheEvenOne)
{
    const struct {
        double x;
        int várt;
    } esetek[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {100.4, 100}, {99.6, 100}};
    for (const auto& e : esetek)
        EXPECT_EQ(egészre(e.x), e.várt) << e.x;
}

TEST(DiszSzabalyok, APictureIsDrawnOnlyFromATableOfTwoOrMore)
{
    // The empty table and the one-picture table never reach the draw.
    EXPECT_EQ(képindex(0.5, -1), -1);
    EXPECT_EQ(képindex(0.99, 0), -1);
    EXPECT_EQ(képindex(0.0, 1), 0);
    EXPECT_EQ(képindex(0.99, 1), 1);
    EXPECT_EQ(képindex(0.5, 9), 5);
}

TEST(DiszSzabalyok, ANameStaysEightPointSixFourSecondsForEachCharacter)
{
    Képóra ó;
    const double t0 = 46000.25;
    ó.képváltás_ideje = t0;
    // Five characters: 43.2 seconds.
    EXPECT_FALSE(ó.tick(t0 + 43.1 * kMásodperc, 5, false).képváltás);
    EXPECT_TRUE(ó.tick(t0 + 43.3 * kMásodperc, 5, false).képváltás);
    EXPECT_DOUBLE_EQ(ó.képváltás_ideje, t0 + 43.3 * kMásodperc);
    // An empty name goes at the first tick at which the clock has moved on.
    EXPECT_FALSE(ó.tick(ó.képváltás_ideje, 0, false).képváltás);
    EXPECT_TRUE(ó.tick(ó.képváltás_ideje + 1e-9, 0, false).képváltás);
}

TEST(DiszSzabalyok, TheFirstSwapComesOnThe122ndTickAndThenEvery22nd)
{
    Képóra ó;
    const double t = 46000;
    std::vector<int> cserék;
    ó.képváltás_ideje = t - 1;  // the name's time is over at the first tick
    for (int n = 1; n <= 200; ++n) {
        const Képóra::Lépés l = ó.tick(t, 7, true);
        EXPECT_EQ(l.képváltás, n == 1) << n;
        if (l.csere)
            cserék.push_back(n);
    }
    EXPECT_EQ(cserék, (std::vector<int>{122, 144, 166, 188}));

    // Switched off, the counter runs on and nothing swaps.
    Képóra ki;
    ki.újrakezdés();
    for (int n = 0; n < 300; ++n)
        EXPECT_FALSE(ki.tick(0, 3, false).csere);
    EXPECT_EQ(ki.csere_számláló, 200);

    // After a game the counter starts at -100 again.
    ó.újrakezdés();
    EXPECT_EQ(ó.csere_számláló, -100);
    EXPECT_EQ(ó.képváltás_ideje, 0);
}

TEST(DiszSzabalyok, TwoNeighbouringLettersSwapAndADigraphStaysWhole)
{
    const struct {
        const char* név;
        double r;
        const char* várt;
    } esetek[] = {
        // gy, u, f, a: the pair at 1, 2 or 3.
        {"gyufa", 0.0, "ugyfa"},
        {"gyufa", 0.5, "gyfua"},
        {"gyufa", 0.99, "gyuaf"},
        {"Csiga", 0.0, "iCsga"},
        {"dzsungel", 0.0, "udzsngel"},
        {"ló", 0.7, "ól"},
        // Fewer than two letters: nothing to swap, the name stays right.
        {"a", 0.5, "a"},
        {"gy", 0.0, "gy"},
        {"dzs", 0.9, "dzs"},
        {"", 0.5, ""},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(betűcsere(QString::fromUtf8(e.név), e.r), QString::fromUtf8(e.várt)) << e.név << " " << e.r;
    // Swaps build on each other.
    EXPECT_EQ(betűcsere(betűcsere("gyufa", 0.0), 0.5), "ufgya");
}

// The grey of each sweep, read at the tick that starts it.
std::vector<int> söprésszürkék(Söprés& s, int sweeps, const Véletlen& v)
{
    std::vector<int> szürkék{s.szürke};
    for (int n = 0; n < 1000 && int(szürkék.size()) < sweeps; ++n) {
        s.tick(6015, v);
        if (s.söprés_helye == 0 && n > 0)
            szürkék.push_back(s.szürke);
    }
    return szürkék;
}

TEST(DiszSzabalyok, SweepsComeInBlackGreyWhiteGreyBlack)
{
    Söprés s;
    s.díszszélesség = 6015;
    s.betöltés(0.1);
    EXPECT_EQ(s.söprés_helye, -100);
    EXPECT_EQ(s.minta, 0);
    s.tick(6015, [] { return 0.0; });
    EXPECT_EQ(s.söprés_helye, 0);  // the first tick draws at the edge
    EXPECT_EQ(söprésszürkék(s, 7, [] { return 0.0; }), (std::vector<int>{0, 128, 256, 128, 0, 128, 256}));
    // The first load of a window knows no width yet.
    Söprés első;
    első.betöltés(0.99);
    EXPECT_EQ(első.söprés_helye, 0);
    EXPECT_EQ(első.minta, 8);
}

TEST(DiszSzabalyok, ANewPatternOnlyAfterAWhiteSweepAndNeverOutOfSevenOrEight)
{
    // One chance in six, taken every time here (Int(0.9 × 6) = 5).
    const Véletlen mindig = [] { return 0.9; };
    Söprés s;
    s.minta = 3;
    int újak = 0;
    for (int n = 0; n < 200; ++n) {
        const std::int16_t szürke_előtte = s.szürke;
        if (s.tick(6000, mindig)) {
            ++újak;
            EXPECT_EQ(szürke_előtte, 256);  // right after a white sweep
            EXPECT_EQ(s.minta, 8);
        }
    }
    EXPECT_EQ(újak, 1);  // and 8 is never left by the sweeps
    for (std::int16_t m : {7, 8}) {
        Söprés t;
        t.minta = m;
        for (int n = 0; n < 500; ++n)
            EXPECT_FALSE(t.tick(6000, mindig));
        EXPECT_EQ(t.minta, m);
        // Only a click leaves it.
        t.új_minta(0.2);
        EXPECT_EQ(t.minta, 1);
    }
}

bool élen(const Alakzat& a, double W)
{
    const bool függőleges = a.x1 == a.x2 && (a.x1 == 0 || a.x1 == float(W));
    const bool vízszintes = a.y1 == a.y2 && (a.y1 == 0 || a.y1 == float(W));
    return függőleges || vízszintes;
}

TEST(DiszMintak, TheWorkedCasesOfTheFigures)
{
    Görbe g;
    const Véletlen v = [] { return 0.25; };
    const int W = 6000;
    const float h = 3000;

    // Pattern 0 at s = 0: entries 1 and 2 are both the segment (h, 0)–(h, h),
    // and entries 9 to 16 run along the edges.
    const std::vector<Alakzat> nulla = minta_lépés(0, W, 0, 128, g, v);
    ASSERT_EQ(nulla.size(), 20u);
    for (int i : {0, 1}) {
        EXPECT_EQ(nulla[std::size_t(i)].x1, h);
        EXPECT_EQ(nulla[std::size_t(i)].y1, 0);
        EXPECT_EQ(nulla[std::size_t(i)].y2, h);
        EXPECT_EQ(nulla[std::size_t(i)].x2, h);
    }
    for (std::size_t i = 8; i < 16; ++i)
        EXPECT_TRUE(élen(nulla[i], W)) << i + 1;
    EXPECT_EQ(nulla[0].szín, QColor(128, 128, 128));

    // Pattern 1 at s = W / 2: entries 1 and 5 end in the top-right corner.
    const std::vector<Alakzat> egy = minta_lépés(1, W, W / 2, 0, g, v);
    ASSERT_EQ(egy.size(), 16u);
    for (std::size_t i : {0u, 4u}) {
        EXPECT_EQ(egy[i].x2, float(W));
        EXPECT_EQ(egy[i].y2, 0);
    }
    EXPECT_EQ(minta_lépés(2, W, 10, 0, g, v).size(), 16u);

    // Pattern 3 at s = 0: the ellipse of aspect angle −π / 2 is almost a
    // vertical line of height 2r.
    const std::vector<Alakzat> három = minta_lépés(3, W, 0, 256, g, v);
    ASSERT_EQ(három.size(), 8u);
    EXPECT_NEAR(három[2].aspektus / 5.6e8, 1.0, 0.01);
    EXPECT_FLOAT_EQ(három[2].r, W / 6.0f);
    EXPECT_EQ(három[0].szín, QColor(255, 255, 255));

    // Pattern 5 at s = 0: the first arc has radius 0, from single-precision
    // π to 2π, and the third ellipse is a circle of radius W / 2.2.
    const std::vector<Alakzat> öt = minta_lépés(5, W, 0, 0, g, v);
    ASSERT_EQ(öt.size(), 3u);
    EXPECT_TRUE(öt[0].ív);
    EXPECT_EQ(öt[0].r, 0);
    EXPECT_EQ(öt[0].kezdet, 3.14159265358979f);
    EXPECT_FLOAT_EQ(öt[0].vég, float(2 * 3.14159265));
    EXPECT_FALSE(öt[2].ív);
    EXPECT_FLOAT_EQ(öt[2].r, float(W / 2.2));
    EXPECT_FLOAT_EQ(öt[2].aspektus, 1);

    EXPECT_EQ(minta_lépés(4, W, 100, 0, g, v).size(), 4u);
    EXPECT_EQ(minta_lépés(6, W, 100, 0, g, v).size(), 4u);
}

TEST(DiszMintak, TheCurveOfPatternEightStartsWithAPointThenGoesOnInSegments)
{
    Görbe g;
    const int W = 6000;
    const double h = 3000;
    const std::vector<Alakzat> első = minta_lépés(8, W, 123, 0, g, [] { return 0.25; });
    ASSERT_EQ(első.size(), 1u);
    EXPECT_EQ(első[0].fajta, Alakzat::Fajta::pont);
    EXPECT_FALSE(első[0].szín.isValid());  // the foreground colour
    const double t = 3.14159265 / 40;
    const double A = std::fabs(std::cos(t / 2)) / 2 + 0.5;
    EXPECT_FLOAT_EQ(első[0].x1, float(h + 2000 * std::sin(t) + A * 1000 * std::cos(0.25 * t) * std::sin(t)));
    EXPECT_FLOAT_EQ(első[0].y1, float(h + 2000 * std::cos(t) / 1.6 + A * 1000 * std::sin(0.25 * t)));
    EXPECT_EQ(g.tag, "q");
    EXPECT_DOUBLE_EQ(g.szorzó, 0.25);
    const std::vector<Alakzat> második = minta_lépés(8, W, 0, 0, g, [] { return 0.75; });
    EXPECT_EQ(második[0].fajta, Alakzat::Fajta::vonal_ide);
    EXPECT_DOUBLE_EQ(g.szorzó, 0.25);  // kept until the curve starts anew
    EXPECT_DOUBLE_EQ(g.idő, 2 * t);
}

TEST(DiszMintak, PatternSevenClimbsItsOwnGreyAndStartsAgainAtBlack)
{
    Görbe g;
    const double dt = 3.14159265 / 3000 + 0.001;
    std::vector<Alakzat> l = minta_lépés(7, 6000, 0, 0, g, [] { return 0.0; });
    ASSERT_EQ(l.size(), 2u);
    EXPECT_DOUBLE_EQ(g.szürke, 10 * dt);
    EXPECT_EQ(l[0].szín, QColor(0, 0, 0));
    int lépések = 1;
    while (g.szürke > 0.0 && lépések < 20000) {
        l = minta_lépés(7, 6000, 0, 0, g, [] { return 0.0; });
        ++lépések;
        if (g.szürke > 255.5) {
            EXPECT_EQ(l[0].szín, QColor(255, 255, 255));
        }
    }
    EXPECT_NEAR(lépések, 12500, 200);
}

// Painted, a near-vertical ellipse is a thin upright stroke of height 2r,
// and the drawing position follows points and segments.
TEST(DiszMintak, PaintingKeepsTheDrawingPositionAndAThinEllipseStaysThin)
{
    QImage kép(600, 600, QImage::Format_ARGB32_Premultiplied);
    kép.fill(Qt::transparent);
    QPainter p(&kép);
    p.scale(0.1, 0.1);  // 6000 twips onto 600 pixels
    QPointF hely;
    Alakzat e;
    e.fajta = Alakzat::Fajta::ellipszis;
    e.x1 = 3000;
    e.y1 = 3000;
    e.r = 1000;
    e.aspektus = 5.6e8f;
    e.szín = Qt::black;
    Alakzat rossz = e;
    rossz.aspektus = -1;  // cannot be drawn: left out
    rajzolás(p, {e, rossz}, hely, Qt::black);
    p.end();
    QRect festett;
    for (int y = 0; y < kép.height(); ++y)
        for (int x = 0; x < kép.width(); ++x)
            if (qAlpha(kép.pixel(x, y)) > 0)
                festett |= QRect(x, y, 1, 1);
    EXPECT_LE(festett.width(), 3);
    EXPECT_NEAR(festett.height(), 200, 3);
    EXPECT_EQ(hely, QPointF(3000, 3000));

    QImage k2(60, 60, QImage::Format_ARGB32_Premultiplied);
    QPainter p2(&k2);
    Alakzat pont;
    pont.fajta = Alakzat::Fajta::pont;
    pont.x1 = 10;
    pont.y1 = 20;
    Alakzat ide = pont;
    ide.fajta = Alakzat::Fajta::vonal_ide;
    ide.x1 = 30;
    rajzolás(p2, {pont, ide}, hely, Qt::black);
    EXPECT_EQ(hely, QPointF(30, 20));
}

} // namespace

namespace {

// Polls the pace every `lépés` ms for `tartam` ms and counts the ticks.
int ütemek(double tartam, double lépés)
{
    forgolin::dísz::Ütem ü;
    int n = ü.esedékes(1000.0);
    for (double t = 1000.0 + lépés; t <= 1000.0 + tartam + 1e-9; t += lépés)
        n += ü.esedékes(t);
    return n;
}

TEST(DiszUtem, TicksComeSixtyFourTimesASecondHoweverOftenTheTimerLooks)
{
    const struct {
        double lépés;
        int várt;
    } esetek[] = {{1, 64}, {15, 63}, {5, 64}, {15.625, 64}};
    for (const auto& e : esetek)
        EXPECT_EQ(ütemek(1000, e.lépés), e.várt) << "every " << e.lépés << " ms";
    // A swap comes every 22nd tick: about a third of a second.
    EXPECT_EQ(ütemek(22 * 15.625, 0.25), 22);
    EXPECT_EQ(ütemek(22 * 15.625 - 1, 0.25), 21);
}

TEST(DiszUtem, AfterAHoldUpOneTickComesAndTheCountStartsAgain)
{
    forgolin::dísz::Ütem ü;
    EXPECT_EQ(ü.esedékes(0), 0) << "the first look only starts the count";
    EXPECT_EQ(ü.esedékes(62.5), 4);
    EXPECT_EQ(ü.esedékes(2000), 1) << "no burst after a modal window";
    EXPECT_EQ(ü.esedékes(2015.625), 1);
    EXPECT_EQ(ü.esedékes(1000), 0) << "a clock that went back starts the count again";
    EXPECT_EQ(ü.esedékes(1015.625), 1);
}

} // namespace
