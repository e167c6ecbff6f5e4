/*
 * Drives the settings dialog of the jar-sorting game and the DobozBeállítások values behind it,
 * and holds both against doboz.ini. Values travel in a circle: control changes reach the file
 * through OK, and a reload or Cancel brings the file's values back. The reading test leaves the
 * dialog out and feeds hand-written files straight to olvasás. Order matters inside a test,
 * because the dialog carries its state from one step to the next and the two word-length limits
 * bound each other.
 */
#include "doboz_fixture.h"

#include "zendro/dobozolo/dobozjatek.h"
#include "testsupport/kezi_beallitas.h"

#include <QDir>

namespace {

using namespace dobozoló;

// The 26 lines in file order: level, three game type flags, 14 triple flags, the "--" mark, the
// own-letters flag, three own letters, group index, shortest and longest word. Numbers carry a
// blank on both sides, so a comparison with "3" in place of " 3 " would fail.
const QStringList kAlapfájl{
    " 3 ",  "True", "False", "False",                                                        //
    "True", "True", "True",  "True", "True", "True", "True", "True", "True", "True", "True", //
    "True", "True", "True",  "--",                                                           //
    " 0 ",  "a",    "b",     "c",    " 0 ",  " 2 ",  " 3 "};

class DobozBeállításTeszt : public DobozTeszt {
protected:
    // On the button's caption, where an option button takes a click.
    static void kattintás(QAbstractButton& gomb)
    {
        // Half the width, but at most 12 pixels from the left edge: a button 200 wide is hit at
        // 12, one 16 wide at 8. The middle of a wide option button could lie beyond its caption.
        QTest::mouseClick(&gomb, Qt::LeftButton, {}, QPoint(std::min(gomb.width() / 2, 12), gomb.height() / 2));
    }
    static void hármas_kattintás(int sor)
    {
        QListWidget& l = beállítás().List_betűk;
        // The click goes to the viewport because visualItemRect gives viewport coordinates and a
        // list takes its mouse events there, not on its outer frame.
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(sor)).center());
    }
    // The dialog as a fresh load finds the file.
    static frm_dobozoló_beáll& újratöltve()
    {
        // Without the unload, beállítás() could hand back the dialog already in use, and the test
        // would compare its controls with themselves and not with the file.
        windows::unload<frm_dobozoló_beáll>();
        return beállítás();
    }
};

TEST_F(DobozBeállításTeszt, WithoutAFileTheDialogHoldsItsDefaultsAndOkWritesThem)
{
    frm_dobozoló_beáll& d = beállítás();
    EXPECT_TRUE(d.windowTitle().endsWith(QStringLiteral(" - Dobozoló - Beállítások")));
    EXPECT_EQ(d.Slider_fokozat.value(), 3);
    EXPECT_EQ(d.Label_fokozat.text(), QStringLiteral("3"));
    EXPECT_TRUE(d.opt_típus[0].isChecked());
    ASSERT_EQ(d.List_betűk.count(), 14);
    for (int i = 0; i < 14; ++i) {
        // Both the text and its place count, since a triple's flag in the file is known only by
        // its position.
        EXPECT_EQ(d.List_betűk.item(i)->text(), betűhármasok()[std::size_t(i)]);
        EXPECT_TRUE(d.kijelölt(i));
    }
    EXPECT_EQ(d.List_betűk.item(0)->text(), QStringLiteral("a-á-o"));
    EXPECT_EQ(d.List_betűk.item(13)->text(), QStringLiteral("t-d-k"));
    EXPECT_FALSE(d.Check_SajátBetűk.isChecked());
    EXPECT_EQ(d.Text_sajátbetű[2].text(), QStringLiteral("c"));
    EXPECT_EQ(d.list_betűcsoportok.count(), 11);
    EXPECT_EQ(d.list_betűcsoportok.currentRow(), 0);
    EXPECT_EQ(d.Label_betűcsoportmegjelenítő.text(), QStringLiteral("baba-dada-papa, bibi-didi-pipi, bpd-dpb-pbp"));
    EXPECT_EQ(d.UpDown_min.Value(), 2);
    EXPECT_EQ(d.UpDown_max.Value(), 3);
    EXPECT_EQ(d.Label_min.text(), QStringLiteral("2"));
    // With the letters type chosen, the frames of the other two types are off. The own-letter
    // boxes are off too, because their check box is clear.
    EXPECT_FALSE(d.Frame_opt_típus[1].isEnabled());
    EXPECT_FALSE(d.Frame_opt_típus[2].isEnabled());
    EXPECT_FALSE(d.Text_sajátbetű[0].isEnabled());
    EXPECT_TRUE(d.List_betűk.isEnabled());
    képernyőkép(d, "dobozolo_beall");

    int újjáték = 0;
    d.új_játék = [&] { ++újjáték; };
    kattintás(d.cmd_ok);
    EXPECT_EQ(fájlsorok(), kAlapfájl);
    // As many line ends as lines, so the last line is terminated as well.
    EXPECT_EQ(readFile(iniútvonal()).count("\r\n"), 26);
    EXPECT_EQ(újjáték, 1) << "OK starts a new game";
    EXPECT_FALSE(d.isVisible());
}

// Sets values that differ from the defaults, so a field that was not written or not read back
// shows up after the reload.
TEST_F(DobozBeállításTeszt, AFileWrittenByOkReadsBackIntoTheSameState)
{
    frm_dobozoló_beáll& d = beállítás();
    d.Slider_fokozat.setValue(7);
    kattintás(d.opt_típus[2]);
    // The longest goes first: it starts at 3 and caps the shortest, so setting the shortest to 4
    // before this would leave it at 3.
    d.UpDown_max.setValue(6);
    d.UpDown_min.setValue(4);
    // Button 1 unticks the whole list, so just triples 3 and 12 end up selected.
    d.cmd_mind_Click(1);
    for (int i : {3, 12})
        d.List_betűk.item(i)->setCheckState(Qt::Checked);
    d.Check_SajátBetűk.setChecked(true);
    // Commas, quotes and blanks stay as typed, one line each.
    d.Text_sajátbetű[0].setText(QStringLiteral(" a, b "));
    d.Text_sajátbetű[1].setText(QStringLiteral("\"ő\""));
    d.Text_sajátbetű[2].setText(QStringLiteral("dzs"));
    d.list_betűcsoportok.setCurrentRow(8);
    kattintás(d.cmd_ok);
    const QStringList sorok = fájlsorok();
    ASSERT_EQ(sorok.size(), 26);
    EXPECT_EQ(sorok.mid(0, 4), (QStringList{" 7 ", "False", "False", "True"}));
    // Triple flags start at index 4, so triple 3 stands at 4 + 3 = 7 and its unselected neighbour
    // at 8.
    EXPECT_EQ(sorok[7], QStringLiteral("True"));
    EXPECT_EQ(sorok[8], QStringLiteral("False"));
    // Index 18 is the "--" mark, after 4 leading lines and 14 flags. Own letters are written
    // although the picture type is chosen, so changing the type loses no input.
    EXPECT_EQ(sorok.mid(18), (QStringList{"--", " 1 ", " a, b ", "\"ő\"", "dzs", " 8 ", " 4 ", " 6 "}));

    frm_dobozoló_beáll& e = újratöltve();
    EXPECT_EQ(e.Slider_fokozat.value(), 7);
    EXPECT_TRUE(e.opt_típus[2].isChecked());
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(e.kijelölt(i), i == 3 || i == 12) << i;
    EXPECT_TRUE(e.Check_SajátBetűk.isChecked());
    EXPECT_EQ(e.Text_sajátbetű[0].text(), QStringLiteral(" a, b "));
    EXPECT_EQ(e.Text_sajátbetű[1].text(), QStringLiteral("\"ő\""));
    EXPECT_EQ(e.list_betűcsoportok.currentRow(), 8);
    EXPECT_EQ(e.Label_betűcsoportmegjelenítő.text(), QStringLiteral("ege-eke-ehe, kék-gég-héh"));
    EXPECT_EQ(e.UpDown_min.Value(), 4);
    EXPECT_EQ(e.UpDown_max.Value(), 6);
    EXPECT_EQ(e.beállítások.típus(), kKépek);
    EXPECT_TRUE(e.Frame_opt_típus[2].isEnabled());
    // The picture type is in force after the reload, which shows that reading also sets which
    // controls are enabled.
    EXPECT_FALSE(e.List_betűk.isEnabled());
}

// Feeds olvasás damaged or shortened files. A readable file gives true however odd its content;
// just the absent one at the end gives false.
TEST_F(DobozBeállításTeszt, OddFilesReadAsTheNearestSoundValues)
{
    // A case has a name for the failure trace, the lines of the file, and the checks to run on the
    // values read.
    struct Eset {
        const char* mi;
        QStringList sorok;
        std::function<void(const DobozBeállítások&)> várt;
    };
    const Eset esetek[] = {
        {"a file that ends after line 24 keeps the word lengths",
         {"5", "False", "True", "False", "False", "False", "False", "False", "False", "False", "False", "False",
          "False", "False", "False", "False", "False", "True", "--", "1", "x", "y", "z", "4"},
         [](const DobozBeállítások& b) {
             // Flag 13 is the last line before the mark, at index 17. The file stops after the
             // group, so the lengths stay at 2 and 3.
             EXPECT_EQ(b.fokozat, 5);
             EXPECT_EQ(b.típus(), kBetűcsoportok);
             EXPECT_TRUE(b.hármasok[13]);
             EXPECT_FALSE(b.hármasok[0]);
             EXPECT_EQ(b.sajátbetűk[2], QStringLiteral("z"));
             EXPECT_EQ(b.csoport, 4);
             EXPECT_EQ(b.legrövidebb, 2);
             EXPECT_EQ(b.leghosszabb, 3);
         }},
        {"a short block of triples moves the rest up",
         {"2", "True", "False", "False", "False", "False", "--", "1", "q", "r", "s", "2", "3", "5"},
         [](const DobozBeállítások& b) {
             // Just two flags stand before "--", so triples 0 and 1 are cleared and the lines
             // after the mark are read from there, not from a set line number.
             EXPECT_FALSE(b.hármasok[0]);
             EXPECT_FALSE(b.hármasok[1]);
             EXPECT_TRUE(b.hármasok[2]) << "entries past the block keep their selection";
             EXPECT_TRUE(b.saját);
             EXPECT_EQ(b.sajátbetűk[0], QStringLiteral("q"));
             EXPECT_EQ(b.csoport, 2);
             EXPECT_EQ(b.legrövidebb, 3);
             EXPECT_EQ(b.leghosszabb, 5);
         }},
        {"no game type reads as letters",
         {"3", "False", "False", "False"},
         [](const DobozBeállítások& b) {
             EXPECT_EQ(b.típus(), kBetűk);
             EXPECT_TRUE(b.típusok[0]);
         }},
        {"of several game types the first counts",
         {"3", "False", "True", "True"},
         [](const DobozBeállítások& b) {
             // Flags two and three are both True; the second wins and the third is cleared, so one
             // type remains.
             EXPECT_EQ(b.típus(), kBetűcsoportok);
             EXPECT_FALSE(b.típusok[2]);
         }},
        {"values outside their ranges are clamped",
         {"99", "True", "False", "False", "--", "1", "", "", "", "15", "9", "0"},
         [](const DobozBeállítások& b) {
             // Level 99 falls to 10, group 15 to 10, the last of the 11 groups, and shortest 9 to
             // 7. The longest, 0, is raised to 7 + 1 = 8.
             EXPECT_EQ(b.fokozat, 10);
             EXPECT_EQ(b.csoport, 10);
             EXPECT_EQ(b.legrövidebb, 7);
             EXPECT_EQ(b.leghosszabb, 8) << "the longest stays above the shortest";
             EXPECT_TRUE(b.sajátbetűk[0].isEmpty());
         }},
        {"no group reads as the first",
         {"3", "False", "True", "False", "--", "0", "a", "b", "c", "-1", "2", "2"},
         [](const DobozBeállítások& b) {
             // Group -1 becomes 0. Lengths 2 and 2 are equal, so the longest moves up to 3.
             EXPECT_EQ(b.csoport, 0);
             EXPECT_EQ(b.leghosszabb, 3);
         }},
        {"unreadable values keep the defaults",
         {"sok", "igen", "False", "False", "talán", "False"},
         [](const DobozBeállítások& b) {
             // A word that is neither True nor False leaves its flag alone: "talán" keeps triple 0
             // selected, while the "False" after it still clears triple 1.
             EXPECT_EQ(b.fokozat, 3);
             EXPECT_EQ(b.típus(), kBetűk);
             EXPECT_TRUE(b.hármasok[0]);
             EXPECT_FALSE(b.hármasok[1]);
         }},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mi);
        ini(e.sorok);
        // A new object for each case, so that a value which keeps its default is not one left over
        // from the case before.
        DobozBeállítások b;
        EXPECT_TRUE(b.olvasás(iniútvonal()));
        e.várt(b);
    }
    DobozBeállítások nincs;
    EXPECT_FALSE(nincs.olvasás(root + QStringLiteral("/zendro/nincs.ini")));
}

// Walks one dialog through the three game types and checks when OK is enabled: a triple or three
// filled own letters for letters, a shortest below the longest for pictures.
TEST_F(DobozBeállításTeszt, TheOkRuleFollowsTheGameType)
{
    frm_dobozoló_beáll& d = beállítás();
    EXPECT_TRUE(d.cmd_ok.isEnabled());
    d.cmd_mind_Click(1);
    EXPECT_FALSE(d.cmd_ok.isEnabled()) << "no triple";
    hármas_kattintás(5);
    EXPECT_TRUE(d.kijelölt(5));
    EXPECT_TRUE(d.cmd_ok.isEnabled());
    // Button 2 turns the selection round: triple 5 goes off and the unselected ones come on.
    d.cmd_mind_Click(2);
    EXPECT_FALSE(d.kijelölt(5));
    EXPECT_TRUE(d.kijelölt(4));
    // With no triple left, the OK button that comes on next can owe it just to the own letters.
    d.cmd_mind_Click(1);

    kattintás(d.Check_SajátBetűk);
    EXPECT_TRUE(d.cmd_ok.isEnabled()) << "three own letters";
    EXPECT_FALSE(d.List_betűk.isEnabled());
    for (const QPushButton& g : d.cmd_mind)
        EXPECT_FALSE(g.isEnabled());
    EXPECT_TRUE(d.Text_sajátbetű[1].isEnabled());
    d.Text_sajátbetű[1].clear();
    EXPECT_FALSE(d.cmd_ok.isEnabled());
    // Equal letters pass: the game then carries the same label on every jar.
    for (QLineEdit& t : d.Text_sajátbetű)
        t.setText(QStringLiteral("b"));
    EXPECT_TRUE(d.cmd_ok.isEnabled());

    kattintás(d.opt_típus[1]);
    EXPECT_TRUE(d.cmd_ok.isEnabled());
    EXPECT_FALSE(d.Frame_opt_típus[0].isEnabled());
    EXPECT_FALSE(d.Text_sajátbetű[0].isEnabled());
    EXPECT_FALSE(d.Check_SajátBetűk.isEnabled());
    EXPECT_TRUE(d.list_betűcsoportok.isEnabled());
    EXPECT_TRUE(d.opt_típus[0].isEnabled()) << "the option buttons stand outside their frames";

    kattintás(d.opt_típus[2]);
    EXPECT_FALSE(d.list_betűcsoportok.isEnabled());
    EXPECT_TRUE(d.UpDown_min.isEnabled());
    EXPECT_TRUE(d.cmd_ok.isEnabled());
    // The limit here is the current longest, 3, so 5 is cut to 3.
    d.UpDown_min.setValue(5);
    EXPECT_EQ(d.UpDown_min.Value(), 3) << "the longest, 3, holds the shortest down";
    d.UpDown_max.setValue(10);
    d.UpDown_min.setValue(5);
    EXPECT_EQ(d.UpDown_max.Min(), 5) << "5 becomes the lowest longest";
    // Six steps down from 10 would reach 4; the lower limit stops them at 5.
    for (int i = 0; i < 6; ++i)
        d.UpDown_max.stepDown();
    EXPECT_EQ(d.UpDown_max.Value(), 5);
    EXPECT_EQ(d.Label_max.text(), QStringLiteral("5"));
    // The limits let both values meet at 5, so OK is what holds back the equal pair.
    EXPECT_FALSE(d.cmd_ok.isEnabled()) << "the shortest is not below the longest";
    d.UpDown_max.stepUp();
    EXPECT_TRUE(d.cmd_ok.isEnabled());
    d.UpDown_max.setValue(10);
    // Five steps up from 5 would reach 10, and the longest of 10 would allow it; the fixed ceiling
    // of 7 stops them.
    for (int i = 0; i < 5; ++i)
        d.UpDown_min.stepUp();
    EXPECT_EQ(d.UpDown_min.Value(), 7) << "the shortest never above 7";
    d.UpDown_min.setValue(2);
    d.UpDown_max.setValue(1);
    EXPECT_EQ(d.UpDown_max.Value(), 3) << "once the shortest is set, the longest stays at 3 or more";
    // The shortest's upper limit follows the longest downwards too, here to 4, below its ceiling
    // of 7.
    d.UpDown_max.setValue(4);
    EXPECT_EQ(d.UpDown_min.Max(), 4);
}

// Cancels twice on the same dialog, first without a file and then with one, to cover both sources
// of the restored values.
TEST_F(DobozBeállításTeszt, CancelGoesBackToTheFileOrWithoutOneToWhatTheDialogShowed)
{
    frm_dobozoló_beáll& d = beállítás();
    int újjáték = 0;
    d.új_játék = [&] { ++újjáték; };
    d.cmd_mind_Click(1);
    d.cmd_mégsem_Click();
    EXPECT_EQ(újjáték, 0);
    EXPECT_TRUE(d.beállítások.hármasok[0]) << "no file: the triples the dialog showed";
    EXPECT_TRUE(d.kijelölt(0));
    // Cancel must not create the file, or the next Cancel would read from it.
    EXPECT_FALSE(QFile::exists(iniútvonal()));

    ini(kAlapfájl);
    d.Slider_fokozat.setValue(9);
    d.cmd_mégsem_Click();
    EXPECT_EQ(d.Slider_fokozat.value(), 3);
    EXPECT_TRUE(d.kijelölt(0));
    EXPECT_EQ(d.beállítások.fokozat, 3);
}

TEST_F(DobozBeállításTeszt, AFileThatCannotBeWrittenLeavesTheValuesInForceForTheRun)
{
    // A folder of that name makes the write fail, since it cannot be opened as a file.
    QDir().mkpath(iniútvonal());  // a folder where the file should be
    frm_dobozoló_beáll& d = beállítás();
    d.Slider_fokozat.setValue(8);
    {
        // Stands before the click, because the error message appears while cmd_ok_Click is still
        // running and has to be answered there.
        Modálisok m{testsupport::beállítási_hibaüzenet(QDir::cleanPath(iniútvonal()))};
        d.cmd_ok_Click();
    }
    EXPECT_EQ(d.beállítások.fokozat, 8);
    EXPECT_TRUE(QFileInfo(iniútvonal()).isDir());
}

} // namespace
