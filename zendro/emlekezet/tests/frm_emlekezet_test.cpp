/*
 * Plays the game through its window: the timer is ticked by hand, pictures are dragged and
 * clicked, and menu items are triggered. A task runs from the instruction through the pictures of
 * the sequence to the ordering phase, and the tests name these phases by what is visible on the
 * window. The results are read from the Tags of the boxes and from the window's Kirakás, whose
 * pool and sequence are drawn at random, so the expected pictures are taken from it and not
 * written down. The layout counter tells a mere new task from a rebuilt window.
 */
#include "emlek_fixture.h"

#include "shared/windows/geometry.h"

#include <QAction>
#include <set>

namespace {

using zendro::frm_emlekezet;
using zendro::emlékező::kÜres;
using Emlekezet = EmlekTeszt;

// Finds a menu item by the start of its text, because some texts are padded with blanks at the
// end. Actions that open a submenu are passed over, and nullptr comes back when nothing matches.
QAction* menüpont(QWidget& w, const QString& kezdet)
{
    for (QAction* a : w.findChildren<QAction*>())
        if (!a->menu() && a->text().startsWith(kezdet))
            return a;
    return nullptr;
}

// Asks whether the widget itself was hidden, not whether it is on the screen, so the answer does
// not depend on the window being shown.
bool látszik(const QWidget& w) { return !w.isHidden(); }

// What the window shows at a moment: the instruction, one picture of the
// display box, or the ordering phase.
QString látvány(const frm_emlekezet& w)
{
    if (látszik(w.Pic_bemutató))
        return QStringLiteral("kép %1").arg(w.Pic_bemutató.Tag.toInt());
    // The frame has to be asked before the instruction label: in the ordering phase the label is
    // visible too, with another text, and would be taken for the instruction.
    if (látszik(w.Frame_megoldás))
        return QStringLiteral("rendezés");
    if (látszik(w.label_feladat))
        return QStringLiteral("utasítás");
    return QStringLiteral("semmi");
}

// Runs the window's timer as a clock would: each tick comes its interval
// after the one before; what the window shows after each tick, with the
// time in milliseconds since the showing started.
std::vector<std::pair<int, QString>> óra(frm_emlekezet& w, int tickek = 100)
{
    std::vector<std::pair<int, QString>> napló;
    int idő = 0;
    for (int i = 0; i < tickek && w.Timer.isActive(); ++i) {
        // The interval is read before the tick, since the tick may set the next one: with 2500 and
        // then 500 the entries come at 2500 and 3000. The time starts from zero again at each
        // call.
        idő += w.Timer.interval();
        w.Timer_Timer();
        napló.emplace_back(idő, látvány(w));
    }
    return napló;
}

// Checks the first task with the default settings, four slots and a pool of five, before the timer
// has ticked. The layout is counted once here and must not be counted again when a new game keeps
// the same numbers.
TEST_F(Emlekezet, TheFirstLoadLaysOutAndStartsWithTheInstruction)
{
    frm_emlekezet& w = látható_játék();
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("Emlékezet")));
    ASSERT_TRUE(w.van_feladat());
    EXPECT_EQ(w.elrendezések(), 1);
    EXPECT_EQ(w.Pic_megoldás.size(), 4u);
    EXPECT_EQ(w.Pic_feladvány.size(), 5u);
    EXPECT_EQ(w.Frame_megoldás.title(), QStringLiteral("Képek sorrendben"));
    EXPECT_EQ(w.Frame_feladvány.title(), QStringLiteral("A képek"));
    ASSERT_NE(menüpont(w, QStringLiteral("&Új játék")), nullptr);
    // The blanks belong to the menu text, so they are compared too.
    EXPECT_EQ(menüpont(w, QStringLiteral("&Új játék"))->text(), QStringLiteral("&Új játék") + QString(40, ' '));
    EXPECT_EQ(menüpont(w, QStringLiteral("&Súgó"))->text(), QStringLiteral("&Súgó") + QString(31, ' '));
    EXPECT_NE(menüpont(w, QStringLiteral("&Kilépés")), nullptr);

    EXPECT_EQ(látvány(w), QStringLiteral("utasítás"));
    EXPECT_EQ(w.label_feladat.text(), frm_emlekezet::kMegjegyzés);
    EXPECT_GT(windows::placeOf(&w.label_feladat).top, 0);
    EXPECT_TRUE(w.bemutatás_folyik());
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    // The pool: five different pictures, drawn with their names.
    std::set<int> pool;
    // The boxes are compared with the rules object behind them: a Tag carries the number of the
    // picture its box shows.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(választék(k).Tag.toInt(), kirakás().választék(k));
        EXPECT_TRUE(választék(k).hasPicture());
        pool.insert(kirakás().választék(k));
    }
    EXPECT_EQ(pool.size(), 5u);
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(hely(j).Tag.toInt(), kÜres);
        // The sequence is drawn from the pool; a picture outside it could never be dragged into
        // its slot.
        EXPECT_TRUE(pool.count(kirakás().sorrend()[std::size_t(j)]));
    }
    // The scaled layout keeps the designed proportions: slot 1335, pool box
    // 1056, both frames as wide.
    const double k = windows::placeOf(&hely(0)).width / 1335;
    EXPECT_NEAR(windows::placeOf(&választék(0)).width, 1056 * k, 1);
    EXPECT_NEAR(windows::placeOf(&w.Frame_megoldás).width, windows::placeOf(&w.Frame_feladvány).width, 0.5);

    // A new task with the same counts keeps the layout.
    menüpont(w, QStringLiteral("&Új játék"))->trigger();
    EXPECT_EQ(w.elrendezések(), 1);
    EXPECT_EQ(látvány(w), QStringLiteral("utasítás"));
}

TEST_F(Emlekezet, TheInstructionThenEachPictureThenTheOrderingRunOnTheTimer)
{
    frm_emlekezet& w = látható_játék();
    const std::vector<int> s = kirakás().sorrend();
    // The default of 5 half seconds. The pictures then change every 500 ms, from the default of 5
    // tenths.
    EXPECT_EQ(w.Timer.interval(), 2500);
    std::vector<std::pair<int, QString>> napló;
    int idő = 0;
    // Three ticks are taken first, to look at the window in the middle of the showing; the second
    // of them puts up the second picture.
    for (const auto& [t, mi] : óra(w, 3)) {
        napló.emplace_back(t, mi);
        idő = t;
        if (napló.size() == 2) {
            képernyőkép(w, "emlekezet_bemutatas");
            // Only the name under the picture is text on the screen now.
            EXPECT_FALSE(látszik(w.label_feladat));
            EXPECT_EQ(windows::placeOf(&w.label_feladat).top, 0);
        }
    }
    // This second run counts from zero again, so the time reached by the first is added.
    for (auto [t, mi] : óra(w))
        napló.emplace_back(idő + t, mi);
    // The first picture comes when the instruction ends at 2500, and the ordering starts one
    // picture time after the fourth: 4000 + 500.
    const std::vector<std::pair<int, QString>> várt = {
        {2500, QStringLiteral("kép %1").arg(s[0])}, {3000, QStringLiteral("kép %1").arg(s[1])},
        {3500, QStringLiteral("kép %1").arg(s[2])}, {4000, QStringLiteral("kép %1").arg(s[3])},
        {4500, QStringLiteral("rendezés")}};
    EXPECT_EQ(napló, várt);
    EXPECT_FALSE(w.Timer.isActive());
    EXPECT_EQ(w.label_feladat.text(), frm_emlekezet::kRendezés);
    EXPECT_TRUE(látszik(w.label_feladat));
    EXPECT_TRUE(látszik(w.cmd_kész));
    EXPECT_TRUE(látszik(w.cmd_súgó));
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    EXPECT_FALSE(w.bemutatás_folyik());

    // Other times from the settings.
    ini({"2", "3", "0", "6", "2", "1", "11", "1"});
    // The settings are kept by the loaded dialog, so the new file counts only after an unload;
    // beáll() then starts a task with it.
    windows::unload<zendro::frm_emlekezet_beáll>();
    w.beáll();
    EXPECT_EQ(w.Timer.interval(), 500);
    const auto rövid = óra(w);
    // Two pictures of 1.1 seconds after half a second of instruction: 500, 500 + 1100 = 1600 and
    // 1600 + 1100 = 2700.
    ASSERT_EQ(rövid.size(), 3u);
    EXPECT_EQ(rövid[0].first, 500);
    EXPECT_EQ(rövid[1].first, 1600);
    EXPECT_EQ(rövid[2], std::make_pair(2700, QStringLiteral("rendezés")));
}

TEST_F(Emlekezet, PicturesAreDraggedIntoTheSlotsAndBack)
{
    frm_emlekezet& w = látható_játék();
    rendezésig(w);
    const std::vector<int> s = kirakás().sorrend();
    windows::PictureBox& első = választékban(s[0]);
    testsupport::húzás(&első, &hely(0));
    EXPECT_EQ(hely(0).Tag.toInt(), s[0]);
    EXPECT_TRUE(hely(0).hasPicture());
    // A picture is in one place at a time: its pool box hides while it stands in the slot.
    EXPECT_FALSE(látszik(első));

    // A click on a pool picture changes nothing; one on a filled slot sends
    // its picture back to its place.
    kattintás(választékban(s[1]));
    EXPECT_TRUE(látszik(választékban(s[1])));
    kattintás(hely(0));
    EXPECT_EQ(hely(0).Tag.toInt(), kÜres);
    EXPECT_FALSE(hely(0).hasPicture());
    EXPECT_TRUE(látszik(első));

    // Slot to slot moves; onto the pool frame or a pool box goes back.
    testsupport::húzás(&első, &hely(0));
    testsupport::húzás(&hely(0), &hely(2));
    EXPECT_EQ(hely(0).Tag.toInt(), kÜres);
    EXPECT_EQ(hely(2).Tag.toInt(), s[0]);
    testsupport::húzás(&választékban(s[1]), &hely(1));
    // The box dropped on belongs to another picture. The dragged one still goes back to its own
    // box and does not take the place of `s[2]`.
    testsupport::húzás(&hely(2), &választékban(s[2]));
    EXPECT_EQ(hely(2).Tag.toInt(), kÜres);
    EXPECT_TRUE(látszik(első));
    testsupport::húzás(&hely(1), &w.Frame_feladvány);
    EXPECT_EQ(hely(1).Tag.toInt(), kÜres);
    EXPECT_TRUE(látszik(választékban(s[1])));
    // Dropped elsewhere: nothing.
    testsupport::húzás(&első, &w.label_feladat);
    EXPECT_TRUE(látszik(első));
    // None of these moves counts as an error; the beep is kept for a wrong answer.
    EXPECT_EQ(rec->beeps(), 0);
}

TEST_F(Emlekezet, AWrongAnswerBeepsAndKeszWaitsForADropThatFillsEverySlot)
{
    frm_emlekezet& w = látható_játék();
    rendezésig(w);
    const std::vector<int> s = kirakás().sorrend();
    int extra = kÜres;
    // With five pictures in the pool and four in the sequence exactly one is left over, and it
    // serves as the wrong picture further down.
    for (int k = 0; k < 5; ++k)
        if (std::find(s.begin(), s.end(), kirakás().választék(k)) == s.end())
            extra = kirakás().választék(k);
    // The first two the wrong way round.
    testsupport::húzás(&választékban(s[1]), &hely(0));
    testsupport::húzás(&választékban(s[0]), &hely(1));
    testsupport::húzás(&választékban(s[2]), &hely(2));
    // Three of the four slots are filled, so the button is still off.
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    testsupport::húzás(&választékban(s[3]), &hely(3));
    ASSERT_TRUE(w.cmd_kész.isEnabled());
    képernyőkép(w, "emlekezet_rendezes");
    kattintás(w.cmd_kész);
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(panelek, 0);
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    // A wrong answer leaves the pictures where they are, so that the player can correct the order.
    EXPECT_EQ(hely(0).Tag.toInt(), s[1]);

    // A pool picture onto the pool: still off.
    testsupport::húzás(&választékban(extra), &w.Frame_feladvány);
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    // The extra picture onto a filled slot: full again.
    testsupport::húzás(&választékban(extra), &hely(3));
    EXPECT_TRUE(w.cmd_kész.isEnabled());
    // Put right: the panel, then a new task from its instruction.
    testsupport::húzás(&választékban(s[3]), &hely(3));
    // The first slot gives `s[1]` back to the pool and takes `s[0]`, which leaves the second slot
    // empty and turns the button off.
    testsupport::húzás(&hely(1), &hely(0));
    EXPECT_FALSE(w.cmd_kész.isEnabled());
    // A pool place whose picture stands in a slot gives nothing.
    testsupport::húzás(&választékban(s[0]), &hely(1));
    EXPECT_EQ(hely(1).Tag.toInt(), kÜres);
    testsupport::húzás(&választékban(s[1]), &hely(1));
    ASSERT_TRUE(w.cmd_kész.isEnabled());
    kattintás(w.cmd_kész);
    EXPECT_EQ(panelek, 1);
    // Still the one beep of the wrong answer: the right one brings the panel instead.
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(látvány(w), QStringLiteral("utasítás"));
    EXPECT_TRUE(w.Timer.isActive());
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(hely(j).Tag.toInt(), kÜres);
}

// Asking to see the pictures again is not a new task: the slots are emptied, but the pool and the
// sequence stay, and the showing starts from the instruction.
TEST_F(Emlekezet, TheQuestionMarkEmptiesTheSlotsAndShowsTheSameSequenceAgain)
{
    frm_emlekezet& w = látható_játék();
    rendezésig(w);
    const std::vector<int> s = kirakás().sorrend();
    std::vector<int> pool;
    for (int k = 0; k < 5; ++k)
        pool.push_back(kirakás().választék(k));
    // Two slots are filled, one of them wrongly, so that there is something to give back.
    testsupport::húzás(&választékban(s[2]), &hely(0));
    testsupport::húzás(&választékban(s[0]), &hely(3));
    kattintás(w.cmd_súgó);
    EXPECT_EQ(látvány(w), QStringLiteral("utasítás"));
    EXPECT_EQ(w.elrendezések(), 1);
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(hely(j).Tag.toInt(), kÜres);
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(látszik(választék(k)));
        // The pool is compared place by place, as a newly drawn one could also have five visible
        // pictures.
        EXPECT_EQ(választék(k).Tag.toInt(), pool[std::size_t(k)]);
    }
    QStringList képek;
    for (const auto& [t, mi] : óra(w))
        képek << mi;
    EXPECT_EQ(képek, (QStringList{QStringLiteral("kép %1").arg(s[0]), QStringLiteral("kép %1").arg(s[1]),
                                  QStringLiteral("kép %1").arg(s[2]), QStringLiteral("kép %1").arg(s[3]),
                                  QStringLiteral("rendezés")}));
}

// The settings opened and cancelled: a stopped showing goes on where it
// stopped, the ordering phase stays as it was.
TEST_F(Emlekezet, CancelledSettingsLetTheShowingGoOnAndLeaveTheOrderingAlone)
{
    frm_emlekezet& w = látható_játék();
    // Plays the user in the open dialog: changes the sequence length, which would give six slots
    // if it were kept, and cancels.
    const auto mégsem = [](QWidget* ablak) {
        auto* d = dynamic_cast<zendro::frm_emlekezet_beáll*>(ablak);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->isVisible());
        d->UpDown_megoldás.setValue(6);
        d->cmd_mégsem.click();
    };
    // The number of ticks picks the phase: none leaves the instruction, two reach the second
    // picture, and 100 are more than a task needs, so the run ends by itself when the timer stops
    // in the ordering phase.
    const struct {
        const char* szakasz;
        int tickek;
        bool fut;
    } esetek[] = {{"instruction", 0, true}, {"showing", 2, true}, {"ordering", 100, false}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.szakasz);
        // A new task for each case, so that the ticks count from the instruction.
        w.beáll();
        óra(w, e.tickek);
        if (!e.fut)
            testsupport::húzás(&választék(0), &hely(1));
        const QString előtte = látvány(w);
        const int bemutatott = w.bemutatott();
        {
            // The handler has to be in place before the menu item is triggered, because it is what
            // closes the dialog that the item opens.
            Modálisok m{mégsem};
            menüpont(w, QStringLiteral("&Beállítások"))->trigger();
        }
        EXPECT_FALSE(windows::isLoaded<zendro::frm_emlekezet_beáll>());
        EXPECT_EQ(w.Timer.isActive(), e.fut);
        EXPECT_EQ(látvány(w), előtte);
        EXPECT_EQ(w.bemutatott(), bemutatott);
        EXPECT_EQ(w.elrendezések(), 1);
        if (!e.fut) {
            EXPECT_EQ(hely(1).Tag.toInt(), kirakás().választék(0));
        }
        testsupport::aktív(w);
    }
    // The cancelled change is gone: the next task still has four slots.
    w.beáll();
    EXPECT_EQ(w.Pic_megoldás.size(), 4u);
}

TEST_F(Emlekezet, OkStartsANewTaskAndLaysOutOnlyWhenTheCountsChange)
{
    frm_emlekezet& w = látható_játék();
    rendezésig(w);
    // Wraps a change of the settings into a handler that makes it in the open dialog and then
    // presses "Ok".
    const auto ok = [](std::function<void(zendro::frm_emlekezet_beáll&)> változás) {
        return [változás](QWidget* ablak) {
            auto* d = dynamic_cast<zendro::frm_emlekezet_beáll*>(ablak);
            ASSERT_NE(d, nullptr);
            változás(*d);
            d->Cmd_ok.click();
        };
    };
    {
        Modálisok m{ok([](zendro::frm_emlekezet_beáll& d) {
            // A limit of 5 still lets all eight names in, "szilva" being 5 letters with its "sz"
            // counted once, so the pool of 7 further down can be filled.
            d.ud_betszámmax.setValue(5);
            d.Chk_szavak_szótagolva.setChecked(true);
        })};
        menüpont(w, QStringLiteral("&Beállítások"))->trigger();
    }
    // Neither the letter limit nor the way names are written changes the number of boxes, so the
    // task is new but the layout is kept.
    EXPECT_EQ(w.elrendezések(), 1);
    EXPECT_EQ(látvány(w), QStringLiteral("utasítás"));
    EXPECT_TRUE(w.Timer.isActive());
    EXPECT_TRUE(windows::isLoaded<zendro::frm_emlekezet_beáll>());
    testsupport::aktív(w);
    {
        Modálisok m{ok([](zendro::frm_emlekezet_beáll& d) {
            d.UpDown_megoldás.setValue(2);
            d.UpDown_feladványszám.setValue(7);
        })};
        menüpont(w, QStringLiteral("&Beállítások"))->trigger();
    }
    // Two slots and seven pool boxes need other boxes than four and five, so the window is laid
    // out a second time.
    EXPECT_EQ(w.elrendezések(), 2);
    EXPECT_EQ(w.Pic_megoldás.size(), 2u);
    EXPECT_EQ(w.Pic_feladvány.size(), 7u);
    ASSERT_TRUE(w.van_feladat());
    // The new flag draws the names syllabified.
    bool szótagolt = false;
    // The syllabified names of the fixture all have a hyphen after the second character and the
    // plain ones have none, so whichever picture was drawn into the first box can decide.
    for (const auto& p : választék(0).printed())
        szótagolt = szótagolt || p.text.contains('-');
    EXPECT_TRUE(szótagolt);
    EXPECT_EQ(látvány(w), QStringLiteral("utasítás"));
}

// With two slots the display box, as designed, would be wider than the frames and start left of
// the window, so it has to take the width and the left edge of the slot frame.
TEST_F(Emlekezet, TwoSlotsAndTwoPicturesKeepTheDisplayBoxInsideTheWindow)
{
    ini({"2", "2", "0", "6", "2", "1", "5", "5"});
    frm_emlekezet& w = látható_játék();
    ASSERT_TRUE(w.van_feladat());
    const windows::Twips d = windows::placeOf(&w.Pic_bemutató);
    const windows::Twips m = windows::placeOf(&w.Frame_megoldás);
    EXPECT_GE(d.left, 0);
    EXPECT_LE(d.left + d.width, windows::scaleWidth(&w) + 0.5);
    EXPECT_NEAR(d.width, m.width, 1);
    EXPECT_NEAR(d.left, m.left, 1);
    // P = N: the pool holds exactly the shown pictures.
    std::vector<int> pool{kirakás().választék(0), kirakás().választék(1)};
    std::vector<int> s = kirakás().sorrend();
    // The pool and the sequence are drawn in different orders, so both are sorted before they are
    // compared.
    std::sort(pool.begin(), pool.end());
    std::sort(s.begin(), s.end());
    EXPECT_EQ(pool, s);
    óra(w, 2);
    képernyőkép(w, "emlekezet_ket_kep");
}

TEST_F(Emlekezet, TooFewPicturesGiveTheMessageAndNewGameTriesAgain)
{
    // Three pictures cannot fill the default pool of five, so no pool is drawn at all. The table
    // is changed before the window first loads, since the message already comes with that load.
    emlékteszt::képek({"alma", "körte", "ló"});
    {
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        játék();
    }
    frm_emlekezet& w = látható_játék();
    EXPECT_FALSE(w.van_feladat());
    EXPECT_FALSE(w.Timer.isActive());
    EXPECT_FALSE(w.bemutatás_folyik());
    EXPECT_EQ(látvány(w), QStringLiteral("semmi"));
    // The boxes exist even without a task, and a click on one must neither fail nor start
    // anything.
    kattintás(választék(0));
    EXPECT_FALSE(w.van_feladat());

    emlékteszt::képek(emlékteszt::kNevek);
    // The table is read again for a new task, so the full one is enough and the window need not be
    // loaded again.
    menüpont(w, QStringLiteral("&Új játék"))->trigger();
    EXPECT_TRUE(w.van_feladat());
    EXPECT_EQ(látvány(w), QStringLiteral("utasítás"));
}

TEST_F(Emlekezet, ClosingUnloadsTheSettingsAndHelpOpensTheGamesPage)
{
    frm_emlekezet& w = látható_játék();
    menüpont(w, QStringLiteral("&Súgó"))->trigger();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].argumentumok.join(' ').endsWith(QStringLiteral("zendro/help/emlekezet.mht")));
    // Nobody has opened the settings here: the game's first reading of a setting loaded the dialog
    // hidden, and closing the game has to unload it.
    ASSERT_TRUE(windows::isLoaded<zendro::frm_emlekezet_beáll>());
    menüpont(w, QStringLiteral("&Kilépés"))->trigger();
    EXPECT_FALSE(w.isVisible());
    // The game is closed during the instruction, while the timer is still running, so closing has
    // to stop it.
    EXPECT_FALSE(w.Timer.isActive());
    EXPECT_FALSE(windows::isLoaded<zendro::frm_emlekezet_beáll>());
}

} // namespace
