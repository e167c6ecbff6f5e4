#include "forgolin/zaduzevuzu/fordulo.h"

#include <gtest/gtest.h>

namespace {

namespace z = forgolin::zaduzevuzu;

// One card may wait; the same card again does nothing; an equal picture is
// a pair, another a wrong pair; the turn ends and the next one starts.
TEST(ZaduzevuzuFordulo, TurnTable)
{
    z::Fordulás f;
    struct Eset {
        int hely, tag;
        z::Lépés várt;
        int várakozó;
    } esetek[] = {
        {-1, 3, z::Lépés::semmi, -1},    {4, -1, z::Lépés::semmi, -1},  {4, 3, z::Lépés::várakozik, 4},
        {4, 3, z::Lépés::semmi, 4},      {9, 3, z::Lépés::pár, 4},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(f.felfordítás(e.hely, e.tag), e.várt) << e.hely;
        EXPECT_EQ(f.várakozó(), e.várakozó) << e.hely;
    }
    f.vége();
    EXPECT_EQ(f.felfordítás(0, 7), z::Lépés::várakozik);
    EXPECT_EQ(f.felfordítás(35, 8), z::Lépés::rossz_pár);
    f.vége();
    EXPECT_EQ(f.várakozó(), -1);
}

// Seconds are cut, so the waits end on whole seconds: a pair after 1 s, a
// wrong pair after the reveal time plus one.
TEST(ZaduzevuzuFordulo, WaitsEndByTheFormattedElapsedTime)
{
    EXPECT_EQ(z::időtartam(0), "00:00:00");
    EXPECT_EQ(z::időtartam(1999), "00:00:01");
    EXPECT_EQ(z::időtartam((3 * 3600 + 25 * 60 + 7) * 1000LL + 500), "03:25:07");
    struct Eset {
        qint64 eltelt;
        bool pár, rossz_1, rossz_10;
    } esetek[] = {
        {0, false, false, false},      {999, false, false, false},   {1000, true, false, false},
        {1999, true, false, false},    {2000, true, true, false},    {10999, true, true, false},
        {11000, true, true, true},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(z::pár_várakozás_vége(e.eltelt), e.pár) << e.eltelt;
        EXPECT_EQ(z::rossz_pár_várakozás_vége(e.eltelt, "00:00:01"), e.rossz_1) << e.eltelt;
        EXPECT_EQ(z::rossz_pár_várakozás_vége(e.eltelt, "00:00:10"), e.rossz_10) << e.eltelt;
    }
}

// Left and middle turn; the right one is help, given when help is on and
// either unlimited or the card waits face up.
TEST(ZaduzevuzuFordulo, ButtonsAndHelp)
{
    EXPECT_TRUE(z::fordító_gomb(Qt::LeftButton));
    EXPECT_TRUE(z::fordító_gomb(Qt::MiddleButton));
    EXPECT_FALSE(z::fordító_gomb(Qt::RightButton));
    struct Eset {
        bool be, csak, felfedve, jár;
    } esetek[] = {{false, false, true, false}, {true, false, false, true}, {true, true, false, false},
                  {true, true, true, true}};
    for (const Eset& e : esetek)
        EXPECT_EQ(z::segítség_jár(e.be, e.csak, e.felfedve), e.jár);
}

} // namespace
