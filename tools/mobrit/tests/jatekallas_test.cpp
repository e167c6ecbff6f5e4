#include "tools/mobrit/jatekallas.h"

#include <gtest/gtest.h>

using namespace mobrit;

namespace {

// Cards 0 and 1 carry "a" (0 the picture card), 2 and 3 carry "b"; the rest
// of the board is empty.
Játékállás négylapos()
{
    std::array<Lap, kártyaszám> lapok{};
    lapok[0] = {"a", true};
    lapok[1] = {"a", false};
    lapok[2] = {"b", true};
    lapok[3] = {"b", false};
    Játékállás á;
    á.leosztás(lapok);
    return á;
}

} // namespace

TEST(MobritJatekallas, TurningLeadsToWaitingPairOrTurningBack)
{
    Játékállás á = négylapos();
    EXPECT_FALSE(á[4].látható);
    EXPECT_EQ(á.fordítás(4, Arc::kép), Kimenet::semmi);   // an empty cell takes no clicks

    EXPECT_EQ(á.fordítás(0, Arc::kép), Kimenet::első);
    EXPECT_EQ(á.felfordított(), 0);
    EXPECT_EQ(á.fordítás(0, Arc::kép), Kimenet::semmi);   // the card already up
    int társ = -1;
    EXPECT_EQ(á.fordítás(3, Arc::szó, &társ), Kimenet::nem_pár);
    EXPECT_EQ(társ, 0);
    EXPECT_EQ(á[3].arc, Arc::szó);
    á.visszafordítás(3, 0);
    EXPECT_FALSE(á.felfordított());
    EXPECT_EQ(á[0].arc, Arc::hát);

    EXPECT_EQ(á.fordítás(1, Arc::szó), Kimenet::első);
    EXPECT_EQ(á.fordítás(0, Arc::kép, &társ), Kimenet::pár);
    EXPECT_EQ(társ, 1);
    EXPECT_FALSE(á.eltávolítás(0, 1));
    EXPECT_FALSE(á[0].látható);
    EXPECT_EQ(á.fordítás(0, Arc::kép), Kimenet::semmi);   // a removed card takes no clicks
    á.fordítás(2, Arc::kép);
    á.fordítás(3, Arc::kép);
    EXPECT_TRUE(á.eltávolítás(2, 3));   // empty cells do not hold up the end
}

TEST(MobritJatekallas, InPictureWordModeOnlyThePartnerShowsItsWord)
{
    const Játékállás á = négylapos();
    EXPECT_EQ(á.új_arc(0, true), Arc::kép);
    EXPECT_EQ(á.új_arc(1, true), Arc::szó);
    EXPECT_EQ(á.új_arc(1, false), Arc::kép);
    // Two word cards are never a pair: each pair has one word card only, so
    // two word cards always carry different pictures.
    Játékállás b = négylapos();
    b.fordítás(1, b.új_arc(1, true));
    EXPECT_EQ(b.fordítás(3, b.új_arc(3, true)), Kimenet::nem_pár);
}

TEST(MobritJatekallas, HelpNeedsTheSwitchAndWithOnlyShownTheCardUp)
{
    Játékállás á = négylapos();
    EXPECT_TRUE(á.segíthet(2, true, false));
    EXPECT_FALSE(á.segíthet(2, false, false));
    EXPECT_FALSE(á.segíthet(2, true, true));
    á.fordítás(2, Arc::kép);
    EXPECT_TRUE(á.segíthet(2, true, true));
    EXPECT_FALSE(á.segíthet(0, true, true));
    EXPECT_FALSE(á.segíthet(2, false, true));
    EXPECT_FALSE(á.segíthet(5, true, false));   // an empty cell
}

TEST(MobritJatekallas, PausesOnTheWholeSecondClock)
{
    struct Eset {
        qint64 t0;
        bool pár;
        int felfedés;
        qint64 vége;
    };
    const qint64 s = 1'700'000'000'000;   // a whole second
    const Eset esetek[] = {
        {s, false, 2, s + 3000},          // 3 s: at most a second more than 2
        {s + 999, false, 2, s + 3000},    // just over 2 s
        {s + 400, false, 1, s + 2000},
        {s + 400, false, 10, s + 11000},
        {s, true, 2, s + 1000},           // a pair: the next whole second
        {s + 999, true, 10, s + 1000},    // whatever the reveal time
    };
    for (const Eset& e : esetek) {
        const qint64 vége = idő::szünet_vége(e.t0, e.pár, e.felfedés);
        EXPECT_EQ(vége, e.vége) << e.t0 - s << " " << e.pár << " " << e.felfedés;
        if (!e.pár) {
            EXPECT_GT(vége - e.t0, e.felfedés * 1000);
            EXPECT_LE(vége - e.t0, e.felfedés * 1000 + 1000);
        } else {
            EXPECT_LE(vége - e.t0, 1000);
        }
    }
}

TEST(MobritJatekallas, ElapsedTimeAndTheCongratulation)
{
    const qint64 s = 1'700'000'000'000;
    EXPECT_EQ(idő::eltelt(s, s), "00:00:00");
    EXPECT_EQ(idő::eltelt(s + 900, s + 1100), "00:00:01");   // whole seconds of the clock
    EXPECT_EQ(idő::eltelt(s, s + (3600 + 62) * 1000), "01:01:02");
    EXPECT_EQ(idő::eltelt(s, s + (25 * 3600 + 5) * 1000), "01:00:05");   // after a day
    EXPECT_EQ(gratuláció("00:02:05"),
              "Gratulálok, nagyon ügyes voltál!\n\n00:02:05 idő alatt teljesítetted a feladatot!");
}
