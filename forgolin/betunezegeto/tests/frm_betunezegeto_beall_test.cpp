/*
 * Drives the settings dialog against the files it reads and writes. A test puts lines into a file
 * with forgolba() or textfile::writeLines, opens the dialog through beállító() and compares its
 * controls as one short text from vezérlők(). The dialog reads its file when it is loaded, so it
 * has to be unloaded before a changed file can show. Whether the game was given a new letter is
 * told by the count of movement sounds before and after.
 */
#include "nezegeto_fixture.h"

namespace {

using forgolin::frm_betűnézegető_beáll;

class NezegetoBeallitas : public NezegetoTeszt {
protected:
    // Gives the limit's text, then letters apart and picture choice, first letter and anywhere,
    // syllables, Hungarian and English, with "x" for checked and "." for not. "7 x. x. .(szürke)
    // .x" reads as limit 7, letters apart, no picture choice, first letter, syllables off and
    // greyed, English.
    static QString vezérlők(const frm_betűnézegető_beáll& d)
    {
        auto jel = [](bool b) { return b ? QStringLiteral("x") : QStringLiteral("."); };
        return d.txtbetszám.text() + QLatin1Char(' ') + jel(d.chk_betűk_szétválasztása.isChecked())
               + jel(d.chk_képválasztás.isChecked()) + QLatin1Char(' ') + jel(d.opt_betűhelyzet[0].isChecked())
               + jel(d.opt_betűhelyzet[1].isChecked()) + QLatin1Char(' ') + jel(d.chk_szótagolva.isChecked())
               + (d.chk_szótagolva.isEnabled() ? QString() : QStringLiteral("(szürke)")) + QLatin1Char(' ')
               + jel(d.opt_nyelv[0].isChecked()) + jel(d.opt_nyelv[1].isChecked());
    }
};

// English is chosen by the last two lines, which is why the syllable box is greyed. The limit 13
// shows as a word, and one step down gives the number 12.
TEST_F(NezegetoBeallitas, ReadsEveryLineAndShowsNoLimitAsKorlatlan)
{
    forgolba({QStringLiteral(" 13 "), QStringLiteral(" 1 "), QStringLiteral(" 1 "), QStringLiteral("True"),
              QStringLiteral("False"), QStringLiteral(" 0 "), QStringLiteral("False"), QStringLiteral("True")});
    frm_betűnézegető_beáll& d = beállító();
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Forgolin - Betűnézegető beállítások"));
    EXPECT_EQ(vezérlők(d), QStringLiteral("korlátlan xx x. .(szürke) .x"));
    EXPECT_EQ(élő().betűkorlát(), 100);
    EXPECT_TRUE(élő().első_betű());
    EXPECT_TRUE(élő().angol());
    d.udbetszám.stepDown();
    EXPECT_EQ(d.txtbetszám.text(), QStringLiteral("12"));
}

// A line that cannot be applied leaves its control; the limit is taken
// into 3 to 13.
TEST_F(NezegetoBeallitas, ShortOrDamagedFilesLeaveWhatTheyCannotSet)
{
    struct Eset {
        QStringList sorok;
        const char* vezérlők;
    };
    // Lines are judged one by one: in the second case "99" is brought down to 13, "x" leaves
    // letters apart as it was, and " 1 " still switches the picture choice on. Lines that are not
    // there leave the design values.
    const Eset esetek[] = {
        {{}, "12 .. .x x x."},
        {{QStringLiteral("99"), QStringLiteral("x"), QStringLiteral(" 1 ")}, "korlátlan .x .x x x."},
        {{QStringLiteral(" 2 "), QStringLiteral(" 1 "), QStringLiteral("igen"), QStringLiteral("False")},
         "3 x. .x x x."},
        {{QStringLiteral("hét"), QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral(""),
          QStringLiteral(" 0 "), QStringLiteral("False"), QStringLiteral("True")},
         "12 .. .x .(szürke) .x"},
        // Both languages False: neither is chosen, and the check box keeps
        // its state.
        {{QStringLiteral(" 5 "), QStringLiteral(" 0 "), QStringLiteral(" 0 "), QStringLiteral("True"),
          QStringLiteral("False"), QStringLiteral(" 1 "), QStringLiteral("False"), QStringLiteral("False")},
         "5 .. x. x .."},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.sorok.join(QLatin1Char('|')).toStdString());
        forgolba(e.sorok);
        EXPECT_EQ(vezérlők(beállító()), QString::fromUtf8(e.vezérlők));
        // Without this the loaded dialog would stay for the next case and its new file would not
        // be read.
        windows::unload<frm_betűnézegető_beáll>();
    }
}

// The collection ships the design values; they hold until OK writes the
// user's own file, which is read from then on.
TEST_F(NezegetoBeallitas, ShippedDefaultUntilOkWritesTheUsersFile)
{
    const QString gyári = root + QStringLiteral("forgol/betűnézegető.ini");
    EXPECT_EQ(textfile::readLines(gyári),
              (QStringList{" 12 ", " 0 ", " 0 ", "False", "True", " 1 ", "True", "False"}));
    // A shipped default of other values shows that it is the one read.
    ASSERT_TRUE(QFile::remove(gyári));
    ASSERT_TRUE(textfile::writeLines(gyári, {" 7 ", " 1 ", " 0 ", "True", "False", " 0 ", "False", "True"}));
    // The user's file must not exist yet, or the values seen next could come from it and not from
    // the shipped default.
    EXPECT_FALSE(QFile::exists(iniútvonal()));
    EXPECT_EQ(vezérlők(beállító()), QStringLiteral("7 x. x. .(szürke) .x"));

    kilenc_kép();
    látható_játék();
    frm_betűnézegető_beáll& d = beállító();
    const int hangok = mozgáshangok();
    {
        // The lambda gets the open dialog and works its controls. The block ends its life before
        // the results are checked, and the second opening brings a handler of its own.
        Modálisok m{[](QWidget* w) {
            auto* d = dynamic_cast<frm_betűnézegető_beáll*>(w);
            ASSERT_NE(d, nullptr);
            d->udbetszám.setValue(13);
            d->opt_nyelv[0].click();
            // Choosing Hungarian enables the syllable box but does not tick it: it keeps the 0
            // read from the file.
            EXPECT_TRUE(d->chk_szótagolva.isEnabled());
            EXPECT_FALSE(d->chk_szótagolva.isChecked());
            d->cmd_mégsem.click();
        }};
        d.megjelenítés();
    }
    // "Mégsem" reads the shipped default back and gives no letter.
    EXPECT_EQ(mozgáshangok(), hangok);
    EXPECT_FALSE(QFile::exists(iniútvonal()));
    EXPECT_EQ(vezérlők(d), QStringLiteral("7 x. x. .(szürke) .x"));

    {
        Modálisok m{[](QWidget* w) {
            auto* d = dynamic_cast<frm_betűnézegető_beáll*>(w);
            ASSERT_NE(d, nullptr);
            d->udbetszám.setValue(13);
            // The shipped default has the picture choice off, so one click turns it on.
            d->chk_képválasztás.click();
            QTest::keyClick(d, Qt::Key_Return);
        }};
        d.megjelenítés();
    }
    // One sound more means that OK brought one new letter. The language in the file is English, so
    // the letter comes from the English set.
    EXPECT_EQ(mozgáshangok(), hangok + 1);
    EXPECT_TRUE(forgolin::véletlenbetűk(true).contains(játék().Label_kisbetű.text()));
    // Only the two edited values differ from the shipped lines: 7 became 13, and the third line
    // went from 0 to 1.
    EXPECT_EQ(textfile::readLines(iniútvonal()),
              (QStringList{" 13 ", " 1 ", " 1 ", "True", "False", " 0 ", "False", "True"}));
    EXPECT_EQ(textfile::readLines(gyári),
              (QStringList{" 7 ", " 1 ", " 0 ", "True", "False", " 0 ", "False", "True"}));

    // Edits that were never saved are gone once the game has closed: the
    // dialog goes with it and reads the user's file at the next opening.
    élő().udbetszám = 4;
    játék().close();
    EXPECT_FALSE(windows::isLoaded<frm_betűnézegető_beáll>());
    // The game window is unloaded too, so that the next call opens it from the start.
    windows::unload<forgolin::frm_betűnézegető>();
    EXPECT_EQ(látható_játék().windowTitle(), QStringLiteral("Forgolin - Betűnézegető"));
    EXPECT_EQ(élő().udbetszám, 13);
}

// The frame's close button works like "Mégsem" for the settings: the 9 typed in is lost and no
// letter follows.
TEST_F(NezegetoBeallitas, ClosingTheDialogByItsFrameAppliesNothingAndUnloadsIt)
{
    forgolba({" 5 ", " 0 ", " 0 ", "False", "True", " 1 ", "True", "False"});
    kilenc_kép();
    látható_játék();
    const int hangok = mozgáshangok();
    {
        Modálisok m{[](QWidget* w) {
            auto* d = dynamic_cast<frm_betűnézegető_beáll*>(w);
            ASSERT_NE(d, nullptr);
            d->udbetszám.setValue(9);
            d->close();
        }};
        beállító().megjelenítés();
    }
    // Deferred deletions are sent by hand, since processEvents() alone does not carry them out
    // here, and isLoaded could otherwise still find the dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_FALSE(windows::isLoaded<frm_betűnézegető_beáll>());
    EXPECT_EQ(mozgáshangok(), hangok);
    // The dialog is gone by now, so this loads it anew and gets the file's 5, not the 9.
    EXPECT_EQ(élő().udbetszám, 5);
}

} // namespace
