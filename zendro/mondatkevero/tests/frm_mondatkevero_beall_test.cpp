/*
 * Drives the settings dialog through its controls and compares the places that hold the word
 * count: the spin control, the stored settings and the ini file. The dialog is mostly reached
 * directly through beállító(), and once from the running game, where F3 opens it. Cases that need
 * a certain file content write it with ini() before the dialog reads it.
 */
#include "mondatkevero_fixture.h"

namespace {

using zendro::frm_mondatkeverő_beáll;
using Beallitas = MondatkeveroTeszt;

TEST_F(Beallitas, WithoutAFileFiveWordsShowInAnOpaqueBox)
{
    frm_mondatkeverő_beáll& d = beállító();
    képernyőkép(d, "mondatkevero_beall");
    EXPECT_TRUE(d.windowTitle().endsWith(QStringLiteral("Mondatkeverő - Beállítások")));
    EXPECT_EQ(d.UpDown_szószám.Value(), 5);
    EXPECT_EQ(d.Label_szószám.text(), QStringLiteral("5"));
    EXPECT_TRUE(d.Label_szószám.autoFillBackground());
    EXPECT_EQ(d.cmd_súgó.text(), QStringLiteral("Súgó    (F1)"));
    // Twenty steps up from 5 would reach 25, so the 14 shows the upper limit.
    for (int i = 0; i < 20; ++i)
        d.UpDown_szószám.stepUp();
    EXPECT_EQ(d.Label_szószám.text(), QStringLiteral("14"));
}

TEST_F(Beallitas, EnterAndEscDoNothingAndOkWritesOneLineThenStartsATask)
{
    // OK starts a new task, which may not reuse the previous picture, so two usable sentences are
    // needed.
    mondatok({QStringLiteral("A kutya ugat."), QStringLiteral("Az alma piros.")});
    zendro::frm_mondatkeverő& w = látható_játék();
    helyes_kirakás();
    w.cmd_kész.click();
    ASSERT_EQ(w.kitöltött_helyek(), 1);
    const int előző = w.előző_kép();
    {
        // The handler must exist before F3 is sent, because the dialog is opened and closed within
        // that key press.
        Modálisok m{[](QWidget* ablak) {
            auto* d = static_cast<frm_mondatkeverő_beáll*>(ablak);
            d->UpDown_szószám.setValue(9);
            QTest::keyClick(d, Qt::Key_Return);
            QTest::keyClick(d, Qt::Key_Escape);
            EXPECT_TRUE(d->isVisible());
            d->OKButton.click();
        }};
        billentyű(Qt::Key_F3);
    }
    EXPECT_FALSE(beállító().isVisible());
    EXPECT_EQ(ini_sorai(), QStringList{QStringLiteral(" 9 ")});
    EXPECT_EQ(beállító().beállítások.szószám, 9);
    EXPECT_NE(w.előző_kép(), előző) << "a new task at once";
    EXPECT_EQ(w.kitöltött_helyek(), 1) << "the column stays";
}

TEST_F(Beallitas, MegsemReadsTheFileBack)
{
    frm_mondatkeverő_beáll& d = beállító();
    const int szószám = d.beállítások.szószám;
    // If the value were already 8, the reset below would prove nothing.
    ASSERT_NE(szószám, 8);
    d.UpDown_szószám.setValue(8);
    d.CancelButton.click();
    EXPECT_EQ(d.beállítások.szószám, szószám) << "nothing stored: what the dialog showed comes back";
    EXPECT_EQ(d.UpDown_szószám.Value(), szószám);
    ini({QStringLiteral(" 7 ")});
    d.UpDown_szószám.setValue(12);
    d.CancelButton.click();
    EXPECT_EQ(d.UpDown_szószám.Value(), 7);
    EXPECT_EQ(d.beállítások.szószám, 7);
}

TEST_F(Beallitas, AnyNumberInTheFileIsTakenIntoFiveToFourteen)
{
    struct Eset {
        const char* sor;
        int érték;
    } esetek[] = {{" 3 ", 5}, {" 2147483647 ", 14}, {" -40000 ", 5}, {" 11 ", 11}, {"sok", 5}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.sor);
        ini({QString::fromUtf8(e.sor)});
        // Unloading forces the next beállító() call to load the dialog afresh with this row's
        // file.
        windows::unload<frm_mondatkeverő_beáll>();
        EXPECT_EQ(beállító().beállítások.szószám, e.érték);
        EXPECT_EQ(beállító().UpDown_szószám.Value(), e.érték);
    }
}

TEST_F(Beallitas, F1AndTheHelpButtonOpenTheHelpPageAsF1DoesInTheGame)
{
    mondatok({QStringLiteral("A kutya ugat.")});
    látható_játék();
    billentyű(Qt::Key_F1);
    frm_mondatkeverő_beáll& d = beállító();
    d.cmd_súgó.click();
    QTest::keyClick(&d.UpDown_szószám, Qt::Key_F1);
    // One start each from F1 in the game, the button and F1 on the spin control.
    ASSERT_EQ(started.size(), 3u);
    for (const auto& s : started)
        EXPECT_TRUE(s.argumentumok.join(' ').endsWith(QStringLiteral("mondatkever.mht")));
}

} // namespace
