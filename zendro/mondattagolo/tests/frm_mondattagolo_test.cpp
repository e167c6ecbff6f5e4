/*
 * Plays the sentence game through its window: drags and keys go in, and the captions, label
 * places, sounds and solved column are checked. Each test fills the picture table with mondatok
 * before it shows the game, because the task is drawn from that table. Where the table holds a
 * single sentence, the next task is the same sentence again, so a new task is told by its blanks
 * being gone.
 */
#include "tagolo_fixture.h"

#include "platform/form.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"

#include <QFontMetrics>
#include <algorithm>

namespace {

using zendro::frm_mondattagoló;
using Tagolo = TagoloTeszt;

windows::Twips hely(const QWidget& w) { return windows::placeOf(&w); }

// Where a letter's advance starts, in twips: its label reaches further left
// by its indent, as far as the letter's ink.
double kezdet(const QLabel& l) { return hely(l).left + form::pixelsToTwips(std::max(0, l.indent())); }

// Measured from the label's present text, so a blank put before the letter counts as part of its
// advance.
double előretolás(const QLabel& l)
{
    return windows::measurer().measure(l.font(), l.font().pointSize(), l.text()).width;
}

// Each letter starts where the one before it ends by its advance.
void egy_sorban(const frm_mondattagoló& w)
{
    // Compares each letter with its left neighbour, so a blank anywhere must have moved the whole
    // rest of the row. Half a twip is left for rounding.
    for (int i = 1; i < int(w.Label_betű.size()); ++i) {
        const QLabel& előző = *w.Label_betű[std::size_t(i - 1)];
        EXPECT_NEAR(kezdet(*w.Label_betű[std::size_t(i)]), kezdet(előző) + előretolás(előző), 0.5) << i;
    }
}

// "ty" is one letter, so the ten letters have the indexes 0 to 9. The words begin at 1 and 5,
// which makes blanks there the right answer, and 9 is the full stop.
const QStringList kKutya{"A", "k", "u", "ty", "a", "u", "g", "a", "t", "."};

TEST_F(Tagolo, TheSentenceStandsAsOneRunOfLettersFromTheLeft)
{
    mondatok({QStringLiteral("A kutya ugat.")});
    frm_mondattagoló& w = látható_játék();
    képernyőkép(w, "mondattagolo");

    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("Mondat-tagoló")));
    EXPECT_EQ(w.Label_feladat.text(), QStringLiteral("Tagold a mondatot szavakra!"));
    EXPECT_EQ(feliratok(), kKutya);
    EXPECT_EQ(w.tagolt_mondat(), QStringLiteral("Akutyaugat."));
    EXPECT_TRUE(w.pic_kép.hasPicture());
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    EXPECT_TRUE(w.cmd_kész.isDefault());
    EXPECT_EQ(w.kijelölt(), -1);
    // Half the difference between the outer and the inner width is one border, so the first letter
    // must start right at the inner edge.
    const double perem = (hely(w.pic_mondat).width - w.pic_mondat.scaleWidth()) / 2;
    EXPECT_NEAR(kezdet(*w.Label_betű[0]), perem, 0.5);
    egy_sorban(w);
    for (int i = 1; i < int(w.Label_betű.size()); ++i) {
        EXPECT_EQ(hely(*w.Label_betű[std::size_t(i)]).top, hely(*w.Label_betű[std::size_t(i - 1)]).top);
        EXPECT_EQ(w.Label_betű[std::size_t(i)]->font().pointSize(), w.pic_mondat.Font.pointSize());
    }
    EXPECT_EQ(windows::backColor(w.Label_betű[3].get()), QColor(Qt::white));
}

// Letters whose ink hooks past their advance ("f" on both sides) keep their
// places by the advance, blank or none, and their labels show the ink whole.
TEST_F(Tagolo, ALetterWhoseInkReachesPastItsAdvanceIsShownWholeInItsPlace)
{
    mondatok({QStringLiteral("Fifi fújt, Jó fafaragó.")});
    frm_mondattagoló& w = látható_játék();
    const auto ellenőrzés = [&w] {
        egy_sorban(w);
        bool kilóg = false;
        for (const auto& c : w.Label_betű) {
            const QFontMetrics fm(c->font());
            // An indent that was never set is -1 in a QLabel; it counts as no shift here.
            const int origó = std::max(0, c->indent());
            // The ink's left edge, and its right edge as a line of text
            // lays it out: the advance and any hook beyond it, less the part
            // of a pixel the twips grid may round a fractional advance down.
            const QRect tinta = fm.tightBoundingRect(c->text()).translated(origó, 0);
            // The rectangle is far larger than a letter, so its size does not limit the measured
            // width.
            const int sor = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, c->text()).width();
            EXPECT_GE(tinta.left(), 0) << c->text().toStdString();
            EXPECT_LE(origó + sor, c->width() + 1) << c->text().toStdString();
            kilóg = kilóg || c->indent() > 0 || fm.rightBearing(c->text().back()) < 0;
        }
        EXPECT_TRUE(kilóg) << "some letter's ink must reach past its advance, or nothing is shown here";
    };
    ellenőrzés();
    // Index 2 lies inside "Fifi" and 4 begins the next word. The split need not be right here, as
    // only the places and the ink are checked, now with a longer caption.
    szóközök({2, 4});
    EXPECT_EQ(w.Label_betű[2]->text(), QStringLiteral(" f"));
    ellenőrzés();
}

TEST_F(Tagolo, ADragBeyondAFifthOfTheFirstLetterPutsTheBlankInAndDraggingBackTakesItOut)
{
    mondatok({QStringLiteral("A kutya ugat.")});
    frm_mondattagoló& w = látható_játék();
    // Taken before any blank stands, to show later that the letter is pushed right and then comes
    // back.
    const double utána = hely(*w.Label_betű[2]).left;

    rec->clear();
    // If the first letter were 20 pixels wide, the pointer would go 3 pixels to each side, short
    // of the limit of 4.
    húzás(1, {0.15 * első(), -0.15 * első()});
    EXPECT_EQ(feliratok(), kKutya) << "within a fifth on either side nothing happens";
    EXPECT_TRUE(rec->actions().isEmpty());

    // Right past the fifth, then, without letting go, left past it.
    QWidget* k = betű(1);
    // The events are sent one by one because the fixture's húzás lets the button go before the
    // caption could be looked at between two moves.
    const QPoint kezdet(k->width() / 2, k->height() / 2);
    testsupport::egér(k, QEvent::MouseButtonPress, kezdet, Qt::LeftButton);
    testsupport::egér(k, QEvent::MouseMove, kezdet + QPoint(int(0.3 * első()), 0), Qt::LeftButton);
    EXPECT_EQ(w.Label_betű[1]->text(), QStringLiteral(" k"));
    EXPECT_TRUE(szólt(QStringLiteral("zendro/hang/clack 1.wav")));
    EXPECT_TRUE(w.cmd_kész.isEnabled());
    EXPECT_GT(hely(*w.Label_betű[2]).left, utána) << "the blank pushes the letters after it";
    képernyőkép(w, "mondattagolo_szokoz");
    testsupport::egér(k, QEvent::MouseMove, kezdet + QPoint(int(0.6 * első()), 0), Qt::LeftButton);
    EXPECT_EQ(w.Label_betű[1]->text(), QStringLiteral(" k")) << "one blank a letter";
    // Each offset counts from the press and not from the last move: the pointer comes from 0.6 on
    // the right to 0.3 on the left, past the limit of 0.2.
    testsupport::egér(k, QEvent::MouseMove, kezdet - QPoint(int(0.3 * első()), 0), Qt::LeftButton);
    testsupport::egér(k, QEvent::MouseButtonRelease, kezdet, Qt::NoButton);
    EXPECT_EQ(w.Label_betű[1]->text(), QStringLiteral("k"));
    EXPECT_TRUE(szólt(QStringLiteral("zendro/hang/clack 2.wav")));
    EXPECT_FALSE(w.cmd_kész.isEnabled()) << "no blank stands";
    EXPECT_NEAR(hely(*w.Label_betű[2]).left, utána, 0.5);

    // The first letter takes none; "ty" is one letter, so nothing can come
    // between its two characters.
    húzás(0, {0.5 * első()});
    EXPECT_EQ(feliratok(), kKutya);
    húzás(3, {0.5 * első()});
    EXPECT_EQ(w.Label_betű[3]->text(), QStringLiteral(" ty"));
}

TEST_F(Tagolo, TheRightBlanksSolveTheSentenceAndABlankBeforeTheFullStopIsWrong)
{
    mondatok({QStringLiteral("A kutya ugat.")});
    frm_mondattagoló& w = látható_játék();
    // The blanks at 1 and 5 are right; the one at 9 stands before the full stop and spoils the
    // answer.
    szóközök({1, 5, 9});
    EXPECT_EQ(w.tagolt_mondat(), QStringLiteral("A kutya ugat ."));
    rec->clear();
    w.cmd_kész.click();
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(w.kitöltött_helyek(), 0);
    EXPECT_EQ(w.tagolt_mondat(), QStringLiteral("A kutya ugat .")) << "the blanks stay to be mended";

    // The drag to the left takes away the blank before the full stop alone. Those at 1 and 5 stay,
    // so the sentence is now right.
    húzás(9, {-0.5 * első()});
    rec->clear();
    // Return reaches cmd_kész as the default button, so this answers just as a click does.
    billentyű(Qt::Key_Return);
    EXPECT_EQ(rec->beeps(), 0);
    EXPECT_EQ(w.kitöltött_helyek(), 1);
    EXPECT_EQ(w.Label_megoldva[0].text(), QStringLiteral("A kutya ugat."));
    EXPECT_TRUE(w.Pic_megoldva[0].hasPicture());
    EXPECT_FALSE(szólt(QStringLiteral("béka.wav"))) << "no praise sound";
    EXPECT_EQ(w.tagolt_mondat(), QStringLiteral("Akutyaugat.")) << "the next task";
}

TEST_F(Tagolo, AStoredSentenceWithTwoBlanksInARowCanBeSolved)
{
    mondatok({QStringLiteral(" A  kutya ugat. ")});
    frm_mondattagoló& w = látható_játék();
    EXPECT_EQ(feliratok(), kKutya);
    // The split reads "A kutya ugat.", and the stored text is tidied to the same before the two
    // are compared.
    szóközök({1, 5});
    w.cmd_kész.click();
    EXPECT_EQ(w.kitöltött_helyek(), 1);
    EXPECT_EQ(w.Label_megoldva[0].text(), QStringLiteral(" A  kutya ugat. ")) << "the slot shows it as stored";
}

TEST_F(Tagolo, ArrowsMarkALetterRoundAndSpaceTogglesItsBlank)
{
    mondatok({QStringLiteral("A kutya ugat.")});
    frm_mondattagoló& w = látható_játék();
    const QColor jel = windows::backColor(&w.Szín_kijelölt);
    EXPECT_EQ(jel, QColor(128, 128, 255));

    billentyű(Qt::Key_Space);
    EXPECT_EQ(w.tagolt_mondat(), QStringLiteral("Akutyaugat.")) << "nothing marked: Space does nothing";
    EXPECT_FALSE(w.cmd_kész.isEnabled());

    billentyű(Qt::Key_Left);
    EXPECT_EQ(w.kijelölt(), 9) << "nothing marked: Left marks the last letter";
    EXPECT_EQ(windows::backColor(w.Label_betű[9].get()), jel);
    billentyű(Qt::Key_Right);
    EXPECT_EQ(w.kijelölt(), 0) << "round past the end";
    // The letter left behind gets its white back, so the mark does not stay on two letters.
    EXPECT_EQ(windows::backColor(w.Label_betű[9].get()), QColor(Qt::white));
    billentyű(Qt::Key_Space);
    EXPECT_EQ(w.tagolt_mondat(), QStringLiteral("Akutyaugat.")) << "the first letter takes no blank";
    billentyű(Qt::Key_Left);
    EXPECT_EQ(w.kijelölt(), 9) << "round past the start";

    // From 9 the first step goes round to 0 and the second reaches 1, the first letter that can
    // take a blank.
    billentyű(Qt::Key_Right);
    billentyű(Qt::Key_Right);
    rec->clear();
    billentyű(Qt::Key_Space);
    EXPECT_EQ(w.Label_betű[1]->text(), QStringLiteral(" k"));
    EXPECT_TRUE(szólt(QStringLiteral("clack 1.wav")));
    EXPECT_TRUE(w.cmd_kész.isEnabled());
    // The same key now finds a blank and takes it out. It was the only one, so cmd_kész goes off
    // again.
    billentyű(Qt::Key_Space);
    EXPECT_EQ(w.Label_betű[1]->text(), QStringLiteral("k"));
    EXPECT_TRUE(szólt(QStringLiteral("clack 2.wav")));
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    EXPECT_EQ(w.kijelölt(), 1) << "the mark stays";

    // A press on any letter takes the mark away.
    testsupport::egér(betű(6), QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton);
    // No move comes between the press and the release, so the press alone must clear the mark.
    testsupport::egér(betű(6), QEvent::MouseButtonRelease, QPoint(1, 1), Qt::NoButton);
    EXPECT_EQ(w.kijelölt(), -1);
    // Escape is an ordinary key, never the way out.
    billentyű(Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Tagolo, ThreeSentencesBringThePanelAndANewGameEmptiesTheColumn)
{
    mondatok({QStringLiteral("A kutya ugat.")});
    frm_mondattagoló& w = látható_játék();
    // The table has one sentence, so the same two blanks solve every task in this test.
    const auto megold = [&] {
        szóközök({1, 5});
        w.cmd_kész.click();
    };
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        megold();
        EXPECT_EQ(panelek, n == 3 ? 1 : 0);
        EXPECT_EQ(w.kitöltött_helyek(), n % 3);
        // After two sentences slots 0 and 1 have text and slot 2 is empty. After the third the
        // remainder is 0, so all three must be empty again: the panel has come and the column
        // starts anew.
        for (int h = 0; h < frm_mondattagoló::kHelyek; ++h)
            EXPECT_EQ(w.Label_megoldva[std::size_t(h)].text().isEmpty(), h >= n % 3) << h;
        if (n == 2)
            képernyőkép(w, "mondattagolo_ket_megoldott");
    }
    EXPECT_FALSE(szólt(QStringLiteral("béka.wav")));

    // The column is empty after the panel, so one more sentence is solved to give F2 something to
    // clear.
    megold();
    ASSERT_EQ(w.kitöltött_helyek(), 1);
    billentyű(Qt::Key_F2);
    EXPECT_EQ(w.kitöltött_helyek(), 0);
    EXPECT_TRUE(w.Label_megoldva[0].text().isEmpty());
    EXPECT_FALSE(w.Pic_megoldva[0].hasPicture());
}

TEST_F(Tagolo, WithoutASentenceShortEnoughTheGameSaysSoAndStaysOpen)
{
    // The first sentence has eleven words, one over the default limit of 10, and the second has a
    // single word, so feladatkép turns both down.
    mondatok({QStringLiteral("Egy kettő három négy öt hat hét nyolc kilenc tíz tizenegy."), QStringLiteral("Alma.")});
    {
        // The handler must be in place before the game is shown, because the message comes up
        // while the window looks for its first task.
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        látható_játék();
    }
    frm_mondattagoló& w = játék();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.képindex(), -1);
    // Without a task the keys and the drag must change nothing. Label 0 exists even now, so the
    // drag has a widget to work on.
    billentyű(Qt::Key_Left);
    billentyű(Qt::Key_Space);
    húzás(0, {50});
    EXPECT_FALSE(w.cmd_kész.isEnabled());

    // Sets the limit in the loaded dialog without going through the file. At 11 the first sentence
    // fits, while "Alma." still has no blank, so the draw can only give record 0.
    beállító().beállítások.szavakszáma = 11;
    billentyű(Qt::Key_F2);
    EXPECT_EQ(w.képindex(), 0);
}

TEST_F(Tagolo, F1OpensTheHelpPageAndClosingUnloadsTheSettingsDialog)
{
    mondatok({QStringLiteral("A kutya ugat.")});
    frm_mondattagoló& w = látható_játék();
    // Checked before closing as well, so that the last line shows the dialog went with the game.
    ASSERT_TRUE(windows::isLoaded<zendro::frm_mondattagoló_beáll>());
    billentyű(Qt::Key_F1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].argumentumok.join(' ').endsWith(QStringLiteral("zendro/help/tagol.mht")));
    w.close();
    EXPECT_FALSE(windows::isLoaded<zendro::frm_mondattagoló_beáll>());
}

} // namespace
