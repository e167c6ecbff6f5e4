/*
 * Checks the settings dialog between its spinner and the lines of `tagol.ini`, and what an
 * accepted change does to the running game. The fixture writes the file with ini and reads it with
 * ini_sorai. The dialog takes the file in when it is built, so a test sets the lines before it
 * first asks for the dialog.
 */
#include "tagolo_fixture.h"

namespace {

using zendro::frm_mondattagoló_beáll;
using TagoloBeallitas = TagoloTeszt;

TEST_F(TagoloBeallitas, OkWritesTheOneLineAndStartsANewTaskKeepingTheColumn)
{
    mondatok({QStringLiteral("A kutya ugat.")});
    zendro::frm_mondattagoló& w = látható_játék();
    szóközök({1, 5});
    w.cmd_kész.click();
    ASSERT_EQ(w.kitöltött_helyek(), 1);
    // This blank goes into the second task, so its absence at the end shows that a new one was
    // set.
    szóközök({1});
    EXPECT_EQ(beállító().UpDown_szavakszáma.Value(), 10) << "no file: the default";
    {
        Modálisok m{[](QWidget* ablak) {
            auto* d = static_cast<frm_mondattagoló_beáll*>(ablak);
            képernyőkép(*d, "mondattagolo_beall");
            // Ten steps down from 10 would end at 0; the lower limit holds the number at 5.
            for (int i = 0; i < 10; ++i)
                d->UpDown_szavakszáma.stepDown();
            EXPECT_EQ(d->Label_szavakszáma.text(), QStringLiteral("5"));
            QTest::keyClick(d, Qt::Key_Return);
        }};
        billentyű(Qt::Key_F3);
    }
    EXPECT_FALSE(beállító().isVisible());
    EXPECT_EQ(ini_sorai(), QStringList{" 5 "});
    EXPECT_EQ(w.kitöltött_helyek(), 1);
    EXPECT_EQ(w.tagolt_mondat(), QStringLiteral("Akutyaugat.")) << "a new task";
}

TEST_F(TagoloBeallitas, EscIsMegsemAndReadsTheFileBack)
{
    ini({" 7 "});
    frm_mondattagoló_beáll& d = beállító();
    EXPECT_EQ(d.UpDown_szavakszáma.Value(), 7);
    // The 12 stands in the spinner alone, so reading the file back brings 7 again.
    d.UpDown_szavakszáma.setValue(12);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(d.UpDown_szavakszáma.Value(), 7);
    EXPECT_EQ(d.beállítások.szavakszáma, 7);
}

TEST_F(TagoloBeallitas, AFileOutOfRangeIsTakenIntoTheSpinner)
{
    // Numbers outside 5 to 15 move to the nearer limit; a word or an empty file leaves the default
    // 10.
    const struct {
        QStringList fájl;
        int érték;
    } esetek[] = {{{" 2 "}, 5}, {{" 40 "}, 15}, {{"tíz"}, 10}, {{}, 10}, {{" 15 "}, 15}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.fájl.join('|').toStdString());
        ini(e.fájl);
        // A dialog still loaded would keep the numbers of the case before.
        windows::unload<frm_mondattagoló_beáll>();
        EXPECT_EQ(beállító().beállítások.szavakszáma, e.érték);
        EXPECT_EQ(beállító().UpDown_szavakszáma.Value(), e.érték);
    }
}

TEST_F(TagoloBeallitas, TheHelpButtonAndF1OpenTheGamesHelpPage)
{
    frm_mondattagoló_beáll& d = beállító();
    EXPECT_TRUE(d.windowTitle().endsWith(QStringLiteral("Mondat-tagoló - Beállítások")));
    d.cmd_súgó.click();
    QTest::keyClick(&d.UpDown_szavakszáma, Qt::Key_F1);
    ASSERT_EQ(started.size(), 2u);
    for (const auto& s : started)
        EXPECT_TRUE(s.argumentumok.join(' ').endsWith(QStringLiteral("tagol.mht")));
}

} // namespace
