/*
 * Tests the word finder's settings dialog: what its spinners show, how the two word lengths limit
 * each other, and what OK and Mégsem do with the file and the running game. The settings file has
 * to be written before the dialog is loaded, so tests that need their own lines call ini first and
 * then fetch the dialog through beállító(). Tests that open the dialog modally hand its operation
 * to a handler beforehand.
 */
#include "szokereso_fixture.h"

namespace {

using zendro::frm_szókereső_beáll;
using SzokeresoBeallitas = SzokeresoTeszt;

TEST_F(SzokeresoBeallitas, WithoutAFileTheDefaultsShow)
{
    frm_szókereső_beáll& d = beállító();
    EXPECT_TRUE(d.windowTitle().endsWith(QStringLiteral("Szókereső - Beállítások")));
    EXPECT_EQ(d.UpDown_szavakszáma.Value(), 8);
    EXPECT_EQ(d.UpDown_szóbetűmax.Value(), 10);
    EXPECT_EQ(d.UpDown_szóbetűmin.Value(), 5);
    EXPECT_EQ(d.label_szavakszáma.text(), QStringLiteral("8"));
    EXPECT_EQ(d.Label_szóbetűmax.text(), QStringLiteral("10"));
    EXPECT_EQ(d.Label_szóbetűmin.text(), QStringLiteral("5"));
    EXPECT_EQ(d.Label_felirat[1].font().pointSize(), d.Label_felirat[0].font().pointSize());
    EXPECT_EQ(d.Label_felirat[2].font().pointSize(), d.Label_felirat[0].font().pointSize());
    képernyőkép(d, "szokereso_beall");
}

TEST_F(SzokeresoBeallitas, TheWordSpinnersHoldEachOtherAsCoupled)
{
    // Set the one spinner, then push the other as far as it goes.
    const struct {
        bool hosszabbat;  // which spinner is set: the longest or the shortest
        int érték;
        int másik_teteje;
        int másik_alja;
    } esetek[] = {
        {true, 10, 8, 3},  // the shortest reaches 8 and no further
        {true, 6, 6, 3},   // with the longest at 6, the shortest reaches 6
        {true, 14, 8, 3},
        {false, 7, 14, 7}, // with the shortest at 7, the longest stops at 7
        {false, 3, 14, 5}, // with the shortest at 3 or 4 the longest stops at 5
        {false, 4, 14, 5},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.érték);
        // A newly loaded dialog starts each case from the defaults 10 and 5, so the limits left by
        // the case before do not carry over.
        windows::unload<frm_szókereső_beáll>();
        frm_szókereső_beáll& d = beállító();
        játékkészlet::UpDown& egyik = e.hosszabbat ? d.UpDown_szóbetűmax : d.UpDown_szóbetűmin;
        játékkészlet::UpDown& másik = e.hosszabbat ? d.UpDown_szóbetűmin : d.UpDown_szóbetűmax;
        egyik.setValue(e.érték);
        EXPECT_EQ(egyik.Value(), e.érték);
        // Twenty steps are more than the widest range, 3 to 14, needs, so the spinner surely ends
        // at its limit.
        for (int i = 0; i < 20; ++i)
            másik.stepUp();
        EXPECT_EQ(másik.Value(), e.másik_teteje);
        for (int i = 0; i < 20; ++i)
            másik.stepDown();
        EXPECT_EQ(másik.Value(), e.másik_alja);
    }
}

TEST_F(SzokeresoBeallitas, OkWritesTheThreeLinesAndStartsANewTaskKeepingTheColumn)
{
    mondatok({QStringLiteral("A piros labda gurul."), QStringLiteral("A kutya hangosan ugat.")});
    zendro::frm_szókereső& w = látható_játék();
    kattintás(címke(w.pic_szó.Tag.toString()));
    // One solved task puts a word in the column, without which the later check that OK keeps the
    // column would show nothing.
    billentyű(Qt::Key_Return);
    ASSERT_EQ(w.kitöltött_helyek(), 1);
    // A chosen word enables cmd_kész, so finding it disabled after OK shows that the choice was
    // dropped.
    kattintás(0);
    ASSERT_TRUE(w.cmd_kész.isEnabled());
    {
        // The handler is in place before F3, because it has to work the dialog which that key
        // opens.
        Modálisok m{[](QWidget* ablak) {
            auto* d = static_cast<frm_szókereső_beáll*>(ablak);
            d->UpDown_szavakszáma.stepUp();
            // With both lengths at 8 a single token of the two sentences fits, so the target after
            // OK is known whatever is drawn.
            d->UpDown_szóbetűmax.setValue(8);
            d->UpDown_szóbetűmin.setValue(8);
            d->OKButton.click();
        }};
        billentyű(Qt::Key_F3);
    }
    EXPECT_FALSE(beállító().isVisible());
    // The sentence length is the default 8 plus one step, and each number stands between two
    // blanks in its line.
    EXPECT_EQ(ini_sorai(), (QStringList{" 9 ", " 8 ", " 8 "}));
    EXPECT_EQ(w.kitöltött_helyek(), 1);
    EXPECT_EQ(w.piros(), -1) << "a new task";
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    EXPECT_EQ(w.pic_szó.Tag.toString(), QStringLiteral("hangosan")) << "the only word of eight letters";
}

TEST_F(SzokeresoBeallitas, EnterPressesTheFocusedButtonAndEscDoesNotClose)
{
    // These lines differ from the defaults 8, 10 and 5, so a 6 at the end can only have come from
    // the file.
    ini({" 6 ", " 9 ", " 4 "});
    frm_szókereső_beáll& d = beállító();
    {
        Modálisok m{[](QWidget* ablak) {
            auto* d = static_cast<frm_szókereső_beáll*>(ablak);
            d->UpDown_szavakszáma.setValue(12);
            QTest::keyClick(d, Qt::Key_Escape);
            EXPECT_TRUE(d->isVisible()) << "Esc is no button's";
            d->CancelButton.setFocus();
            QTest::keyClick(&d->CancelButton, Qt::Key_Return);
        }};
        d.megjelenítés();
    }
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.UpDown_szavakszáma.Value(), 6) << "Mégsem read the file back";
    EXPECT_EQ(d.beállítások.szavakszáma, 6);
    EXPECT_EQ(ini_sorai(), (QStringList{" 6 ", " 9 ", " 4 "})) << "nothing written";
}

TEST_F(SzokeresoBeallitas, MegsemWithoutAFileDropsTheChange)
{
    frm_szókereső_beáll& d = beállító();
    const int előtte = d.beállítások.szóbetűmax;
    // If the setting already stood at 7, setting it to 7 would change nothing and the test would
    // pass for no reason.
    ASSERT_NE(előtte, 7);
    d.UpDown_szóbetűmax.setValue(7);
    d.CancelButton.click();
    EXPECT_EQ(d.beállítások.szóbetűmax, előtte);
    EXPECT_EQ(d.UpDown_szóbetűmax.Value(), előtte);
}

TEST_F(SzokeresoBeallitas, AFileOutOfRangeIsTakenIntoTheSpinnersAndTheirCouplings)
{
    // In the second row 99 comes down to 8, the shortest length's own upper limit. In the third
    // row 8 is within that limit but comes down to 6, because the longest is 6.
    const struct {
        QStringList fájl;
        int szavak, leghosszabb, legrövidebb;
    } esetek[] = {
        {{" 7 ", " 12 ", " 6 "}, 7, 12, 6},
        {{" 0 ", " 99 ", " 99 "}, 5, 14, 8},
        {{" 20 ", " 6 ", " 8 "}, 14, 6, 6},  // the shortest never above the longest
        {{" 9 ", " 1 ", " 1 "}, 9, 5, 3},
        {{"kilenc", " 7 "}, 8, 7, 5},         // unreadable and missing lines keep the defaults
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.fájl.join('|').toStdString());
        ini(e.fájl);
        // The dialog is unloaded after the lines are written, so the next beállító() builds one
        // that starts from them.
        windows::unload<frm_szókereső_beáll>();
        frm_szókereső_beáll& d = beállító();
        EXPECT_EQ(d.beállítások.szavakszáma, e.szavak);
        EXPECT_EQ(d.beállítások.szóbetűmax, e.leghosszabb);
        EXPECT_EQ(d.beállítások.szóbetűmin, e.legrövidebb);
        EXPECT_EQ(d.UpDown_szavakszáma.Value(), e.szavak);
        EXPECT_EQ(d.UpDown_szóbetűmax.Value(), e.leghosszabb);
        EXPECT_EQ(d.UpDown_szóbetűmin.Value(), e.legrövidebb);
    }
}

TEST_F(SzokeresoBeallitas, TheHelpButtonAndF1OpenTheGamesHelpPage)
{
    frm_szókereső_beáll& d = beállító();
    d.cmd_súgó.click();
    // F1 goes to a spinner and not to the dialog itself, which shows that the key also works from
    // inside a control.
    QTest::keyClick(&d.UpDown_szóbetűmin, Qt::Key_F1);
    ASSERT_EQ(started.size(), 2u);
    for (const auto& s : started)
        EXPECT_TRUE(s.argumentumok.join(' ').endsWith(QStringLiteral("szókereső.mht")));
}

} // namespace
