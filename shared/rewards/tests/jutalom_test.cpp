/*
 * Checks the rules behind the reward panels and the drum kit as plain functions, without opening a
 * window. The reward functions take the 16-bit count by reference and change it, so these tests
 * look at both the returned panel state and the count left behind. The drum tests follow a key
 * from its event to a key code and on to a drum number, and then the dealing of sound files to
 * those numbers.
 */
#include "shared/rewards/dobkeszlet.h"
#include "shared/rewards/frm_dobszerko.h"
#include "shared/rewards/jutalom.h"
#include "shared/windows/profile.h"
#include "testsupport/qt_printers.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using jutalom::Gyűjtemény;

namespace {

// Builds the full countdown sentence, so the tables need to hold only the word that changes.
QString szöveg(const char* szó)
{
    return QStringLiteral("Még %1 játszunk, aztán dobolunk vagy rajzolunk!!!").arg(QString::fromUtf8(szó));
}

} // namespace

TEST(JutalomTest, FromFiveFourPanelsCountDownAndThenTheRewardsAreOffered)
{
    // Each row gives the count after an opening, not before it: the first panel turns 5 into 4 and
    // says "négyet". The repeated zeros show that the count stays there while no reward is chosen.
    const struct {
        std::int16_t után;
        const char* szó;  // nullptr: a reward panel
    } sor[] = {{4, "négyet"}, {3, "hármat"}, {2, "kettőt"}, {1, "egyet"},
               {0, nullptr},  {0, nullptr},  {0, nullptr}};
    // One count is carried through all rows, so the order of the rows matters.
    std::int16_t számláló = 5;
    int panel = 0;
    for (const auto& v : sor) {
        ++panel;
        const jutalom::Panelállapot á = jutalom::panel_nyitás(számláló, Gyűjtemény::első());
        EXPECT_EQ(számláló, v.után) << "panel " << panel;
        EXPECT_EQ(á.jutalom, v.szó == nullptr) << "panel " << panel;
        // QString treats a null and an empty string as equal, so a reward panel passes with
        // either.
        EXPECT_EQ(á.visszaszámlálás, v.szó ? szöveg(v.szó) : QString()) << "panel " << panel;
        EXPECT_EQ(á.bezárás_ms, v.szó ? 10000 : 5000) << "panel " << panel;
    }
    // Choosing a reward starts the next round of five.
    jutalom::jutalom_választás(számláló);
    EXPECT_EQ(számláló, 5);
    // The opening lowers the fresh 5 to 4, so a new round begins with "négyet" again.
    EXPECT_EQ(jutalom::panel_nyitás(számláló, Gyűjtemény::első()).visszaszámlálás, szöveg("négyet"));
}

TEST(JutalomTest, TheCollectionsDifferInClosingTimesAndNegativeCounts)
{
    // The first collection lifts a negative count to 0 (-3 becomes 0), while the second goes on
    // below zero (-1 becomes -2). The closing times are swapped: 5000 ms for rewards in the first,
    // 10000 ms in the second.
    const struct {
        const Gyűjtemény* g;
        std::int16_t előtte;
        std::int16_t utána;
        bool jutalom;
        int ms;
    } esetek[] = {
        {&Gyűjtemény::első(), 0, 0, true, 5000},    {&Gyűjtemény::első(), -3, 0, true, 5000},
        {&Gyűjtemény::első(), 3, 2, false, 10000},  {&Gyűjtemény::második(), 0, -1, true, 10000},
        {&Gyűjtemény::második(), -1, -2, true, 10000}, {&Gyűjtemény::második(), 3, 2, false, 5000},
        // The second collection's count may fall for ever; it stops at the
        // bottom of its 16-bit range instead of wrapping to a large count.
        {&Gyűjtemény::második(), INT16_MIN, INT16_MIN, true, 10000},
    };
    for (const auto& e : esetek) {
        std::int16_t számláló = e.előtte;
        const jutalom::Panelállapot á = jutalom::panel_nyitás(számláló, *e.g);
        EXPECT_EQ(számláló, e.utána) << e.előtte;
        EXPECT_EQ(á.jutalom, e.jutalom) << e.előtte;
        EXPECT_EQ(á.bezárás_ms, e.ms) << e.előtte;
    }
    EXPECT_EQ(Gyűjtemény::első().panelfelirat, QStringLiteral(":-)"));
    EXPECT_EQ(Gyűjtemény::második().panelfelirat, QStringLiteral("Forgolin"));
    // The second collection's windows take its real look and timed message.
    EXPECT_EQ(Gyűjtemény::második().profil, &windows::Profile::secondCollection());
    EXPECT_NE(Gyűjtemény::második().időzített_üzenet, nullptr);
}

TEST(JutalomTest, AJarGameWithoutPointsTakesBackItsPanelsStepAtMostToFour)
{
    // Count before the game -> after its panel and the step back.
    const std::pair<std::int16_t, std::int16_t> esetek[] = {{3, 3}, {5, 4}, {2, 2}, {1, 1}, {0, 1}};
    for (auto [előtte, utána] : esetek) {
        std::int16_t számláló = előtte;
        jutalom::panel_nyitás(számláló, Gyűjtemény::első());
        jutalom::üres_játék_visszalépés(számláló);
        EXPECT_EQ(számláló, utána) << előtte;
    }
}

TEST(DobkeszletTest, KeyCodesPickTheirDrum)
{
    // 0 means no drum. The comma's drum number 44 is not itself a valid key code, and 64 and 91
    // lie just outside the letters 65 to 90.
    const std::pair<int, int> esetek[] = {
        {188, 44}, {65, 65}, {77, 77}, {90, 90},  // comma key, A, M, Z
        {44, 0},   {48, 0},  {57, 0},  {32, 0}, {27, 0}, {91, 0}, {64, 0}, {201, 0},
    };
    for (auto [kód, dob] : esetek)
        EXPECT_EQ(dobkészlet::dobkulcs(kód), dob) << kód;
}

TEST(DobkeszletTest, KeyEventsPlayTheirDrumWithShiftIgnored)
{
    // The two "?" rows differ only in the scan code: 59 identifies the comma key, while 0 leaves
    // it unknown and gives no drum.
    const struct {
        int qtKey;
        Qt::KeyboardModifiers mod;
        quint32 scan;
        int dob;
    } esetek[] = {
        {Qt::Key_A, Qt::NoModifier, 0, 'A'},
        {Qt::Key_A, Qt::ShiftModifier, 0, 'A'},
        {Qt::Key_Z, Qt::ShiftModifier, 0, 'Z'},
        {Qt::Key_Comma, Qt::NoModifier, 0, 44},
        // Shift with the comma key gives "?" on a Hungarian keyboard.
        {Qt::Key_Question, Qt::ShiftModifier, 59, 44},
        {Qt::Key_Question, Qt::ShiftModifier, 0, 0},
        {Qt::Key_5, Qt::NoModifier, 0, 0},
        {Qt::Key_Space, Qt::NoModifier, 0, 0},
        {Qt::Key_Eacute, Qt::NoModifier, 0, 0},
        {Qt::Key_Odiaeresis, Qt::ShiftModifier, 0, 0},
        {Qt::Key_F5, Qt::NoModifier, 0, 0},
    };
    for (const auto& e : esetek) {
        // The native virtual key and modifiers are 0, so the result can rest only on the Qt key,
        // the modifiers and the scan code.
        const QKeyEvent ev(QEvent::KeyPress, e.qtKey, e.mod, e.scan, 0, 0);
        EXPECT_EQ(dobkészlet::dobkulcs(dobkészlet::billentyűkód(ev)), e.dob) << e.qtKey;
    }
    // Escape is compared as a key code because it has no drum: dobkulcs() gives 0 for it.
    const QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(dobkészlet::billentyűkód(esc), dobkészlet::kEsc);
}

TEST(DobkeszletTest, TheListingDealsTheCommaFirstThenAToZ)
{
    // Thirty names for 27 places, the comma and 26 letters: 00 goes to the comma, 01 to A and 26
    // to Z, and the last three are left out.
    QStringList fájlok;
    for (int i = 0; i < 30; ++i)
        fájlok << QStringLiteral("%1.wav").arg(i, 2, 10, QLatin1Char('0'));
    const auto teli = dobkészlet::dobhangok_kiosztása(QStringLiteral("/d/"), fájlok);
    EXPECT_EQ(teli.size(), 27u);
    EXPECT_EQ(teli.at(44), QStringLiteral("/d/00.wav"));
    EXPECT_EQ(teli.at('A'), QStringLiteral("/d/01.wav"));
    EXPECT_EQ(teli.at('B'), QStringLiteral("/d/02.wav"));
    EXPECT_EQ(teli.at('Z'), QStringLiteral("/d/26.wav"));

    // Three files reach the comma, A and B. C has no entry at all, so look it up with count() or
    // find(), as at() would throw.
    const auto kevés = dobkészlet::dobhangok_kiosztása(QStringLiteral("/d/"), fájlok.mid(0, 3));
    EXPECT_EQ(kevés.size(), 3u);
    EXPECT_EQ(kevés.count('B'), 1u);
    EXPECT_EQ(kevés.count('C'), 0u);
}
