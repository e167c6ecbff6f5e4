/*
 * Plays the pit without a window: letters are laid in by hand or drawn from a fixed queue, moves
 * or passes are run, and the cells, score and returned Jelentés are compared. rajz and kép turn
 * small pictures into cells and back, with the bottom row last. leérkezés repeats jelölés and
 * süllyesztés until a pass finds nothing, which is how chains are scored. The tests rely on the
 * anchor being the block's top left cell, with rows counted upwards from 0.
 */
#include "zendro/betupotyogo/verem.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using namespace betűpotyogó;

// Lays a picture of rows into the pit, the last string on row 0, from
// column 0; "." is an empty cell, any other character a letter.
void rajz(Verem& v, std::initializer_list<const char*> sorok)
{
    // The first string is the highest row: {"a.", "aa"} puts its single a on row 1. Each character
    // becomes one cell, so letters such as "cs" have to be set with betű_beírás.
    int sor = int(sorok.size()) - 1;
    for (const char* s : sorok) {
        const QString t = QString::fromUtf8(s);
        for (int c = 0; c < t.size(); ++c)
            if (t[c] != QLatin1Char('.'))
                v.betű_beírás(c, sor, t.mid(c, 1));
        --sor;
    }
}

// The pit's lower rows as the same kind of picture.
std::vector<std::string> kép(const Verem& v, int sorok, int oszlopok)
{
    std::vector<std::string> k;
    for (int r = sorok - 1; r >= 0; --r) {
        QString s;
        for (int c = 0; c < oszlopok; ++c)
            s += v.foglalt(c, r) ? v.betű(c, r) : QStringLiteral(".");
        k.push_back(s.toStdString());
    }
    return k;
}

// Runs the passes of one landing, as the game does: mark, sink, again.
// Returns the points of each pass that found something.
std::vector<int> leérkezés(Verem& v)
{
    std::vector<int> passzok;
    // The bound keeps a test from hanging if the marking went on finding letters; normally the
    // loop leaves earlier, when a pass has no centre.
    for (int i = 0; i < 50; ++i) {
        const int előtte = v.pont();
        const Jelentés j = v.jelölés();
        if (j.középpontok == 0)
            break;
        passzok.push_back(v.pont() - előtte);
        v.süllyesztés();
    }
    return passzok;
}

struct Minta {
    const char* név;
    std::initializer_list<const char*> sorok;
    int pont;
    int pirosak;
};

TEST(Verem, EachCentreCellOfAPatternScoresTenAndItsCellsTurnRed)
{
    const Minta minták[] = {
        {"two side by side stay", {"aa"}, 0, 0},
        {"three in a row", {"aaa"}, 10, 3},
        {"three standing", {"a", "a", "a"}, 10, 3},
        {"an L of three", {"a.", "aa"}, 10, 3},
        {"four in a row", {"aaaa"}, 20, 4},
        {"a square of four", {"aa", "aa"}, 40, 4},
        {"a T of four", {"aaa", ".a."}, 10, 4},
        {"a plus of five", {".a.", "aaa", ".a."}, 10, 5},
        {"a line of five", {"aaaaa"}, 30, 5},
        {"corners do not touch", {"a.a", ".a.", "a.a"}, 0, 0},
        {"two pairs meeting at a corner", {"aa.", "..a", "..a"}, 0, 0},
        {"other letters between", {"aba"}, 0, 0},
        {"the letter case counts", {"aAa"}, 0, 0},
    };
    for (const Minta& m : minták) {
        SCOPED_TRACE(m.név);
        Verem v;
        rajz(v, m.sorok);
        const Jelentés j = v.jelölés();
        // A centre has at least two equal letters beside, above or below it. In "aaaa" the two
        // inner cells are centres, giving 20 points and 4 marked cells; in the square each cell
        // touches two others, giving 40.
        EXPECT_EQ(v.pont(), m.pont);
        EXPECT_EQ(int(j.pirosak.size()), m.pirosak);
        EXPECT_EQ(int(j.hangok.size()), m.pont / 10);  // one sound for each centre
        // Cell numbers run along the row and then upwards, so the remainder is the column and the
        // quotient the row.
        for (int c : j.pirosak)
            EXPECT_TRUE(v.jelölt(c % kOszlopok, c / kOszlopok));
    }
}

TEST(Verem, ALettersOfTwoCharactersMatchOnlyTheSameText)
{
    Verem v;
    v.betű_beírás(0, 0, QStringLiteral("cs"));
    v.betű_beírás(1, 0, QStringLiteral("cs"));
    v.betű_beírás(2, 0, QStringLiteral("c"));
    v.betű_beírás(0, 1, QStringLiteral("cs"));
    // The "cs" at (0, 0) has equal letters to its right and above it and is the single centre; the
    // "c" at (2, 0) does not match the "cs" beside it.
    EXPECT_EQ(v.jelölés().középpontok, 1);
    EXPECT_FALSE(v.jelölt(2, 0));
}

TEST(Verem, ABlockOfFourEqualLettersVanishesOnLandingForForty)
{
    // The first four draws fill the entering block with "ő", the next four the preview with "ű".
    // Once the queue has run out the drawer gives 0.
    std::deque<int> húzások = {0, 0, 0, 0, 1, 1, 1, 1};
    Verem v([&](int) {
        const int h = húzások.empty() ? 0 : húzások.front();
        if (!húzások.empty())
            húzások.pop_front();
        return h;
    });
    v.új_játék({QStringLiteral("ő"), QStringLiteral("ű")}, 1);
    for (int c : v.elemcellák())
        EXPECT_EQ(v.betű(c % kOszlopok, c / kOszlopok), QStringLiteral("ő"));
    int lépések = 0;
    while (v.lejjebb().mozdult)
        ++lépések;
    // The anchor starts on row 19 and stops on row 1, where the block's lower cells lie on the
    // floor: 18 steps.
    EXPECT_EQ(lépések, 18);
    EXPECT_EQ(v.sor(), 1);
    EXPECT_EQ(leérkezés(v), std::vector<int>{40});
    EXPECT_EQ(kép(v, 2, 10), (std::vector<std::string>{"..........", ".........."}));
}

TEST(Verem, AfterAClearAHangingLetterSinksAndKeepsHanging)
{
    Verem v;
    rajz(v, {".x.", "...", ".y.", "bbb"});
    const Jelentés jel = v.jelölés();
    EXPECT_EQ(jel.középpontok, 1);
    const Jelentés süll = v.süllyesztés();
    // Clearing the bottom row lowers x and y by one each. The gap between them stays, since a
    // letter sinks by the number of cleared cells below it and not down to the floor.
    EXPECT_EQ(kép(v, 4, 3), (std::vector<std::string>{"...", ".x.", "...", ".y."}));
    // Every cell of the three columns from row 0 up was written again.
    EXPECT_EQ(süll.változott.size(), 3u * kSorok);
    EXPECT_FALSE(v.jelölt(1, 0));
}

TEST(Verem, LettersBroughtTogetherBySinkingVanishInTheirOwnPass)
{
    Verem v;
    rajz(v, {"a..", "c..", "c..", "caa"});
    // The three c standing in column 0 go first. That drops the a from row 3 to row 0 beside the
    // other two, which makes the second 10.
    EXPECT_EQ(leérkezés(v), (std::vector<int>{10, 10}));
    EXPECT_EQ(v.pont(), 20);
    EXPECT_EQ(kép(v, 4, 3), (std::vector<std::string>{"...", "...", "...", "..."}));
}

TEST(Verem, TheLevelFollowsTheScoreAndNeverFalls)
{
    struct Eset {
        int kezdő;
        int pont;
        int fokozat;
        int idő;
    };
    const Eset esetek[] = {
        {1, 0, 1, 2000},   {1, 100, 1, 2000}, {1, 190, 1, 2000}, {1, 200, 2, 1800}, {1, 1000, 10, 200},
        {1, 1500, 10, 200}, {5, 0, 5, 1200},  {5, 590, 5, 1200}, {5, 600, 6, 1000}, {10, 10, 10, 200},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(testing::Message() << "start " << e.kezdő << ", " << e.pont << " points");
        Verem v;
        v.új_játék({QStringLiteral("a")}, e.kezdő);
        bool váltott = false;
        // Each call adds 10 points, and it stands left of the || so that it still runs once a
        // change has been seen.
        for (int i = 0; i < e.pont / 10; ++i)
            váltott = v.pontozás().fokozatváltás || váltott;
        EXPECT_EQ(v.pont(), e.pont);
        EXPECT_EQ(v.fokozat(), e.fokozat);
        // The time falls by 200 with each level: 2000 at level 1, 1200 at 5, 200 at 10.
        EXPECT_EQ(v.esési_idő(), e.idő);
        EXPECT_EQ(váltott, e.fokozat != e.kezdő);
    }
}

TEST(Verem, ANewGameEmptiesThePitAndStartsAtTheStartLevel)
{
    Verem v;
    v.új_játék({QStringLiteral("a")}, 3);
    // 40 scorings make 400 points, which lifts the start level 3 to 4, so the new game has
    // something to reset.
    for (int i = 0; i < 40; ++i)
        v.pontozás();
    rajz(v, {"bb"});
    ASSERT_EQ(v.fokozat(), 4);
    const Jelentés j = v.új_játék({QStringLiteral("k")}, 2);
    EXPECT_EQ(v.pont(), 0);
    EXPECT_EQ(v.fokozat(), 2);
    EXPECT_TRUE(j.fokozatváltás);
    EXPECT_FALSE(v.foglalt(0, 0));
    EXPECT_TRUE(v.van_elem());
    EXPECT_EQ(v.oszlop(), 4);
    EXPECT_EQ(v.sor(), 19);
    for (const QString& b : v.következő())
        EXPECT_EQ(b, QStringLiteral("k"));
}

TEST(Verem, MovesStopAtTheWallsTheFloorAndLetters)
{
    const std::array<QString, 4> abcd = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                          QStringLiteral("d")};
    struct Eset {
        const char* név;
        int oszlop, sor;
        int dx, dy;
        std::vector<std::pair<int, int>> akadályok;
        bool mozdul;
    };
    const Eset esetek[] = {
        {"left wall", 0, 10, -1, 0, {}, false},
        {"one from the left wall", 1, 10, -1, 0, {}, true},
        {"right wall", 8, 10, 1, 0, {}, false},
        {"one from the right wall", 7, 10, 1, 0, {}, true},
        {"floor", 3, 1, 0, -1, {}, false},
        {"one above the floor", 3, 2, 0, -1, {}, true},
        {"a letter to the right, low", 3, 10, 1, 0, {{5, 9}}, false},
        {"a letter to the right, high", 3, 10, 1, 0, {{5, 10}}, false},
        {"a letter to the left", 3, 10, -1, 0, {{2, 9}}, false},
        {"a letter below, left", 3, 10, 0, -1, {{3, 8}}, false},
        {"a letter below, right", 3, 10, 0, -1, {{4, 8}}, false},
        {"a letter diagonally below", 3, 10, 0, -1, {{5, 8}}, true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        Verem v;
        // The block covers columns oszlop and oszlop + 1 and rows sor and sor - 1, so at column 8
        // it touches the right wall and at row 1 the floor.
        v.elem_elhelyezés(e.oszlop, e.sor, abcd);
        for (auto [c, r] : e.akadályok)
            v.betű_beírás(c, r, QStringLiteral("x"));
        EXPECT_EQ(v.mozdulhat_e(e.dx, e.dy), e.mozdul);
        const Jelentés j = e.dx < 0 ? v.balra() : e.dx > 0 ? v.jobbra() : v.lejjebb();
        EXPECT_EQ(j.mozdult, e.mozdul);
        EXPECT_EQ(v.oszlop(), e.oszlop + (e.mozdul ? e.dx : 0));
        EXPECT_EQ(v.sor(), e.sor + (e.mozdul ? e.dy : 0));
        if (e.mozdul) {
            EXPECT_EQ(j.hangok, std::vector<Hang>{e.dy < 0 ? Hang::lépés : Hang::csúszás});
            // The letters moved with the block, and its old cells were emptied.
            EXPECT_EQ(v.betű(v.oszlop(), v.sor()), QStringLiteral("a"));
            EXPECT_EQ(v.betű(v.oszlop(), v.sor() - 1), QStringLiteral("d"));
            // Four old and four new cells overlap in two, and each is reported once: 4 + 4 - 2 =
            // 6.
            EXPECT_EQ(j.változott.size(), 6u);
        } else {
            EXPECT_TRUE(j.változott.empty());
            EXPECT_TRUE(j.hangok.empty());
        }
    }
}

TEST(Verem, TurningMovesEachLetterOneCellAnticlockwise)
{
    Verem v;
    v.elem_elhelyezés(4, 19, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    const Jelentés j = v.forgatás();
    EXPECT_EQ(j.hangok, std::vector<Hang>{Hang::forgás});
    EXPECT_EQ(kép(v, 20, 10)[0], "....bc....");
    EXPECT_EQ(kép(v, 20, 10)[1], "....ad....");
    for (int i = 0; i < 3; ++i)
        v.forgatás();
    EXPECT_EQ(kép(v, 20, 10)[0], "....ab....");
    EXPECT_EQ(kép(v, 20, 10)[1], "....dc....");
}

TEST(Verem, TheGameEndsWhenTheEntryCellsAreTaken)
{
    for (auto [c, r] : {std::pair{4, 19}, {5, 19}, {5, 18}, {4, 18}}) {
        SCOPED_TRACE(testing::Message() << c << "," << r);
        Verem v;
        v.új_játék({QStringLiteral("a")}, 1);
        // ürítés removes the block that új_játék placed and blanks the preview, but keeps the
        // letter group. A draw inside a refused új_elem would therefore fill the preview with "a",
        // and the comparison below would catch it.
        v.ürítés();
        v.betű_beírás(c, r, QStringLiteral("x"));
        const std::array<QString, 4> előnézet = v.következő();
        const Jelentés j = v.új_elem();
        EXPECT_TRUE(j.játék_vége);
        EXPECT_FALSE(v.van_elem());
        EXPECT_TRUE(j.változott.empty());
        EXPECT_EQ(v.következő(), előnézet);
        int foglalt = 0;
        for (int i = 0; i < kCellák; ++i)
            foglalt += v.foglalt(i % kOszlopok, i / kOszlopok) ? 1 : 0;
        EXPECT_EQ(foglalt, 1);
    }
    Verem v;
    v.új_játék({QStringLiteral("a")}, 1);
    v.ürítés();
    v.betű_beírás(3, 18, QStringLiteral("x"));  // beside the entry
    v.betű_beírás(4, 17, QStringLiteral("x"));  // below it
    EXPECT_FALSE(v.új_elem().játék_vége);
    EXPECT_TRUE(v.van_elem());
}

TEST(Verem, TheNextBlocksLettersAreDrawnOneByOneFromTheGroup)
{
    std::deque<int> húzások = {2, 0, 1, 2};
    std::vector<int> határok;
    Verem v([&](int n) {
        határok.push_back(n);
        const int h = húzások.empty() ? 0 : húzások.front();
        if (!húzások.empty())
            húzások.pop_front();
        return h;
    });
    v.új_játék({QStringLiteral("ty"), QStringLiteral("gy"), QStringLiteral("ny")}, 1);
    // The block took the first preview: ny ty / ny gy from cell 0 on.
    EXPECT_EQ(v.betű(4, 19), QStringLiteral("ny"));
    EXPECT_EQ(v.betű(5, 19), QStringLiteral("ty"));
    EXPECT_EQ(v.betű(5, 18), QStringLiteral("gy"));
    EXPECT_EQ(v.betű(4, 18), QStringLiteral("ny"));
    // The bound handed to the drawer is the size of the group. The eight calls are four for the
    // block and four for the preview after it.
    for (int n : határok)
        EXPECT_EQ(n, 3);
    EXPECT_EQ(határok.size(), 8u);
}

TEST(Verem, NothingMovesOnceTheBlockHasLanded)
{
    Verem v;
    v.elem_elhelyezés(0, 1, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    // jelölés ends the block's life even where it marks nothing, so the moves after it are refused
    // and the letters stay in the pit.
    v.jelölés();
    EXPECT_FALSE(v.jobbra().mozdult);
    EXPECT_FALSE(v.forgatás().mozdult);
    EXPECT_EQ(v.betű(0, 1), QStringLiteral("a"));
}

} // namespace
