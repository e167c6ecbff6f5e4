/*
 * Tests the settings dialog through its own controls: the defaults, the way the two spinners limit
 * each other, how the ini file is read and written, and which button a key presses. The dialog
 * reads the file as it loads, so a test that needs one writes it with ini before its first call of
 * beáll. Tests that show the dialog modally set up their clicks in a Modálisok first, because
 * megjelenítés returns only after the dialog has closed.
 */
#include "kisesnagy_fixture.h"

#include "testsupport/modalis.h"

#include <QTest>

using zendro::frm_kisésnagy_beáll;

namespace {

void lépés(zendro::kisésnagy::UpDown& ud, bool fel, int hányszor)
{
    for (int i = 0; i < hányszor; ++i)
        QTest::mouseClick(fel ? &ud.fel : &ud.le, Qt::LeftButton);
}

using BeallTeszt = KisEsNagyTeszt;

TEST_F(BeallTeszt, WithoutAFileTheDefaultsShowInTheNumberBoxes)
{
    frm_kisésnagy_beáll& d = beáll();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.UpDown_betűhossz_max.Value(), 8);
    EXPECT_EQ(d.UpDown_betűhossz_min.Value(), 2);
    EXPECT_FALSE(d.chk_megjelenítés_szótagolva.isChecked());
    EXPECT_EQ(d.Pic_betűhossz_max1.Tag.toString(), "8");
    EXPECT_EQ(d.Pic_betűhossz_min.Tag.toString(), "2");
    // After loading the shortest ranges over 2 to 8, the longest over 4 to 15.
    EXPECT_EQ(d.UpDown_betűhossz_min.Min(), 2);
    EXPECT_EQ(d.UpDown_betűhossz_min.Max(), 8);
    // The designed minimum of 3 is gone: with the shortest at 2 the change handler sets the larger
    // of 2 and 4.
    EXPECT_EQ(d.UpDown_betűhossz_max.Min(), 4);
    EXPECT_EQ(d.UpDown_betűhossz_max.Max(), 15);
    EXPECT_TRUE(d.windowTitle().endsWith(" - Kis és nagy - Beállítások")) << d.windowTitle().toStdString();
}

TEST_F(BeallTeszt, TheTwoSpinnersHoldEachOtherBack)
{
    frm_kisésnagy_beáll& d = beáll();
    // The steps run one after another on the same dialog, each from the values the one before
    // left, so their order matters. Clicks beyond a bound do nothing: from 8, ten clicks down
    // reach 4 after four and stay there.
    const struct {
        const char* miért;
        bool leghosszabb;  // which spinner is clicked
        bool fel;
        int hányszor;
        int várt_leghosszabb;
        int várt_legrövidebb;
    } lépések[] = {
        {"the longest never goes below 4, even with the shortest at 2", true, false, 10, 4, 2},
        {"the shortest stops at the longest on its way up", false, true, 10, 4, 4},
        {"the longest goes up to 5", true, true, 1, 5, 4},
        {"the longest at 5 stops the shortest at 5", false, true, 10, 5, 5},
        {"the longest goes up to 15", true, true, 10, 15, 5},
        {"the shortest goes up to 6", false, true, 1, 15, 6},
        {"the shortest at 6 stops the longest at 6 on its way down", true, false, 20, 6, 6},
        {"the longest goes up again", true, true, 20, 15, 6},
        {"the shortest never passes 8", false, true, 20, 15, 8},
    };
    for (const auto& l : lépések) {
        lépés(l.leghosszabb ? d.UpDown_betűhossz_max : d.UpDown_betűhossz_min, l.fel, l.hányszor);
        SCOPED_TRACE(l.miért);
        EXPECT_EQ(d.UpDown_betűhossz_max.Value(), l.várt_leghosszabb);
        EXPECT_EQ(d.UpDown_betűhossz_min.Value(), l.várt_legrövidebb);
        EXPECT_EQ(d.Pic_betűhossz_max1.Tag.toString(), QString::number(l.várt_leghosszabb));
        EXPECT_EQ(d.Pic_betűhossz_min.Tag.toString(), QString::number(l.várt_legrövidebb));
    }
    // The keys step the spinner that has the focus.
    QTest::keyClick(&d.UpDown_betűhossz_min, Qt::Key_Down);
    // The last step left the shortest at 8, so one press down gives 7.
    EXPECT_EQ(d.UpDown_betűhossz_min.Value(), 7);
}

TEST_F(BeallTeszt, OkWithTheDefaultsWritesThreeLines)
{
    beáll().cmd_ok.click();
    const std::optional<QStringList> sorok = ini_sorai();
    ASSERT_TRUE(sorok);
    ASSERT_EQ(sorok->size(), 3);
    // The lines are parsed, not compared as text, because the numbers are written with a space on
    // either side.
    EXPECT_EQ(textfile::parseNumber(sorok->at(0)), 8);
    EXPECT_EQ(textfile::parseNumber(sorok->at(1)), 2);
    EXPECT_EQ(textfile::parseNumber(sorok->at(2)), 0);
    EXPECT_FALSE(beáll().isVisible());
}

// sorok is the ini file line by line: the longest, the shortest and the syllabified flag. The
// three fields after it are the values the dialog must end up with.
struct FájlEset {
    const char* neve;
    QStringList sorok;
    int leghosszabb;
    int legrövidebb;
    bool szótagolva;
};

// GoogleTest finds this by argument-dependent lookup and prints a case by its name.
void PrintTo(const FájlEset& e, std::ostream* os) { *os << e.neve; }

class BeallFajl : public KisEsNagyTeszt, public ::testing::WithParamInterface<FájlEset> {};

TEST_P(BeallFajl, ReadsUsableValues)
{
    const FájlEset& e = GetParam();
    ini(e.sorok);
    frm_kisésnagy_beáll& d = beáll();
    EXPECT_EQ(d.beállítások.betűhossz_max, e.leghosszabb);
    EXPECT_EQ(d.beállítások.betűhossz_min, e.legrövidebb);
    EXPECT_EQ(d.beállítások.szótagolva, e.szótagolva);
    EXPECT_EQ(d.UpDown_betűhossz_max.Value(), e.leghosszabb);
    EXPECT_EQ(d.UpDown_betűhossz_min.Value(), e.legrövidebb);
    EXPECT_EQ(d.chk_megjelenítés_szótagolva.isChecked(), e.szótagolva);
    EXPECT_LE(d.UpDown_betűhossz_min.Value(), d.UpDown_betűhossz_max.Value());
    // For 10 and 7 the two bounds are 7 and 8; for 5 and 5 both are 5.
    EXPECT_EQ(d.UpDown_betűhossz_max.Min(), std::max(4, e.legrövidebb));
    EXPECT_EQ(d.UpDown_betűhossz_min.Max(), std::min(8, e.leghosszabb));
}

// In "ShortestAboveLongest" the 7 is within its own range of 2 to 8 and is cut to 5 only by the
// rule between the two values. Lines that are missing or hold no number leave the default
// standing. The names become part of the test names, so GoogleTest allows them only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fajlok, BeallFajl,
    ::testing::Values(FájlEset{"TenAndSeven", {" 10 ", " 7 ", " 1 "}, 10, 7, true},
                      FájlEset{"LongestZero", {"0", "2", "0"}, 4, 2, false},
                      FájlEset{"ShortestAboveLongest", {"5", "7", "0"}, 5, 5, false},
                      FájlEset{"BeyondTheRanges", {"40", "-3", "0"}, 15, 2, false},
                      FájlEset{"NotNumbers", {"hosszú", "rövid", "igen"}, 8, 2, false},
                      FájlEset{"OneLine", {"6"}, 6, 2, false},
                      FájlEset{"Empty", {}, 8, 2, false}),
    [](const auto& info) { return std::string(info.param.neve); });

TEST_F(BeallTeszt, EscAndF1OpenTheHelpPageAndTheDialogStays)
{
    frm_kisésnagy_beáll& d = beáll();
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
    QTest::keyClick(&d.chk_megjelenítés_szótagolva, Qt::Key_F1);
    QTest::mouseClick(&d.Command1, Qt::LeftButton);
    // One start each for Esc, F1 and the click.
    ASSERT_EQ(started.size(), 3u);
    for (const testsupport::Indítás& i : started)
        EXPECT_TRUE(i.argumentumok.join(' ').endsWith("kisesnagy.mht")) << i.argumentumok.join(' ').toStdString();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Command1.text(), "Súgó    F1");
}

TEST_F(BeallTeszt, MegsemReadsTheFileAgain)
{
    ini({"10", "7", "0"});
    frm_kisésnagy_beáll& d = beáll();
    // Two clicks up make 12 and the box is ticked, so the 10 and the cleared box checked below
    // show that the edits were dropped.
    Modálisok m{[](QWidget* w) {
        auto& d = *static_cast<frm_kisésnagy_beáll*>(w);
        lépés(d.UpDown_betűhossz_max, true, 2);
        d.chk_megjelenítés_szótagolva.setChecked(true);
        QTest::mouseClick(&d.cmd_mégsem, Qt::LeftButton);
    }};
    d.megjelenítés();
    EXPECT_EQ(d.UpDown_betűhossz_max.Value(), 10);
    EXPECT_FALSE(d.chk_megjelenítés_szótagolva.isChecked());
    EXPECT_EQ(d.beállítások.betűhossz_max, 10);
    EXPECT_FALSE(d.beállítások.szótagolva);
}

TEST_F(BeallTeszt, EnterPressesOkAndTheNewValuesHoldForTheRun)
{
    frm_kisésnagy_beáll& d = beáll();
    Modálisok m{[](QWidget* w) {
        auto& d = *static_cast<frm_kisésnagy_beáll*>(w);
        lépés(d.UpDown_betűhossz_min, true, 3);
        d.chk_megjelenítés_szótagolva.setChecked(true);
        // Sent to the check box, the key must still reach cmd_ok.
        QTest::keyClick(&d.chk_megjelenítés_szótagolva, Qt::Key_Return);
    }};
    d.megjelenítés();
    // Three steps up from the default 2 give 5; the longest stays at its default 8.
    EXPECT_EQ(d.beállítások.betűhossz_min, 5);
    EXPECT_TRUE(d.beállítások.szótagolva);
    const std::optional<QStringList> sorok = ini_sorai();
    ASSERT_TRUE(sorok);
    EXPECT_EQ(*sorok, QStringList({" 8 ", " 5 ", " 1 "}));
}

} // namespace
