/*
 * Checks the rules of the letter cascade without a window, by driving a Zuhatag object and reading
 * its cells, counters and points back. Where the position matters, a test sets it with állás, in
 * which a digit names a letter of kBetűk, hovers a cell with rámutatás and then calls kattintás,
 * because a click acts on the group a hover has marked. The helper mező turns the field back into
 * the same digits, so expected positions can be written as text. Row 14 is the bottom one. The
 * last tests cover the letter sets a game can start with.
 */
#include "zendro/betuzuhatag/zuhatag.h"

#include "platform/rnd.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using zendro::cellaszám;
using zendro::Zuhatag;
using zendro::Zuhatagcél;
using zendro::kZuhatagOldal;

// The place in this array is the digit that állás and mező use, so another order changes the
// meaning of the positions below. Texts of one to three characters, some accented or capital,
// check that a cell holds a whole text and not a single character.
const zendro::Zuhatagbetűk kBetűk{QStringLiteral("a"), QStringLiteral("dzs"), QStringLiteral("ő"),
                                  QStringLiteral("sz"), QStringLiteral("Ü")};

// The field as text, from the bottom row up to the highest row that holds a
// letter: a digit a letter, "." an empty cell, "*" a red one.
QStringList mező(const Zuhatag& z)
{
    QStringList sorok;
    for (int sor = 0; sor < kZuhatagOldal; ++sor) {
        QString s;
        for (int o = 0; o < kZuhatagOldal; ++o) {
            const Zuhatag::Cella& c = z.cella(o, sor);
            int i = 0;
            while (i < 5 && kBetűk[std::size_t(i)] != c.betű)
                ++i;
            // The red flag is tested first, so a star hides the letter. An empty cell also runs i
            // up to 5 and has to be caught before the digit is formed; a 5 in the output therefore
            // means a letter outside kBetűk.
            s += c.piros ? QChar(u'*') : c.betű.isEmpty() ? QChar(u'.') : QChar(u'0' + i);
        }
        // Blank rows are dropped only above the first row with something in it; later ones are
        // kept, so a gap under a letter would show. The last entry is row 14, and an empty field
        // gives an empty list.
        if (!sorok.isEmpty() || s != QString(kZuhatagOldal, u'.'))
            sorok << s;
    }
    return sorok;
}

TEST(Zuhatag, AFreshFieldHoldsEachLetterThreeTimesInEveryColumn)
{
    // The rule must hold for whatever order a seed gives, so several are tried. Fifteen columns
    // with three of each letter make 45 a letter and 225 in all.
    for (std::uint64_t mag : {1u, 2u, 77u, 2024u}) {
        rnd::seed(mag);
        Zuhatag z;
        z.új_játék(kBetűk);
        SCOPED_TRACE(mag);
        for (int o = 0; o < kZuhatagOldal; ++o)
            for (const QString& b : kBetűk) {
                int n = 0;
                for (int sor = 0; sor < kZuhatagOldal; ++sor)
                    n += z.cella(o, sor).betű == b;
                EXPECT_EQ(n, 3) << "column " << o << " letter " << b.toStdString();
            }
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(z.maradék(i), 45);
        EXPECT_EQ(z.össz(), 225);
        EXPECT_EQ(z.pontszám(), 0);
        EXPECT_EQ(z.várható(), 0);
        EXPECT_FALSE(z.utolsó_cella());
    }
}

TEST(Zuhatag, AGroupIsWorthItsCubeOverThreeOrItsSize)
{
    // The cube is divided as an integer, which drops the fraction: 4 gives 64 / 3 = 21 and 5 gives
    // 125 / 3 = 41.
    struct Eset {
        int n;
        std::int32_t pont, eltüntetés;
    };
    // The whole field as one group still fits 32 bits.
    const Eset esetek[] = {{1, 0, 0},       {2, 2, 2},         {3, 9, 3},           {4, 21, 4},
                           {5, 41, 5},      {10, 333, 10},     {45, 30375, 45},     {225, 3796875, 225}};
    for (const Eset& e : esetek) {
        EXPECT_EQ(zendro::csoportpont(e.n, Zuhatagcél::pontszám), e.pont) << e.n;
        EXPECT_EQ(zendro::csoportpont(e.n, Zuhatagcél::eltüntetés), e.eltüntetés) << e.n;
    }
}

// A group of n cells of letter 0 in the bottom row, hovered at its left end
// and clicked, in both goals.
TEST(Zuhatag, RemovingAGroupAddsItsPointsInEitherGoal)
{
    struct Eset {
        const char* sor;
        int n;
        std::int32_t pont, eltüntetés;
    };
    const Eset esetek[] = {{"0012341234", 2, 2, 2},
                           {"0001234123", 3, 9, 3},
                           {"0000123412", 4, 21, 4},
                           {"0000000000", 10, 333, 10}};
    for (const Eset& e : esetek)
        for (Zuhatagcél cél : {Zuhatagcél::pontszám, Zuhatagcél::eltüntetés}) {
            SCOPED_TRACE(e.sor);
            Zuhatag z;
            // The 4s fill row 13 above the group, so the removal has something to drop and no
            // column closes. Of the twenty letters only the n hovered ones go.
            z.állás(kBetűk, {QStringLiteral("4444444444"), QString::fromLatin1(e.sor)});
            const int k = cellaszám(0, 14);
            z.rámutatás(k, cél);
            const std::int32_t várt = cél == Zuhatagcél::pontszám ? e.pont : e.eltüntetés;
            EXPECT_EQ(z.várható(), várt);
            const Zuhatag::Eltávolítás r = z.kattintás(k);
            EXPECT_FALSE(r.elutasítva);
            EXPECT_EQ(r.cellák, e.n);
            EXPECT_EQ(z.pontszám(), várt);
            EXPECT_EQ(z.maradék(0), 0);
            EXPECT_EQ(z.össz(), 20 - e.n);
        }
}

TEST(Zuhatag, ALoneLetterIsRedButWorthNothingAndACannotBeRemoved)
{
    Zuhatag z;
    z.állás(kBetűk, {QStringLiteral("0100")});
    const int k = cellaszám(1, 14);
    z.rámutatás(k, Zuhatagcél::pontszám);
    EXPECT_EQ(mező(z), QStringList{QStringLiteral("0*00...........")});
    EXPECT_EQ(z.várható(), 0);
    // A lone letter expects 0, and the click is refused on that value before the red cell is
    // looked at, so the counter of the letter stays at 1.
    const Zuhatag::Eltávolítás r = z.kattintás(k);
    EXPECT_TRUE(r.elutasítva);
    EXPECT_EQ(r.cellák, 0);
    EXPECT_EQ(z.maradék(1), 1);
    EXPECT_EQ(z.pontszám(), 0);

    // Hovering an empty cell takes the red away and expects nothing; moving
    // within a group keeps it as it is.
    z.rámutatás(cellaszám(2, 14), Zuhatagcél::pontszám);
    EXPECT_EQ(mező(z), QStringList{QStringLiteral("01**...........")});
    EXPECT_EQ(z.várható(), 2);
    // The cell in column 3 is already red, so the hover changes nothing and the entry cell remains
    // the one in column 2.
    z.rámutatás(cellaszám(3, 14), Zuhatagcél::pontszám);
    EXPECT_EQ(z.utolsó_cella(), cellaszám(2, 14));
    z.rámutatás(cellaszám(9, 14), Zuhatagcél::pontszám);
    EXPECT_EQ(mező(z), QStringList{QStringLiteral("0100...........")});
    EXPECT_EQ(z.várható(), 0);
    EXPECT_TRUE(z.kattintás(cellaszám(9, 14)).elutasítva);
}

TEST(Zuhatag, LettersAboveFallByTheCellsRemovedBelowThem)
{
    Zuhatag z;
    z.állás(kBetűk, {QStringLiteral("2343"),
                     QStringLiteral("0003"),
                     QStringLiteral("0214"),
                     QStringLiteral("0234")});
    // The group of 0 takes three cells of column 0 and one of columns 1
    // and 2.
    z.rámutatás(cellaszám(0, 14), Zuhatagcél::eltüntetés);
    EXPECT_EQ(z.várható(), 5);
    z.kattintás(cellaszám(0, 14));
    // The 2 of column 0 drops three places, from row 11 to row 14. In columns 1 and 2 the top
    // letter drops one place into row 12, and the letters below the gap do not move.
    EXPECT_EQ(mező(z), (QStringList{QStringLiteral("...3..........."),
                                    QStringLiteral(".343..........."),
                                    QStringLiteral(".214..........."),
                                    QStringLiteral("2234...........")}));
    EXPECT_EQ(z.maradék(0), 0);
    EXPECT_EQ(z.össz(), 11);
}

TEST(Zuhatag, AnEmptiedColumnClosesAndTheColumnsRightOfItMoveLeft)
{
    Zuhatag z;
    z.állás(kBetűk, {QStringLiteral("1.34"),
                     QStringLiteral("1034"),
                     QStringLiteral("2034"),
                     QStringLiteral("3012")});
    // Column 1 holds nothing but the three 0s, so it empties and the two columns right of it move
    // over. The pair of 1s at the top of column 0 keeps the game going.
    z.rámutatás(cellaszám(1, 14), Zuhatagcél::eltüntetés);
    const Zuhatag::Eltávolítás r = z.kattintás(cellaszám(1, 14));
    EXPECT_EQ(r.cellák, 3);
    EXPECT_FALSE(r.vége);
    EXPECT_EQ(mező(z), (QStringList{QStringLiteral("134............"),
                                    QStringLiteral("134............"),
                                    QStringLiteral("234............"),
                                    QStringLiteral("312............")}));

    // Two empty columns at once, the last one occupied standing far right.
    z.állás(kBetűk, {QStringLiteral("1.2.3.......004")});
    // A given position keeps its gaps as written, so the closing can be called here without a
    // click.
    z.oszlopok_zárása();
    EXPECT_EQ(mező(z), QStringList{QStringLiteral("123004.........")});
}

TEST(Zuhatag, ClearingTheFieldRowByRowScoresEveryCell)
{
    // Every row one letter: each removal takes the bottom row, the rest
    // falls onto it, and the fifteenth empties the field.
    for (Zuhatagcél cél : {Zuhatagcél::eltüntetés, Zuhatagcél::pontszám}) {
        QStringList sorok;
        // The remainder makes neighbouring rows differ, so a group is exactly one row.
        for (int sor = 0; sor < kZuhatagOldal; ++sor)
            sorok << QString(kZuhatagOldal, QChar(u'0' + sor % 5));
        Zuhatag z;
        z.állás(kBetűk, sorok);
        const int k = cellaszám(7, 14);
        Zuhatag::Eltávolítás r;
        // A row pays 15 in one goal and 15³ / 3 = 1125 in the other. The limit of 20 clicks stops
        // the loop should the end never be reported.
        int kattintások = 0;
        do {
            z.rámutatás(k, cél);
            r = z.kattintás(k);
            ++kattintások;
            ASSERT_EQ(r.cellák, 15);
        } while (!r.vége && kattintások < 20);
        EXPECT_EQ(kattintások, 15);
        EXPECT_TRUE(mező(z).isEmpty());
        EXPECT_EQ(z.össz(), 0);
        EXPECT_EQ(z.pontszám(), cél == Zuhatagcél::eltüntetés ? 225 : 15 * 1125);
    }
}

TEST(Zuhatag, TheGameGoesOnWhileTwoNeighboursMatch)
{
    struct Eset {
        QStringList sorok;
        bool van;
    };
    // Equal letters that touch only at a corner, as in 0101 over 1010, make no group. An empty
    // field has none either, although its cells all hold the same empty text.
    const Eset esetek[] = {
        {{QStringLiteral("00")}, true},
        {{QStringLiteral("0"), QStringLiteral("0")}, true},
        {{QStringLiteral("0"), QStringLiteral("1")}, false},
        {{QStringLiteral("0101"), QStringLiteral("1010")}, false},
        {{QStringLiteral("1..............."), QStringLiteral("0101010101010101")}, false},
        {{}, false},
    };
    for (const Eset& e : esetek) {
        Zuhatag z;
        z.állás(kBetűk, e.sorok);
        EXPECT_EQ(z.van_csoport(), e.van) << e.sorok.join(u'/').toStdString();
    }
    // With one pair left the game goes on; once it has gone, it ends.
    Zuhatag z;
    z.állás(kBetűk, {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("022")});
    z.rámutatás(cellaszám(0, 13), Zuhatagcél::eltüntetés);
    EXPECT_FALSE(z.kattintás(cellaszám(0, 13)).vége);
    EXPECT_EQ(mező(z), QStringList{QStringLiteral("022............")});
    // The end comes with the lone 0 still standing: what counts is that no pair is left, not that
    // the field is empty.
    z.rámutatás(cellaszám(2, 14), Zuhatagcél::eltüntetés);
    EXPECT_TRUE(z.kattintás(cellaszám(2, 14)).vége);
    EXPECT_EQ(mező(z), QStringList{QStringLiteral("0..............")});
    Zuhatag utolsó;
    utolsó.állás(kBetűk, {QStringLiteral("33")});
    utolsó.rámutatás(cellaszám(1, 14), Zuhatagcél::eltüntetés);
    EXPECT_TRUE(utolsó.kattintás(cellaszám(1, 14)).vége);
    EXPECT_TRUE(mező(utolsó).isEmpty());
}

// The pointer still stands on the clicked cell after a removal. When that
// is cell 0, the top-left one, its new content must show, not the points of
// the group that has gone.
TEST(Zuhatag, AfterARemovalTheHoverStartsAgainEvenOnCellZero)
{
    QStringList sorok;
    for (int sor = 0; sor < kZuhatagOldal; ++sor)
        sorok << (sor < 2 ? QStringLiteral("012121212121212") : QStringLiteral("034343434343434"));
    // Column 0 is all letter 0: removing it closes the column, and column 1
    // ("1", "1", then "3"s) comes under the pointer at cell 0.
    Zuhatag z;
    z.állás(kBetűk, sorok);
    z.rámutatás(0, Zuhatagcél::eltüntetés);
    EXPECT_EQ(z.várható(), 15);
    EXPECT_EQ(z.kattintás(0).cellák, 15);
    // Had the entry cell stayed 0, the next hover at 0 would return at once and várható would
    // still say 15.
    EXPECT_FALSE(z.utolsó_cella());
    z.rámutatás(0, Zuhatagcél::eltüntetés);
    EXPECT_EQ(z.cella(0).betű, kBetűk[1]);
    EXPECT_EQ(z.várható(), 2);
    EXPECT_TRUE(z.cella(0).piros && z.cella(cellaszám(0, 1)).piros);

    // A pair at the top of column 0 that leaves cell 0 empty: nothing is
    // expected there any more, so a click is refused.
    Zuhatag t;
    QStringList teli;
    // From row 2 down 0s and 1s alternate, so the two 2s are the only group, and nothing lies
    // above them that could fall into cell 0.
    for (int sor = 0; sor < kZuhatagOldal; ++sor)
        teli << (sor < 2 ? QStringLiteral("2") : QString(QChar(u'0' + sor % 2)));
    t.állás(kBetűk, teli);
    t.rámutatás(0, Zuhatagcél::pontszám);
    EXPECT_EQ(t.várható(), 2);
    t.kattintás(0);
    t.rámutatás(0, Zuhatagcél::pontszám);
    EXPECT_TRUE(t.cella(0).betű.isEmpty());
    EXPECT_EQ(t.várható(), 0);
    EXPECT_TRUE(t.kattintás(0).elutasítva);
}

TEST(Zuhatag, TheWholeFieldAsOneGroupIsMarkedWithoutDeepRecursion)
{
    QStringList sorok;
    for (int sor = 0; sor < kZuhatagOldal; ++sor)
        sorok << QString(kZuhatagOldal, u'2');
    Zuhatag z;
    z.állás(kBetűk, sorok);
    // Cell 112 is column 7 of row 7, the middle of the field, so the marking has to spread in all
    // four directions to reach the 225 cells.
    z.rámutatás(112, Zuhatagcél::pontszám);
    EXPECT_EQ(z.várható(), 3796875);
    const Zuhatag::Eltávolítás r = z.kattintás(112);
    EXPECT_EQ(r.cellák, 225);
    EXPECT_TRUE(r.vége);
    EXPECT_EQ(z.pontszám(), 3796875);
}

TEST(Zuhatag, LettersOfAGroupEntryAndRandomLetters)
{
    EXPECT_EQ(zendro::csoport_betűi(QStringLiteral("d-dz-dzs-sz-zs")),
              (zendro::Zuhatagbetűk{"d", "dz", "dzs", "sz", "zs"}));
    ASSERT_EQ(zendro::betűcsoportok().size(), 14);
    for (const QString& cs : zendro::betűcsoportok())
        EXPECT_TRUE(zendro::saját_betűk_jók(zendro::csoport_betűi(cs))) << cs.toStdString();

    const QStringList ábécé = QString::fromUtf8("a,á,b,c,cs,d,dz,dzs,e,é,f,g,gy,h,i,í,j,k,l,ly,m,n,ny,o,ó,ö,ő,p,r,"
                                                "s,sz,t,ty,u,ú,ü,ű,v,z,zs")
                                  .split(u',');
    QSet<QString> láttuk;
    // 200 seeds with five draws each make 1000 letters for an alphabet of 40, enough for every
    // letter to turn up. A draw that could never reach the first or last letter would fail the
    // size check below.
    for (std::uint64_t mag = 0; mag < 200; ++mag) {
        rnd::seed(mag);
        const zendro::Zuhatagbetűk b = zendro::véletlen_betűk();
        EXPECT_TRUE(zendro::saját_betűk_jók(b));
        for (const QString& l : b) {
            EXPECT_TRUE(ábécé.contains(l)) << l.toStdString();
            láttuk.insert(l);
        }
    }
    EXPECT_EQ(láttuk.size(), ábécé.size());
}

TEST(Zuhatag, OwnLettersMustBeFiveDifferentNonEmptyTexts)
{
    struct Eset {
        zendro::Zuhatagbetűk betűk;
        bool jó;
    };
    // Texts are compared whole: sz, s, z and zs share characters and still count as different. One
    // empty text is enough to fail.
    const Eset esetek[] = {
        {{"a", "b", "c", "d", "e"}, true},
        {{"a", "A", "b", "B", "cs"}, true},  // letter case counts
        {{"a", "b", "a", "d", "e"}, false},
        {{"a", "b", "c", "d", ""}, false},
        {{"", "", "", "", ""}, false},
        {{"sz", "s", "z", "zs", "SZ"}, true},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(zendro::saját_betűk_jók(e.betűk), e.jó) << QStringList(e.betűk.begin(), e.betűk.end()).join(u',').toStdString();
}

} // namespace
