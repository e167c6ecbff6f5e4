#include "zendro/mondatkevero/mondatkeveres.h"

#include "platform/rnd.h"
#include "shared/gamekit/elrendezes.h"
#include "testsupport/jatek_segedek.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace zendro::mondatkeverő;

TEST(MondatkeveresOlvasas, WordsReadByLeftEdgeWhateverTheirHeights)
{
    const QStringList feliratok = {felirat(QStringLiteral("A")), felirat(QStringLiteral("kutya")),
                                   felirat(QStringLiteral("ugat."))};
    EXPECT_EQ(kirakott_mondat({0, 50, 100}, feliratok), QStringLiteral("A kutya ugat."));
    EXPECT_EQ(kirakott_mondat({100, 0, 50}, feliratok), QStringLiteral("kutya ugat. A"));
    // Equal lefts stay as the exchange sort leaves them: in index order
    // when all are equal, and the two 3s in the order the exchanges leave.
    EXPECT_EQ(kirakott_mondat({10, 10, 10}, feliratok), QStringLiteral("A kutya ugat."));
    EXPECT_EQ(kirakott_mondat({5, 3, 3}, feliratok), QStringLiteral("kutya ugat. A"));
    EXPECT_EQ(kirakott_mondat({}, {}), QString());
}

TEST(MondatkeveresOlvasas, TheExchangeSortDecidesEqualLefts)
{
    // The lefts 2, 1, 1: position 0 takes index 1 first, then keeps it
    // against index 2 (not strictly smaller); index 0 and 2 then swap.
    const QStringList feliratok = {felirat(QStringLiteral("x")), felirat(QStringLiteral("y")),
                                   felirat(QStringLiteral("z"))};
    const std::vector<int> sorrend = játékkészlet::bal_szerinti_sorrend({2, 1, 1});
    QStringList várt;
    for (int i : sorrend)
        várt << feliratok[i].trimmed();
    EXPECT_EQ(kirakott_mondat({2, 1, 1}, feliratok), várt.join(' '));
}

TEST(MondatkeveresEllenorzes, JudgesAsTheTableSays)
{
    struct Eset {
        const char* feladat;
        const char* kirakott;
        Ítélet ítélet;
    } esetek[] = {
        {"A kutya ugat.", "A kutya ugat.", Ítélet::helyes},
        {"A kutya hangosan ugat.", "A kutya ugat hangosan.", Ítélet::kérdés},
        {"Ősszel hullik a levél.", "A levél hullik ősszel.", Ítélet::kérdés},
        // A lower-case start or a word-final mark elsewhere is simply wrong.
        {"A kutya ugat.", "kutya A ugat.", Ítélet::hibás},
        {"A kutya ugat.", "A ugat. kutya", Ítélet::hibás},
        {"Hol a kutya?", "A kutya hol?", Ítélet::hibás},
        {"Vigyázz, harap!", "Harap, vigyázz!", Ítélet::hibás},
        // Case counts in the exact comparison.
        {"A kutya ugat.", "A Kutya ugat.", Ítélet::kérdés},
        // A start that upper-casing leaves alone, such as a digit, counts
        // as a capital.
        {"3 alma van.", "Van 3 alma.", Ítélet::kérdés},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kirakott);
        EXPECT_EQ(ellenőrzés(QString::fromUtf8(e.feladat), QString::fromUtf8(e.kirakott)), e.ítélet);
    }
}

TEST(MondatkeveresRendez, OneRowInTheOrderOfTheLeftsAtTheLeftmostsHeight)
{
    // Widths 40, 30, 50 with a blank of 4; word 2 is leftmost, then 0, then 1.
    const std::vector<QRect> szavak = {QRect(100, 5, 40, 20), QRect(300, 60, 30, 20), QRect(10, 33, 50, 20)};
    const std::vector<QPoint> helyek = rendezés(szavak, 4);
    ASSERT_EQ(helyek.size(), 3u);
    EXPECT_EQ(helyek[2], QPoint(0, 33));
    EXPECT_EQ(helyek[0], QPoint(46, 33));
    EXPECT_EQ(helyek[1], QPoint(82, 33));
    EXPECT_TRUE(rendezés({}, 4).empty());
}

TEST(MondatkeveresBillentyuk, SpaceStepsFromLeftToRightAndWraps)
{
    const std::vector<int> bal = {50, 10, 90};
    int k = -1;
    std::vector<int> lépések;
    for (int i = 0; i < 4; ++i)
        lépések.push_back(k = következő_kijelölés(bal, k));
    EXPECT_EQ(lépések, (std::vector<int>{1, 0, 2, 1}));
    EXPECT_EQ(következő_kijelölés({}, -1), -1);
}

TEST(MondatkeveresBillentyuk, DragNeverTouchesTheEdgesButKeysStopOnThem)
{
    // An area of 200 with a word of 50: a drag keeps 0 < left < 150.
    EXPECT_EQ(húzott_él(0, 200, 50), std::nullopt);
    EXPECT_EQ(húzott_él(-3, 200, 50), std::nullopt);
    EXPECT_EQ(húzott_él(1, 200, 50), 1);
    EXPECT_EQ(húzott_él(149, 200, 50), 149);
    EXPECT_EQ(húzott_él(150, 200, 50), std::nullopt);
    EXPECT_EQ(léptetett_él(3, -5, 200, 50), 0);
    EXPECT_EQ(léptetett_él(20, -5, 200, 50), 15);
    EXPECT_EQ(léptetett_él(148, 5, 200, 50), 150);
    EXPECT_EQ(léptetett_él(100, 5, 200, 50), 105);
}

class MondatkeveresKep : public ::testing::Test {
protected:
    void SetUp() override { rnd::seed(7); }
    void TearDown() override { testsupport::képtábla_ürítés(); }
};

TEST_F(MondatkeveresKep, OnlyNonEmptyStatementsWithinTheLimitAndNeverThePrevious)
{
    testsupport::igaz_mondatok({QStringLiteral("Egy kettő három négy öt hat."), QString(),
                                QStringLiteral("Egy, kettő, három, négy, öt."), QStringLiteral("A kutya ugat.")});
    EXPECT_FALSE(feladatkép(0, 5)) << "six words";
    EXPECT_TRUE(feladatkép(0, 6));
    EXPECT_FALSE(feladatkép(1, 14)) << "no statement";
    EXPECT_TRUE(feladatkép(2, 5)) << "marks are not words";
    EXPECT_FALSE(feladatkép(4, 14));
    EXPECT_FALSE(feladatkép(-1, 14));

    int előző = -1;
    std::set<int> látott;
    for (int i = 0; i < 40; ++i) {
        const std::optional<int> kép = képválasztás(előző, 5);
        ASSERT_TRUE(kép);
        EXPECT_NE(*kép, előző);
        EXPECT_TRUE(*kép == 2 || *kép == 3);
        látott.insert(*kép);
        előző = *kép;
    }
    EXPECT_EQ(látott.size(), 2u);
}

TEST_F(MondatkeveresKep, OneUsablePictureServesOnceAndThenNone)
{
    testsupport::igaz_mondatok({QString(), QStringLiteral("A kutya ugat.")});
    EXPECT_EQ(képválasztás(-1, 5), 1);
    EXPECT_EQ(képválasztás(1, 5), std::nullopt);
}

TEST_F(MondatkeveresKep, ScatterEndsAndKeepsWordsApartWhereTheAreaAllows)
{
    const auto átfedések = [](const std::vector<QPoint>& helyek, const std::vector<QSize>& méretek) {
        int n = 0;
        for (std::size_t i = 0; i < helyek.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                n += játékkészlet::átfed(QRect(helyek[i], méretek[i]), QRect(helyek[j], méretek[j]));
        return n;
    };
    // Fourteen words with room to spare: found without overlap, all inside.
    const std::vector<QSize> méretek(14, QSize(40, 20));
    const QSize terület(400, 100);
    const std::vector<QPoint> helyek = szórás(méretek, terület);
    ASSERT_EQ(helyek.size(), 14u);
    EXPECT_EQ(átfedések(helyek, méretek), 0);
    for (const QPoint& p : helyek)
        EXPECT_TRUE(QRect(QPoint(0, 0), terület).contains(QRect(p, QSize(40, 20))));

    // No room for all of them: still every word, and inside the area.
    const std::vector<QPoint> szűk = szórás(méretek, QSize(100, 30));
    ASSERT_EQ(szűk.size(), 14u);
    for (const QPoint& p : szűk) {
        EXPECT_GE(p.x(), 0);
        EXPECT_GE(p.y(), 0);
        EXPECT_LE(p.x(), 60);
        EXPECT_LE(p.y(), 10);
    }
}

} // namespace
