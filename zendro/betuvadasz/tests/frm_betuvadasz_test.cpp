/*
 * Plays the letter hunt through its window: labels are clicked, keys sent and "Kész" pressed, and
 * the look of the labels, the sounds, the beeps and the solved column are checked. Each test fixes
 * the sentences and usually the allowed letters before the game is loaded, because loading already
 * draws the first task. With one sentence and one letter the task is fully known, so label indexes
 * can be written as plain numbers counted in letter units, blanks included. Recorded sounds are
 * cleared just before the step under test.
 */
#include "vadasz_fixture.h"

#include "shared/windows/geometry.h"

#include <QSignalSpy>

namespace {

using zendro::frm_betűvadász;

// Both signs are required; a label with only one of them is neither marked nor plain to these
// checks.
bool pirosan_aláhúzva(const QLabel& c)
{
    return c.font().underline() && c.palette().color(QPalette::WindowText) == QColor(255, 0, 0);
}

bool feketén(const QLabel& c)
{
    return !c.font().underline() && c.palette().color(QPalette::WindowText) == QColor(Qt::black);
}

bool kiemelve(const QLabel& c)
{
    // A QLabel fills its background only with autoFillBackground on, so the colour alone would not
    // prove a visible highlight.
    return c.autoFillBackground() && c.palette().color(QPalette::Window) == frm_betűvadász::kKiemelés;
}

// Looks the label up anew at each call, since another task may need another number of labels.
const QLabel& címke(int i) { return *windows::window<frm_betűvadász>().Label_feladvány[std::size_t(i)]; }

using Betuvadasz = VadaszTeszt;

TEST_F(Betuvadasz, LaysTheSentenceOutAsOneLabelPerLetterInOneLine)
{
    // Holds "gy", "sz", "dz" and the doubled "ssz", each of which has to become a single label.
    mondatok({QStringLiteral("A gyerekek szánkóznak, a madzag hosszú.")});
    csak({QStringLiteral("sz")});
    frm_betűvadász& w = látható_játék();
    képernyőkép(w, "betuvadasz");

    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("Betűvadász")));
    EXPECT_EQ(w.Label_feladat.text(), QStringLiteral("Keresd meg a betűt a szövegben, és kattints rá!"));
    EXPECT_EQ(w.Pic_keresettbetű.Tag.toString(), QStringLiteral("sz"));
    EXPECT_EQ(w.kép(), 0);
    EXPECT_TRUE(w.Pic_kép.hasPicture());
    EXPECT_TRUE(w.cmd_kész.isEnabled());
    EXPECT_TRUE(w.cmd_kész.isDefault());

    const QStringList egységek = w.vadászat().egységek();
    ASSERT_EQ(int(w.Label_feladvány.size()), egységek.size());
    EXPECT_EQ(egységek.mid(0, 6).join('|'), QStringLiteral("A| |gy|e|r|e"));
    EXPECT_TRUE(egységek.contains(QStringLiteral("dz")));
    EXPECT_TRUE(egységek.contains(QStringLiteral("ssz")));
    const QRect sáv = w.Pic_feladványmondat.rect();
    for (int i = 0; i < egységek.size(); ++i) {
        SCOPED_TRACE(i);
        const QLabel& c = címke(i);
        EXPECT_EQ(c.text(), egységek[i]);
        EXPECT_TRUE(c.isVisible());
        EXPECT_TRUE(feketén(c));
        EXPECT_FALSE(kiemelve(c));
        EXPECT_TRUE(sáv.contains(c.geometry())) << "inside the strip";
        if (i > 0) {
            // QRect::right() is the last pixel inside, so the next label starts one further, with
            // no gap and no overlap.
            EXPECT_EQ(c.x(), címke(i - 1).geometry().right() + 1) << "right after the one before";
            EXPECT_EQ(c.y(), címke(0).y());
        }
        EXPECT_EQ(c.font().pointSize(), w.Pic_feladványmondat.Font.pointSize() - 1);
    }
    EXPECT_GT(címke(1).width(), 0) << "a blank takes its room";

    // Marked and highlighted, as the child sees them.
    kattintás(egységek.indexOf(QStringLiteral("sz")));
    billentyű(Qt::Key_Right);
    billentyű(Qt::Key_Right);
    képernyőkép(w, "betuvadasz_jelolve");
}

TEST_F(Betuvadasz, AClickMarksAndASecondClickOrADoubleClickTakesTheMarkOff)
{
    mondatok({QStringLiteral("Az asszony sétál.")});
    csak({QStringLiteral("s")});
    frm_betűvadász& w = látható_játék();
    // A z _ a ssz o ny _ s é t á l .
    rec->clear();
    // Unit 8 is the single "s" of "sétál"; the "ssz" of "asszony" is unit 4.
    kattintás(8);
    EXPECT_TRUE(pirosan_aláhúzva(címke(8)));
    EXPECT_TRUE(szólt(QStringLiteral("zendro/hang/Drums021.wav")));
    kattintás(8);
    EXPECT_TRUE(feketén(címke(8)));

    rec->clear();
    // A double click as the desktop delivers it: a click, then the second
    // press as a double click, and its release.
    QWidget* ssz = w.Label_feladvány[4].get();
    QTest::mouseClick(ssz, Qt::LeftButton);
    QTest::mouseDClick(ssz, Qt::LeftButton);
    QTest::mouseRelease(ssz, Qt::LeftButton);
    EXPECT_TRUE(feketén(címke(4))) << "a double click is two clicks";
    // An unmarked label would also result if neither click had arrived; two drum sounds show that
    // both were taken.
    EXPECT_EQ(rec->actions().filter(QStringLiteral("Drums021.wav")).size(), 2);

    rec->clear();
    // Unit 2 is the blank after "Az".
    kattintás(2);
    EXPECT_TRUE(feketén(címke(2))) << "a blank ignores clicks";
    EXPECT_FALSE(szólt(QStringLiteral("Drums021.wav")));
}

TEST_F(Betuvadasz, ArrowsMoveTheHighlightOverLettersAndSpaceMarks)
{
    mondatok({QStringLiteral("Sz a ny.")});
    csak({QStringLiteral("ny")});
    frm_betűvadász& w = látható_játék();
    // Sz _ a _ ny .
    rec->clear();
    // The keys below step the highlight 0, 2, 0, 5: blanks 1 and 3 are passed over, and Left from
    // the first label wraps to the full stop.
    billentyű(Qt::Key_Right);
    EXPECT_EQ(w.kurzor(), 0) << "from no highlight Right reaches the first letter";
    EXPECT_TRUE(kiemelve(címke(0)));
    EXPECT_TRUE(szólt(QStringLiteral("zendro/hang/adbildep.wav")));
    billentyű(Qt::Key_Right);
    EXPECT_EQ(w.kurzor(), 2) << "over the blank";
    EXPECT_FALSE(kiemelve(címke(0)));
    EXPECT_FALSE(kiemelve(címke(1)));
    EXPECT_TRUE(kiemelve(címke(2)));
    billentyű(Qt::Key_Left);
    billentyű(Qt::Key_Left);
    EXPECT_EQ(w.kurzor(), 5) << "round the start to the full stop";

    // From the full stop back to "ny", unit 4, which Space then marks and unmarks.
    billentyű(Qt::Key_Left);
    billentyű(Qt::Key_Space);
    EXPECT_TRUE(pirosan_aláhúzva(címke(4)));
    EXPECT_TRUE(kiemelve(címke(4))) << "the highlight stays on the marked label";
    billentyű(Qt::Key_Space);
    EXPECT_TRUE(feketén(címke(4)));

    // A click elsewhere takes the highlight away.
    kattintás(0);
    EXPECT_EQ(w.kurzor(), -1);
    EXPECT_FALSE(kiemelve(címke(4)));

    // From no highlight Left reaches the last label.
    billentyű(Qt::Key_Left);
    EXPECT_EQ(w.kurzor(), 5);

    // A new task starts with no highlight, also when it stood on label 0.
    billentyű(Qt::Key_Right);
    ASSERT_EQ(w.kurzor(), 0);
    w.beáll();
    EXPECT_EQ(w.kurzor(), -1);
    EXPECT_FALSE(kiemelve(címke(0)));
}

TEST_F(Betuvadasz, SpaceWithoutHighlightDoesNothingNotEvenPressKesz)
{
    mondatok({QStringLiteral("A kutya.")});
    csak({QStringLiteral("k")});
    frm_betűvadász& w = látható_játék();
    // A focused QPushButton clicks itself on Space, so with the focus here the key shows whether
    // the window takes it first.
    w.cmd_kész.setFocus();
    QSignalSpy kész(&w.cmd_kész, &QPushButton::clicked);
    billentyű(Qt::Key_Space);
    EXPECT_EQ(kész.count(), 0);
    // Pressing "Kész" with no mark set would be a wrong answer and beep, so silence also shows
    // that no check took place.
    EXPECT_EQ(rec->beeps(), 0);
    for (int i = 0; i < w.vadászat().darab(); ++i)
        EXPECT_FALSE(w.vadászat().jelölt(i));
}

TEST_F(Betuvadasz, AWrongCheckBeepsAndDisablesKeszUntilTheNextMarkOrUnmark)
{
    mondatok({QStringLiteral("Szép a szó.")});
    csak({QStringLiteral("sz")});
    frm_betűvadász& w = látható_játék();
    // Sz é p _ a _ sz ó .: the small one alone is not enough.
    kattintás(6);
    QTest::mouseClick(&w.cmd_kész, Qt::LeftButton);
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    EXPECT_TRUE(pirosan_aláhúzva(címke(6))) << "the marks stay";
    EXPECT_EQ(w.kitöltött_helyek(), 0);

    kattintás(6);  // taking a mark off enables it too
    EXPECT_TRUE(w.cmd_kész.isEnabled());
    // Marks 6 again and adds 0, which completes the answer.
    kattintás(6);
    kattintás(0);
    QTest::mouseClick(&w.cmd_kész, Qt::LeftButton);
    // Still the one beep of the first check: a right answer adds none.
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(w.kitöltött_helyek(), 1);
    EXPECT_EQ(w.Label_megoldás[0].text(), QStringLiteral("sz"));
    EXPECT_TRUE(w.Pic_megoldás[0].hasPicture());
}

TEST_F(Betuvadasz, SixSolvedTasksBringThePanelAndTheSeventhFillsTheFirstSlotAgain)
{
    // Both sentences hold a small "k", so whichever picture is drawn the target stays "k".
    mondatok({QStringLiteral("A kutya ugat."), QStringLiteral("Kék az ég.")});
    csak({QStringLiteral("k")});
    auto& hangok = windows::window<közös::frm_hangbeáll>();
    hangok.chk_hang_a_feladatokban_helyes.setChecked(true);
    // With a single file in the list the sound for a right answer is known in advance.
    hangok.lst_helyeshang.clear();
    hangok.lst_helyeshang.addItem(QStringLiteral("béka.wav"));
    frm_betűvadász& w = látható_játék();
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        rec->clear();
        // Every round starts without marks, so they are set again each time.
        helyes_jelölés();
        // "Kész" is the default button, so Enter presses it.
        billentyű(Qt::Key_Return);
        // The panel comes with the sixth solution, and the seventh must not bring another.
        EXPECT_EQ(panelek, n >= 6 ? 1 : 0);
        // The sixth solution empties the column, so the count runs 1 to 5, then 0, then 1 for the
        // seventh.
        const int kitöltve = n == 6 ? 0 : n % 6;
        EXPECT_EQ(w.kitöltött_helyek(), kitöltve);
        // Slots fill from the first on: with two solved, 0 and 1 have text and 2 to 5 are empty.
        for (int h = 0; h < frm_betűvadász::kHelyek; ++h)
            EXPECT_EQ(w.Label_megoldás[std::size_t(h)].text().isEmpty(), h >= kitöltve) << h;
        // The sixth solution brings the panel and not the usual sound.
        EXPECT_EQ(szólt(QStringLiteral("hangok/béka.wav")), n != 6);
        EXPECT_EQ(w.Pic_keresettbetű.Tag.toString(), QStringLiteral("k")) << "a new task follows";
        if (n == 2)
            képernyőkép(w, "betuvadasz_ket_megoldott");
    }
}

TEST_F(Betuvadasz, APictureClickOrNewGameKeepsTheColumnWhileSettingsOkEmptiesIt)
{
    // With one sentence and one letter a new task looks exactly like the old one. Only the loss of
    // the mark on unit 2, the "k", shows that it was replaced.
    mondatok({QStringLiteral("A kutya ugat.")});
    csak({QStringLiteral("k")});
    frm_betűvadász& w = látható_játék();
    helyes_jelölés();
    w.cmd_kész.click();
    ASSERT_EQ(w.kitöltött_helyek(), 1);

    kattintás(2);  // a mark of the task the picture click replaces
    QTest::mouseClick(&w.Pic_kép, Qt::LeftButton);
    EXPECT_FALSE(w.vadászat().jelölt(2)) << "a new task";
    EXPECT_EQ(w.kitöltött_helyek(), 1);
    EXPECT_EQ(w.Label_megoldás[0].text(), QStringLiteral("k"));

    kattintás(2);
    billentyű(Qt::Key_F2);
    EXPECT_FALSE(w.vadászat().jelölt(2));
    EXPECT_EQ(w.kitöltött_helyek(), 1);

    kattintás(2);
    {
        // OK is pressed with nothing changed; that alone must bring a new task and an empty
        // column.
        Modálisok m{[](QWidget* d) { static_cast<zendro::frm_betűvadász_beáll*>(d)->OKButton.click(); }};
        billentyű(Qt::Key_F3);
    }
    EXPECT_FALSE(w.vadászat().jelölt(2));
    EXPECT_EQ(w.kitöltött_helyek(), 0);
    EXPECT_TRUE(w.Label_megoldás[0].text().isEmpty());
    EXPECT_FALSE(w.Pic_megoldás[0].hasPicture());
}

TEST_F(Betuvadasz, APictureThatCannotBeReadLeavesAnEmptyBoxAndTheTaskStands)
{
    // The picture path names a file that does not exist, while the sentence itself is usable.
    mondatok({QStringLiteral("A kutya ugat.")}, root + QStringLiteral("kepek/nincs ilyen.wmf"));
    csak({QStringLiteral("k")});
    frm_betűvadász& w = játék();
    EXPECT_FALSE(w.Pic_kép.hasPicture());
    EXPECT_EQ(w.vadászat().célbetű(), QStringLiteral("k"));
    helyes_jelölés();
    w.cmd_kész.click();
    EXPECT_EQ(w.kitöltött_helyek(), 1);
}

// Nothing to hunt: with no letter checked, or none that a statement holds,
// the game says so once and waits, instead of drawing for ever.
TEST_F(Betuvadasz, WithoutAHuntableLetterTheGameSaysSoAndStaysUsable)
{
    mondatok({QStringLiteral("A kutya ugat.")});
    // The two ways to have nothing to hunt: no letter checked, and a checked letter that the
    // sentence does not hold.
    for (const QStringList& betűk : {QStringList{}, QStringList{QStringLiteral("dz")}}) {
        SCOPED_TRACE(betűk.join(',').toStdString());
        // Set before the game loads, as loading draws the first task and shows the message.
        csak(betűk);
        {
            Modálisok m{nincs_feladat_üzenet()};
            játék();
        }
        frm_betűvadász& w = látható_játék();
        EXPECT_FALSE(w.vadászat().van_feladat());
        EXPECT_FALSE(w.cmd_kész.isEnabled());
        EXPECT_EQ(w.kép(), -1);
        EXPECT_FALSE(w.Pic_kép.hasPicture());
        // Element 0 stays even without a task.
        EXPECT_EQ(w.Label_feladvány.size(), 1u);
        billentyű(Qt::Key_Right);
        billentyű(Qt::Key_Space);
        kattintás(0);
        // Called directly, because the disabled button would not pass a click on; without a task
        // the handler must neither fill a slot nor beep.
        w.cmd_kész_Click();
        EXPECT_EQ(w.kitöltött_helyek(), 0);
        EXPECT_EQ(rec->beeps(), 0);

        // A letter to hunt again: the next new game has a task.
        csak({QStringLiteral("k")});
        billentyű(Qt::Key_F2);
        EXPECT_EQ(w.vadászat().célbetű(), QStringLiteral("k"));
        EXPECT_TRUE(w.cmd_kész.isEnabled());
        // The next round needs a freshly loaded game, since its message is expected during
        // loading.
        windows::unload<frm_betűvadász>();
    }
}

// The thin set has no "dz" in any statement; with every letter checked the
// game must go on giving tasks, none of them "dz".
TEST_F(Betuvadasz, OnAThinSetWithEveryLetterCheckedItNeverHangsNorOffersDz)
{
    testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::vékony);
    // With an empty picture table the loop would have no tasks to check.
    ASSERT_GE(Module_hasznos::utolsó_képindex, 0);
    frm_betűvadász& w = játék();
    // Sixty draws give an unusable letter many chances to turn up.
    for (int i = 0; i < 60; ++i) {
        const QString betű = w.Pic_keresettbetű.Tag.toString();
        ASSERT_NE(betű, QStringLiteral("dz"));
        ASSERT_GE(w.kép(), 0);
        // Whole units are compared, so the target must stand in the sentence as a small letter of
        // its own, not as part of a longer unit.
        EXPECT_TRUE(w.vadászat().egységek().contains(betű)) << betű.toStdString();
        w.beáll();
    }
}

TEST_F(Betuvadasz, HelpOpensItsPageAndClosingUnloadsTheSettings)
{
    mondatok({QStringLiteral("A kutya ugat.")});
    frm_betűvadász& w = látható_játék();
    // The game loaded the settings dialog without showing it; closing the game has to unload it
    // again, as checked at the end.
    ASSERT_TRUE(windows::isLoaded<zendro::frm_betűvadász_beáll>()) << "the first task read the letters";
    billentyű(Qt::Key_F1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].argumentumok.join(' ').endsWith(QStringLiteral("zendro/help/vadász.mht")));
    // Esc is no way out.
    billentyű(Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    w.close();
    EXPECT_FALSE(windows::isLoaded<zendro::frm_betűvadász_beáll>());
}

} // namespace
