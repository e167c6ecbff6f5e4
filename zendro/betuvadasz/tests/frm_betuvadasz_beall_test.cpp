/*
 * Drives the letter settings dialog through its real widgets and checks its marks, its OK button,
 * the settings file and the effect on a running game. Marks are compared as one string with an "x"
 * or "." for each row, and the same pattern is turned into "True" and "False" lines for the file.
 * The dialog reads the file when it is first loaded, so a test that needs a certain file writes it
 * before touching the dialog. Where the dialog is opened by F3, a handler set up beforehand
 * operates it while it is modal.
 */
#include "vadasz_fixture.h"

#include "platform/textfile.h"

#include <QDir>

namespace {

using zendro::frm_betűvadász;
using zendro::frm_betűvadász_beáll;
using zendro::kVadászbetűszám;

// Adds the settings file and the dialog's marks to the shared fixture. The tests reach both
// through these helpers, so path and pattern format are settled in one place.
class BetuvadaszBeallitas : public VadaszTeszt {
protected:
    QString fájl() const { return driveC() + QStringLiteral("/ozvel/zendro/vadász.ini"); }
    void fájlba(const QStringList& sorok) const
    {
        // The folder may not exist yet on the test drive.
        QDir().mkpath(driveC() + QStringLiteral("/ozvel/zendro"));
        ASSERT_TRUE(textfile::writeLines(fájl(), sorok));
    }
    // The first call loads the dialog and with it the file; later calls return the same window,
    // which does not notice a file rewritten in the meantime.
    static frm_betűvadász_beáll& d() { return windows::window<frm_betűvadász_beáll>(); }
    static QString jelölések(const frm_betűvadász_beáll& d)
    {
        QString s;
        for (int i = 0; i < d.List_betűk.count(); ++i)
            s += d.bejelölt(i) ? QLatin1Char('x') : QLatin1Char('.');
        return s;
    }
    // Checks exactly the letters `minta` marks with "x".
    static QStringList fájlsorok(const QString& minta)
    {
        QStringList sorok;
        for (QChar c : minta)
            sorok << (c == QLatin1Char('x') ? QStringLiteral("True") : QStringLiteral("False"));
        return sorok;
    }
    static void elem_kattintás(frm_betűvadász_beáll& d, int sor)
    {
        const QRect hely = d.List_betűk.visualItemRect(d.List_betűk.item(sor));
        // An item view takes its mouse events on the viewport, and visualItemRect() is in viewport
        // coordinates. The centre of the cell is hit, not the check box, so this also covers
        // clicks beside the box.
        QTest::mouseClick(d.List_betűk.viewport(), Qt::LeftButton, {}, hely.center());
    }
};

const QString kMind = QString(kVadászbetűszám, QLatin1Char('x'));
// All dots: no letter checked.
const QString kEgyik = QString(kVadászbetűszám, QLatin1Char('.'));

TEST_F(BetuvadaszBeallitas, OffersTheThirtyNineLettersAllCheckedWithoutAFile)
{
    frm_betűvadász_beáll& w = d();
    w.show();
    képernyőkép(w, "betuvadasz_beall");
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("Betűvadász - Beállítások")));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    ASSERT_EQ(w.List_betűk.count(), kVadászbetűszám);
    for (int i = 0; i < kVadászbetűszám; ++i) {
        const QString betű = w.List_betűk.item(i)->text();
        EXPECT_EQ(betű, zendro::vadászbetűk()[i]);
        EXPECT_EQ(betű, betű.toLower()) << "no capitals";
        for (const char* idegen : {"dzs", "q", "w", "x", "y"})
            EXPECT_NE(betű, QLatin1String(idegen));
    }
    EXPECT_EQ(jelölések(w), kMind);
    EXPECT_TRUE(w.OKButton.isEnabled());
    // Eight columns of five rows, all in sight.
    EXPECT_EQ(w.List_betűk.visualItemRect(w.List_betűk.item(5)).top(),
              w.List_betűk.visualItemRect(w.List_betűk.item(0)).top());
    // With five rows, row 5 opens the second column: level with row 0 and to the right of row 4.
    EXPECT_GT(w.List_betűk.visualItemRect(w.List_betűk.item(5)).left(),
              w.List_betűk.visualItemRect(w.List_betűk.item(4)).left());
    // Row 38 is the fourth cell of the eighth column. If it is in view, the list needs no
    // scrolling.
    EXPECT_TRUE(w.List_betűk.viewport()->rect().contains(
        w.List_betűk.visualItemRect(w.List_betűk.item(kVadászbetűszám - 1))));
}

TEST_F(BetuvadaszBeallitas, SelectionButtonsAndClicksKeepOkEnabledExactlyWhileALetterIsChecked)
{
    frm_betűvadász_beáll& w = d();
    w.show();
    // Inverting a full list leaves nothing checked, which must turn OK off; inverting again brings
    // everything back.
    w.cmd_megfordít.click();
    EXPECT_EQ(jelölések(w), kEgyik);
    EXPECT_FALSE(w.OKButton.isEnabled());
    w.cmd_megfordít.click();
    EXPECT_EQ(jelölések(w), kMind);
    EXPECT_TRUE(w.OKButton.isEnabled());

    w.cmd_kijelölés[1].click();
    EXPECT_EQ(jelölések(w), kEgyik);
    EXPECT_FALSE(w.OKButton.isEnabled());
    elem_kattintás(w, 2);
    EXPECT_EQ(jelölések(w), QStringLiteral("..x") + QString(kVadászbetűszám - 3, QLatin1Char('.')));
    EXPECT_TRUE(w.OKButton.isEnabled());
    // The second click removes the only check, so a single letter decides the state of OK.
    elem_kattintás(w, 2);
    EXPECT_FALSE(w.OKButton.isEnabled());

    // Space checks the current letter as a click does.
    w.List_betűk.setFocus();
    // Space acts on the current item, so one has to be set first.
    w.List_betűk.setCurrentRow(3);
    QTest::keyClick(&w.List_betűk, Qt::Key_Space);
    EXPECT_TRUE(w.bejelölt(3));
    EXPECT_TRUE(w.OKButton.isEnabled());

    w.cmd_kijelölés[0].click();
    EXPECT_EQ(jelölések(w), kMind);
}

// "Kijelölés törlése", a click on one letter, OK: the file says so and the
// game hunts that letter alone, on a fresh task with an empty column.
TEST_F(BetuvadaszBeallitas, OkWritesTheFileEmptiesTheColumnAndHuntsOnlyTheCheckedLetters)
{
    // Both sentences hold a small "g" as a unit of its own, so either picture can serve once "g"
    // is the only letter left.
    mondatok({QStringLiteral("A kutya ugat."), QStringLiteral("Kék az ég.")});
    frm_betűvadász& játék = látható_játék();
    helyes_jelölés();
    játék.cmd_kész.click();
    // One filled slot is needed first, or the empty column after OK would prove nothing.
    ASSERT_EQ(játék.kitöltött_helyek(), 1);
    const int g = zendro::vadászbetűk().indexOf(QStringLiteral("g"));
    {
        // F3 returns only after the dialog has closed, so the handler must be in place before the
        // key is sent.
        Modálisok m{[&](QWidget*) {
            d().cmd_kijelölés[1].click();
            elem_kattintás(d(), g);
            ASSERT_TRUE(d().OKButton.isEnabled());
            QTest::mouseClick(&d().OKButton, Qt::LeftButton);
        }};
        billentyű(Qt::Key_F3);
    }
    EXPECT_FALSE(d().isVisible());
    const std::optional<QStringList> sorok = textfile::readLines(fájl());
    ASSERT_TRUE(sorok);
    QString minta(kVadászbetűszám, QLatin1Char('.'));
    // "g" is row 10, so the eleventh line is the only "True" among 39.
    minta[g] = QLatin1Char('x');
    EXPECT_EQ(*sorok, fájlsorok(minta));
    EXPECT_EQ(játék.kitöltött_helyek(), 0);
    // One draw could hit "g" by chance even with other letters allowed; ten in a row make that
    // very unlikely.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(játék.Pic_keresettbetű.Tag.toString(), QStringLiteral("g"));
        játék.beáll();
    }

    // OK with nothing changed still gives a new task with an empty column.
    helyes_jelölés();
    játék.cmd_kész.click();
    ASSERT_EQ(játék.kitöltött_helyek(), 1);
    {
        Modálisok m{[&](QWidget*) { d().OKButton.click(); }};
        billentyű(Qt::Key_F3);
    }
    EXPECT_EQ(játék.kitöltött_helyek(), 0);
}

TEST_F(BetuvadaszBeallitas, TheFileRoundTripsLetterByLetter)
{
    QString minta;
    // Checks rows 0, 3, ... 36 and also row 38, which the step of three misses. The last line of
    // the file therefore differs from the unchecked rows before it, and a lost or shifted line
    // shows up.
    for (int i = 0; i < kVadászbetűszám; ++i)
        minta += (i % 3 == 0 || i == kVadászbetűszám - 1) ? QLatin1Char('x') : QLatin1Char('.');
    fájlba(fájlsorok(minta));
    const std::optional<QByteArray> előtte = textfile::readBytes(fájl());
    ASSERT_TRUE(előtte);
    EXPECT_EQ(jelölések(d()), minta);
    d().cmd_ok_Click();
    // Saving unchanged settings must give back the same bytes, line ends included.
    EXPECT_EQ(textfile::readBytes(fájl()), előtte);
    // As many line ends as letters: the last line is closed too.
    EXPECT_EQ(előtte->count("\r\n"), kVadászbetűszám);
}

// A short file, or one with other words than "True" and "False", leaves
// the letters it does not speak of as they were: checked.
TEST_F(BetuvadaszBeallitas, ShortOrDamagedFilesLeaveTheirOtherLettersChecked)
{
    fájlba({QStringLiteral("False"), QStringLiteral("igen"), QStringLiteral("false"), QStringLiteral("0"),
            QString(), QStringLiteral(" False ")});
    EXPECT_EQ(jelölések(d()), QStringLiteral(".x.xx.") + QString(kVadászbetűszám - 6, QLatin1Char('x')));
}

// A file that checks nothing is read as it is: OK cannot be pressed, and
// the game says it has nothing to hunt.
TEST_F(BetuvadaszBeallitas, AFileThatChecksNothingLoadsAsItIs)
{
    fájlba(fájlsorok(kEgyik));
    mondatok({QStringLiteral("A kutya ugat.")});
    {
        // The game draws its first task while loading, so the message appears inside játék() and
        // needs its handler by then.
        Modálisok m{nincs_feladat_üzenet()};
        játék();
    }
    EXPECT_EQ(jelölések(d()), kEgyik);
    EXPECT_FALSE(d().OKButton.isEnabled());
    EXPECT_FALSE(játék().vadászat().van_feladat());
}

TEST_F(BetuvadaszBeallitas, MegsemGoesBackToTheFileOrWithoutOneToWhatTheDialogShowed)
{
    mondatok({QStringLiteral("A kutya ugat.")});
    látható_játék();
    // No file: "none checked" is dropped, and the next task has letters to
    // hunt.
    {
        Modálisok m{[&](QWidget*) {
            d().cmd_megfordít.click();
            ASSERT_FALSE(d().OKButton.isEnabled());
            // Esc pressed in the list must work like the Mégsem button, even while OK is disabled.
            QTest::keyClick(&d().List_betűk, Qt::Key_Escape);
        }};
        billentyű(Qt::Key_F3);
        EXPECT_FALSE(d().isVisible());
        EXPECT_EQ(jelölések(d()), kMind);
        // A new game draws from the restored letters; had "none checked" survived, it would find
        // nothing to hunt.
        billentyű(Qt::Key_F2);
    }
    EXPECT_TRUE(játék().vadászat().van_feladat());
    // Cancelling must not create the file.
    EXPECT_FALSE(QFile::exists(fájl()));

    // With a file, Mégsem reads it back.
    fájlba(fájlsorok(kMind));
    {
        Modálisok m{[&](QWidget*) {
            d().cmd_kijelölés[1].click();
            d().CancelButton.click();
        }};
        billentyű(Qt::Key_F3);
    }
    EXPECT_EQ(jelölések(d()), kMind);
    EXPECT_TRUE(d().OKButton.isEnabled());
    // The stored flags have to be restored along with the check boxes, since the next save starts
    // from them.
    EXPECT_EQ(d().beállítások.bejelölve[0], true);
}

TEST_F(BetuvadaszBeallitas, HelpFromItsButtonAndFromF1Anywhere)
{
    d().show();
    d().cmd_súgó.click();
    QTest::keyClick(&d().List_betűk, Qt::Key_F1);
    // One start from the button and one from F1 pressed while the list has the focus.
    ASSERT_EQ(started.size(), 2u);
    for (const testsupport::Indítás& s : started)
        EXPECT_TRUE(s.argumentumok.join(' ').endsWith(QStringLiteral("zendro/help/vadász.mht")));
}

} // namespace
