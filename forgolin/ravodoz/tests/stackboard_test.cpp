/*
 * Tests the letter board: ten columns of 17 rows, with row 8 as the reading row in which names are
 * spelt. rajz writes a position straight into the cells, a key, turn or removal changes it, and
 * sor and oszlop read the result back as text. The returned Jelentés is checked beside the
 * letters, since it carries the sound and the slides of a move. oszlopszabály holds the rule that
 * finished moves keep: the letters of a column form one run that covers the reading row.
 */
#include "forgolin/ravodoz/stackboard.h"

#include "platform/rnd.h"
#include "testsupport/qt_printers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace ravodoz;
using F = Csúszás::Fajta;

// A board from a picture: rows of ten characters, '.' an empty cell, the
// first line row 0; rows not given stay empty.
void rajz(StackBoard& t, const QStringList& sorok, int elsősor = 0)
{
    // A row shorter than ten characters leaves its remaining cells as they were, so "..x" touches
    // columns 0 to 2 only.
    for (int r = 0; r < sorok.size(); ++r)
        for (int c = 0; c < kOszlopok && c < sorok[r].size(); ++c)
            t.betű_beírás(cella(elsősor + r, c), sorok[r][c] == '.' ? kÜres : QString(sorok[r][c]));
}

// A letter can be more than one character, such as "sz", so positions in the text match columns
// only while the letters are single characters.
QString sor(const StackBoard& t, int r)
{
    QString s;
    for (int c = 0; c < kOszlopok; ++c)
        s += t.foglalt(cella(r, c)) ? t.betű(cella(r, c)) : QStringLiteral(".");
    return s;
}

// Row 0 comes first: in "......xyz........" x is in row 6 and z in the reading row, 8.
QString oszlop(const StackBoard& t, int c)
{
    QString s;
    for (int r = 0; r < kSorok; ++r)
        s += t.foglalt(cella(r, c)) ? t.betű(cella(r, c)) : QStringLiteral(".");
    return s;
}

// Whether every column is one unbroken run over the reading row, or empty.
bool oszlopszabály(const StackBoard& t)
{
    for (int c = 0; c < kOszlopok; ++c) {
        const QString o = oszlop(t, c);
        // remove works in place, so it is given a copy and o keeps its dots for the searches
        // below.
        if (QString(o).remove('.').isEmpty())
            continue;
        const qsizetype eleje = o.indexOf(QRegularExpression("[^.]"));
        const qsizetype vége = o.lastIndexOf(QRegularExpression("[^.]"));
        // Letters in rows 6 and 7 alone fail because the run ends before row 8; a dot between the
        // first and last letter is a gap and fails too.
        if (o.mid(eleje, vége - eleje + 1).contains('.') || eleje > kOlvasósor || vége < kOlvasósor)
            return false;
    }
    return true;
}

// One key press on the row "abcdefghij" with the cursor on column 0, and the state expected after
// it.
struct Billentyűeset {
    const char* neve;
    int kulcs;
    Qt::KeyboardModifiers mód;
    QString sor_utána;  // the reading row after the key
    int kurzor_utána;
    Hang hang;
};

class KeyTable : public ::testing::TestWithParam<Billentyűeset> {};

TEST_P(KeyTable, MovesAndSounds)
{
    const auto& e = GetParam();
    StackBoard t;
    // Only the reading row is filled, so no column has a letter above or below that could move
    // into it.
    rajz(t, {"abcdefghij"}, kOlvasósor);
    t.kurzor_beállítás(0);
    const Jelentés j = t.billentyű(e.kulcs, e.mód);
    EXPECT_EQ(sor(t, kOlvasósor), e.sor_utána);
    EXPECT_EQ(t.kurzor(), e.kurzor_utána);
    EXPECT_EQ(j.hang, e.hang);
}

const Qt::KeyboardModifiers kNincs = Qt::NoModifier;
// A step moves the cursor and wraps, so Left from 0 gives 9; a turn moves the letters and leaves
// the cursor on column 0. With Left, either modifier alone turns the row, while both together step
// like the plain key.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        Billentyűeset{"LeftWraps", Qt::Key_Left, kNincs, "abcdefghij", 9, Hang::lépés},
        Billentyűeset{"Right", Qt::Key_Right, kNincs, "abcdefghij", 1, Hang::lépés},
        Billentyűeset{"HomeSilent", Qt::Key_Home, kNincs, "abcdefghij", 0, Hang::nincs},
        Billentyűeset{"EndSilent", Qt::Key_End, kNincs, "abcdefghij", 9, Hang::nincs},
        Billentyűeset{"ShiftLeftAsY", Qt::Key_Left, Qt::ShiftModifier, "bcdefghija", 0, Hang::döccenés},
        Billentyűeset{"ShiftRightAsX", Qt::Key_Right, Qt::ShiftModifier, "jabcdefghi", 0, Hang::döccenés},
        Billentyűeset{"CtrlLeftTurns", Qt::Key_Left, Qt::ControlModifier, "bcdefghija", 0, Hang::döccenés},
        Billentyűeset{"CtrlShiftLeftSteps", Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, "abcdefghij",
                      9, Hang::lépés},
        Billentyűeset{"SpaceTurnsRight", Qt::Key_Space, kNincs, "jabcdefghi", 0, Hang::döccenés},
        Billentyűeset{"YWithCtrl", Qt::Key_Y, Qt::ControlModifier, "bcdefghija", 0, Hang::döccenés},
        Billentyűeset{"OtherLetter", Qt::Key_A, kNincs, "abcdefghij", 0, Hang::nincs},
        Billentyűeset{"UpNeedsALetterBelow", Qt::Key_Up, kNincs, "abcdefghij", 0, Hang::nincs},
        Billentyűeset{"DownNeedsALetterAbove", Qt::Key_Down, kNincs, "abcdefghij", 0, Hang::nincs}),
    [](const auto& info) { return std::string(info.param.neve); });

TEST(StackBoard, PushesNeedRoomAndALetterAcross)
{
    StackBoard t;
    t.kurzor_beállítás(2);
    rajz(t, {"..x", "..y", "..z"}, kOlvasósor - 1);
    // x, y and z stand in rows 7 to 9; Up moves them to rows 6 to 8, which puts z in the reading
    // row.
    Jelentés j = t.billentyű(Qt::Key_Up, {});
    EXPECT_EQ(oszlop(t, 2), "......xyz........");
    EXPECT_EQ(j.csúszások, (std::vector<Csúszás>{Csúszás{F::fel, 2}}));
    EXPECT_EQ(j.hang, Hang::döccenés);
    // Two presses bring x from row 6 down to row 8, where it is the last letter that can hold the
    // reading row.
    j = t.billentyű(Qt::Key_Down, {});
    j = t.billentyű(Qt::Key_Down, {});
    EXPECT_EQ(oszlop(t, 2), "........xyz......");
    // x stands in the reading row with nothing above: Down has nothing to push.
    j = t.billentyű(Qt::Key_Down, {});
    EXPECT_EQ(j.hang, Hang::nincs);
    EXPECT_TRUE(j.csúszások.empty());

    // A column reaching row 0 cannot go further up.
    StackBoard teli;
    teli.kurzor_beállítás(0);
    // Rows 0 to 9 are filled, so there is a letter below to push up, and the lack of room at row 0
    // is what stops the key.
    for (int r = 0; r <= kOlvasósor + 1; ++r)
        teli.betű_beírás(cella(r, 0), "a");
    EXPECT_EQ(teli.billentyű(Qt::Key_Up, {}).hang, Hang::nincs);
}

TEST(StackBoard, TenTurnsRestoreTheRow)
{
    StackBoard t;
    // The other rows are empty, so no letter can drop or rise into the gaps; with ten columns the
    // tenth turn brings each cell back to its place.
    rajz(t, {"ab.cd.e..f"}, kOlvasósor);
    for (bool balra : {true, false}) {
        for (int i = 0; i < 10; ++i)
            t.középsor_forgatás(balra);
        EXPECT_EQ(sor(t, kOlvasósor), "ab.cd.e..f");
    }
}

// Only an empty cell that turns in moves its column: the part above sinks,
// else the part below rises.
TEST(StackBoard, TurnClosesTheGapsOfEmptyReadingCells)
{
    StackBoard t;
    // Column 0 has letters on both sides of its empty reading cell, which shows that the one above
    // goes first: a comes down and d stays in row 9.
    rajz(t,
         {
             "a.........", // row 7
             ".bc.......", // row 8, the reading row
             "d..e......", // row 9
         },
         kOlvasósor - 1);
    const Jelentés j = t.középsor_forgatás(false);
    // The row turns to ". . b c": column 0's empty cell takes the letter
    // above it; column 1 has nothing to close; b and c keep their columns.
    EXPECT_EQ(sor(t, kOlvasósor), "a.bc......");
    EXPECT_EQ(sor(t, kOlvasósor - 1), "..........");
    EXPECT_EQ(sor(t, kOlvasósor + 1), "d..e......");
    EXPECT_EQ(j.csúszások, (std::vector<Csúszás>{{F::jobbra, 0}, {F::felső_süllyed, 0}}));
    EXPECT_TRUE(oszlopszabály(t));

    StackBoard lent;
    rajz(lent, {"b.........", ".d........"}, kOlvasósor);
    const Jelentés k = lent.középsor_forgatás(false);
    // b lands on d's column; column 0 is left empty.
    EXPECT_EQ(sor(lent, kOlvasósor), ".b........");
    EXPECT_EQ(sor(lent, kOlvasósor + 1), ".d........");
    EXPECT_EQ(k.hang, Hang::döccenés);

    StackBoard alul;
    rajz(alul, {"..........", "x........."}, kOlvasósor);
    // The reading row is empty, so the turn itself changes nothing in it; with nothing above in
    // column 0, x rises from row 9.
    const Jelentés m = alul.középsor_forgatás(true);
    EXPECT_EQ(sor(alul, kOlvasósor), "x.........");
    // The turn is reported first and the closing slide after it, hence back().
    EXPECT_EQ(m.csúszások.back(), (Csúszás{F::alsó_emelkedik, 0}));
}

TEST(StackBoard, SlideFramesAsTheirSteps)
{
    // Frames are 10 pixels apart, counting the one at rest: a cell height of 40 gives the offsets
    // 0, 10, 20, 30 and 40, so five frames.
    const auto fel = képkockák({F::fel, 3}, 60, 40);
    ASSERT_EQ(fel.size(), 5u);
    // 16 of the 17 rows move; row 0 has no row above it to move to, so the list starts at row 1.
    EXPECT_EQ(fel[1].eltolások.size(), 16u);
    EXPECT_EQ(fel[1].eltolások.front(), std::make_pair(cella(1, 3), QPoint(0, -10)));
    EXPECT_EQ(fel.back().eltolások.front().second, QPoint(0, -40));

    // A sideways slide goes by the cell width: 60 pixels make six steps after the frame at rest.
    const auto jobbra = képkockák({F::jobbra, 0}, 60, 40);
    ASSERT_EQ(jobbra.size(), 7u);
    EXPECT_EQ(jobbra[1].eltolások.size(), 9u); // column 9 wraps, it does not slide
    EXPECT_EQ(jobbra[1].eltolások.back(), std::make_pair(cella(kOlvasósor, 8), QPoint(10, 0)));
    const auto balra = képkockák({F::balra, 0}, 60, 40);
    EXPECT_EQ(balra[1].eltolások.front().first, cella(kOlvasósor, 1));

    const auto süllyed = képkockák({F::felső_süllyed, 2}, 60, 70);
    ASSERT_EQ(süllyed.size(), 8u);
    // Only rows 0 to 7, above the reading row, sink; what lies below stays where it is.
    EXPECT_EQ(süllyed[1].eltolások.size(), 8u);
    EXPECT_EQ(süllyed[1].eltolások.front(), std::make_pair(cella(0, 2), QPoint(0, 10)));
}

TEST(StackBoard, CursorWalkFromItsOwnColumn)
{
    StackBoard t;
    t.kurzor_beállítás(4);
    // The walk holds the starting column as well as the target's, and the target's row plays no
    // part in it.
    EXPECT_EQ(t.kurzorút(cella(3, 8)), (std::vector<int>{4, 5, 6, 7, 8}));
    EXPECT_EQ(t.kurzorút(cella(10, 1)), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(t.kurzorút(cella(0, 4)), (std::vector<int>{4}));
}

TEST(StackBoard, LetterHighlighting)
{
    StackBoard t;
    ASSERT_TRUE(t.új_kép(1, "szék"));
    t.betű_beírás(cella(0, 9), "s");
    const auto pirosak = [&] {
        int n = 0;
        for (int i = 0; i < kCellák; ++i)
            n += t.piros(i);
        return n;
    };
    // A call with false must not record its target, or the next call would count as a repeat and
    // return false.
    EXPECT_FALSE(t.betűkiemelés(1, false));
    EXPECT_EQ(pirosak(), 0);
    EXPECT_TRUE(t.betűkiemelés(1, true));
    EXPECT_EQ(pirosak(), 3); // sz, é, k; the lone s is no letter of the name
    EXPECT_FALSE(t.piros(cella(0, 9)));
    // The same target again changes nothing, even after the letters moved.
    t.középsor_forgatás(false);
    EXPECT_FALSE(t.betűkiemelés(1, true));
    EXPECT_EQ(pirosak(), 3);
    EXPECT_TRUE(t.betűkiemelés(-1, true));
    EXPECT_EQ(pirosak(), 0);
    EXPECT_EQ(t.utolsó_mutatott(), -1);
}

TEST(StackBoard, EmptyBoardTakesTwoLettersAColumnFromColumnZero)
{
    rnd::seed(7);
    StackBoard t;
    ASSERT_TRUE(t.új_kép(0, "abcdefghijklmnopqrstu"));
    // The letters go in pairs, a and b to column 0, c and d to column 1: the first of a pair lands
    // in the reading row and the second directly above or below it, so társ looks on both sides.
    for (int c = 0; c < kOszlopok; ++c) {
        EXPECT_TRUE(t.foglalt(cella(kOlvasósor, c))) << c;
        const int társ = t.foglalt(cella(kOlvasósor - 1, c)) ? kOlvasósor - 1 : kOlvasósor + 1;
        EXPECT_EQ(t.betű(cella(kOlvasósor, c)) + t.betű(cella(társ, c)) == QString(QChar('a' + 2 * c)) +
                      QChar('b' + 2 * c),
                  true)
            << c;
    }
    EXPECT_EQ(oszlop(t, 0).remove('.').size(), 3); // the 21st letter: column 0 again
    EXPECT_TRUE(oszlopszabály(t));
}

TEST(StackBoard, HungarianLettersAndEnglishCharacters)
{
    StackBoard t;
    // The three characters dzs make one letter, so they take one cell on the board.
    EXPECT_EQ(t.betűkre("dzsungel"), (QStringList{"dzs", "u", "n", "g", "e", "l"}));
    EXPECT_EQ(t.betűkre("szőlő").size(), 4);
    t.nyelvkód_beállítás(4);
    EXPECT_EQ(t.betűkre("sheep"), (QStringList{"s", "h", "e", "e", "p"}));
}

TEST(StackBoard, FullBoardRefusesANameAndUsesTheOtherSide)
{
    rnd::seed(3);
    StackBoard t;
    // Every column full from row 0 down to the reading row: letters can only
    // come from below.
    for (int c = 0; c < kOszlopok; ++c)
        for (int r = 0; r <= kOlvasósor; ++r)
            t.betű_beírás(cella(r, c), "a");
    // The 90 letters above leave ten columns of 8 cells, so eight names of ten letters fill the
    // board exactly: 90 + 80 = 170.
    for (int k = 0; k < 8; ++k)
        ASSERT_TRUE(t.új_kép(k, "bcdefghijk")) << k;
    EXPECT_EQ(t.betűszám(), kCellák);
    EXPECT_TRUE(oszlopszabály(t));
    EXPECT_FALSE(t.új_kép(8, "x"));
    // A refused name must leave its slot free, or it would be on show with no letters to spell it.
    EXPECT_TRUE(t.szabad(8));
}

TEST(StackBoard, OnShowListHasEverySlot)
{
    StackBoard t;
    t.új_kép(0, "alma");
    t.új_kép(2, "kutya");
    // A free slot stands as a single space between commas; with the comma in front, the list has
    // one comma more than there are slots.
    EXPECT_TRUE(t.láthatók_listája().startsWith(",alma, ,kutya, ,"));
    EXPECT_EQ(t.láthatók_listája().count(','), kHelyek + 1);
}

struct Ellenőrzéseset {
    const char* neve;
    int nyelv;
    QStringList sor; // the reading row, one letter a cell, "" empty
    std::vector<std::pair<int, QString>> képek;
    // Slot, first column and number of letters, or nothing when no name is to be found.
    std::optional<Megfejtés> várt;
};

class NameCheck : public ::testing::TestWithParam<Ellenőrzéseset> {};

TEST_P(NameCheck, FindsTheFirstSlotLeftToRight)
{
    const auto& e = GetParam();
    StackBoard t;
    // The language is set before the names are added, because it decides how a name is split into
    // letters.
    t.nyelvkód_beállítás(e.nyelv);
    for (const auto& [hely, név] : e.képek)
        t.új_kép(hely, név);
    // új_kép has put the letters of the names on the board. They are wiped so that only the row of
    // the case is left, while the slots stay occupied.
    for (int c = 0; c < kOszlopok; ++c) {
        for (int r = 0; r < kSorok; ++r)
            t.betű_beírás(cella(r, c), kÜres);
        t.betű_beírás(cella(kOlvasósor, c), c < e.sor.size() && !e.sor[c].isEmpty() ? e.sor[c] : kÜres);
    }
    EXPECT_EQ(t.szóellenőrzés(), e.várt);
}

const QStringList kÜresSor{"", "", "", "", "", "", "", "", "", ""};
QStringList sorral(std::initializer_list<std::pair<int, QString>> cellák)
{
    QStringList s = kÜresSor;
    for (const auto& [c, b] : cellák)
        s[c] = b;
    return s;
}

// The lower slot number wins over the place in the row: with abc from slot 7 at column 0 and kép
// from slot 2 at column 5, slot 2 is reported. Lengths count letters, so szék is 3 long, and it
// matches only when sz sits in one cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameCheck,
    ::testing::Values(
        Ellenőrzéseset{"Found", 2, sorral({{2, "x"}, {3, "k"}, {4, "é"}, {5, "p"}, {6, "y"}}), {{4, "kép"}},
                       Megfejtés{4, 3, 3}},
        Ellenőrzéseset{"Reversed", 2, sorral({{3, "p"}, {4, "é"}, {5, "k"}}), {{4, "kép"}}, std::nullopt},
        Ellenőrzéseset{"NoWrap", 2, sorral({{8, "k"}, {9, "é"}, {0, "p"}}), {{0, "kép"}}, std::nullopt},
        Ellenőrzéseset{"DigraphNeedsOneCell", 2, sorral({{0, "sz"}, {1, "é"}, {2, "k"}}), {{0, "szék"}},
                       Megfejtés{0, 0, 3}},
        Ellenőrzéseset{"DigraphSplitIsNoMatch", 2, sorral({{0, "s"}, {1, "z"}, {2, "é"}, {3, "k"}}), {{0, "szék"}},
                       std::nullopt},
        Ellenőrzéseset{"English", 4, sorral({{6, "p"}, {7, "o"}, {8, "n"}, {9, "y"}}), {{3, "pony"}},
                       Megfejtés{3, 6, 4}},
        Ellenőrzéseset{"FreedSlot", 2, sorral({{0, "k"}, {1, "é"}, {2, "p"}}), {}, std::nullopt},
        Ellenőrzéseset{"LowerSlotFirst", 2,
                       sorral({{0, "a"}, {1, "b"}, {2, "c"}, {5, "k"}, {6, "é"}, {7, "p"}}), {{7, "abc"}, {2, "kép"}},
                       Megfejtés{2, 5, 3}},
        Ellenőrzéseset{"ShortNameInsideLonger", 2, sorral({{2, "l"}, {3, "ó"}, {4, "f"}, {5, "e"}, {6, "j"}}),
                       {{1, "ló"}, {5, "lófej"}}, Megfejtés{1, 2, 2}}),
    [](const auto& info) { return std::string(info.param.neve); });

// Columns 3 to 6 hold the word; 4 has letters above and below, 5 only
// below, 6 none.
TEST(StackBoard, RemovalClosesEachColumnsGap)
{
    StackBoard t;
    t.új_kép(2, "xy"); // a name only to occupy the slot; its letters are redrawn below
    for (int i = 0; i < kCellák; ++i)
        t.betű_beírás(i, kÜres);
    rajz(t,
         {
             "....a.....", // row 7
             "...abcd...", // row 8
             "....eg....", // row 9
         },
         kOlvasósor - 1);
    // Frees slot 2 and clears four cells from column 3. Column 4 takes a from above although e
    // waits below, column 5 has only g below, and columns 3 and 6 stay empty and report no slide.
    const Jelentés j = t.eltávolítás({2, 3, 4});
    EXPECT_EQ(sor(t, kOlvasósor), "....ag....");
    EXPECT_EQ(sor(t, kOlvasósor - 1), "..........");
    EXPECT_EQ(sor(t, kOlvasósor + 1), "....e.....");
    EXPECT_EQ(j.csúszások, (std::vector<Csúszás>{{F::felső_süllyed, 4}, {F::alsó_emelkedik, 5}}));
    EXPECT_TRUE(t.szabad(2));
    EXPECT_TRUE(oszlopszabály(t));
}

TEST(StackBoard, ShowAndRemoveLoFromLofej)
{
    StackBoard t;
    t.új_kép(1, "ló");
    t.új_kép(5, "lófej");
    for (int i = 0; i < kCellák; ++i)
        t.betű_beírás(i, kÜres);
    rajz(t, {"lófej....."}, kOlvasósor);
    // Both names start at column 0; ló is the one found because its slot 1 comes before slot 5.
    const auto m = t.szóellenőrzés();
    ASSERT_TRUE(m);
    t.eltávolítás(*m);
    EXPECT_EQ(sor(t, kOlvasósor), "..fej.....");
    EXPECT_FALSE(t.szóellenőrzés()); // "lófej" is no longer in the row
}

TEST(StackBoard, WonBelowFifteenLetters)
{
    StackBoard t;
    rajz(t, {"abcdefghij", "abcd......"}, kOlvasósor);
    // Ten and four letters make 14, which still wins; the letter added next makes 15, the first
    // count that does not.
    EXPECT_TRUE(t.nyert());
    t.betű_beírás(cella(kOlvasósor + 2, 0), "a");
    EXPECT_EQ(t.betűszám(), 15);
    EXPECT_FALSE(t.nyert());
}

} // namespace
