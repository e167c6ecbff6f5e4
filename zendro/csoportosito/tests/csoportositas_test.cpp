/*
 * Checks the rules of the board without a window: dealing a task from the picture table, shuffling
 * it, and moving pictures between twelve next-up boxes and the slots of two groups. The picture
 * table is global, so a test fills it before it deals or builds a board, and TearDown empties it
 * again. Tests of moves start from tábla(), where box and picture numbers agree and expected
 * places can be written down directly. A move names its source as a pair, true for a group slot
 * and false for a next-up box, then the target group and whether the category is tested.
 */
#include "zendro/csoportosito/csoportositas.h"

#include "kepkeszlet.h"
#include "platform/rnd.h"

#include <gtest/gtest.h>
#include <QSet>

namespace {

using namespace zendro::csoportosító;
using namespace csoportteszt;

class Csoportositas : public ::testing::Test {
protected:
    // The fixed seed makes the random deals and shuffles repeat from run to run.
    void SetUp() override { rnd::seed(11); }
    void TearDown() override { ürítés(); }

    static QString név(int kép) { return Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_név]; }

    // A board of the two test categories, pictures 0-5 animals and 6-11
    // fruits, in next-up boxes 0 to 11.
    static Csoportosítás tábla()
    {
        // kategória() gets no more than a picture's index, so the table has to hold these two
        // categories for as long as the board is in use.
        csoportok({kÁllatok, kGyümölcsök});
        Feladat f;
        f.kategóriák = {QStringLiteral("állat"), QStringLiteral("gyümölcs")};
        for (int i = 0; i < kKépek; ++i)
            f.képek[std::size_t(i)] = i;
        return Csoportosítás(f);
    }
};

TEST_F(Csoportositas, TwoCategoriesOfSixDifferentNamesNeverEgyeb)
{
    // "egyéb" has names enough for a group and stands between the others, so pictures 0-5 are
    // animals, 6-25 must not turn up, and 26-31 are fruits.
    csoportok({kÁllatok, {QStringLiteral("egyéb"), nevek("izé", 20)}, kGyümölcsök});
    for (int kör = 0; kör < 20; ++kör) {
        const std::optional<Feladat> f = feladat_készítés();
        ASSERT_TRUE(f);
        // Compared as sets, because either category may come out as group 0.
        EXPECT_EQ(QSet<QString>(f->kategóriák.begin(), f->kategóriák.end()),
                  (QSet<QString>{QStringLiteral("állat"), QStringLiteral("gyümölcs")}));
        QSet<QString> látott;
        std::array<int, 2> darab{};
        for (int kép : f->képek) {
            látott.insert(név(kép));
            // Anything outside the first category counts as group 1 here; the check below then
            // proves that it is the second category and not a third.
            const int g = kategória(kép) == f->kategóriák[0] ? 0 : 1;
            EXPECT_EQ(kategória(kép), f->kategóriák[std::size_t(g)]);
            ++darab[std::size_t(g)];
        }
        EXPECT_EQ(látott.size(), 12) << "twelve different names";
        EXPECT_EQ(darab, (std::array<int, 2>{6, 6}));
    }
}

TEST_F(Csoportositas, TheShuffleMovesEveryPlaceAndKeepsThePictures)
{
    // Each place is swapped with another, so the identity cannot survive
    // more often than by chance.
    int helyben = 0;
    for (int kör = 0; kör < 50; ++kör) {
        std::array<int, kKépek> k{};
        for (int i = 0; i < kKépek; ++i)
            k[std::size_t(i)] = i;
        keverés(k);
        std::array<int, kKépek> rendezett = k;
        // The sorted copy must read 0 to 11 again, which shows that no picture was lost or
        // doubled.
        std::sort(rendezett.begin(), rendezett.end());
        for (int i = 0; i < kKépek; ++i) {
            EXPECT_EQ(rendezett[std::size_t(i)], i);
            helyben += k[std::size_t(i)] == i;
        }
    }
    // A fair shuffle leaves one place of twelve unchanged on average, about 50 of the 600 looked
    // at. The limit of 100 leaves room for chance, while an untouched array would count 600.
    EXPECT_LT(helyben, 100);
}

TEST_F(Csoportositas, SetsWithoutTwoUsableCategoriesGiveNoTask)
{
    // A group needs six different names, and no name may serve both groups. In the shared case
    // "kutya" stands in both categories, which leaves eleven names for twelve boxes.
    struct Eset {
        const char* miért;
        std::vector<Kategória> kategóriák;
    } esetek[] = {
        {"a duplicate name leaves five", {kÁllatok, {QStringLiteral("gyümölcs"), {"alma", "alma", "körte", "szilva", "szőlő", "dinnye"}}}},
        {"only egyéb beside one category", {kÁllatok, {QStringLiteral("egyéb"), nevek("izé", 30)}}},
        {"five pictures", {kÁllatok, {QStringLiteral("gyümölcs"), nevek("gyü", 5)}}},
        {"names shared across the two", {kÁllatok, {QStringLiteral("játék"), {"kutya", "labda", "baba", "kocka", "síp", "dob"}}}},
        {"a category without pictures", {kÁllatok, {QStringLiteral("jármű"), {}}}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.miért);
        csoportok(e.kategóriák);
        EXPECT_FALSE(feladat_készítés());
    }
    ürítés();
    EXPECT_FALSE(feladat_készítés());
}

TEST_F(Csoportositas, PlacementFillsTheGroupsSlotsInOrderAndTestsWhenAsked)
{
    Csoportosítás t = tábla();
    // Test off: a fruit may go left.
    auto r = t.csoportba({false, 7}, 0, false);
    EXPECT_EQ(r.eredmény, Csoportosítás::Eredmény::áthelyezve);
    // cél counts the slots through both groups: 0-5 are on the left and 6-11 on the right, so the
    // first free slot on the right is 6.
    EXPECT_EQ(r.cél, 0);
    EXPECT_EQ(t.hely(0), 7);
    EXPECT_EQ(t.következő(7), kÜres);
    // Test on: an animal cannot go right; a fruit can.
    r = t.csoportba({false, 0}, 1, true);
    EXPECT_EQ(r.eredmény, Csoportosítás::Eredmény::elutasítva);
    EXPECT_EQ(t.következő(0), 0);
    r = t.csoportba({false, 6}, 1, true);
    EXPECT_EQ(r.cél, 6);
    // Into its own group: nothing; into the other: the first free slot.
    EXPECT_EQ(t.csoportba({true, 6}, 1, false).eredmény, Csoportosítás::Eredmény::semmi);
    r = t.csoportba({true, 0}, 1, false);
    // Slot 6 already holds picture 6, so picture 7 coming from slot 0 gets slot 7.
    EXPECT_EQ(r.cél, 7);
    EXPECT_EQ(t.hely(0), kÜres);
    // An empty source moves nothing.
    EXPECT_EQ(t.csoportba({false, 7}, 0, false).eredmény, Csoportosítás::Eredmény::semmi);
    EXPECT_EQ(t.csoportba({true, 0}, 1, false).eredmény, Csoportosítás::Eredmény::semmi);
}

TEST_F(Csoportositas, AFullGroupTakesNothingMore)
{
    Csoportosítás t = tábla();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(t.csoportba({false, i}, 0, false).cél, i);
    EXPECT_EQ(t.csoportba({false, 6}, 0, false).eredmény, Csoportosítás::Eredmény::semmi);
    EXPECT_EQ(t.következő(6), 6);
    // With the test on a wrong picture is refused before the group is
    // found full.
    EXPECT_EQ(t.csoportba({false, 6}, 0, true).eredmény, Csoportosítás::Eredmény::elutasítva);
}

TEST_F(Csoportositas, BackToTheMiddleTakesTheFirstEmptyBox)
{
    Csoportosítás t = tábla();
    // Picture 4 goes to slot 0 and picture 2 to slot 1, leaving boxes 2 and 4 empty.
    t.csoportba({false, 4}, 0, false);
    t.csoportba({false, 2}, 0, false);
    // középre() takes a slot number. Slot 1 is emptied first, so its picture gets box 2; the next
    // call finds box 4, and a repeat on the emptied slot does nothing.
    EXPECT_EQ(t.középre(1).cél, 2) << "box 2 is the first empty one";
    EXPECT_EQ(t.következő(2), 2);
    EXPECT_EQ(t.középre(0).cél, 4);
    EXPECT_EQ(t.középre(0).eredmény, Csoportosítás::Eredmény::semmi);
}

TEST_F(Csoportositas, SpaceSearchesOnwardsAndTriesTheSelectedBoxLast)
{
    Csoportosítás t = tábla();
    // The search begins after the given box and wraps round: -1 leads to box 0, and so does 11.
    EXPECT_EQ(t.következő_kijelölés(-1), 0);
    EXPECT_EQ(t.következő_kijelölés(0), 1);
    EXPECT_EQ(t.következő_kijelölés(11), 0);
    for (int i = 0; i < kKépek; ++i)
        if (i != 5)
            t.csoportba({false, i}, i < 6 ? 0 : 1, false);
    EXPECT_EQ(t.következő_kijelölés(5), 5) << "the only one left stays selected";
    EXPECT_EQ(t.következő_kijelölés(-1), 5);
    t.csoportba({false, 5}, 0, false);
    EXPECT_EQ(t.kijelölt(), -1) << "the selected box emptied";
    EXPECT_EQ(t.következő_kijelölés(5), -1);
    EXPECT_EQ(t.kijelölt(), -1);
}

TEST_F(Csoportositas, RightOnlyWhenTheMiddleIsEmptyAndEverySlotFits)
{
    Csoportosítás t = tábla();
    for (int i = 0; i < 5; ++i)
        t.csoportba({false, i}, 0, false);
    for (int i = 6; i < 12; ++i)
        t.csoportba({false, i}, 1, false);
    EXPECT_FALSE(t.helyes()) << "one picture is still in the middle";
    t.csoportba({false, 5}, 0, false);
    EXPECT_TRUE(t.helyes());

    // An animal and a fruit swapped across the groups, the middle empty.
    Csoportosítás u = tábla();
    // Six pictures on either side fill all the slots, so the wrong categories of 5 and 6 alone can
    // make the answer false.
    for (int i : {0, 1, 2, 3, 4, 6})
        u.csoportba({false, i}, 0, false);
    for (int i : {5, 7, 8, 9, 10, 11})
        u.csoportba({false, i}, 1, false);
    EXPECT_FALSE(u.helyes());
}

} // namespace
