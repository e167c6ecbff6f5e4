/*
 * Plays the game as a user does, by dragging, keys and the Kész button, and compares the boxes on
 * the window with the board that állás() returns. The deal is random, so tests find pictures
 * through csoport() and doboz() or note what a box holds before they move it. rec collects sounds
 * and beeps and is cleared before an action whose sounds are checked; panelek counts the panels
 * shown. Settings files and picture sets have to be in place before látható_játék(), which loads
 * the window and deals the task.
 */
#include "csoport_fixture.h"

#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/geometry.h"

namespace {

using zendro::frm_csoportosító;
using zendro::csoportosító::kÜres;
using Csoportosito = CsoportTeszt;

windows::Twips hely(const QWidget& w) { return windows::placeOf(&w); }

// The selection is shown by the background colour, read through the widget's own background role
// because that role can differ between widgets.
bool kiválasztva(const QWidget& w)
{
    return w.palette().color(w.backgroundRole()) == frm_csoportosító::kKiválasztott;
}

TEST_F(Csoportosito, LaysOutTheGridAndDealsTwelvePictures)
{
    frm_csoportosító& w = látható_játék();
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("Csoportosító")));
    ASSERT_TRUE(w.van_feladat());
    EXPECT_TRUE(w.cmd_kész.isDefault());
    const windows::Twips bal = hely(w.Pic_csoport[0]);
    const windows::Twips jobb = hely(w.Pic_csoport[1]);
    // Three columns and four gaps of 60 twips fill the space between the two groups, hence 4 * 60
    // = 240. A space of 3240 would give boxes of 1000.
    const double oldal = (jobb.left - bal.left - bal.width - 240) / 3;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const windows::Twips d = hely(w.Pic_soron_következő[std::size_t(i)]);
        EXPECT_NEAR(d.width, oldal, 2);
        EXPECT_NEAR(d.height, oldal, 2);
        // Boxes run row by row: box 7 is in column 1 and row 2. The gap comes before the first
        // column, while the first row starts level with the top of the groups.
        EXPECT_NEAR(d.left, bal.left + bal.width + 60 + (i % 3) * (oldal + 60), 2);
        EXPECT_NEAR(d.top, bal.top + (i / 3) * (oldal + 60), 2);
        EXPECT_TRUE(w.Pic_soron_következő[std::size_t(i)].isVisible());
        EXPECT_EQ(w.Pic_soron_következő[std::size_t(i)].Tag.toInt(), állás().következő(i));
        // The slots of the groups stay hidden until a picture is placed in them.
        EXPECT_FALSE(w.Pic_kép[std::size_t(i)].isVisible());
    }
    EXPECT_NEAR(hely(w.cmd_kész).left + hely(w.cmd_kész).width, jobb.left + jobb.width, 2);
    for (int g = 0; g < 2; ++g)
        EXPECT_EQ(w.Pic_csoportnév[std::size_t(g)].Tag.toString(), állás().kategóriák()[std::size_t(g)]);
    // Slots 0-5 from the top left of the left group, 6-11 from the bottom
    // right of the right group.
    const auto pont = [&](int j) { return hely(w.Pic_kép[std::size_t(j)]); };
    EXPECT_LT(pont(0).left, pont(1).left);
    EXPECT_NEAR(pont(0).top, pont(1).top, 1);
    EXPECT_LT(pont(1).top, pont(2).top);
    EXPECT_LT(pont(3).top, pont(4).top);
    EXPECT_GT(pont(6).left, pont(7).left);
    EXPECT_GT(pont(6).top, pont(8).top);
    // Places are measured within the group box, so slot 11 on the right can share its left and top
    // with slot 0 on the left: the right group is the left one filled backwards.
    EXPECT_NEAR(pont(11).left, pont(0).left, 1);
    EXPECT_NEAR(pont(11).top, pont(0).top, 1);
    EXPECT_NEAR(pont(6).top, pont(5).top, 1);
}

TEST_F(Csoportosito, DropsMovePicturesBetweenTheGroupsAndBack)
{
    frm_csoportosító& w = látható_játék();
    // The test at every placement is off: a fruit goes left as well.
    const int első = doboz(1);
    // Noted before the drag, since the move empties the box.
    const int kép = állás().következő(első);
    rec->clear();
    testsupport::húzás(&w.Pic_soron_következő[std::size_t(első)], &w.Pic_csoport[0]);
    EXPECT_EQ(állás().hely(0), kép);
    EXPECT_TRUE(w.Pic_kép[0].isVisible());
    EXPECT_EQ(w.Pic_kép[0].Tag.toInt(), kép);
    EXPECT_FALSE(w.Pic_soron_következő[std::size_t(első)].isVisible());
    EXPECT_TRUE(szólt(QStringLiteral("Drums021.wav")));

    // Onto its own group, its name or itself: nothing, not a sound.
    rec->clear();
    testsupport::húzás(&w.Pic_kép[0], &w.Pic_csoport[0]);
    testsupport::húzás(&w.Pic_kép[0], &w.Pic_csoportnév[0]);
    testsupport::húzás(&w.Pic_kép[0], &w.Pic_kép[0]);
    EXPECT_EQ(állás().hely(0), kép);
    EXPECT_TRUE(rec->actions().isEmpty());

    // Onto the other group's name: straight into its first slot, 6.
    testsupport::húzás(&w.Pic_kép[0], &w.Pic_csoportnév[1]);
    EXPECT_EQ(állás().hely(6), kép);
    EXPECT_EQ(állás().hely(0), kÜres);
    EXPECT_FALSE(w.Pic_kép[0].isVisible());
    EXPECT_TRUE(w.Pic_kép[6].isVisible());
    // A second picture dropped on the placed one joins its group.
    const int második = doboz(0);
    // doboz() looks at filled boxes alone, so this one differs from első, which was emptied above.
    const int kép2 = állás().következő(második);
    testsupport::húzás(&w.Pic_soron_következő[std::size_t(második)], &w.Pic_kép[6]);
    // The drop target itself holds slot 6, so the newcomer gets the next free slot, 7.
    EXPECT_EQ(állás().hely(7), kép2);

    // Onto the free surface: back to the first empty next-up box.
    rec->clear();
    testsupport::húzás(&w.Pic_kép[6], &w.Label_feladat);
    // Two boxes are empty by now and the lower one is filled first: with boxes 0 and 3 empty the
    // picture goes to box 0, wherever it came from.
    const int vissza = std::min(első, második);
    EXPECT_EQ(állás().következő(vissza), kép);
    EXPECT_TRUE(w.Pic_soron_következő[std::size_t(vissza)].isVisible());
    EXPECT_FALSE(w.Pic_kép[6].isVisible());
    EXPECT_TRUE(szólt(QStringLiteral("Drums021.wav")));
    képernyőkép(w, "csoportosito");
}

TEST_F(Csoportosito, WithTheTestOnAWrongPictureStaysAndBeeps)
{
    // The first pair set to False, True turns on the test at every placement.
    ini({"False", "True", "True", "False", "False", "True"});
    frm_csoportosító& w = látható_játék();
    const int rossz = doboz(0, false);
    const int kép = állás().következő(rossz);
    rec->clear();
    testsupport::húzás(&w.Pic_soron_következő[std::size_t(rossz)], &w.Pic_csoport[0]);
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_FALSE(szólt(QStringLiteral("Drums021.wav")));
    EXPECT_EQ(állás().következő(rossz), kép);
    EXPECT_EQ(állás().hely(0), kÜres);
    // The refused picture can still be moved: the right-hand group takes it into its first slot.
    testsupport::húzás(&w.Pic_soron_következő[std::size_t(rossz)], &w.Pic_csoport[1]);
    EXPECT_EQ(állás().hely(6), kép);
}

TEST_F(Csoportosito, SpaceAndTheArrowsSortFromTheKeyboard)
{
    frm_csoportosító& w = látható_játék();
    rec->clear();
    billentyű(Qt::Key_Space);
    EXPECT_TRUE(szólt(QStringLiteral("adbildep.wav")));
    ASSERT_EQ(állás().kijelölt(), 0);
    EXPECT_TRUE(kiválasztva(w.Pic_soron_következő[0]));
    EXPECT_TRUE(w.kijelölőkeret.isVisible());
    const windows::Twips d = hely(w.Pic_soron_következő[0]);
    const windows::Twips k = hely(w.kijelölőkeret);
    // The frame stands out by 60 twips on either side, which makes it 120 wider than the box.
    EXPECT_NEAR(k.left, d.left - 60, 2);
    EXPECT_NEAR(k.width, d.width + 120, 2);

    // Every picture by the arrows into its own group.
    for (int n = 0; n < 12; ++n) {
        // Read anew in each round: placing a picture with an arrow moves the selection to the next
        // filled box, so Space is not needed in between.
        const int i = állás().kijelölt();
        ASSERT_GE(i, 0);
        billentyű(csoport(állás().következő(i)) == 0 ? Qt::Key_Left : Qt::Key_Right);
        if (n == 6)
            képernyőkép(w, "csoportosito_felig");
    }
    EXPECT_EQ(állás().kijelölt(), -1);
    EXPECT_FALSE(w.kijelölőkeret.isVisible());
    EXPECT_TRUE(állás().helyes());
    // Space with nothing in the middle selects nothing and still sounds.
    rec->clear();
    billentyű(Qt::Key_Space);
    EXPECT_EQ(állás().kijelölt(), -1);
    EXPECT_TRUE(szólt(QStringLiteral("adbildep.wav")));
    // Left without a selection does nothing.
    rec->clear();
    billentyű(Qt::Key_Left);
    EXPECT_TRUE(rec->actions().isEmpty());

    // Return presses Kész, the default button. The solution is right, so the panel appears and a
    // new task is dealt.
    billentyű(Qt::Key_Return);
    EXPECT_EQ(panelek, 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(állás().hely(0), kÜres) << "a new task";
    // The focus rests on a name box, because a focused button would take Space as a click.
    EXPECT_EQ(w.focusWidget(), &w.Pic_csoportnév[0]);
}

TEST_F(Csoportosito, TheOnlyPictureLeftStaysSelected)
{
    frm_csoportosító& w = látható_játék();
    // A box from the middle of the row, so that Space has to pass empty boxes to find it.
    const int utolsó = 7;
    for (int i = 0; i < 12; ++i)
        if (i != utolsó)
            testsupport::húzás(&w.Pic_soron_következő[std::size_t(i)],
                               &w.Pic_csoport[std::size_t(csoport(állás().következő(i)))]);
    billentyű(Qt::Key_Space);
    EXPECT_EQ(állás().kijelölt(), utolsó);
    // The search goes round the empty boxes and comes back to box 7; a second Space does not clear
    // the selection.
    billentyű(Qt::Key_Space);
    EXPECT_EQ(állás().kijelölt(), utolsó);
}

TEST_F(Csoportosito, EscSendsEveryPlacedPictureToTheFirstEmptyBoxes)
{
    frm_csoportosító& w = látható_játék();
    const int a = állás().következő(4);
    const int b = állás().következő(9);
    // The test at placement is off by default, so both pictures may go left whatever their
    // category: a into slot 0 and b into slot 1.
    testsupport::húzás(&w.Pic_soron_következő[4], &w.Pic_csoport[0]);
    testsupport::húzás(&w.Pic_soron_következő[9], &w.Pic_csoport[0]);
    testsupport::húzás(&w.Pic_soron_következő[0], &w.Pic_soron_következő[5]);  // no move
    testsupport::húzás(&w.Pic_kép[0], &w.Pic_csoport[1]);  // a goes to slot 6
    rec->clear();
    billentyű(Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    // Slot 1 (b) goes back first into box 4, then slot 6 (a) into box 9.
    EXPECT_EQ(állás().következő(4), b);
    // The slots are emptied in rising order, so the two pictures come back with their boxes
    // exchanged.
    EXPECT_EQ(állás().következő(9), a);
    for (int j = 0; j < 12; ++j)
        EXPECT_EQ(állás().hely(j), kÜres);
    EXPECT_EQ(állás().kijelölt(), 0) << "then Space from the first box";
    // Counts just the open commands that name the file, so that further commands for the same
    // sound do not add to the number.
    const auto hányszor = [&](const char* hang) {
        int n = 0;
        for (const QString& a : rec->actions())
            n += a.startsWith(QLatin1String("open")) && a.contains(QLatin1String(hang));
        return n;
    };
    // One sound for each of the two pictures sent back, and one more below for the selection that
    // follows.
    EXPECT_EQ(hányszor("Drums021.wav"), 2);
    EXPECT_EQ(hányszor("adbildep.wav"), 1);
}

TEST_F(Csoportosito, ASelectedPictureDraggedAwayTakesTheSelectionWithIt)
{
    frm_csoportosító& w = látható_játék();
    billentyű(Qt::Key_Space);
    ASSERT_EQ(állás().kijelölt(), 0);
    const int kép = állás().következő(0);
    // Unlike an arrow, a drag does not pass the selection on to the next box but clears it.
    testsupport::húzás(&w.Pic_soron_következő[0], &w.Pic_csoportnév[1]);
    EXPECT_EQ(állás().hely(6), kép);
    EXPECT_EQ(állás().kijelölt(), -1);
    EXPECT_FALSE(w.kijelölőkeret.isVisible());
    rec->clear();
    billentyű(Qt::Key_Left);
    EXPECT_TRUE(rec->actions().isEmpty());
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(állás().hely(j), kÜres);

    // A drop on a group box clears a selection of another box too.
    billentyű(Qt::Key_Space);
    // Box 0 is empty after the drag, so the search stops at box 1.
    ASSERT_EQ(állás().kijelölt(), 1);
    testsupport::húzás(&w.Pic_soron_következő[2], &w.Pic_csoport[0]);
    EXPECT_EQ(állás().kijelölt(), -1);
    EXPECT_FALSE(kiválasztva(w.Pic_soron_következő[1]));
}

TEST_F(Csoportosito, KeszWithAPictureInTheMiddleBeepsAndSaysSo)
{
    frm_csoportosító& w = látható_játék();
    // Eleven pictures go to their right groups, so the one left in box 11 is the sole reason for
    // the refusal.
    for (int i = 0; i < 11; ++i)
        testsupport::húzás(&w.Pic_soron_következő[std::size_t(i)],
                           &w.Pic_csoport[std::size_t(csoport(állás().következő(i)))]);
    rec->clear();
    {
        // Set up before the click, since the message is modal and its button must be pressed from
        // in here for click() to return.
        Modálisok m{[](QWidget* ablak) {
            auto* ü = dynamic_cast<közös::frm_szövegüzenet*>(ablak);
            ASSERT_NE(ü, nullptr);
            EXPECT_EQ(ü->pic_üzenet.Tag.toString(),
                      QStringLiteral("Sajnos ez nem jó!\rKérlek, rendezd át a képeket!"));
            ü->cmd_ok.click();
        }};
        w.cmd_kész.click();
    }
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(panelek, 0);
    EXPECT_NE(állás().következő(11), kÜres) << "nothing reset";
    EXPECT_EQ(w.focusWidget(), &w.Pic_csoportnév[0]);
}

TEST_F(Csoportosito, ASetWithoutTwoGroupsGivesTheKitsMessage)
{
    // "egyéb" does not count as a group, so the animals are left without a partner.
    csoportteszt::csoportok({csoportteszt::kÁllatok, {QStringLiteral("egyéb"), csoportteszt::nevek("izé", 20)}});
    {
        // The message comes while the window is being shown, so the handler must be ready before
        // that call.
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        látható_játék();
    }
    frm_csoportosító& w = játék();
    EXPECT_FALSE(w.van_feladat());
    EXPECT_TRUE(w.isVisible());
    // Without a task neither Kész nor the keys may beep or bring up the panel.
    rec->clear();
    w.cmd_kész.click();
    billentyű(Qt::Key_Left);
    billentyű(Qt::Key_Escape);
    EXPECT_EQ(rec->beeps(), 0);
    EXPECT_EQ(panelek, 0);
}

TEST_F(Csoportosito, PlaysOnTheStarterSet)
{
    // Replaces the set made by SetUp; it has to happen before the window loads and deals.
    testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
    frm_csoportosító& w = látható_játék();
    ASSERT_TRUE(w.van_feladat());
    // Checks that a picture really loaded in each box, beyond the task having been dealt.
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(w.Pic_soron_következő[std::size_t(i)].hasPicture()) << i;
    képernyőkép(w, "csoportosito_kezdo");
}

TEST_F(Csoportosito, ClosingUnloadsTheDialog)
{
    frm_csoportosító& w = látható_játék();
    // Loads the dialog first; otherwise the check after closing would hold without proving
    // anything.
    beállító();
    w.close();
    EXPECT_FALSE(windows::isLoaded<zendro::frm_csoportosító_beáll>());
}

} // namespace
