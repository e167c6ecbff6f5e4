/*
 * Checks the random drawing of pictures and categories against a small database set up in
 * module-level globals. The helpers take no picture list as an argument, so a test changes what
 * they see by changing those globals, and the fixture puts the old contents back afterwards. The
 * generator is seeded before each test, so the counts and repeated draws start from the same
 * state.
 */
#include "shared/gamekit/huzas.h"

#include "platform/rnd.h"
#include "shared/pictureset/kepadatbazis.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace játékkészlet;
namespace mh = Module_hasznos;

class HuzasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rnd::seed(7);
        mentett_ = mh::képadatbázis;
        mentett_utolsó_ = mh::utolsó_képindex;
        mentett_kategóriák_ = mh::kategóriák;
        // Six pictures: two share the name "alma".
        const char* nevek[] = {"alma", "körte", "alma", "szilva", "dió", "mogyoró"};
        const char* kategóriák[] = {"gyümölcs", "gyümölcs", "gyümölcs", "gyümölcs", "egyéb", ""};
        mh::képadatbázis.clear();
        for (int i = 0; i < 6; ++i) {
            mh::képadat r;
            r[mh::mező_név] = QString::fromUtf8(nevek[i]);
            r[mh::mező_kategória] = QString::fromUtf8(kategóriák[i]);
            mh::képadatbázis.push_back(r);
        }
        // The index of the last picture, not the count: 5 for six pictures, and -1 when there are
        // none. It has to change together with the vector.
        mh::utolsó_képindex = 5;
        // Holds a duplicate, an empty entry and "egyéb", which the candidate list must drop, and
        // "állat", which no picture here has.
        mh::kategóriák = {"gyümölcs", "egyéb", "", "állat", "gyümölcs"};
    }
    void TearDown() override
    {
        mh::képadatbázis = mentett_;
        mh::utolsó_képindex = mentett_utolsó_;
        mh::kategóriák = mentett_kategóriák_;
    }

private:
    std::vector<mh::képadat> mentett_;
    std::int16_t mentett_utolsó_ = -1;
    QStringList mentett_kategóriák_;
};

// The filter leaves 1, 3 and 5, so 3000 draws should give each about 1000. The standard deviation
// is about 26, which makes the tolerance of 150 wide enough for chance.
TEST_F(HuzasTest, DrawsOnlyCandidatesEachAboutEquallyOften)
{
    std::map<int, int> hányszor;
    for (int i = 0; i < 3000; ++i) {
        const auto k = véletlen_kép([](int i) { return i % 2 == 1; });
        ASSERT_TRUE(k);
        ++hányszor[*k];
    }
    ASSERT_EQ(hányszor.size(), 3u);
    for (const auto& [index, n] : hányszor) {
        EXPECT_EQ(index % 2, 1);
        EXPECT_NEAR(n, 1000, 150);
    }
}

TEST_F(HuzasTest, NoCandidateGivesNothingAtOnce)
{
    EXPECT_FALSE(véletlen_kép([](int) { return false; }));
    // The draw is all or nothing: asking for six gives an empty list, not the five that could be
    // found.
    EXPECT_TRUE(különböző_nevű_képek(6, {}).empty());  // only five names
    EXPECT_FALSE(egyenletes(0));
    mh::képadatbázis.clear();
    mh::utolsó_képindex = -1;
    EXPECT_FALSE(véletlen_kép({}));
    EXPECT_TRUE(különböző_nevű_képek(1, {}).empty());
}

TEST_F(HuzasTest, DistinctNamesAreDistinct)
{
    for (int i = 0; i < 200; ++i) {
        const std::vector<int> képek = különböző_nevű_képek(5, {});
        ASSERT_EQ(képek.size(), 5u);
        std::set<QString> nevek;
        for (int k : képek)
            nevek.insert(mh::képadatbázis[std::size_t(k)][mh::mező_név]);
        EXPECT_EQ(nevek.size(), 5u);
    }
}

// The caller's text decides what must differ: two pictures of one name may
// both be drawn when their definitions differ, and names that differ do not
// help pictures of one definition.
TEST_F(HuzasTest, TheCallersTextIsWhatMustDiffer)
{
    const char* meghatározások[] = {"piros", "sárga", "zöld", "piros", "barna", "barna"};
    for (std::size_t i = 0; i < 6; ++i)
        mh::képadatbázis[i][mh::mező_meghatározás] = QString::fromUtf8(meghatározások[i]);
    const Képszöveg meghatározás = mezőszöveg(mh::mező_meghatározás);
    bool mindkét_alma = false;
    for (int n = 0; n < 200; ++n) {
        const std::vector<int> képek = különböző_nevű_képek(4, {}, meghatározás);
        ASSERT_EQ(képek.size(), 4u);
        std::set<QString> szövegek;
        for (int k : képek)
            szövegek.insert(meghatározás(k));
        EXPECT_EQ(szövegek.size(), 4u);
        // Four pictures need all four definitions, so index 2, the only "zöld", is in every draw,
        // while "piros" comes from 0 or 3. The flag turns true once a round picks 0.
        mindkét_alma |= std::count(képek.begin(), képek.end(), 0) + std::count(képek.begin(), képek.end(), 2) == 2;
    }
    EXPECT_TRUE(mindkét_alma);
    EXPECT_TRUE(különböző_nevű_képek(5, {}, meghatározás).empty());  // four definitions
    // The text is the index's parity, so only "0" and "1" exist and two pictures can still be
    // drawn.
    EXPECT_EQ(különböző_nevű_képek(2, {}, [](int i) { return QString::number(i % 2); }).size(), 2u);
}

TEST_F(HuzasTest, NotThePreviousUnlessItIsTheOnlyOne)
{
    for (int i = 0; i < 200; ++i)
        EXPECT_NE(véletlen_kép_nem_az_előző(1, [](int i) { return i < 3; }), 1);
    EXPECT_EQ(véletlen_kép_nem_az_előző(1, [](int i) { return i == 1; }), 1);
}

TEST_F(HuzasTest, CategoriesNeverOtherNorEmptyAndEachOnce)
{
    EXPECT_EQ(kategóriajelöltek(), QStringList({"gyümölcs", "állat"}));
    // Pictures 0 to 3 are "gyümölcs", just reaching the limit of four.
    EXPECT_EQ(kategóriajelöltek([](const QString& k) { return mh::kategória_képszám(k) >= 4; }),
              QStringList({"gyümölcs"}));
    EXPECT_FALSE(véletlen_kategória([](const QString&) { return false; }));
    mh::kategóriák = {"egyéb", ""};
    EXPECT_FALSE(véletlen_kategória());
}

} // namespace
