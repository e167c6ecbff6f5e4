#include "terkep_fixture.h"

namespace {

using namespace térképteszt;

struct Fordulás {
    const char* szó;
    int irány;
    int új_irány;
    int dx;
    int dy;
};

// A press turns the car where it stands unless it faces that way already;
// then it steps. Up and down keep the family of the heading.
TEST(Kocsi, TurnOrStepFollowsTheTable)
{
    const Fordulás sorok[] = {
        {"Fel", 0, 0, 0, -1},    {"Fel", 4, 4, 0, -1},    {"Fel", 1, 0, 0, 0},     {"Fel", 5, 0, 0, 0},
        {"Fel", 2, 4, 0, 0},     {"Fel", 3, 4, 0, 0},     {"Le", 2, 2, 0, 1},      {"Le", 5, 5, 0, 1},
        {"Le", 0, 5, 0, 0},      {"Le", 1, 5, 0, 0},      {"Le", 3, 2, 0, 0},      {"Le", 4, 2, 0, 0},
        {"Jobbra", 1, 1, 1, 0},  {"Jobbra", 0, 1, 0, 0},  {"Jobbra", 3, 1, 0, 0},  {"Jobbra", 5, 1, 0, 0},
        {"Balra", 3, 3, -1, 0},  {"Balra", 1, 3, 0, 0},   {"Balra", 4, 3, 0, 0},   {"Balra", 2, 3, 0, 0},
    };
    for (const Fordulás& f : sorok) {
        const Helyzet h = fordulás_vagy_lépés(QString::fromUtf8(f.szó), {f.irány, {5, 5}});
        EXPECT_EQ(h, (Helyzet{f.új_irány, {5 + f.dx, 5 + f.dy}})) << f.szó << " from " << f.irány;
    }
}

class KocsiTest : public ::testing::Test {
protected:
    KocsiTest() : j(magos(1))
    {
        rajzolt_térkép(j.térkép, {
                                     " ..#.......",
                                     ".#.#.#.###.",
                                     "...K.T.....",
                                 });
        j.kocsi = {1, 1};
        j.kocsi_irány = 1;
    }
    Játékmenet j;
};

TEST_F(KocsiTest, CoinsAreCountedOnceAndTurnsCostNothing)
{
    auto ny = j.irány_lépés(kJobbra);
    EXPECT_EQ(ny.fajta, Játékmenet::Nyomás::Fajta::lépett);
    EXPECT_TRUE(ny.érme);
    EXPECT_EQ(j.kocsi, (Pont{2, 1}));
    EXPECT_EQ(j.pénztárca, 1);
    // The coin stays under the car until it leaves; turning on the spot
    // takes it without counting it again.
    EXPECT_EQ(j.térkép.mező(2, 1), kÉrme);
    EXPECT_EQ(j.térkép.mező(1, 1), kÚt);
    ny = j.irány_lépés(kLe);
    EXPECT_EQ(ny.fajta, Játékmenet::Nyomás::Fajta::lépett);
    EXPECT_FALSE(ny.érme);
    EXPECT_EQ(j.kocsi_irány, 5);
    EXPECT_EQ(j.térkép.mező(2, 1), kÚt);
    j.irány_lépés(kJobbra);
    j.irány_lépés(kJobbra);
    EXPECT_EQ(j.kocsi, (Pont{3, 1}));
    EXPECT_EQ(j.pénztárca, 2);
    j.irány_lépés(kBalra);
    j.irány_lépés(kBalra);
    EXPECT_EQ(j.kocsi, (Pont{2, 1}));
    EXPECT_EQ(j.pénztárca, 2);
}

TEST_F(KocsiTest, AHouseOrTheEdgeStopsThePressWhole)
{
    j.kocsi = {3, 1};
    j.kocsi_irány = 1;
    auto ny = j.irány_lépés(kJobbra);
    EXPECT_EQ(ny.fajta, Játékmenet::Nyomás::Fajta::ház);
    EXPECT_EQ(j.kocsi, (Pont{3, 1}));
    EXPECT_EQ(j.kocsi_irány, 1);
    // Facing up, the next step would leave the shown map.
    j.kocsi_irány = 0;
    ny = j.irány_lépés(kFel);
    EXPECT_EQ(ny.fajta, Játékmenet::Nyomás::Fajta::semmi);
    EXPECT_EQ(j.kocsi, (Pont{3, 1}));
    EXPECT_EQ(j.kocsi_irány, 0);
    EXPECT_EQ(j.pénztárca, 0);
}

TEST_F(KocsiTest, TheCashDeskAndATruckEndTheMap)
{
    j.kocsi = {3, 3};
    j.kocsi_irány = 1;
    auto ny = j.irány_lépés(kJobbra);
    EXPECT_TRUE(ny.kassza);
    EXPECT_FALSE(ny.elkapták);
    EXPECT_EQ(ny.honnan, (Pont{3, 3}));

    j.üldözők = {Üldöző{6, 3, 3}};
    j.kocsi = {5, 3};
    ny = j.irány_lépés(kJobbra);
    EXPECT_TRUE(ny.elkapták);
    EXPECT_FALSE(ny.kassza);
}

// The junction of a cross in the middle of a size-1 map, its arms one cell
// long, the truck at (5, 5).
class ÜldözőTest : public ::testing::Test {
protected:
    ÜldözőTest() : j(sor.forrás()) {}
    void kereszt()
    {
        rajzolt_térkép(j.térkép, {
                                     "###########",
                                     ".##########",
                                     "###########",
                                     "####.######",
                                     "###...#####",
                                     "####.######",
                                 });
    }
    Sorozat sor;
    Játékmenet j;
};

TEST_F(ÜldözőTest, ADeadEndTurnsTheTruckBack)
{
    rajzolt_térkép(j.térkép, {"...########"});
    j.kocsi = {1, 1};
    j.üldözők = {Üldöző{3, 1, 1}};
    sor.add({0.99});
    j.üldözők_lépése();
    EXPECT_EQ(j.üldözők[0].hely(), (Pont{2, 1}));
    EXPECT_EQ(j.üldözők[0].irány, 3);
}

TEST_F(ÜldözőTest, ACornerIsFollowedAndAStraightStreetDrivenOn)
{
    rajzolt_térkép(j.térkép, {
                                 "..........#",
                                 ".##########",
                             });
    j.kocsi = {10, 1};
    j.üldözők = {Üldöző{1, 1, 3}, Üldöző{5, 1, 3}};
    j.üldözők_lépése();
    // The corner's first free right angle is down; in the straight street
    // the truck goes on, away from the car, and draws nothing.
    EXPECT_EQ(j.üldözők[0].hely(), (Pont{1, 2}));
    EXPECT_EQ(j.üldözők[0].irány, 2);
    EXPECT_EQ(j.üldözők[1].hely(), (Pont{4, 1}));
    EXPECT_EQ(*sor.húzások, 0);
}

TEST_F(ÜldözőTest, AtAJunctionTheTruckChasesTwiceInThree)
{
    kereszt();
    // The car up and to the left: the upper arm is 4.47 away, the left
    // one 4.24; the left loses, being not below the upper's distance taken
    // to a whole number.
    j.kocsi = {1, 2};
    j.üldözők = {Üldöző{5, 5, 5}};
    sor.add({0.5, 0.9});
    j.üldözők_lépése();
    EXPECT_EQ(j.üldözők[0].hely(), (Pont{5, 4}));
    EXPECT_EQ(j.üldözők[0].irány, 4) << "up in its second look, the last draw being 1";
    EXPECT_EQ(*sor.húzások, 2);
}

TEST_F(ÜldözőTest, AtAJunctionTheTruckWandersOnceInThreeButNeverBack)
{
    kereszt();
    j.kocsi = {1, 2};
    j.üldözők = {Üldöző{5, 5, 1}};
    // Wander; the third of the ways that do not turn back (up, right,
    // down); then the plain down picture.
    sor.add({0.1, 0.99, 0.2});
    j.üldözők_lépése();
    EXPECT_EQ(j.üldözők[0].hely(), (Pont{5, 6}));
    EXPECT_EQ(j.üldözők[0].irány, 2);

    // Coming from below, its way back (down) is never among the choices:
    // the last of up, right and left is left.
    j.üldözők = {Üldöző{5, 5, 4}};
    sor.add({0.1, 0.99});
    EXPECT_EQ(j.kereszteződés_irány(j.üldözők[0]), 3);
    EXPECT_EQ(j.üldözők[0].irány, 0) << "the second look is taken back to plain up first";
}

TEST_F(ÜldözőTest, ABoxedInTruckAndAnUnplacedOneStandStill)
{
    rajzolt_térkép(j.térkép, {
                                 "...........",
                                 "###########",
                                 "####.######",
                                 "###########",
                             });
    j.kocsi = {1, 1};
    j.üldözők = {Üldöző{5, 3, 2}, Üldöző{0, 0, 1}};
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(j.üldözők_lépése());
    EXPECT_EQ(j.üldözők[0].hely(), (Pont{5, 3}));
    EXPECT_EQ(j.üldözők[0].irány, 2);
    EXPECT_EQ(j.üldözők[1].hely(), (Pont{0, 0}));
    EXPECT_EQ(*sor.húzások, 0);
}

TEST_F(ÜldözőTest, OnlyALowerTruckBlocksTheWay)
{
    rajzolt_térkép(j.térkép, {
                                 "...........",
                                 "###########",
                             });
    j.kocsi = {11, 1};
    // Truck 0 moves onto (3, 1) first; truck 1 wants the same cell and
    // waits, keeping its new heading.
    j.üldözők = {Üldöző{4, 1, 3}, Üldöző{2, 1, 1}};
    j.üldözők_lépése();
    EXPECT_EQ(j.üldözők[0].hely(), (Pont{3, 1}));
    EXPECT_EQ(j.üldözők[1].hely(), (Pont{2, 1}));
    // The other way round the lower truck does not look at the higher one:
    // the two pass through each other.
    j.üldözők = {Üldöző{2, 1, 1}, Üldöző{3, 1, 3}};
    j.üldözők_lépése();
    EXPECT_EQ(j.üldözők[0].hely(), (Pont{3, 1}));
    EXPECT_EQ(j.üldözők[1].hely(), (Pont{2, 1}));
}

TEST_F(ÜldözőTest, ATruckDrivingOntoTheCarCatchesIt)
{
    rajzolt_térkép(j.térkép, {"...........", "###########"});
    j.kocsi = {6, 1};
    j.üldözők = {Üldöző{4, 1, 1}};
    EXPECT_FALSE(j.üldözők_lépése());
    EXPECT_TRUE(j.üldözők_lépése());
    EXPECT_TRUE(j.elkapva());
}

TEST(Üldözők, TheChaseSwitchedOnPlacesTrucksAwayFromTheCar)
{
    Játékmenet j(magos(21));
    TérképBeállítások b;
    b.üldözés = false;
    j.új_térkép(b);
    // The car has driven a little; the trucks come where it is now.
    ASSERT_FALSE(j.van_üldöző());
    ASSERT_TRUE(j.üldözők_pótlása(3));
    ASSERT_EQ(j.üldözők.size(), 3u);
    for (const Üldöző& ü : j.üldözők) {
        EXPECT_TRUE(ü.elhelyezve());
        EXPECT_GE(távolság(ü.hely(), j.kocsi), j.térkép.üldözőtávolság());
        EXPECT_EQ(j.térkép.mező(ü.x, ü.y), kÜldözőrajt);
    }
}

TEST(Szabályok, TheRiseGoesChaseThenTrucksThenSpeed)
{
    TérképBeállítások b;
    b.üldözés = false;
    b.üldözők_száma = 4;
    std::vector<std::tuple<bool, int, int>> lépések;
    while (b.emelés())
        lépések.emplace_back(b.üldözés, b.üldözők_száma, b.sebesség);
    const std::vector<std::tuple<bool, int, int>> várt = {
        {true, 1, 4}, {true, 2, 4}, {true, 3, 4}, {true, 4, 4}, {true, 5, 4}, {true, 6, 4},
        {true, 6, 5}, {true, 6, 6}, {true, 6, 7}, {true, 6, 8}, {true, 6, 9},
    };
    EXPECT_EQ(lépések, várt);
}

TEST(Szabályok, RecordCodeAndIntervals)
{
    TérképBeállítások b;
    EXPECT_EQ(rekordnév_kód(b), QStringLiteral("0 324"));
    b.billentyűzetvezérlés = true;
    b.térképméret = 6;
    b.üldözők_száma = 1;
    b.sebesség = 9;
    EXPECT_EQ(rekordnév_kód(b), QStringLiteral("1 619"));
    const int üldöző[] = {1800, 1600, 1400, 1200, 1000, 800, 600, 400, 200};
    const int ismétlés[] = {900, 800, 700, 600, 500, 400, 300, 200, 100};
    for (int v = 1; v <= 9; ++v) {
        b.sebesség = v;
        b.ismétlés_sebessége = v;
        EXPECT_EQ(b.üldözőidő(), üldöző[v - 1]);
        EXPECT_EQ(b.ismétlésidő(), ismétlés[v - 1]);
    }
}

TEST(Szabályok, JunctionRoundingTakesHalvesToEven)
{
    EXPECT_EQ(kerekítés(2.5), 2);
    EXPECT_EQ(kerekítés(3.5), 4);
    EXPECT_EQ(kerekítés(4.472), 4);
}

} // namespace
