/*
 * Checks the rules of the category game by calling them directly: which picture may be drawn, the
 * article and the instruction, the places of the pictures, the arrow keys, the answer and the
 * limits in the settings. The tests that need pictures first fill the shared table through the
 * fixture and then name each picture by its row, counted from 0. The draws use the common random
 * generator, so it is seeded first to make every run alike.
 */
#include "katval_fixture.h"

#include "zendro/kategoriavalaszto/kategoriavalasztas.h"

#include <QSet>

namespace {

using namespace zendro::kategóriaválasztó;
using KatvalHuzas = KatvalTeszt;

TEST_F(KatvalHuzas, ACategoryInsideAUsedOneIsRefusedButNotTheOtherWayRound)
{
    képek({{"hal", "hal"}, {"cápa", "halak"}});
    // The used categories stand between commas, but the candidate is looked for without them:
    // "hal" is found inside ",halak,", while "halak" is not found inside ",hal,".
    EXPECT_FALSE(képjelölt(0, 2, 4, QStringLiteral(",halak,")));
    EXPECT_TRUE(képjelölt(1, 2, 4, QStringLiteral(",hal,")));
    EXPECT_FALSE(képjelölt(1, 2, 4, QStringLiteral(",halak,")));

    // Two pictures: "hal" first lets "halak" follow, "halak" first leaves
    // nothing for the second place.
    QSet<QString> kimenetek;
    // Enough seeds for either picture to come first. Row 0 first gives "01"; row 1 first blocks
    // row 0 and gives the empty result, so "10" can never appear.
    for (int s = 0; s < 40; ++s) {
        rnd::seed(s);
        const std::vector<int> k = képek_sorsolása(2, 2, 4);
        kimenetek.insert(k.empty() ? QStringLiteral("semmi") : QString::number(k[0]) + QString::number(k[1]));
    }
    EXPECT_EQ(kimenetek, (QSet<QString>{QStringLiteral("01"), QStringLiteral("semmi")}));
}

TEST_F(KatvalHuzas, EgyebAnEmptyCategoryAndNamesOutsideTheLimitsNeverCome)
{
    // "kutyák" has five letters; an eight-line description leaves the
    // category empty.
    képek({{"alma", "gyümölcs"}, {"ló", "egyéb"}, {"sál", ""}, {"kutyák", "állat"}, {"ház", "épület"},
           {"a", "betű"}, {"asszony", "ember"}});
    // Just three rows qualify for 2 to 4 letters: 0, 4 and 6. Row 1 is "egyéb", row 2 has no
    // category, row 3 is too long and row 5 too short.
    QSet<int> húzottak;
    for (int s = 0; s < 60; ++s) {
        rnd::seed(s);
        const std::vector<int> k = képek_sorsolása(3, 2, 4);
        ASSERT_EQ(k.size(), 3u);
        for (int i : k)
            húzottak.insert(i);
    }
    // The letters are a, ssz, o and ny: a double or triple sign counts as one, as in "kutyák",
    // where ty is one letter.
    EXPECT_EQ(húzottak, (QSet<int>{0, 4, 6})) << "\"asszony\" is four Hungarian letters";
    EXPECT_TRUE(képek_sorsolása(4, 2, 4).empty()) << "too few categories: no task, at once";
    // Limits of 1 to 6 let in "kutyák" and "a" as well, which makes five categories for four
    // places.
    EXPECT_EQ(képek_sorsolása(4, 1, 6).size(), 4u);
}

TEST(KatvalSzabalyok, TheArticleGoesByTheFirstLetterASmallVowelTakesAz)
{
    EXPECT_EQ(névelő(QStringLiteral("alma")), QStringLiteral("az "));
    EXPECT_EQ(névelő(QStringLiteral("Alma")), QStringLiteral("a "));
    EXPECT_EQ(névelő(QStringLiteral("kutya")), QStringLiteral("a "));
    EXPECT_EQ(névelő(QStringLiteral("őz")), QStringLiteral("az "));
}

TEST(KatvalSzabalyok, TheSixInstructionsReadAsWrittenBlanksAndAllAndNoneComesTwiceInARow)
{
    // The article is already part of the phrase; the templates put it in whole.
    const QString x = QStringLiteral("az állat");
    // Listed by template number and compared character by character, so the double blank and the
    // missing one after a comma have to stay.
    const QStringList várt{
        "Tedd jobbra az állat képét!",
        "Húzd az üres keretbe az állat rajzát!",
        "Válaszd ki a bal oldalon az állat ábráját,  és helyezd a nagy keretbe!",
        "Fogd meg az állat képét,és tedd az jobb oldali keretbe!",
        "Keresd meg az állat rajzát, és dobd az üres keretbe!",
        "Helyezd az állat ábráját a jobbra látható üres helyre!",
    };
    for (int t = 0; t < kSablonok; ++t)
        EXPECT_EQ(utasítás(t, x), várt[t]) << t;

    rnd::seed(7);
    QSet<int> mind;
    // No template has the number -1, so the first draw is free to take any of them.
    int előző = -1;
    for (int i = 0; i < 200; ++i) {
        const int t = sablon_sorsolás(előző);
        ASSERT_GE(t, 0);
        ASSERT_LT(t, kSablonok);
        EXPECT_NE(t, előző);
        mind.insert(t);
        előző = t;
    }
    EXPECT_EQ(mind.size(), 6);
}

TEST(KatvalSzabalyok, PicturesStandInRowsOfTwoAndALastOddOneIsCentred)
{
    // The two given places set the whole grid. The column step is 2160 - 120 = 2040, so the rows
    // start at 600, 2640 and 4680, and a last odd picture stands at (120 + 2160) / 2 = 1140.
    const QRectF első(120, 600, 1935, 1935);
    const QRectF második(2160, 600, 1935, 1935);
    // The rows are 105 twips apart, as the columns are.
    const std::vector<std::vector<QPointF>> várt{
        {{120, 600}, {2160, 600}},
        {{120, 600}, {2160, 600}, {1140, 2640}},
        {{120, 600}, {2160, 600}, {120, 2640}, {2160, 2640}},
        {{120, 600}, {2160, 600}, {120, 2640}, {2160, 2640}, {1140, 4680}},
        {{120, 600}, {2160, 600}, {120, 2640}, {2160, 2640}, {120, 4680}, {2160, 4680}},
    };
    for (int n = 2; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const std::vector<QRectF> h = képhelyek(n, első, második);
        ASSERT_EQ(h.size(), std::size_t(n));
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(h[std::size_t(i)].topLeft(), várt[std::size_t(n - 2)][std::size_t(i)]) << i;
            EXPECT_EQ(h[std::size_t(i)].size(), első.size());
        }
    }
}

TEST(KatvalSzabalyok, TheKeysMoveTheHighlightAsATable)
{
    // Each row gives the number of pictures, the highlighted one, the key, the picture hidden in
    // the frame and the expected highlight; -1 means none. Up and Down go by two and wrap round,
    // Left and Right change to the other picture of the row, and a hidden picture is stepped over.
    // A key that is no arrow leaves the highlight alone.
    const struct {
        int n, most, kulcs, rejtett, hová;
    } esetek[] = {
        {6, -1, Qt::Key_Left, -1, 4},  // no highlight: n - 2
        {5, -1, Qt::Key_Right, -1, 3},
        {6, -1, Qt::Key_Down, -1, 1},
        {2, -1, Qt::Key_Up, -1, 1},    // -3 brought round to 1
        {6, -1, Qt::Key_Up, -1, 3},
        {6, 2, Qt::Key_Right, -1, 3},  // to the other of the row
        {6, 3, Qt::Key_Left, -1, 2},
        {5, 4, Qt::Key_Left, -1, 4},   // alone in its row: it stays
        {6, 4, Qt::Key_Down, -1, 0},   // round past the end
        {6, 1, Qt::Key_Up, -1, 5},
        {6, 0, Qt::Key_Down, 2, 4},    // over the picture in the frame
        {6, 1, Qt::Key_Left, 0, 1},    // the row's other one is in the frame: back to 1
        {2, -1, Qt::Key_Down, 1, -1},  // the hang: Down and Up land on 1 for ever
        {2, -1, Qt::Key_Up, 1, -1},
        {2, 0, Qt::Key_Down, 1, 0},    // and leave the highlight where it was
        {5, 4, Qt::Key_Right, 4, 4},   // alone and in the frame
        {6, 2, Qt::Key_Space, -1, 2},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(billentyűlépés(e.n, e.most, e.kulcs, e.rejtett), e.hová)
            << "n=" << e.n << " most=" << e.most << " kulcs=" << e.kulcs << " rejtett=" << e.rejtett;
}

TEST_F(KatvalHuzas, TheAnswerIsRightWhenTheCategoryReadsAsTheLabel)
{
    képek({{"alma", "gyümölcs"}, {"ló", "állat"}});
    EXPECT_TRUE(helyes(0, QStringLiteral("gyümölcs")));
    EXPECT_FALSE(helyes(0, QStringLiteral("Gyümölcs")));
    EXPECT_FALSE(helyes(1, QStringLiteral("gyümölcs")));
    // Row -1 means no picture; it has to be refused without a look into the table.
    EXPECT_FALSE(helyes(-1, QString()));
}

TEST(KatvalSzabalyok, AFileIsTakenInItsOrderWithinTheBoundsReadBeforeEachValue)
{
    // The first four numbers are stored values, the last four what kapcsolatok leaves. The values
    // are first held within the stored bounds, then the bounds are made anew: the floor of the
    // longest becomes the shortest but at least 4, the ceiling of the shortest becomes the longest
    // but at most 8. In the third row the longest goes from 5 to 6, and the bounds become 4 and 6.
    const struct {
        int alja, leghosszabb, teteje, legrövidebb;
        int v_alja, v_leghosszabb, v_teteje, v_legrövidebb;
    } esetek[] = {
        {4, 4, 4, 2, 4, 4, 4, 2},     // the defaults
        {8, 14, 8, 8, 8, 14, 8, 8},
        {6, 5, 8, 3, 4, 6, 6, 3},     // the longest lifted to its stored floor
        {4, 4, 8, 7, 7, 7, 7, 7},     // a shortest above the longest lifts it
        {4, 9, 5, 8, 5, 9, 8, 5},     // the shortest within its stored ceiling
    };
    for (const auto& e : esetek) {
        Beállítások b;
        b.leghosszabb_alja = e.alja;
        b.leghosszabb = e.leghosszabb;
        b.legrövidebb_teteje = e.teteje;
        b.legrövidebb = e.legrövidebb;
        b.kapcsolatok();
        EXPECT_EQ(b.leghosszabb, e.v_leghosszabb) << e.alja << e.leghosszabb << e.teteje << e.legrövidebb;
        EXPECT_EQ(b.legrövidebb, e.v_legrövidebb) << e.alja << e.leghosszabb << e.teteje << e.legrövidebb;
        EXPECT_EQ(b.leghosszabb_alja, e.v_alja);
        EXPECT_EQ(b.legrövidebb_teteje, e.v_teteje);
    }
}

} // namespace
