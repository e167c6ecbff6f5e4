/*
 * Drives the settings dialog through its own controls and checks what it shows, what it writes and
 * what it makes of a damaged file. In the fixture, beáll() gives the dialog, játék() the game
 * window, jelek() the ticks and ini_sorai() the written lines. The file has 94 lines: 88 ticks,
 * then six numbers. OK writes it and starts a task, Cancel goes back to it. To see a file loaded
 * by a window, a test writes it before first asking for that window, or unloads the window so that
 * the next call loads afresh.
 */
#include "mozaik_fixture.h"

#include <QSignalSpy>

using zendro::frm_betűmozaik_beáll;
using zendro::MozaikBeállítások;

namespace {

using BeallitasTeszt = MozaikTeszt;

// The last six lines of the file, in order: columns, rows, the slider's grey, then the pattern,
// background picture and outline switches as 1 or 0. The blanks around each number belong to the
// line and are compared too.
const QStringList kAlapértékek = {" 4 ", " 4 ", " 32 ", " 1 ", " 0 ", " 1 "};

// The ticks expected when one half of the list is chosen: entries 0 to 43 are the small letters,
// 44 to 87 the capitals. With nagy false, entry 10 gives false == false, so it is ticked, and
// entry 50 is not.
std::vector<bool> kisbetűs(bool nagy)
{
    std::vector<bool> v;
    for (int i = 0; i < MozaikBeállítások::kBetűk; ++i)
        v.push_back((i >= 44) == nagy);
    return v;
}

TEST_F(BeallitasTeszt, TheDefaultsAndTheListWithoutAFile)
{
    frm_betűmozaik_beáll& d = beáll();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.windowTitle().endsWith(" - Mozaik - Beállítások")) << d.windowTitle().toStdString();
    ASSERT_EQ(d.List_betűk.count(), 88);
    EXPECT_EQ(d.List_betűk.item(0)->text(), "a");
    EXPECT_EQ(d.List_betűk.item(7)->text(), "dzs");
    EXPECT_EQ(d.List_betűk.item(43)->text(), "zs");
    // A capital stands 44 places after its small letter: "zs" is entry 43 and "Zs" entry 87.
    EXPECT_EQ(d.List_betűk.item(48)->text(), "Cs");
    EXPECT_EQ(d.List_betűk.item(87)->text(), "Zs");
    EXPECT_EQ(jelek(), kisbetűs(false));
    EXPECT_EQ(d.UpDown_oszlopszám.Value(), 4);
    EXPECT_EQ(d.UpDown_sorszám.Value(), 4);
    EXPECT_EQ(d.label_oszlop.text(), "4");
    EXPECT_EQ(d.Label_sorszám.text(), "4");
    EXPECT_EQ(d.Slider_háttér.value(), 32);
    EXPECT_TRUE(d.Check_betűháttér.isChecked());
    EXPECT_FALSE(d.Check_háttérkép.isChecked());
    EXPECT_TRUE(d.Check_keret.isChecked());
    EXPECT_TRUE(d.OKButton.isEnabled());
}

TEST_F(BeallitasTeszt, TheUpperArrowsRaiseTheCountsAndTheLowerOnesLowerThem)
{
    frm_betűmozaik_beáll& d = beáll();
    d.show();
    QTest::mouseClick(&d.UpDown_oszlopszám.fel, Qt::LeftButton);
    EXPECT_EQ(d.UpDown_oszlopszám.Value(), 5);
    EXPECT_EQ(d.label_oszlop.text(), "5");
    QTest::mouseClick(&d.UpDown_sorszám.le, Qt::LeftButton);
    EXPECT_EQ(d.UpDown_sorszám.Value(), 3);
    EXPECT_EQ(d.Label_sorszám.text(), "3");
    // The count is 5 by now, so without a limit these clicks would take it to 10.
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(&d.UpDown_oszlopszám.fel, Qt::LeftButton);
    EXPECT_EQ(d.UpDown_oszlopszám.Value(), MozaikBeállítások::kLegtöbbOszlop) << "stops at the largest count";
}

TEST_F(BeallitasTeszt, TheFiveSelectionButtons)
{
    frm_betűmozaik_beáll& d = beáll();
    QTest::mouseClick(&d.cmd_nagybetűk, Qt::LeftButton);
    EXPECT_EQ(jelek(), kisbetűs(true));
    QTest::mouseClick(&d.cmd_megfordít, Qt::LeftButton);
    EXPECT_EQ(jelek(), kisbetűs(false)) << "\"Nagybetűk\" then \"Megfordít\" is \"Kisbetűk\"";
    // Of the two cmd_kijelölés buttons, [1] clears every tick and [0] sets them all.
    QTest::mouseClick(&d.cmd_kijelölés[1], Qt::LeftButton);
    EXPECT_EQ(jelek(), std::vector<bool>(88, false));
    EXPECT_FALSE(d.OKButton.isEnabled()) << "nothing ticked";
    // One tick, by a click on its entry, enables OK again.
    d.show();
    // visualItemRect answers in the viewport's coordinates, so the click below goes to the
    // viewport and not to the list itself.
    const QRect hely = d.List_betűk.visualItemRect(d.List_betűk.item(60));
    QTest::mouseClick(d.List_betűk.viewport(), Qt::LeftButton, {}, hely.center());
    EXPECT_TRUE(jelek()[60]);
    EXPECT_TRUE(d.OKButton.isEnabled());
    QTest::mouseClick(&d.cmd_kijelölés[0], Qt::LeftButton);
    EXPECT_EQ(jelek(), std::vector<bool>(88, true));
    QTest::mouseClick(&d.cmd_kisbetűk, Qt::LeftButton);
    EXPECT_EQ(jelek(), kisbetűs(false));
    d.hide();
}

TEST_F(BeallitasTeszt, OkWritesTheNinetyFourLinesThenStartsATaskThenHides)
{
    // The game is opened before the dialog changes anything, so the 6 × 2 board checked below can
    // only come from the task that OK starts in it.
    zendro::frm_betűmozaik& j = játék();
    frm_betűmozaik_beáll& d = beáll();
    d.show();
    QTest::mouseClick(&d.cmd_nagybetűk, Qt::LeftButton);
    d.UpDown_oszlopszám.setValue(6);
    d.UpDown_sorszám.setValue(2);
    d.Slider_háttér.setValue(100);
    // Picture and outline start as off and on, so one click on each leaves 1 and 0 in the file;
    // the pattern switch is left alone and stays 1.
    d.Check_háttérkép.click();
    d.Check_keret.click();
    QTest::mouseClick(&d.OKButton, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(j.oszlopok(), 6);
    EXPECT_EQ(j.sorok(), 2);
    EXPECT_EQ(j.Pic_konténer.size(), 12u);
    // Small letters equal their own lower case; a difference shows that the new task draws from
    // the capitals.
    EXPECT_NE(j.betű(), j.betű().toLower()) << "a capital, as ticked now";

    const std::optional<QStringList> sorok = ini_sorai();
    ASSERT_TRUE(sorok);
    ASSERT_EQ(sorok->size(), 94);
    for (int i = 0; i < 88; ++i)
        EXPECT_EQ(sorok->at(i), i >= 44 ? "True" : "False") << "line " << i + 1;
    EXPECT_EQ(sorok->mid(88), QStringList({" 6 ", " 2 ", " 100 ", " 1 ", " 1 ", " 0 "}));

    // Read back by a fresh dialog, every value comes again.
    windows::unload<zendro::frm_betűmozaik>();
    // Without unloading the dialog, the checks below would only see values still standing in its
    // controls. The references j and d are not used from here on.
    windows::unload<frm_betűmozaik_beáll>();
    frm_betűmozaik_beáll& újra = beáll();
    EXPECT_EQ(jelek(), kisbetűs(true));
    EXPECT_EQ(újra.UpDown_oszlopszám.Value(), 6);
    EXPECT_EQ(újra.label_oszlop.text(), "6");
    EXPECT_EQ(újra.UpDown_sorszám.Value(), 2);
    EXPECT_EQ(újra.Slider_háttér.value(), 100);
    EXPECT_TRUE(újra.Check_betűháttér.isChecked());
    EXPECT_TRUE(újra.Check_háttérkép.isChecked());
    EXPECT_FALSE(újra.Check_keret.isChecked());
}

TEST_F(BeallitasTeszt, TheDefaultsMakeTheFileOfDefaults)
{
    // OK is pressed on a dialog that was never shown or changed, so the file must hold exactly
    // what the controls start with.
    QTest::mouseClick(&beáll().OKButton, Qt::LeftButton);
    const std::optional<QStringList> sorok = ini_sorai();
    ASSERT_TRUE(sorok);
    ASSERT_EQ(sorok->size(), 94);
    EXPECT_EQ(sorok->mid(88), kAlapértékek);
    EXPECT_EQ(sorok->mid(0, 44), QStringList(44, "True"));
    EXPECT_EQ(sorok->mid(44, 44), QStringList(44, "False"));
}

TEST_F(BeallitasTeszt, BadFilesLoadAsWellAsTheyCan)
{
    const struct {
        const char* miért;
        // Gives the tick of line i; többi holds the lines after the 88 ticks and may be empty.
        std::function<bool(int)> jel;
        QStringList többi;
        std::vector<bool> várt_jelek;
        // What the dialog must show after loading: counts are held to 2 to 6 and the grey to 10 to
        // 127, so 0 becomes 2, 9 becomes 6, 5 becomes 10 and 300 becomes 127.
        int oszlop, sor, szürke;
    } esetek[] = {
        {"0 columns and rows would divide by zero: taken to 2", [](int i) { return i == 3; },
         {" 0 ", " 0 ", " 5 ", " 1 ", " 0 ", " 1 "}, [] { std::vector<bool> v(88, false); v[3] = true; return v; }(),
         2, 2, 10},
        {"too many columns and too dark a grey", [](int i) { return i < 44; },
         {" 9 ", " 7 ", " 300 ", " 1 ", " 0 ", " 1 "}, kisbetűs(false), 6, 6, 127},
        {"all ticks False load as Kisbetűk", [](int) { return false; }, kAlapértékek, kisbetűs(false), 4, 4, 32},
        {"a file without numbers keeps the values shown", [](int i) { return i >= 44; }, {}, kisbetűs(true), 4, 4,
         32},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.miért);
        ini(e.jel, e.többi);
        frm_betűmozaik_beáll& d = beáll();
        EXPECT_EQ(jelek(), e.várt_jelek);
        EXPECT_EQ(d.UpDown_oszlopszám.Value(), e.oszlop);
        EXPECT_EQ(d.UpDown_sorszám.Value(), e.sor);
        EXPECT_EQ(d.Slider_háttér.value(), e.szürke);
        // The game must use the corrected counts as well: the first case gives 2 × 2 = 4 cells,
        // not none.
        EXPECT_EQ(játék().Pic_konténer.size(), std::size_t(e.oszlop * e.sor));
        // Both windows go before the next round, or the next file would not be loaded into fresh
        // ones.
        windows::unload<zendro::frm_betűmozaik>();
        windows::unload<frm_betűmozaik_beáll>();
    }
}

TEST_F(BeallitasTeszt, CancelRevertsToTheFileAndStartsNothing)
{
    // These values differ from the defaults in columns, rows, grey and pattern, so going back to
    // the file cannot be mistaken for going back to the defaults.
    ini([](int i) { return i == 0; }, {" 3 ", " 5 ", " 40 ", " 0 ", " 0 ", " 1 "});
    zendro::frm_betűmozaik& j = játék();
    EXPECT_EQ(j.betű(), "a") << "the only ticked letter";
    frm_betűmozaik_beáll& d = beáll();
    d.show();
    QTest::mouseClick(&d.cmd_kijelölés[0], Qt::LeftButton);
    d.UpDown_oszlopszám.setValue(6);
    d.Check_betűháttér.click();
    // The address of the first cell stands for the whole board: it is only compared after Cancel,
    // to show that the cells were not built anew.
    const auto* előző_cella = j.Pic_konténer.front().get();
    // The key goes to the list, not to the dialog, so Escape has to cancel from inside a control
    // too.
    QTest::keyClick(&d.List_betűk, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(jelek()[0], true);
    EXPECT_EQ(jelek()[1], false);
    EXPECT_EQ(d.UpDown_oszlopszám.Value(), 3);
    EXPECT_EQ(d.label_oszlop.text(), "3");
    EXPECT_FALSE(d.Check_betűháttér.isChecked());
    EXPECT_EQ(j.Pic_konténer.front().get(), előző_cella) << "no new task";
}

TEST_F(BeallitasTeszt, CancelLeavingNothingTickedGivesTheMessageInsteadOfAHang)
{
    // Without a file "Mégsem" drops the empty selection: the letters the
    // dialog showed come back, and the next task has one to draw.
    zendro::frm_betűmozaik& j = játék();
    frm_betűmozaik_beáll& d = beáll();
    // No file exists yet, so these ticks are the only thing Cancel can be measured against.
    const std::vector<bool> előtte = jelek();
    d.show();
    QTest::mouseClick(&d.cmd_kijelölés[1], Qt::LeftButton);
    QTest::mouseClick(&d.CancelButton, Qt::LeftButton);
    EXPECT_EQ(jelek(), előtte);
    j.beáll();
    EXPECT_FALSE(j.betű().isEmpty());
    // A file whose ticks are all False: "Mégsem" brings that back; the next
    // task has no letter to draw and says so.
    ini([](int) { return false; }, kAlapértékek);
    d.show();
    // Ticking the small letters first makes the controls differ from the file, so the empty
    // selection below must have come from it.
    QTest::mouseClick(&d.cmd_kisbetűk, Qt::LeftButton);
    QTest::mouseClick(&d.CancelButton, Qt::LeftButton);
    // Cancel takes the file as it is, whereas a freshly loaded dialog turns the same 88 False
    // lines into the small letters.
    EXPECT_EQ(jelek(), std::vector<bool>(88, false));
    {
        // The block keeps the expected message to this one call; the tasks before and after it
        // have letters to draw.
        Modálisok m{nincs_betű_üzenet()};
        j.beáll();
    }
    EXPECT_TRUE(j.betű().isEmpty());
    EXPECT_TRUE(j.Pic_konténer.empty());
    EXPECT_FALSE(j.cmd_kész.isEnabled());
    // Ticking a letter again gives a task.
    d.show();
    // The file still says 4 columns and 4 rows, hence the 16 cells once a letter can be drawn.
    QTest::mouseClick(&d.cmd_kisbetűk, Qt::LeftButton);
    QTest::mouseClick(&d.OKButton, Qt::LeftButton);
    EXPECT_FALSE(j.betű().isEmpty());
    EXPECT_EQ(j.Pic_konténer.size(), 16u);
}

TEST_F(BeallitasTeszt, TheSampleIsAnMDrawnOnlyWhileShown)
{
    frm_betűmozaik_beáll& d = beáll();
    EXPECT_FALSE(d.Picture_minta.hasPicture()) << "hidden, the sample is not drawn";
    d.Slider_háttér.setValue(50);
    EXPECT_FALSE(d.Picture_minta.hasPicture());
    d.show();
    EXPECT_TRUE(d.Picture_minta.hasPicture()) << "drawn when the dialog comes up";
    QString minta = d.Picture_minta.Tag.toString();
    // Tells whether the pattern number in Tag changed since the last call, and remembers the new
    // one. A new pattern is never the previous one, so each redraw with the pattern on shows here.
    // Call it once after each action, or two changes are taken for one.
    const auto újrarajzolt = [&] {
        const QString most = d.Picture_minta.Tag.toString();
        const bool más = most != minta;
        minta = most;
        return más;
    };
    d.UpDown_sorszám.setValue(5);
    EXPECT_TRUE(újrarajzolt()) << "an up-down change draws it again, with a new pattern";
    EXPECT_EQ(d.Label_sorszám.text(), "5");
    d.Slider_háttér.setValue(60);
    EXPECT_TRUE(újrarajzolt());
    QTest::mouseClick(&d.Picture_minta, Qt::LeftButton);
    EXPECT_TRUE(újrarajzolt());
    d.Check_keret.click();
    EXPECT_TRUE(újrarajzolt());
    // This switches the pattern off, after which Tag no longer tells of a redraw; the step
    // therefore comes last.
    d.Check_betűháttér.click();
    EXPECT_FALSE(újrarajzolt()) << "with the pattern off the remembered one stays";
    EXPECT_FALSE(windows::isLoaded<zendro::frm_betűmozaik>()) << "the sample never needs the game";
    d.hide();
}

TEST_F(BeallitasTeszt, HelpFromTheButtonAndF1)
{
    frm_betűmozaik_beáll& d = beáll();
    d.show();
    QTest::mouseClick(&d.cmd_súgó, Qt::LeftButton);
    // F1 is sent to the slider, so help must also open while a control has the focus; with the
    // button that makes two starts.
    QTest::keyClick(&d.Slider_háttér, Qt::Key_F1);
    ASSERT_EQ(started.size(), 2u);
    for (const auto& s : started)
        EXPECT_TRUE(s.argumentumok.join(' ').endsWith("mozaik.mht"));
    d.hide();
}

} // namespace
