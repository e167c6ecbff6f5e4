/*
 * Tests the picture sequence game without a window: letter counting, the random choice of pool and
 * sequence, and the drop handling of Kirakás. betűszám and képválaszték work on the picture table,
 * which the tests fill through emlékteszt::képek. Kirakás gets its pool and sequence as plain
 * numbers, so its tests need no table. They write moves as Ejtés rows, play them through lejátszás
 * and then compare slots, pool and Kész state.
 */
#include "emlek_fixture.h"
#include "zendro/emlekezet/kirakas.h"

#include <algorithm>
#include <set>

namespace {

using namespace zendro::emlékező;

// The fixed seed lets the random draws repeat from run to run, and emptying the picture table
// keeps one test's names out of the next.
class Kirakas : public ::testing::Test {
protected:
    void SetUp() override { rnd::seed(5); }
    void TearDown() override { testsupport::képtábla_ürítés(); }
};

TEST_F(Kirakas, LettersAreCountedInTheHungarianWayOnThePlainName)
{
    // Digraphs and the trigraph dzs count as one letter, also in their doubled spelling: asszony
    // is a-ssz-o-ny, 4, dinnye is d-i-nny-e, 4, and dzsungel is dzs-u-n-g-e-l, 6.
    const struct {
        const char* név;
        int betűk;
    } esetek[] = {{"ló", 2}, {"asszony", 4}, {"dzsungel", 6}, {"gyöngy", 4}, {"dinnye", 4}, {"Őz", 2}};
    QStringList nevek;
    for (const auto& e : esetek)
        nevek << QString::fromUtf8(e.név);
    emlékteszt::képek(nevek);
    // The syllabified form holds a hyphen; it must not count.
    for (int i = 0; i < int(std::size(esetek)); ++i) {
        SCOPED_TRACE(esetek[i].név);
        EXPECT_EQ(betűszám(i), esetek[i].betűk);
    }
    EXPECT_EQ(betűhatár(11), 11);
    EXPECT_EQ(betűhatár(12), 20);
}

TEST_F(Kirakas, ThePoolHoldsDifferentPicturesWithinTheLetterLimits)
{
    // Letters: 2, 3, 4, 5, 6, 7, 20, 21.
    emlékteszt::képek({"ló", "kéz", "alma", "körte", "citrom", "kalapács", "aaaaaaaaaaaaaaaaaaaa",
                       "aaaaaaaaaaaaaaaaaaaaa"});
    // The numbers in lehet are places in the list above: 3 to 5 letters fits kéz, alma and körte,
    // so 1, 2 and 3. The third row asks for 3 where only 5 and 6 fit, since 21 letters is over the
    // limit, and so expects an empty pool.
    const struct {
        int darab, legalább, legfeljebb;
        std::set<int> lehet;
    } esetek[] = {
        {3, 3, 5, {1, 2, 3}},
        {2, 6, 7, {4, 5}},
        // 12 means no limit, applied as 20 letters.
        {3, 7, 12, {5, 6}},
        {6, 2, 12, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(testing::Message() << e.legalább << ".." << e.legfeljebb);
        for (int próba = 0; próba < 20; ++próba) {
            const std::vector<int> v = képválaszték(e.darab, e.legalább, e.legfeljebb);
            if (int(e.lehet.size()) < e.darab) {
                EXPECT_TRUE(v.empty());
                break;
            }
            ASSERT_EQ(int(v.size()), e.darab);
            // A set drops duplicates, so equal sizes mean that no picture was drawn twice.
            EXPECT_EQ(std::set<int>(v.begin(), v.end()).size(), v.size());
            for (int kép : v)
                EXPECT_TRUE(e.lehet.count(kép)) << kép;
        }
    }
    // Fewer fitting pictures than places: no pool rather than an endless draw.
    EXPECT_TRUE(képválaszték(4, 2, 3).empty());
    testsupport::képtábla_ürítés();
    EXPECT_TRUE(képválaszték(2, 2, 12).empty());
}

TEST_F(Kirakas, EveryFittingPictureComesAndTheSequenceTakesDifferentPoolPictures)
{
    emlékteszt::képek(emlékteszt::kNevek);
    std::set<int> jöttek;
    for (int i = 0; i < 200; ++i)
        for (int kép : képválaszték(2, 2, 6))
            jöttek.insert(kép);
    EXPECT_EQ(jöttek.size(), 8u);

    const std::vector<int> pool{10, 11, 12, 13, 14};
    // Collects the opening picture of each sequence. All five must occur, which fails if a
    // sequence keeps to the pool's order.
    std::set<int> elsők;
    for (int i = 0; i < 200; ++i) {
        const std::vector<int> s = sorrend_sorsolás(pool, 4);
        ASSERT_EQ(s.size(), 4u);
        EXPECT_EQ(std::set<int>(s.begin(), s.end()).size(), 4u);
        for (int kép : s)
            EXPECT_NE(std::find(pool.begin(), pool.end(), kép), pool.end());
        elsők.insert(s.front());
    }
    EXPECT_EQ(elsők.size(), 5u);
    // A pool as large as the sequence: the shown pictures are the pool.
    std::vector<int> mind = sorrend_sorsolás(pool, 5);
    std::sort(mind.begin(), mind.end());
    EXPECT_EQ(mind, pool);
}

// One drop: onto slot `hova` (or the pool, -1) from a slot or a pool place.
struct Ejtés {
    int hova;
    // Tells how honnan is read: as a slot index 0..3 when true, as a pool place 0..4 when false.
    bool helyről;
    int honnan;
};

// A click is written as a drop too: on a filled slot as that slot dropped on itself, {2, true, 2},
// and on a pool picture as a drop on the pool, {-1, false, 4}.
void lejátszás(Kirakás& k, const std::vector<Ejtés>& ejtések)
{
    for (const Ejtés& e : ejtések) {
        const Forrás f{e.helyről, e.honnan};
        if (e.hova < 0)
            k.ejtés_választékra(f);
        else
            k.ejtés_helyre(e.hova, f);
    }
}

TEST_F(Kirakas, DropsMovePicturesBetweenThePoolAndTheSlots)
{
    // Pool places 0..4 hold pictures 10..14.
    const struct {
        const char* mi;
        std::vector<Ejtés> ejtések;
        std::vector<int> helyek;
        // One flag for each pool place, false while its picture lies in a slot.
        std::vector<bool> látható;
    } esetek[] = {
        {"pool to an empty slot", {{1, false, 2}}, {kÜres, 12, kÜres, kÜres}, {true, true, false, true, true}},
        {"pool to a filled slot sends the old one back",
         {{1, false, 2}, {1, false, 4}},
         {kÜres, 14, kÜres, kÜres},
         {true, true, true, true, false}},
        {"slot to slot moves without exchange",
         {{0, false, 0}, {1, false, 1}, {1, true, 0}},
         {kÜres, 10, kÜres, kÜres},
         {false, true, true, true, true}},
        {"a click on a filled slot returns its picture", {{2, false, 3}, {2, true, 2}}, {kÜres, kÜres, kÜres, kÜres},
         {true, true, true, true, true}},
        {"an empty slot dropped on a filled one empties it",
         {{2, false, 3}, {2, true, 0}},
         {kÜres, kÜres, kÜres, kÜres},
         {true, true, true, true, true}},
        {"a slot dropped on the pool goes back", {{3, false, 1}, {-1, true, 3}}, {kÜres, kÜres, kÜres, kÜres},
         {true, true, true, true, true}},
        {"a pool picture dropped on the pool stays", {{3, false, 1}, {-1, false, 0}}, {kÜres, kÜres, kÜres, 11},
         {true, false, true, true, true}},
        {"a pool place whose picture is in a slot gives nothing",
         {{1, false, 2}, {0, false, 2}},
         {kÜres, 12, kÜres, kÜres},
         {true, true, false, true, true}},
        {"a click on a pool picture changes nothing", {{-1, false, 4}}, {kÜres, kÜres, kÜres, kÜres},
         {true, true, true, true, true}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.mi);
        Kirakás k({10, 11, 12, 13, 14}, {12, 10, 14, 13});
        lejátszás(k, e.ejtések);
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(k.hely(j), e.helyek[std::size_t(j)]) << "slot " << j;
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(k.látható(p), e.látható[std::size_t(p)]) << "pool " << p;
        EXPECT_FALSE(k.kész_engedélyezve());
    }
}

TEST_F(Kirakas, KészFollowsFullSlotsAndAfterAWrongAnswerWaitsForTheNextDrop)
{
    Kirakás k({10, 11, 12, 13, 14}, {12, 10, 14, 13});
    // Wrong: 11 where 13 belongs.
    lejátszás(k, {{0, false, 2}, {1, false, 0}, {2, false, 4}});
    EXPECT_FALSE(k.kész_engedélyezve());
    lejátszás(k, {{3, false, 1}});
    EXPECT_TRUE(k.kész_engedélyezve());
    // The slots hold 12, 10, 14, 11 against the sequence 12, 10, 14, 13. The failed check itself
    // turns Kész off, although the slots are still full.
    EXPECT_FALSE(k.ellenőrzés());
    EXPECT_FALSE(k.kész_engedélyezve());
    // A pool picture onto the pool is no drop that counts.
    lejátszás(k, {{-1, false, 3}});
    EXPECT_FALSE(k.kész_engedélyezve());
    // Out and back in: full again.
    lejátszás(k, {{-1, true, 3}});
    EXPECT_FALSE(k.kész_engedélyezve());
    lejátszás(k, {{3, false, 1}});
    // The same wrong picture is back, yet Kész is on: a drop that counts releases it, not a better
    // answer.
    EXPECT_TRUE(k.kész_engedélyezve());
    EXPECT_FALSE(k.ellenőrzés());
    // The right picture onto the filled slot: full, and now right.
    lejátszás(k, {{3, false, 3}});
    EXPECT_TRUE(k.kész_engedélyezve());
    // Picture 13 pushed 11 out of slot 3, back to pool place 1.
    EXPECT_TRUE(k.látható(1));
    EXPECT_TRUE(k.ellenőrzés());

    k.alaphelyzet();
    EXPECT_EQ(k.hely(0), kÜres);
    EXPECT_TRUE(k.látható(2));
    EXPECT_FALSE(k.kész_engedélyezve());
    // The reset keeps the sequence, so the same task can be played again.
    EXPECT_EQ(k.sorrend(), (std::vector<int>{12, 10, 14, 13}));
}

} // namespace
