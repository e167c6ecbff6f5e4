/*
 * Drives the sentence-completion window as a player would, by clicks and keys, and reads the
 * outcome back from its widgets. Each test first fills the picture table with its own sentences
 * and then opens the window, since opening it draws the first task. As the draw is random, most
 * expectations are taken from the current task rather than from fixed text. A choice is recognised
 * by red print in the sentence box, a highlight by a background colour, and sounds by a recorder
 * that is usually cleared just before the action under test.
 */
#include "mondatkieg_fixture.h"

#include "shared/windows/geometry.h"

namespace {

using zendro::frm_mondatkiegészítés;
using Mondatkieg = MondatkiegTeszt;

windows::Twips hely(const QWidget& w) { return windows::placeOf(&w); }

// What the sentence box shows in red.
QStringList pirosan(const windows::PictureBox& doboz)
{
    // Filled entries are skipped and the colour must be pure red, so the result holds the printed
    // texts of the chosen word, in printing order. An empty list means that no word is chosen.
    QStringList szavak;
    for (const auto& p : doboz.printed())
        if (!p.filled && p.color == QColor(255, 0, 0))
            szavak << p.text;
    return szavak;
}

bool háttér(const QWidget& w, const QColor& szín) { return w.palette().color(w.backgroundRole()) == szín; }

TEST_F(Mondatkieg, LaysOutThePictureTheBlankedSentenceAndTheWordColumn)
{
    // Either sentence may become the task, so the checks below ask w.feladat() which blank and
    // which words were drawn.
    mondatok({QStringLiteral("Piros, nagy alma."), QStringLiteral("A kutya ugat.")});
    frm_mondatkiegészítés& w = látható_játék();
    képernyőkép(w, "mondatkieg");

    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("Mondatkiegészítő")));
    EXPECT_EQ(w.label_feladat.text(), QStringLiteral("Egészítsd ki a mondatot! Kattints rá a hiányzó szóra!"));
    ASSERT_TRUE(w.feladat());
    EXPECT_TRUE(w.Pic_kép.hasPicture());
    EXPECT_EQ(w.Pic_mondat.Tag.toString(), w.feladat()->hiányos());
    EXPECT_TRUE(w.Pic_mondat.Tag.toString().contains(QStringLiteral("_________")));
    EXPECT_TRUE(pirosan(w.Pic_mondat).isEmpty());
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    EXPECT_TRUE(w.cmd_kész.isDefault());
    EXPECT_EQ(w.kurzor(), -1);

    // Two boxes by default, one under the other beside the picture, right
    // edges with the sentence's, the column as high as the picture.
    ASSERT_EQ(w.Pic_szó.size(), 2u);
    const windows::Twips kép = hely(w.Pic_kép);
    const windows::Twips mondat = hely(w.Pic_mondat);
    for (int i = 0; i < 2; ++i) {
        const windows::Twips d = hely(*w.Pic_szó[std::size_t(i)]);
        // Left plus width gives the right edge. Comparisons of positions here allow a difference
        // of 1 twip for rounding.
        EXPECT_NEAR(d.left + d.width, mondat.left + mondat.width, 1);
        EXPECT_EQ(w.Pic_szó[std::size_t(i)]->Tag.toString(), w.feladat()->szavak[i]);
        EXPECT_LE(w.Pic_szó[std::size_t(i)]->Font.pointSize(), w.Pic_mondat.Font.pointSize());
        EXPECT_TRUE(háttér(*w.Pic_szó[std::size_t(i)], frm_mondatkiegészítés::kNormál));
    }
    // With two boxes, the first must start at the picture's top and the second end at its bottom,
    // which ties the height of the column to the picture.
    const windows::Twips alsó = hely(*w.Pic_szó[1]);
    EXPECT_NEAR(hely(*w.Pic_szó[0]).top, kép.top, 1);
    EXPECT_NEAR(alsó.top + alsó.height, kép.top + kép.height, 1);
    EXPECT_NEAR(kép.left, mondat.left, 1);
    EXPECT_NEAR(hely(w.label_feladat).left, mondat.left, 1);

    // The six slots: three rows of two, numbered row by row.
    for (int i = 0; i < frm_mondatkiegészítés::kHelyek; ++i) {
        SCOPED_TRACE(i);
        const windows::Twips p = hely(w.Pic_megoldva[std::size_t(i)]);
        const windows::Twips c = hely(w.Label_megoldás[std::size_t(i)]);
        EXPECT_NEAR(p.width, p.height, 1);
        EXPECT_NEAR(c.left, p.left, 1);
        EXPECT_NEAR(c.top, p.top + p.height, 1);
        // An odd slot is the right half of its row: slot 3 must have the top of slot 2 and lie
        // further right. An even slot after the first is compared with the one two back: slot 4
        // shares the left edge of slot 2 and starts below the top of its caption.
        if (i % 2 == 1) {
            EXPECT_NEAR(p.top, hely(w.Pic_megoldva[std::size_t(i - 1)]).top, 1);
            EXPECT_GT(p.left, hely(w.Pic_megoldva[std::size_t(i - 1)]).left);
        } else if (i > 0) {
            EXPECT_NEAR(p.left, hely(w.Pic_megoldva[std::size_t(i - 2)]).left, 1);
            EXPECT_GT(p.top, hely(w.Label_megoldás[std::size_t(i - 2)]).top);
        }
        EXPECT_TRUE(w.Label_megoldás[std::size_t(i)].text().isEmpty());
    }
    EXPECT_LT(hely(w.Frame_megoldva).left + hely(w.Frame_megoldva).width, kép.left);
}

TEST_F(Mondatkieg, AChosenWordStandsInRedAndAWrongOneIsTakenBackOnKesz)
{
    mondatok({QStringLiteral("Piros, nagy alma."), QStringLiteral("A kutya ugat.")});
    frm_mondatkiegészítés& w = látható_játék();
    // Kept before the first click, because a choice overwrites the Tag of the sentence box with
    // the completed sentence.
    const QString hiányos = w.feladat()->hiányos();
    const int rossz = rossz_doboz();
    const QString rossz_szó = w.feladat()->szavak[rossz];

    // Opening the window may have left sounds in the recorder. Cleared here, it can prove that the
    // click itself made the sound.
    rec->clear();
    kattintás(rossz);
    EXPECT_TRUE(szólt(QStringLiteral("Drums021.wav")));
    EXPECT_EQ(w.Pic_mondat.Tag.toString(), w.feladat()->kiegészítve(rossz).egész());
    EXPECT_EQ(pirosan(w.Pic_mondat), QStringList{rossz_szó});
    EXPECT_TRUE(w.cmd_kész.isEnabled());
    képernyőkép(w, "mondatkieg_piros");

    // The other word replaces it.
    kattintás(helyes_doboz());
    EXPECT_EQ(pirosan(w.Pic_mondat), QStringList{w.feladat()->szavak[helyes_doboz()]});
    // Goes back to the wrong word, so that Kész below has a wrong sentence to judge and not the
    // right one chosen just before.
    kattintás(rossz);

    w.cmd_kész.click();
    EXPECT_EQ(w.Pic_mondat.Tag.toString(), hiányos);
    EXPECT_TRUE(pirosan(w.Pic_mondat).isEmpty());
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    // Kész has just been disabled, so the focus is expected on the picture instead.
    EXPECT_EQ(QApplication::focusWidget(), &w.Pic_kép);
    EXPECT_EQ(w.kitöltött_helyek(), 0);
    EXPECT_EQ(w.feladat()->hiányos(), hiányos) << "the task stays";
}

TEST_F(Mondatkieg, ACaseOnlyTwinIsJudgedWrong)
{
    // Only "Alma" can be blanked; the other sentence lends "alma".
    mondatok({QStringLiteral("Alma az ."), QStringLiteral("Ez is alma.")});
    frm_mondatkiegészítés& w = látható_játék();
    ASSERT_TRUE(w.feladat());
    ASSERT_EQ(w.feladat()->kép, 0);
    EXPECT_EQ(w.feladat()->szavak[helyes_doboz()], QStringLiteral("Alma"));
    EXPECT_EQ(w.feladat()->szavak[rossz_doboz()], QStringLiteral("alma"));
    kattintás(rossz_doboz());
    // Return stands in for a click on Kész, the default button, which the choice above has
    // enabled. A wrong judgement leaves the slots empty and brings the blank back.
    billentyű(Qt::Key_Return);
    EXPECT_EQ(w.kitöltött_helyek(), 0);
    EXPECT_EQ(w.Pic_mondat.Tag.toString(), QStringLiteral("_________ az ."));
}

// Plays seven rounds to cover the turn of the column: rounds 1 to 5 fill one slot each, round 6
// brings the panel and empties all six, and round 7 starts again with the first.
TEST_F(Mondatkieg, SixRightSentencesFillTheColumnAndBringThePanelWithoutPraise)
{
    mondatok({QStringLiteral("A piros alma a fán van."), QStringLiteral("A kutya a kertben ugat.")});
    frm_mondatkiegészítés& w = látható_játék();
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        rec->clear();
        // Sentence and picture are copied before the answer, because a right one replaces the task
        // at once and the slot must show the old one.
        const QString mondat = w.feladat()->feladat.value();
        const int kép = w.feladat()->kép;
        kattintás(helyes_doboz());
        billentyű(Qt::Key_Return);
        EXPECT_EQ(panelek, n >= 6 ? 1 : 0);
        // Rounds 1 to 5 leave that many slots filled, round 6 leaves none and round 7 leaves one.
        const int kitöltve = n == 6 ? 0 : n % 6;
        EXPECT_EQ(w.kitöltött_helyek(), kitöltve);
        for (int h = 0; h < frm_mondatkiegészítés::kHelyek; ++h) {
            // Slots fill from the front without gaps: after round 2, slots 0 and 1 hold a caption
            // and a picture and slots 2 to 5 hold neither.
            EXPECT_EQ(w.Label_megoldás[std::size_t(h)].text().isEmpty(), h >= kitöltve) << h;
            EXPECT_EQ(w.Pic_megoldva[std::size_t(h)].hasPicture(), h < kitöltve) << h;
        }
        // The sixth right sentence is answered by the panel, so the praise sound must be missing
        // in that round alone.
        EXPECT_EQ(szólt(QStringLiteral("hangok/béka.wav")), n != 6);
        if (kitöltve > 0) {
            const QLabel& c = w.Label_megoldás[std::size_t(kitöltve - 1)];
            EXPECT_EQ(c.text(), mondat);
            EXPECT_TRUE(c.isVisible());
            // Grown from 9 points in steps of 0.75 point, within the
            // room above the next row.
            const double pont = c.font().pointSizeF();
            // A size of 10.5 gives 2.25, a whole multiple of 0.75, and passes; a size of 10 would
            // give 1.75 and leave 0.25.
            EXPECT_NEAR(std::fmod(pont - 9 + 0.75, 0.75), 0, 1e-6);
            // The room is the distance from the first row's top to the second row's top, less the
            // height of the picture. The first two rows stand for all three.
            EXPECT_LE(hely(c).height, hely(w.Pic_megoldva[2]).top - hely(w.Pic_megoldva[0]).top
                                          - hely(w.Pic_megoldva[0]).height + 1);
            EXPECT_EQ(w.Pic_megoldva[std::size_t(kitöltve - 1)].Tag.toInt(), kép);
        }
        ASSERT_TRUE(w.feladat()) << "a new task follows";
        EXPECT_FALSE(w.cmd_kész.isEnabled());
        if (n == 2)
            képernyőkép(w, "mondatkieg_ket_megoldott");
    }
}

TEST_F(Mondatkieg, ArrowsWalkTheBoxesRoundAndSpaceTakesTheHighlightedWord)
{
    mondatok({QStringLiteral("A piros alma a fán van."), QStringLiteral("A kutya a kertben ugat.")});
    // Set before the window opens, so that the very first task is laid out with four boxes.
    beállító().beállítások.dobozok = 4;
    frm_mondatkiegészítés& w = látható_játék();
    ASSERT_EQ(w.Pic_szó.size(), 4u);
    const auto kiemelt = [&](int i) { return háttér(*w.Pic_szó[std::size_t(i)], frm_mondatkiegészítés::kKiemelés); };

    rec->clear();
    billentyű(Qt::Key_Down);
    EXPECT_EQ(w.kurzor(), 0) << "no highlight: Down goes to the first box";
    EXPECT_TRUE(szólt(QStringLiteral("adbildep.wav")));
    EXPECT_TRUE(kiemelt(0));
    // From box 0 the first Up wraps to box 3 and the second moves on to box 2. The two Downs below
    // go back the same way, 2 to 3 to 0.
    billentyű(Qt::Key_Up);
    billentyű(Qt::Key_Up);
    EXPECT_EQ(w.kurzor(), 2) << "round from the first to the last";
    EXPECT_FALSE(kiemelt(0));
    EXPECT_TRUE(kiemelt(2));
    billentyű(Qt::Key_Down);
    billentyű(Qt::Key_Down);
    EXPECT_EQ(w.kurzor(), 0) << "round from the last to the first";

    billentyű(Qt::Key_Space);
    EXPECT_EQ(pirosan(w.Pic_mondat), QStringList{w.feladat()->szavak[0]});
    EXPECT_TRUE(w.cmd_kész.isEnabled());

    // F2: a new task, without highlight or choice.
    billentyű(Qt::Key_F2);
    EXPECT_EQ(w.kurzor(), -1);
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    EXPECT_TRUE(pirosan(w.Pic_mondat).isEmpty());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(kiemelt(i));
    billentyű(Qt::Key_Up);
    EXPECT_EQ(w.kurzor(), 3) << "no highlight: Up goes to the last box";
    rec->clear();
    // Space on the highlighted last box must sound like a mouse click on a box.
    billentyű(Qt::Key_Space);
    EXPECT_TRUE(szólt(QStringLiteral("Drums021.wav")));
}

TEST_F(Mondatkieg, TheBoxCountChangesAtTheNextTask)
{
    mondatok({QStringLiteral("A piros alma a fán van."), QStringLiteral("A kutya a kertben ugat.")});
    frm_mondatkiegészítés& w = látható_játék();
    ASSERT_EQ(w.Pic_szó.size(), 2u);
    // Changing the setting alone must not touch the boxes on the screen. They are rebuilt when
    // beáll() sets the next task.
    beállító().beállítások.dobozok = 6;
    EXPECT_EQ(w.Pic_szó.size(), 2u);
    w.beáll();
    ASSERT_EQ(w.Pic_szó.size(), 6u);
    const windows::Twips kép = hely(w.Pic_kép);
    const windows::Twips utolsó = hely(*w.Pic_szó[5]);
    EXPECT_NEAR(utolsó.top + utolsó.height, kép.top + kép.height, 1);
    for (int i = 1; i < 6; ++i) {
        // Neighbouring boxes are 120 twips apart: each top is the previous top plus the previous
        // height plus 120.
        EXPECT_NEAR(hely(*w.Pic_szó[std::size_t(i)]).top,
                    hely(*w.Pic_szó[std::size_t(i - 1)]).top + hely(*w.Pic_szó[std::size_t(i - 1)]).height + 120, 1);
        EXPECT_TRUE(w.Pic_szó[std::size_t(i)]->isVisible());
        // One font size serves the whole column, whatever the lengths of the words.
        EXPECT_EQ(w.Pic_szó[std::size_t(i)]->Font.pointSize(), w.Pic_szó[0]->Font.pointSize());
    }
    képernyőkép(w, "mondatkieg_hat_doboz");
    // Box 5 was added after the window opened, so this proves that later boxes take clicks too.
    kattintás(5);
    EXPECT_EQ(pirosan(w.Pic_mondat), QStringList{w.feladat()->szavak[5]});
    beállító().beállítások.dobozok = 3;
    w.beáll();
    EXPECT_EQ(w.Pic_szó.size(), 3u);
}

TEST_F(Mondatkieg, WithoutAWordToOfferTheGameSaysSoAndStaysOpen)
{
    // "Ez", "egy" and "is" cannot be used, which leaves "alma" as the one word of the table and
    // nothing to offer beside it.
    mondatok({QStringLiteral("Ez egy alma."), QStringLiteral("Ez is alma.")});
    {
        // The message comes while the window opens, so the expected answer has to be in place
        // before that call.
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        látható_játék();
    }
    frm_mondatkiegészítés& w = játék();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.feladat());
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    // Without a task, the arrow, Space and a click must all pass without effect on Kész. The click
    // relies on a first box being there even now.
    billentyű(Qt::Key_Down);
    billentyű(Qt::Key_Space);
    kattintás(0);
    EXPECT_FALSE(w.cmd_kész.isEnabled());

    // A second sentence with a word of its own gives a task again.
    mondatok({QStringLiteral("Ez egy alma."), QStringLiteral("Ez egy körte.")});
    billentyű(Qt::Key_F2);
    EXPECT_TRUE(w.feladat());
}

} // namespace

namespace {

TEST_F(MondatkiegTeszt, F1OpensTheHelpPageAndClosingUnloadsTheSettingsDialog)
{
    mondatok({QStringLiteral("A piros alma a fán van."), QStringLiteral("A kutya a kertben ugat.")});
    zendro::frm_mondatkiegészítés& w = látható_játék();
    // Changes the setting in the loaded dialog alone. The 5 must be gone once that dialog has been
    // unloaded.
    beállító().beállítások.dobozok = 5;
    ASSERT_TRUE(windows::isLoaded<zendro::frm_mondatkieg_beáll>());
    billentyű(Qt::Key_F1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].argumentumok.join(' ').endsWith(QStringLiteral("mondatkieg.mht")));
    // Esc is no way out.
    billentyű(Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    w.close();
    EXPECT_FALSE(w.isVisible());
    // Has to be asked before beállító() is used again, because that call loads the dialog anew.
    EXPECT_FALSE(windows::isLoaded<zendro::frm_mondatkieg_beáll>());
    EXPECT_EQ(beállító().beállítások.dobozok, 2) << "read afresh at the next opening";
}

} // namespace
