/*
 * Drives the settings dialog with real mouse and key events and compares three things that have to
 * agree: the controls, the values in beállítások and the lines of the settings file. Test files
 * start from the 24 lines of kAlapfájl, and cases replace single lines of it by index. A file must
 * be written with ini() before the step that reads it, be it olvasás(), the first use of the
 * dialog or a Cancel. While there is no file, Cancel goes back to the values held before the
 * change.
 */
#include "zuhatag_fixture.h"

#include <QKeyEvent>

namespace {

using zendro::ZuhatagBeállítások;

const QStringList kAlapfájl{
    "False", "True", "False",                                                                         //
    "True",  "True", "True",  "True", "True", "True", "True", "True", "True", "True", "True", "True", "True", "True",  //
    "a",     "b",    "c",     "d",    "e",                                                            //
    "False", "True"};

class ZuhatagBeallTest : public ZuhatagTeszt {
protected:
    // On the button's caption, where an option button takes a click.
    static void kattintás(QAbstractButton& gomb)
    {
        // An option button can be much wider than its text, and its middle would then miss the
        // part that reacts. So x is held to 12 at most: a button 200 pixels wide is hit at 12, one
        // 16 wide at 8.
        QTest::mouseClick(&gomb, Qt::LeftButton, {}, QPoint(std::min(gomb.width() / 2, 12), gomb.height() / 2));
    }
    static void lista_kattintás(int sor)
    {
        QListWidget& l = beállítás().List_betűkészlet;
        // The viewport takes the mouse events of a list, and visualItemRect answers in viewport
        // coordinates, so the point needs no mapping.
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(sor)).center());
    }
    static void saját(const QStringList& betűk)
    {
        // The boxes change one after the other, so the OK rule may meet a mix of old and new
        // letters on the way. Look at the button after the loop has ended.
        for (int i = 0; i < 5; ++i)
            beállítás().Text_sajátbetűkészlet[std::size_t(i)].setText(betűk[i]);
    }
    // A read that gives nothing becomes an empty list, so a comparison reports the difference
    // instead of an exception ending the test.
    QStringList fájlsorok() const { return textfile::readLines(iniútvonal()).value_or(QStringList()); }
};

TEST_F(ZuhatagBeallTest, OkWritesTheTwentyFourLinesOfTheDefaults)
{
    zendro::frm_betűzuhatag_beáll& d = beállítás();
    EXPECT_TRUE(d.windowTitle().endsWith(QStringLiteral(" - Betűzuhatag - Beállítások")));
    EXPECT_TRUE(d.Option_betűkészlet[1].isChecked());
    EXPECT_TRUE(d.Option_játékcélja[1].isChecked());
    EXPECT_EQ(d.List_betűkészlet.count(), 14);
    EXPECT_EQ(d.List_betűkészlet.item(11)->text(), QStringLiteral("d-dz-dzs-sz-zs"));
    EXPECT_EQ(d.cmd_súgó.text(), QStringLiteral("Súgó     (F1)"));
    képernyőkép(d, "betuzuhatag_beall");
    kattintás(d.OKButton);
    EXPECT_EQ(fájlsorok(), kAlapfájl);
    // The list of lines cannot show how they end, so the raw bytes are counted: 24 line ends for
    // 24 lines means that the last line is closed too.
    EXPECT_EQ(readFile(iniútvonal()).count("\r\n"), 24);
}

TEST_F(ZuhatagBeallTest, TheOkRuleFollowsTheChosenLetterSource)
{
    zendro::frm_betűzuhatag_beáll& d = beállítás();
    // Random letters: nothing to choose, OK always.
    EXPECT_FALSE(d.List_betűkészlet.isEnabled());
    for (QPushButton& g : d.cmd_kijelöl)
        EXPECT_FALSE(g.isEnabled());
    for (QLineEdit& t : d.Text_sajátbetűkészlet)
        EXPECT_FALSE(t.isEnabled());
    EXPECT_TRUE(d.OKButton.isEnabled());

    kattintás(d.Option_betűkészlet[0]);
    EXPECT_TRUE(d.List_betűkészlet.isEnabled());
    EXPECT_FALSE(d.Text_sajátbetűkészlet[0].isEnabled());
    kattintás(d.cmd_kijelöl[1]);
    EXPECT_FALSE(d.OKButton.isEnabled());
    lista_kattintás(5);
    EXPECT_TRUE(d.kijelölt(5));
    EXPECT_TRUE(d.OKButton.isEnabled());
    kattintás(d.cmd_kijelöl[2]);  // every group but 5
    EXPECT_FALSE(d.kijelölt(5));
    EXPECT_TRUE(d.kijelölt(0) && d.kijelölt(13));
    // This tick makes the groups complete again, fourteen of fourteen, so the next reversal leaves
    // none and OK has to close.
    lista_kattintás(5);
    kattintás(d.cmd_kijelöl[2]);
    EXPECT_FALSE(d.OKButton.isEnabled());
    kattintás(d.cmd_kijelöl[0]);
    EXPECT_TRUE(d.OKButton.isEnabled());

    kattintás(d.Option_betűkészlet[2]);
    EXPECT_FALSE(d.List_betűkészlet.isEnabled());
    EXPECT_TRUE(d.Text_sajátbetűkészlet[4].isEnabled());
    struct Eset {
        QStringList betűk;
        bool ok;
    };
    // Letters are compared exactly: "a" and "A" are two letters, and so are "dz" and "d". One
    // repeated letter or one empty box, first or last, refuses the set.
    const Eset esetek[] = {
        {{"a", "b", "c", "d", "e"}, true},  {{"a", "b", "a", "d", "e"}, false},
        {{"a", "b", "c", "d", ""}, false},  {{"", "b", "c", "d", "e"}, false},
        {{"a", "A", "b", "B", "cs"}, true}, {{"dzs", "dz", "d", "zs", "z"}, true},
    };
    for (const Eset& e : esetek) {
        saját(e.betűk);
        EXPECT_EQ(d.OKButton.isEnabled(), e.ok) << e.betűk.join(u',').toStdString();
    }
    // Typing into a box re-checks at once.
    saját({"a", "b", "c", "d", "a"});
    d.Text_sajátbetűkészlet[4].setFocus();
    // setText leaves the cursor at the end, so Backspace removes the second "a". The box is then
    // empty, which is refused as well, until the typed "e" makes five different letters.
    QTest::keyClick(&d.Text_sajátbetűkészlet[4], Qt::Key_Backspace);
    EXPECT_FALSE(d.OKButton.isEnabled());
    QTest::keyClicks(&d.Text_sajátbetűkészlet[4], QStringLiteral("e"));
    EXPECT_TRUE(d.OKButton.isEnabled());
}

// Files against the values the dialog then holds: a line that is missing
// or not of its kind keeps what was there.
TEST_F(ZuhatagBeallTest, ReadingKeepsUsableValuesFromAnyFile)
{
    struct Eset {
        const char* leírás;
        QStringList sorok;
        int forrás;
        int cél;
        QString saját4;
        bool csoport13;
    };
    QStringList kettő = kAlapfájl;
    kettő[0] = "True";  // two sources chosen: the later line wins
    kettő[1] = "False";
    kettő[2] = "True";
    QStringList egy_sem = kAlapfájl;
    egy_sem[1] = "False";
    QStringList cél_sem = kAlapfájl;
    cél_sem[23] = "False";
    QStringList szemét = kAlapfájl;
    // "igen" and the "1" of group 13 are neither True nor False, so the values held before stay.
    // The "ő" of own letter 4 is a usable text and is taken.
    szemét[2] = "igen";
    szemét[16] = "1";
    szemét[21] = "ő";
    QStringList saját_pont = kAlapfájl;
    saját_pont[1] = "False";
    saját_pont[2] = "True";
    saját_pont[16] = "False";
    saját_pont[22] = "True";
    saját_pont[23] = "False";
    const Eset esetek[] = {
        {"defaults", kAlapfájl, zendro::kVéletlenszerűen, zendro::kLegtöbbBetű, "e", true},
        {"own letters, score, group 13 off", saját_pont, zendro::kSajátBetűk, zendro::kLegtöbbPont, "e", false},
        {"two sources", kettő, zendro::kSajátBetűk, zendro::kLegtöbbBetű, "e", true},
        {"no source", egy_sem, zendro::kVéletlenszerűen, zendro::kLegtöbbBetű, "e", true},
        {"no goal", cél_sem, zendro::kVéletlenszerűen, zendro::kLegtöbbBetű, "e", true},
        {"junk words", szemét, zendro::kVéletlenszerűen, zendro::kLegtöbbBetű, "ő", true},
        {"short", kAlapfájl.mid(0, 3) << "False", zendro::kVéletlenszerűen, zendro::kLegtöbbBetű, "e", true},
        {"empty", {}, zendro::kVéletlenszerűen, zendro::kLegtöbbBetű, "e", true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.leírás);
        ini(e.sorok);
        // A new object for each case holds the defaults, so a skipped line shows as a default and
        // not as a leftover of the case before.
        ZuhatagBeállítások b;
        játékkészlet::olvasás(b, iniútvonal());
        EXPECT_EQ(b.betűforrás, e.forrás);
        EXPECT_EQ(b.játékcél, e.cél);
        EXPECT_EQ(b.saját[4], e.saját4);
        EXPECT_EQ(b.csoportok[13], e.csoport13);
    }
    // A file that chooses own letters and the score, as the dialog shows it.
    ini(saját_pont);
    zendro::frm_betűzuhatag_beáll& d = beállítás();
    EXPECT_TRUE(d.Option_betűkészlet[2].isChecked());
    EXPECT_TRUE(d.Option_játékcélja[0].isChecked());
    EXPECT_FALSE(d.kijelölt(13));
    EXPECT_TRUE(d.Text_sajátbetűkészlet[0].isEnabled());
    EXPECT_EQ(d.beállítások.cél(), zendro::Zuhatagcél::pontszám);
}

TEST_F(ZuhatagBeallTest, CancelReadsTheFileAgainOrDropsTheChangesWhileThereIsNone)
{
    zendro::frm_betűzuhatag_beáll& d = beállítás();
    const int cél = d.beállítások.játékcél;
    // If the score were the goal already, the click below would change nothing and the comparison
    // after Cancel would prove nothing.
    ASSERT_NE(cél, zendro::kLegtöbbPont);
    kattintás(d.Option_játékcélja[0]);
    kattintás(d.CancelButton);
    // No file yet: the values the dialog showed come back.
    EXPECT_EQ(d.beállítások.játékcél, cél);
    EXPECT_FALSE(d.Option_játékcélja[0].isChecked());
    EXPECT_FALSE(QFile::exists(iniútvonal()));

    ini(kAlapfájl);
    kattintás(d.Option_betűkészlet[2]);
    kattintás(d.CancelButton);
    EXPECT_TRUE(d.Option_betűkészlet[1].isChecked());
    EXPECT_EQ(d.beállítások.betűforrás, zendro::kVéletlenszerűen);
    EXPECT_EQ(d.beállítások.játékcél, zendro::kLegtöbbBetű);
}

TEST_F(ZuhatagBeallTest, EnterIsOkEscIsCancelAndF1OpensTheHelpPage)
{
    zendro::frm_betűzuhatag_beáll& d = beállítás();
    d.show();
    kattintás(d.Option_betűkészlet[2]);
    d.Text_sajátbetűkészlet[1].setFocus();
    // The key goes to a text box and still has to open the help. With the button below that makes
    // two starts.
    QTest::keyClick(&d.Text_sajátbetűkészlet[1], Qt::Key_F1);
    kattintás(d.cmd_súgó);
    ASSERT_EQ(started.size(), 2u);
    for (const testsupport::Indítás& s : started)
        EXPECT_TRUE(s.argumentumok.join(u' ').endsWith(QStringLiteral("zuhatag.mht")));

    saját({"a", "a", "c", "d", "e"});
    QTest::keyClick(&d.Text_sajátbetűkészlet[1], Qt::Key_Return);  // OK is disabled
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(QFile::exists(iniútvonal()));
    QTest::keyClick(&d.Text_sajátbetűkészlet[1], Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());

    EXPECT_FALSE(d.Option_betűkészlet[2].isChecked()) << "no file: the cancelled choice is dropped";

    // The cancelled choice is gone, so own letters must be chosen again before the boxes count.
    d.show();
    kattintás(d.Option_betűkészlet[2]);
    saját({"ty", "gy", "ny", "ly", "cs"});
    // Key_Enter is the key of the number pad, Key_Return above the main one; OK has to answer to
    // both.
    QTest::keyClick(&d.Text_sajátbetűkészlet[1], Qt::Key_Enter);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(fájlsorok().mid(17, 5), (QStringList{"ty", "gy", "ny", "ly", "cs"}));
    EXPECT_EQ(fájlsorok().mid(0, 3), (QStringList{"False", "False", "True"}));
}

} // namespace
