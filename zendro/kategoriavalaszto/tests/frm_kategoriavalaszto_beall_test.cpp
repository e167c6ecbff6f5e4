/*
 * Checks the settings dialog through its controls, its seven-line file and its effect on the
 * running game. The tests set spinners or send keys, then compare the values shown, the bounds,
 * the stored settings or the file. Where reading the file matters, the dialog is unloaded first,
 * so that the next beállító() builds one that loads it again.
 */
#include "katval_fixture.h"

namespace {

using zendro::frm_kategóriaválasztó_beáll;
using KatvalBeallitas = KatvalTeszt;

TEST_F(KatvalBeallitas, WithoutAFileTheBuiltInValuesShow)
{
    frm_kategóriaválasztó_beáll& d = beállító();
    képernyőkép(d, "kategoriavalaszto_beall");
    EXPECT_TRUE(d.windowTitle().endsWith(QStringLiteral("Kategóriaválasztás - Beállítások")));
    EXPECT_EQ(d.UpDown_feladványképek_száma.Value(), 6);
    EXPECT_EQ(d.UpDown_betmax.Value(), 4);
    EXPECT_EQ(d.UpDown_betmin.Value(), 2);
    EXPECT_TRUE(d.Check_kategória_jelzése.isChecked());
    EXPECT_FALSE(d.Check_szavakszótagolva.isChecked());
    EXPECT_EQ(d.Label_betmax.text(), QStringLiteral("4"));
    EXPECT_EQ(d.Label_betmin.text(), QStringLiteral("2"));
    EXPECT_EQ(d.Label_feladványképek_száma.text(), QStringLiteral("6"));
    // The shortest can go from 2 to 4, the longest from 4 to 14.
    EXPECT_EQ(d.UpDown_betmin.Max(), 4);
    EXPECT_EQ(d.UpDown_betmax.Min(), 4);
}

// The shortest's own limit of 8 has to win over a longest of 14, and the floor of 4 over a
// shortest of 3.
TEST_F(KatvalBeallitas, TheLongestAtFourteenLetsTheShortestReachEightOnly)
{
    frm_kategóriaválasztó_beáll& d = beállító();
    d.UpDown_betmax.setValue(14);
    // Twenty steps are more than the way from 2 to 8, so the spinner is bound to run into its
    // ceiling.
    for (int i = 0; i < 20; ++i)
        d.UpDown_betmin.stepUp();
    EXPECT_EQ(d.UpDown_betmin.Value(), 8);
    EXPECT_EQ(d.UpDown_betmax.Min(), 8) << "the longest's floor follows";
    // The floor has moved up to 8 with the shortest, which stops the way down from 14 there
    // instead of at 4.
    for (int i = 0; i < 20; ++i)
        d.UpDown_betmax.stepDown();
    EXPECT_EQ(d.UpDown_betmax.Value(), 8);
    d.UpDown_betmin.setValue(3);
    EXPECT_EQ(d.UpDown_betmax.Min(), 4) << "never below 4";
}

TEST_F(KatvalBeallitas, OkWritesTheSevenLinesHidesAndStartsATaskThatReadsThemBack)
{
    hat_kép();
    zendro::frm_kategóriaválasztó& w = látható_játék();
    {
        // The replies are prepared before F3 is pressed: the first works the dialog, the second
        // expects the message that no task could be made.
        Modálisok m{[](QWidget* ablak) {
            auto* d = static_cast<frm_kategóriaválasztó_beáll*>(ablak);
            // The longest has to be set first: while it is 4, the ceiling of the shortest is 4 as
            // well and leaves no room for 5. At 9 the ceiling is 8.
            d->UpDown_betmax.setValue(9);
            d->UpDown_betmin.setValue(5);
            d->UpDown_feladványképek_száma.setValue(3);
            d->Check_kategória_jelzése.setChecked(false);
            d->Check_szavakszótagolva.setChecked(true);
            QTest::keyClick(d, Qt::Key_Return);
        }, testsupport::nincs_feladat_üzenet()};
        billentyű(Qt::Key_F3);
    }
    EXPECT_FALSE(beállító().isVisible());
    // The order is floor and value of the longest, ceiling and value of the shortest, picture
    // count, then the two check boxes. The floor is max(5, 4) = 5 and the ceiling min(9, 8) = 8.
    EXPECT_EQ(ini_sorai(), (QStringList{" 5 ", " 9 ", " 8 ", " 5 ", " 3 ", " 0 ", " 1 "}));
    // Only "tulipán" is five letters or longer: too few for three pictures,
    // and the new task says so.
    EXPECT_FALSE(w.van_feladat());

    // Without the unload the old dialog would still hold these values in memory, and the checks
    // would say nothing about reading the file.
    windows::unload<frm_kategóriaválasztó_beáll>();
    const auto& b = beállító().beállítások;
    EXPECT_EQ(b.leghosszabb_alja, 5);
    EXPECT_EQ(b.leghosszabb, 9);
    EXPECT_EQ(b.legrövidebb_teteje, 8);
    EXPECT_EQ(b.legrövidebb, 5);
    EXPECT_EQ(b.képszám, 3);
    EXPECT_FALSE(b.kategória_jelzése);
    EXPECT_TRUE(b.szótagolva);
    EXPECT_EQ(beállító().UpDown_betmax.Min(), 5);
}

TEST_F(KatvalBeallitas, MegsemReadsTheFileBackAndStartsNothing)
{
    hat_kép();
    // The file must be in place before the game window appears, so that its first task already has
    // four pictures.
    ini({" 4 ", " 4 ", " 4 ", " 2 ", " 4 ", " 1 ", " 0 "});
    zendro::frm_kategóriaválasztó& w = látható_játék();
    ASSERT_EQ(n(), 4);
    // sablon_sorsolás does not return the previous template, so a new task worded through it would
    // change this text.
    const QString utasítás = w.Label_feladat.text();
    {
        Modálisok m{[](QWidget* ablak) {
            auto* d = static_cast<frm_kategóriaválasztó_beáll*>(ablak);
            d->UpDown_feladványképek_száma.setValue(2);
            QTest::keyClick(d, Qt::Key_Escape);
        }};
        billentyű(Qt::Key_F3);
    }
    // The 2 set before Esc is gone, and the control itself shows the file's value again.
    EXPECT_EQ(beállító().UpDown_feladványképek_száma.Value(), 4);
    EXPECT_EQ(n(), 4);
    EXPECT_EQ(w.Label_feladat.text(), utasítás) << "no new task";
}

TEST_F(KatvalBeallitas, ABadFileIsTakenIntoTheBoundsKeepingTheShortestUnderTheLongest)
{
    // Row one: the longest comes down to 14 and the shortest to its ceiling of 8. Row two: the
    // shortest of 7 lifts the longest from 4 to 7, and the count of 1 rises to 2. Row three:
    // unreadable lines leave the defaults, while the shortest is 3. Row four: the floor of 20
    // becomes 14 and pulls the longest of 5 up to 14, and the missing lines keep their defaults.
    const struct {
        QStringList fájl;
        int leghosszabb, legrövidebb, képszám;
        bool jelzés;
    } esetek[] = {
        {{" 1 ", " 99 ", " 99 ", " 99 ", " 9 ", " 0 ", " 0 "}, 14, 8, 6, false},
        {{" 4 ", " 4 ", " 8 ", " 7 ", " 1 ", " 1 ", " 0 "}, 7, 7, 2, true},
        {{"négy", "hat", " 3 ", " 3 ", "x", "", ""}, 4, 3, 6, true},
        {{" 20 ", " 5 "}, 14, 2, 6, true},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.fájl.join('|').toStdString());
        ini(e.fájl);
        // Each row needs a fresh dialog, since the file is read when one is built.
        windows::unload<frm_kategóriaválasztó_beáll>();
        frm_kategóriaválasztó_beáll& d = beállító();
        EXPECT_EQ(d.UpDown_betmax.Value(), e.leghosszabb);
        EXPECT_EQ(d.UpDown_betmin.Value(), e.legrövidebb);
        EXPECT_EQ(d.UpDown_feladványképek_száma.Value(), e.képszám);
        EXPECT_EQ(d.Check_kategória_jelzése.isChecked(), e.jelzés);
        // The stored settings are compared as well as the spinners, so a correction made only on
        // the screen would fail.
        EXPECT_EQ(d.beállítások.leghosszabb, e.leghosszabb);
        EXPECT_EQ(d.beállítások.legrövidebb, e.legrövidebb);
    }
}

TEST_F(KatvalBeallitas, TheHelpButtonAndF1OpenTheDialogsOwnPage)
{
    frm_kategóriaválasztó_beáll& d = beállító();
    d.cmd_súgó.click();
    // The key goes to a check box, not to the dialog, so F1 has to work while a control inside a
    // frame has the focus.
    QTest::keyClick(&d.Check_kategória_jelzése, Qt::Key_F1);
    // The count is asserted before the loop, which would pass without checking a single page if
    // nothing had been started.
    ASSERT_EQ(started.size(), 2u);
    for (const auto& s : started)
        EXPECT_TRUE(s.argumentumok.join(' ').endsWith(QStringLiteral("zendro/help/katva.mht")));
}

} // namespace
