/*
 * Drives the settings dialog of the short-long game with real clicks and spinner steps, then
 * checks the ticked pairs, the two letter limits and the saved ini file. Ticks are compared as
 * ascending lists of positions, gathered by one helper and built by another. The last test runs
 * the dialog from the game's menu, because saving must also change the word on show, while
 * cancelling must restore what was saved.
 */
#include "hosszrovid_fixture.h"

#include "platform/textfile.h"
#include "testsupport/modalis.h"
#include "testsupport/utf8.h"

namespace {

using forgolin::dlg_hosszrövid;

using testsupport::u8;

using HosszrovidBeallitas = HosszrovidTeszt;

// Walks the positions upwards, so the result is sorted and can be compared directly with a list
// from `tól_ig`.
std::vector<int> bejelöltek(const dlg_hosszrövid& d)
{
    std::vector<int> l;
    for (int i = 0; i < forgolin::kPárszám; ++i)
        if (d.bejelölt(i))
            l.push_back(i);
    return l;
}

// Both ends are included, as in `Párcsoport`: 11 to 32 gives 22 positions.
std::vector<int> tól_ig(int első, int utolsó)
{
    std::vector<int> l;
    for (int i = első; i <= utolsó; ++i)
        l.push_back(i);
    return l;
}

TEST_F(HosszrovidBeallitas, GroupButtonsOnlyAddTicksAndOkNeedsOne)
{
    dlg_hosszrövid& d = beállító();
    EXPECT_EQ(bejelöltek(d).size(), 33u) << "without a file every pair is used";
    EXPECT_EQ(d.ud_minbetűszám.Value(), 4);
    EXPECT_EQ(d.ud_maxbetűszám.Value(), 10);
    EXPECT_FALSE(d.chk_szótagolva.isChecked());

    // Start from nothing, so that each later tick can only come from the button just pressed.
    d.cmd_kijelöléstörlés.click();
    EXPECT_TRUE(bejelöltek(d).empty());
    EXPECT_FALSE(d.OKButton.isEnabled());

    // The consonants run to the end of the list, "ö-ü" and "ő-ű" with them.
    d.cmd_mássalhangzó.click();
    EXPECT_EQ(bejelöltek(d), tól_ig(11, 32));
    EXPECT_TRUE(d.bejelölt(21) && d.lst_betűpár.item(21)->text() == u8("ö-ü"));
    EXPECT_TRUE(d.OKButton.isEnabled());
    d.cmd_rövid_hosszú.click();
    std::vector<int> várt = tól_ig(0, 4);
    for (int i : tól_ig(11, 32))
        várt.push_back(i);
    // The 22 consonant positions must survive the second button: 5 + 22 = 27 ticks, with 5 to 10
    // still missing.
    EXPECT_EQ(bejelöltek(d), várt);
    d.cmd_hangváltoó_ékezet.click();
    EXPECT_EQ(bejelöltek(d).size(), 33u);

    d.cmd_kijelöléstörlés.click();
    // Position 13 is "c-cs". The click goes to the viewport, since that is the widget of a Qt item
    // view that receives the mouse.
    QListWidgetItem* elem = d.lst_betűpár.item(13);
    QTest::mouseClick(d.lst_betűpár.viewport(), Qt::LeftButton, {},
                      d.lst_betűpár.visualItemRect(elem).center());
    EXPECT_EQ(bejelöltek(d), std::vector<int>{13});
    EXPECT_TRUE(d.OKButton.isEnabled());
}

TEST_F(HosszrovidBeallitas, SpinnersKeepTheShortestWithinTwelveAndTheLongest)
{
    dlg_hosszrövid& d = beállító();
    // Twenty steps exceed either range, so each loop ends against a limit: here 4 climbs to 10 and
    // stops.
    for (int i = 0; i < 20; ++i)
        d.ud_minbetűszám.stepUp();
    EXPECT_EQ(d.ud_minbetűszám.Value(), 10) << "not above the longest";
    for (int i = 0; i < 20; ++i)
        d.ud_maxbetűszám.stepDown();
    EXPECT_EQ(d.ud_maxbetűszám.Value(), 10) << "not below the shortest";
    // The longest steps first in each round to make room for the shortest. They rise together to
    // 12, where the shortest meets its own limit, and the longest goes on to 16.
    for (int i = 0; i < 20; ++i) {
        d.ud_maxbetűszám.stepUp();
        d.ud_minbetűszám.stepUp();
    }
    EXPECT_EQ(d.ud_maxbetűszám.Value(), 16);
    EXPECT_EQ(d.ud_minbetűszám.Value(), 12);
    EXPECT_EQ(d.txt_minbetűszám.text(), u8("12"));
    EXPECT_EQ(d.txt_maxbetűszám.text(), u8("16"));
}

TEST_F(HosszrovidBeallitas, OkWritesThirtySixLinesAndGivesANewWordCancelRereadsTheFile)
{
    képek({{"kalap", "ka-lap"}, {"kabát", "ka-bát"}});
    csak({u8("a-á")});
    forgolin::frm_hosszrövid& w = látható_játék();
    const int első = w.aktuális_kép();
    {
        // The handler has to be in place before the menu action opens the dialog; it makes its
        // changes and presses OK from inside.
        Modálisok m{[](QWidget* ablak) {
            auto* d = dynamic_cast<dlg_hosszrövid*>(ablak);
            ASSERT_NE(d, nullptr);
            d->chk_szótagolva.setChecked(true);
            d->ud_maxbetűszám.stepDown();
            d->OKButton.click();
        }};
        w.mnu_fájl.actions()[0]->trigger();
    }
    const std::optional<QStringList> sorok = ini_sorai();
    ASSERT_TRUE(sorok);
    ASSERT_EQ(sorok->size(), 36);
    // The longest went one step down from 10 to 9. Numbers are written with a space on each side,
    // the pair lines without.
    EXPECT_EQ(sorok->mid(0, 3), (QStringList{u8(" 9 "), u8(" 4 "), u8(" 1 ")}));
    // Three lines precede the pairs, so pair `i` is at index 3 + i; "a-á", pair 5, is at index 8.
    for (int i = 0; i < 33; ++i)
        EXPECT_EQ((*sorok)[3 + i], i == 5 ? u8("True") : u8("False")) << i;
    EXPECT_NE(w.aktuális_kép(), első) << "OK gives a new word at once";
    // A cell with "-" exists only in the syllabified form, so the new word was already made with
    // the new setting.
    EXPECT_TRUE(w.feladat()->cellák.contains(u8("-")));
    EXPECT_FALSE(beállító().isVisible());

    // Changes thrown away by "Mégsem" come back from the file.
    dlg_hosszrövid& d = beállító();
    const int most = w.aktuális_kép();
    d.cmd_kijelöléstörlés.click();
    d.chk_szótagolva.setChecked(false);
    d.CancelButton.click();
    // Only pair 5 returns, so the values come from the saved file and not from the defaults, which
    // tick all 33.
    EXPECT_EQ(bejelöltek(d), std::vector<int>{5});
    EXPECT_TRUE(d.chk_szótagolva.isChecked());
    EXPECT_EQ(w.aktuális_kép(), most) << "the word stays";

    // The close box throws them away too.
    d.cmd_rövid_hosszú.click();
    d.close();
    EXPECT_EQ(bejelöltek(d), std::vector<int>{5});
    EXPECT_EQ(w.aktuális_kép(), most);
}

} // namespace
