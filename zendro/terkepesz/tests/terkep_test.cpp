#include "terkep_fixture.h"

#include <cmath>

namespace {

using namespace térképteszt;

struct Méretsor {
    int s;
    int W;
    int H;
    double rajttávolság;
    double üldözőtávolság;
};

// The least distances as the table gives them, to two places.
const Méretsor kMéretek[] = {
    {1, 15, 12, 7.68, 4.80},   {2, 20, 16, 10.24, 6.40},  {3, 25, 20, 12.81, 8.00},
    {4, 30, 24, 15.37, 9.60},  {5, 35, 28, 17.93, 11.21}, {6, 40, 32, 20.49, 12.81},
};

class GeneratorTest : public ::testing::TestWithParam<Méretsor> {};

// Everything a fresh map promises, over many seeds for one size.
TEST_P(GeneratorTest, EveryMapKeepsItsPromises)
{
    const Méretsor m = GetParam();
    for (std::uint64_t mag = 1; mag <= 150; ++mag) {
        SCOPED_TRACE(mag);
        Játékmenet j(magos(mag * 7919 + std::uint64_t(m.s)));
        TérképBeállítások b;
        b.térképméret = m.s;
        b.üldözők_száma = 6;
        ASSERT_EQ(j.új_térkép(b), Játékmenet::Térképállapot::kész);
        const Térkép& t = j.térkép;
        ASSERT_EQ(t.W(), m.W);
        ASSERT_EQ(t.H(), m.H);
        EXPECT_NEAR(t.rajttávolság(), m.rajttávolság, 0.005);
        EXPECT_NEAR(t.üldözőtávolság(), m.üldözőtávolság, 0.005);

        // The frame is whole.
        for (int i = 0; i <= t.W() - 3; ++i) {
            EXPECT_TRUE(t.ház(i, 0) && t.ház(i, t.H() - 3)) << i;
        }
        for (int k = 0; k <= t.H() - 3; ++k) {
            EXPECT_TRUE(t.ház(0, k) && t.ház(t.W() - 3, k)) << k;
        }
        // No street cell has streets on all eight sides.
        for (int x = 1; x <= t.W() - 1; ++x)
            for (int y = 1; y <= t.H() - 1; ++y) {
                if (t.ház(x, y))
                    continue;
                int utcák = 0;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        utcák += (dx || dy) && !t.ház(x + dx, y + dy);
                EXPECT_LT(utcák, 8) << x << "," << y;
            }

        // The actors: never in the last shown column or row, the cash desk
        // far from the start and reachable from it, the trucks on their own
        // cells far from the start.
        const auto helyén = [&](Pont p) { return p.x >= 1 && p.y >= 1 && p.x <= t.W() - 5 && p.y <= t.H() - 5; };
        EXPECT_TRUE(helyén(t.kassza()));
        EXPECT_TRUE(helyén(t.rajt()));
        EXPECT_EQ(t.mező(t.kassza().x, t.kassza().y), kKassza);
        EXPECT_EQ(t.mező(t.rajt().x, t.rajt().y), kÚt) << "the car has emptied its start";
        EXPECT_EQ(j.kocsi, t.rajt());
        EXPECT_GE(távolság(t.kassza(), t.rajt()), t.rajttávolság());
        EXPECT_TRUE(t.összefügg(t.kassza(), t.rajt()));
        ASSERT_EQ(j.üldözők.size(), 6u);
        for (std::size_t i = 0; i < j.üldözők.size(); ++i) {
            const Üldöző& ü = j.üldözők[i];
            EXPECT_TRUE(helyén(ü.hely()));
            EXPECT_EQ(t.mező(ü.x, ü.y), kÜldözőrajt);
            EXPECT_GE(távolság(ü.hely(), t.rajt()), t.üldözőtávolság());
            EXPECT_LT(ü.irány, 4);
            for (std::size_t k = 0; k < i; ++k)
                EXPECT_FALSE(j.üldözők[k].hely() == ü.hely());
        }
        EXPECT_EQ(j.pénztárca, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Méretek, GeneratorTest, ::testing::ValuesIn(kMéretek),
                         [](const auto& info) { return "meret" + std::to_string(info.param.s); });

TEST(Generator, WithoutTheChaseTheTrucksStayOffTheMap)
{
    Játékmenet j(magos(11));
    TérképBeállítások b;
    b.üldözés = false;
    ASSERT_EQ(j.új_térkép(b), Játékmenet::Térképállapot::kész);
    ASSERT_EQ(j.üldözők.size(), 2u);
    for (const Üldöző& ü : j.üldözők) {
        EXPECT_EQ(ü.x, 0);
        EXPECT_EQ(ü.y, 0);
    }
    EXPECT_FALSE(j.van_üldöző());
    for (int x = 1; x <= j.térkép.W() - 4; ++x)
        for (int y = 1; y <= j.térkép.H() - 4; ++y)
            EXPECT_NE(j.térkép.mező(x, y), kÜldözőrajt);
}

TEST(Placement, TheCashDeskIsNeverInAnotherStreetRegion)
{
    // Two regions cut apart by a wall of houses, each far enough across for
    // the distance rule on its own: whatever is drawn, both lie on one side.
    for (std::uint64_t mag = 1; mag <= 60; ++mag) {
        Térkép t(magos(mag));
        rajzolt_térkép(t, {
                              "...........",
                              "...........",
                              "...........",
                              "###########",
                              "...........",
                              "...........",
                              "...........",
                              "...........",
                          });
        ASSERT_TRUE(t.kassza_és_rajt());
        EXPECT_TRUE(t.összefügg(t.kassza(), t.rajt())) << mag;
        EXPECT_EQ(t.kassza().y <= 3, t.rajt().y <= 3) << mag;
    }
}

TEST(Placement, AMapWhereNothingFitsGivesNoPlaceInsteadOfHanging)
{
    Térkép t(magos(3));
    rajzolt_térkép(t, {
                          "..#########",
                          "###########",
                      });
    EXPECT_FALSE(t.kassza_és_rajt());
    // Without the distance rule the two neighbours do.
    EXPECT_TRUE(t.kassza_és_rajt(false));
    EXPECT_TRUE(t.üldözőhelyek(1, t.rajt()).empty());
    EXPECT_EQ(t.mező(1, 1) + t.mező(2, 1), kKassza + kRajt);
}

TEST(Placement, TrucksThatFindNoPlaceLeaveTheMapAsItWas)
{
    Térkép t(magos(3));
    rajzolt_térkép(t, {
                          ".#....#####",
                          "###########",
                      });
    // Only (6, 1) is far enough from (1, 1), but two trucks are wanted.
    EXPECT_TRUE(t.üldözőhelyek(2, {1, 1}).empty());
    for (int x = 3; x <= 6; ++x)
        EXPECT_EQ(t.mező(x, 1), kÉrme);
    const std::vector<Pont> egy = t.üldözőhelyek(1, {1, 1});
    ASSERT_EQ(egy.size(), 1u);
    EXPECT_EQ(egy[0], (Pont{6, 1}));
    EXPECT_EQ(t.mező(6, 1), kÜldözőrajt);
}

} // namespace
