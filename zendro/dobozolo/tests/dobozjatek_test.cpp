/*
 * Tests the rules of the jar-sorting game without its window. Settings go into feliratválasztás,
 * which returns three box labels or an error text; the labels go into Dobozjáték, which judges
 * jars and counts points, lives and levels; játékvég then ranks the result and moves the reward
 * countdown. The drawing tests repeat a random choice many times and compare the set of results
 * seen, so they find both a missing and a forbidden label.
 */
#include "doboz_fixture.h"

#include "shared/records/frm_rekord_nevbekeres.h"
#include "shared/rewards/jutalom.h"
#include "shared/gamekit/huzas.h"
#include "zendro/dobozolo/dobozjatek.h"

#include <QFile>
#include <set>

namespace {

using namespace dobozoló;

using DobozSzabályok = DobozTeszt;

// Equal labels fall together, so a size of 3 means three different ones.
std::set<QString> felirathalmaz(const Feliratok& f) { return {f.szövegek.begin(), f.szövegek.end()}; }

// Leaves one triple to draw from, which makes the random choice certain. The index must lie in 0
// to 13.
DobozBeállítások csak_hármas(int index)
{
    DobozBeállítások b;
    b.hármasok.fill(false);
    b.hármasok[std::size_t(index)] = true;
    return b;
}

TEST_F(DobozSzabályok, TheLettersTypeCutsTheTripleAndJudgesExactly)
{
    struct Eset {
        int hármas;
        std::array<QString, 3> várt;
    };
    const Eset esetek[] = {
        {3, {QStringLiteral("c"), QStringLiteral("cs"), QStringLiteral("o")}},
        {12, {QStringLiteral("s"), QStringLiteral("sz"), QStringLiteral("z")}},
        {8, {QStringLiteral("l"), QStringLiteral("ly"), QStringLiteral("ny")}},
    };
    for (const Eset& e : esetek) {
        const Feliratválasztás v = feliratválasztás(csak_hármas(e.hármas));
        ASSERT_TRUE(v.feliratok) << e.hármas;
        EXPECT_EQ(v.feliratok->szövegek, e.várt);
        // -1 marks a label without a picture.
        EXPECT_EQ(v.feliratok->képek, (std::array<int, 3>{-1, -1, -1}));
    }

    Dobozjáték j;
    j.új_játék({QStringLiteral("c"), QStringLiteral("cs"), QStringLiteral("o")}, 3);
    // The second argument is the box index from 0, and the jar's text must equal that box's label
    // in full: "cs" misses box 0, "c", and fits box 1.
    EXPECT_FALSE(j.ellenőrzés(QStringLiteral("cs"), 0).jó) << "a cs jar in the c box";
    EXPECT_TRUE(j.ellenőrzés(QStringLiteral("cs"), 1).jó);
    EXPECT_EQ(j.pontszám(), 10);
    // The miss took one of the 5 starting lives; the right jar earned 10 points.
    EXPECT_EQ(j.életek(), 4);

    // Own letters stand as typed: a, A and á are three labels.
    DobozBeállítások saját;
    saját.saját = true;
    saját.sajátbetűk = {QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("á")};
    const Feliratválasztás s = feliratválasztás(saját);
    ASSERT_TRUE(s.feliratok);
    EXPECT_EQ(s.feliratok->szövegek, saját.sajátbetűk);
    j.új_játék(saját.sajátbetűk, 1);
    EXPECT_FALSE(j.ellenőrzés(QStringLiteral("A"), 0).jó);
    EXPECT_FALSE(j.ellenőrzés(QStringLiteral("a"), 2).jó);
    EXPECT_TRUE(j.ellenőrzés(QStringLiteral("á"), 2).jó);
}

// Selects the first and the last triple, the two ends of the list, where a draw that is off by one
// would show.
TEST_F(DobozSzabályok, OnlySelectedTriplesAreDrawnAndEachOfThemComes)
{
    DobozBeállítások b;
    b.hármasok.fill(false);
    b.hármasok[0] = b.hármasok[13] = true;
    std::set<QString> elsők;
    for (int i = 0; i < 200; ++i) {
        const Feliratválasztás v = feliratválasztás(b);
        ASSERT_TRUE(v.feliratok);
        elsők.insert(v.feliratok->szövegek[0]);
    }
    // The triples are a-á-o and t-d-k, so their first labels tell which one was drawn.
    EXPECT_EQ(elsők, (std::set<QString>{QStringLiteral("a"), QStringLiteral("t")}));
}

// The example text of a group is also its source of triples: group 0 offers three, group 8 two,
// each known by its first word.
TEST_F(DobozSzabályok, ALetterGroupDrawsOneOfTheTriplesOfItsExampleText)
{
    struct Eset {
        int csoport;
        std::set<QString> elsők;
    };
    const Eset esetek[] = {
        {0, {QStringLiteral("baba"), QStringLiteral("bibi"), QStringLiteral("bpd")}},
        {8, {QStringLiteral("ege"), QStringLiteral("kék")}},
    };
    for (const Eset& e : esetek) {
        DobozBeállítások b;
        b.típus_választás(kBetűcsoportok);
        b.csoport = e.csoport;
        std::set<QString> látott;
        for (int i = 0; i < 200; ++i) {
            const Feliratválasztás v = feliratválasztás(b);
            ASSERT_TRUE(v.feliratok);
            látott.insert(v.feliratok->szövegek[0]);
            // The words of one triple stay together: a draw that starts with "kék" must end with
            // "héh", not with "ehe" from the other triple.
            if (v.feliratok->szövegek[0] == QStringLiteral("kék")) {
                EXPECT_EQ(v.feliratok->szövegek[2], QStringLiteral("héh"));
            }
        }
        EXPECT_EQ(látott, e.elsők) << e.csoport;
    }
    // The text is cut in two stages, first at the commas into triples, then at the hyphens into
    // three labels.
    EXPECT_EQ(példa_hármasai(betűcsoportok()[8].példa),
              (QStringList{QStringLiteral("ege-eke-ehe"), QStringLiteral("kék-gég-héh")}));
    EXPECT_EQ(hármas_bontás(QStringLiteral("bibi-didi-pipi")),
              (std::array<QString, 3>{QStringLiteral("bibi"), QStringLiteral("didi"), QStringLiteral("pipi")}));
}

TEST_F(DobozSzabályok, ThePictureTypeCountsHungarianLettersAndNeverRepeatsAName)
{
    // Letters of two characters count once: k-u-ty-a is 4 and cs-e-r-e-sz-ny-e is 7, though the
    // word has ten characters.
    EXPECT_EQ(betűszám(QStringLiteral("kutya")), 4);
    EXPECT_EQ(betűszám(QStringLiteral("cseresznye")), 7);

    // In letters the names measure 4, 7, 2, 4, 4, 3, 5 and 3. The range 3 to 4 admits kutya, alma,
    // tyúk and ház; kutya stands in two rows, so comparing row numbers would not be enough to keep
    // it from coming twice.
    nevek({"kutya", "cseresznye", "ló", "kutya", "alma", "tyúk", "sapka", "ház"});
    DobozBeállítások b;
    b.típus_választás(kKépek);
    b.legrövidebb = 3;
    b.leghosszabb = 4;
    std::set<QString> látott;
    for (int i = 0; i < 100; ++i) {
        const Feliratválasztás v = feliratválasztás(b);
        ASSERT_TRUE(v.feliratok);
        EXPECT_EQ(felirathalmaz(*v.feliratok).size(), 3u) << "a name twice on the boxes";
        for (std::size_t k = 0; k < 3; ++k) {
            const int kép = v.feliratok->képek[k];
            ASSERT_GE(kép, 0);
            // The picture index must lead to the row that gave the label, or a box would show a
            // picture with the wrong name.
            EXPECT_EQ(Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_név],
                      v.feliratok->szövegek[k]);
            látott.insert(v.feliratok->szövegek[k]);
        }
    }
    EXPECT_EQ(látott, (std::set<QString>{QStringLiteral("kutya"), QStringLiteral("alma"), QStringLiteral("tyúk"),
                                         QStringLiteral("ház")}));

    // Two names of that length only: no game, and the kit's message.
    b.legrövidebb = 5;
    // Between 5 and 8 letters there are just sapka, with 5, and cseresznye, with 7, one name short
    // of three boxes.
    b.leghosszabb = 8;
    const Feliratválasztás semmi = feliratválasztás(b);
    EXPECT_FALSE(semmi.feliratok);
    EXPECT_EQ(semmi.hiba, játékkészlet::kNincsFeladat);
}

// Each refusal has its own text: no triple selected, or an own letter left blank. One blank among
// the three is enough.
TEST_F(DobozSzabályok, SettingsThatGiveNoLabelsSayWhy)
{
    DobozBeállítások nincs;
    nincs.hármasok.fill(false);
    EXPECT_EQ(feliratválasztás(nincs).hiba, kNincsHármas);
    DobozBeállítások üres;
    üres.saját = true;
    üres.sajátbetűk[1].clear();
    EXPECT_EQ(feliratválasztás(üres).hiba, kÜresSajátBetű);
}

// The argument is the text on the lower jar; the result is the label for the one above it.
TEST_F(DobozSzabályok, TheNextUpperJarDiffersFromTheLowerOneWheneverItCan)
{
    Dobozjáték j;
    j.új_játék({QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("d")}, 1);
    for (int i = 0; i < 50; ++i) {
        // Two of the three boxes say "b", so a draw that avoids the lower jar's box and not its
        // text could return "b" again.
        EXPECT_EQ(j.következő_felirat(QStringLiteral("b")), QStringLiteral("d"));
        EXPECT_EQ(j.következő_felirat(QStringLiteral("d")), QStringLiteral("b"));
    }
    std::set<QString> látott;
    j.új_játék({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 1);
    for (int i = 0; i < 100; ++i)
        látott.insert(j.következő_felirat(QStringLiteral("a")));
    EXPECT_EQ(látott, (std::set<QString>{QStringLiteral("b"), QStringLiteral("c")}));

    // Three equal own letters: no other text exists, the same one comes back
    // at once instead of a draw that never ends.
    j.új_játék({QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")}, 1);
    EXPECT_EQ(j.következő_felirat(QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(j.első_felirat(), QStringLiteral("x"));
}

// The rows follow three sums: 10 points a jar, 5 lives plus one for each full 500 points, and a
// level of 1 plus the full hundreds, never under the starting level and never over 255. Start 3
// with 300 points gives 1 + 3 = 4, while 200 points still give 3. At 25500 points the level would
// be 256 and is held at 255, with 5 + 51 = 56 lives.
TEST_F(DobozSzabályok, ScoreLivesAndLevelsFollowTheRightJars)
{
    struct Eset {
        int kezdő;
        int jók;
        int pont;
        int életek;
        int fokozat;
    };
    const Eset esetek[] = {
        {3, 9, 90, 5, 3},     {3, 10, 100, 5, 3},   {3, 20, 200, 5, 3},  {3, 30, 300, 5, 4},
        {1, 10, 100, 5, 2},   {1, 49, 490, 5, 5},   {1, 50, 500, 6, 6},  {1, 100, 1000, 7, 11},
        {10, 100, 1000, 7, 11}, {10, 90, 900, 6, 10}, {1, 2550, 25500, 56, 255}, {1, 2560, 25600, 56, 255},
    };
    for (const Eset& e : esetek) {
        Dobozjáték j;
        j.új_játék({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, e.kezdő);
        EXPECT_EQ(j.fokozat(), e.kezdő);
        for (int i = 0; i < e.jók; ++i)
            ASSERT_TRUE(j.ellenőrzés(QStringLiteral("b"), 1).jó);
        SCOPED_TRACE(e.jók);
        EXPECT_EQ(j.pontszám(), e.pont);
        EXPECT_EQ(j.életek(), e.életek);
        EXPECT_EQ(j.fokozat(), e.fokozat);
    }
}

// Counts lives down through both ways of losing one, then checks that an earned life puts off the
// end.
TEST_F(DobozSzabályok, TheFifthMissEndsAGameAndEveryFiveHundredPointsAllowOneMore)
{
    Dobozjáték j;
    j.új_játék({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 1);
    for (int i = 0; i < 4; ++i) {
        // Even rounds put an "a" jar into the "c" box, odd rounds lose a life directly; both must
        // give the same verdict.
        const Dobozjáték::Ítélet í = i % 2 ? j.életvesztés() : j.ellenőrzés(QStringLiteral("a"), 2);
        EXPECT_TRUE(í.életvesztés);
        EXPECT_FALSE(í.vége);
    }
    EXPECT_EQ(j.életek(), 1);
    // 50 right jars make 500 points and lift the lives from 1 to 2, so the next loss leaves 1 and
    // the one after it ends the game.
    for (int i = 0; i < 50; ++i)
        j.ellenőrzés(QStringLiteral("c"), 2);
    EXPECT_EQ(j.életek(), 2) << "500 points";
    EXPECT_FALSE(j.életvesztés().vége);
    const Dobozjáték::Ítélet utolsó = j.életvesztés();
    EXPECT_TRUE(utolsó.vége);
    EXPECT_TRUE(j.vége());
}

TEST_F(DobozSzabályok, TheHighScoreFileIsNamedAfterTheGameType)
{
    EXPECT_EQ(rekordfájlnév(0), QStringLiteral("doboz0.leg"));
    EXPECT_EQ(rekordfájlnév(1), QStringLiteral("doboz1.leg"));
    EXPECT_EQ(rekordfájlnév(2), QStringLiteral("doboz2.leg"));
    // A negative type gives the name without a number.
    EXPECT_EQ(rekordfájlnév(-1), QStringLiteral("doboz.leg"));
}

// The expected value is the old one plus 1, but at most 4: 2 becomes 3, 4 stays, and 5 comes down
// to 4.
TEST_F(DobozSzabályok, AGameOverWithNoPointsGivesTheRewardCountdownOneStepBackUpToFour)
{
    struct Eset {
        std::int16_t előtte;
        std::int16_t utána;
    };
    const Eset esetek[] = {{0, 1}, {2, 3}, {4, 4}, {5, 4}};
    for (const Eset& e : esetek) {
        jutalom_visszaszámláló = e.előtte;
        // The counter adds up over a whole test, so it starts again from 0 for each case.
        panelek = 0;
        EXPECT_TRUE(játékvég(1, 0, [] { return true; }));
        EXPECT_EQ(panelek, 1);
        EXPECT_EQ(jutalom_visszaszámláló, e.utána);
    }
    EXPECT_TRUE(QFile::exists(driveC() + QStringLiteral("/ozvel/zendro/doboz1.leg")))
        << "the table was read for the ranking";
}

// With points the name prompt and the high score table open one after the other, and the countdown
// stays at its value.
TEST_F(DobozSzabályok, AGameOverWithPointsRanksThemAndLeavesTheCountdown)
{
    jutalom_visszaszámláló = 2;
    // The handlers stand in the order in which the windows open: first the prompt, then the table.
    Modálisok m{[](QWidget* w) {
                    auto* kérdés = dynamic_cast<frm_rekord_névbekérés*>(w);
                    // A failed ASSERT leaves just this handler, not the test, and the lines below
                    // it then do not run on a null pointer.
                    ASSERT_NE(kérdés, nullptr);
                    kérdés->Text_név.setText(QStringLiteral("Zsófi"));
                    kérdés->OKButton.click();
                },
                [](QWidget* w) {
                    auto* t = dynamic_cast<frm_rekord*>(w);
                    ASSERT_NE(t, nullptr);
                    EXPECT_EQ(t->lista()[0].pont, 120);
                    t->cmd_ok.click();
                }};
    EXPECT_TRUE(játékvég(2, 120, [] { return true; }));
    // Shows that both windows really came; the checks inside a handler that never ran would fail
    // nothing.
    EXPECT_EQ(m.lefutott(), 2);
    EXPECT_EQ(panelek, 1);
    EXPECT_EQ(jutalom_visszaszámláló, 2);
    EXPECT_TRUE(QFile::exists(driveC() + QStringLiteral("/ozvel/zendro/doboz2.leg")));
}

} // namespace
