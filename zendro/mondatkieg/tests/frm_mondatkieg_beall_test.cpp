/*
 * Tests the settings dialog through its real controls and keys, reading the outcome from the
 * labels, the `beállítások` record, the bytes of the file and the running game. The dialog reads
 * its file when it is built and again on "Mégsem", so a test that writes the file under a loaded
 * dialog must cancel or unload it before the new numbers count.
 */
#include "mondatkieg_fixture.h"

#include <QDir>
#include <QFile>

namespace {

using zendro::frm_mondatkieg_beáll;
class Beallitas : public MondatkiegTeszt {
protected:
    QString fájl() const { return driveC() + QStringLiteral("/ozvel/zendro/mondatkieg.ini"); }
    // Opening with WriteOnly empties an existing file, so `tartalom` becomes its whole content. A
    // failed ASSERT_TRUE leaves only this helper, and the calling test runs on.
    void fájlba(const QByteArray& tartalom) const
    {
        QDir().mkpath(driveC() + QStringLiteral("/ozvel/zendro"));
        QFile f(fájl());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tartalom);
    }
};


TEST_F(Beallitas, WithoutAFileTheDefaultsShowAndTwelveReadsKorlatlan)
{
    frm_mondatkieg_beáll& d = beállító();
    EXPECT_TRUE(d.windowTitle().endsWith(QStringLiteral("Mondatkiegészítő - Beállítások")));
    EXPECT_EQ(d.UpDownmegoldásszám.Value(), 2);
    EXPECT_EQ(d.UpDown_szószám.Value(), 5);
    EXPECT_EQ(d.Label_megoldásszám.text(), QStringLiteral("2"));
    EXPECT_EQ(d.Label_szószám.text(), QStringLiteral("5"));
    EXPECT_EQ(d.Label_szószámfelirat.text(), QStringLiteral("A mondat szavainak\n száma legfeljebb"));
    for (const QLabel* l : {&d.Label_megoldásszám, &d.Label_szószám})
        EXPECT_TRUE(l->autoFillBackground()) << "opaque on the frame";

    // Seven steps lead from 5 to 12; the other three must change nothing.
    for (int i = 0; i < 10; ++i)
        d.UpDown_szószám.stepUp();
    EXPECT_EQ(d.UpDown_szószám.Value(), 12);
    EXPECT_EQ(d.Label_szószám.text(), QStringLiteral("korlátlan"));
    d.UpDown_szószám.stepDown();
    EXPECT_EQ(d.Label_szószám.text(), QStringLiteral("11"));
    // Four steps lead from 2 to 6, and the remaining six must stop there.
    for (int i = 0; i < 10; ++i)
        d.UpDownmegoldásszám.stepUp();
    EXPECT_EQ(d.Label_megoldásszám.text(), QStringLiteral("6"));
    képernyőkép(d, "mondatkieg_beall");
}

TEST_F(Beallitas, OkWritesTwoLinesBoxesFirstAndStartsANewTask)
{
    // At the default limit of 5 only the second sentence can be the task, as the first has six
    // words. The first still lends its words as wrong choices, since lending ignores the limit.
    mondatok({QStringLiteral("A piros alma a fán van."), QStringLiteral("A kutya a kertben ugat.")});
    zendro::frm_mondatkiegészítés& w = látható_játék();
    kattintás(0);
    ASSERT_TRUE(w.cmd_kész.isEnabled());
    {
        // The dialog's steps are laid down before F3 opens it: one step takes the boxes from 2 to
        // 3, and Return stands for OK.
        Modálisok m{[](QWidget* ablak) {
            auto* d = static_cast<frm_mondatkieg_beáll*>(ablak);
            d->UpDownmegoldásszám.stepUp();
            d->UpDown_szószám.setValue(12);
            QTest::keyClick(d, Qt::Key_Return);
        }};
        billentyű(Qt::Key_F3);
    }
    EXPECT_FALSE(beállító().isVisible());
    QFile f(fájl());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each number has a blank on both sides and its line ends in CR LF, boxes first.
    EXPECT_EQ(f.readAll(), QByteArray(" 3 \r\n 12 \r\n"));
    EXPECT_EQ(beállító().beállítások.dobozok, 3);
    EXPECT_EQ(beállító().beállítások.szóhatár, 12);
    // The new task at once, with the new box count.
    EXPECT_EQ(w.Pic_szó.size(), 3u);
    // The click on a word had enabled "Kész"; finding it disabled shows that beáll() has run.
    EXPECT_FALSE(w.cmd_kész.isEnabled());
}

TEST_F(Beallitas, MegsemReadsTheFileBackAndWithoutOneBringsBackWhatTheDialogShowed)
{
    frm_mondatkieg_beáll& d = beállító();
    const int dobozok = d.beállítások.dobozok;
    // If the loaded value were 5 already, setting 5 and cancelling would prove nothing.
    ASSERT_NE(dobozok, 5);
    d.UpDownmegoldásszám.setValue(5);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(d.beállítások.dobozok, dobozok) << "nothing stored: what the dialog showed comes back";
    EXPECT_EQ(d.UpDownmegoldásszám.Value(), dobozok);

    // The file now differs from both the record and the controls, so 4 and 7 can only come from
    // reading it again; the 6 set next must be lost.
    fájlba(" 4 \r\n 7 \r\n");
    d.UpDownmegoldásszám.setValue(6);
    d.CancelButton.click();
    EXPECT_EQ(d.UpDownmegoldásszám.Value(), 4);
    EXPECT_EQ(d.UpDown_szószám.Value(), 7);
    EXPECT_EQ(d.beállítások.dobozok, 4);
}

TEST_F(Beallitas, NumbersOutOfRangeAreTakenToTheNearestEnd)
{
    struct Eset {
        const char* fájl;
        int dobozok;
        int szóhatár;
    } esetek[] = {
        {" 0 \r\n 0 \r\n", 2, 5},
        {" 200 \r\n 255 \r\n", 6, 12},
        {" 4 \r\n", 4, 5},
        {"négy\r\n 9 \r\n", 2, 9},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.fájl);
        fájlba(QByteArray(e.fájl));
        // Each case needs a newly built dialog, so that a default is not mistaken for a leftover:
        // the third case expects 5, where the second left 12.
        windows::unload<frm_mondatkieg_beáll>();
        frm_mondatkieg_beáll& d = beállító();
        EXPECT_EQ(d.beállítások.dobozok, e.dobozok);
        EXPECT_EQ(d.beállítások.szóhatár, e.szóhatár);
        EXPECT_EQ(d.UpDownmegoldásszám.Value(), e.dobozok);
    }
    // A file of no boxes still gives a game of two.
    fájlba(" 0 \r\n 0 \r\n");
    windows::unload<frm_mondatkieg_beáll>();
    mondatok({QStringLiteral("A piros alma a fán van."), QStringLiteral("A kutya a kertben ugat.")});
    EXPECT_EQ(játék().Pic_szó.size(), 2u);
}

TEST_F(Beallitas, F1AndTheHelpButtonOpenTheGamesHelpPage)
{
    frm_mondatkieg_beáll& d = beállító();
    d.cmd_súgó.click();
    // The key goes to a control inside the dialog, so this also checks that F1 works while a child
    // has the focus.
    QTest::keyClick(&d.UpDown_szószám, Qt::Key_F1);
    ASSERT_EQ(started.size(), 2u);
    for (const auto& s : started)
        EXPECT_TRUE(s.argumentumok.join(' ').endsWith(QStringLiteral("mondatkieg.mht")));
}

} // namespace
