/*
 * Plays the game window and its settings dialog through clicks, keys, mouse events and direct
 * calls, then compares the game's button with a plain one pixel by pixel. Opening the window deals
 * a word, so the tests set the picture names first, and a settings file before that where one is
 * needed. Message boxes are answered by steps handed over in advance, and the pause after a right
 * word is skipped by calling the timer's handler directly.
 */
#include "forgolin_fixture.h"

#include "shared/audio/frm_hangbeall.h"
#include "shared/gamekit/elrendezes.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "testsupport/egerhuzas.h"

#include <QFontMetrics>
#include <QKeyEvent>

namespace {

using forgolin::frm_forgolin;
using Forgolin = ForgolinTeszt;

TEST_F(Forgolin, DealsTheNamesLettersAsTilesScatteredOverTheBoard)
{
    // With a single name in the table the draw has one outcome, so the index and the tiles can be
    // stated exactly.
    nevek({QStringLiteral("szalag")});
    frm_forgolin& w = látható_játék();
    képernyőkép(w, "forgolin");

    EXPECT_EQ(w.windowTitle(), QStringLiteral("Forgolin - Forgolin"));
    EXPECT_EQ(w.képindex(), 0);
    EXPECT_EQ(feliratok(), (QStringList{"sz", "a", "l", "a", "g"}));
    // Every deal, not just a lucky one, puts each tile whole inside the
    // framed board, where the child sees it.
    for (int osztás = 0; osztás < 40; ++osztás) {
        // The first pass looks at the deal made by opening the window, the other 39 at deals made
        // by `beáll`.
        if (osztás > 0)
            w.beáll();
        for (int i = 0; i < w.betű.darab(); ++i) {
            const QRect r = w.betű.lapka(i).geometry();
            ASSERT_TRUE(w.betű.rect().contains(r)) << osztás << ": " << i;
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(játékkészlet::átfed(r, w.betű.lapka(j).geometry())) << i << ' ' << j;
        }
    }
    // The defaults: reshuffling off, lining up and revealing on.
    EXPECT_FALSE(w.cmd_újrakever.isEnabled());
    EXPECT_TRUE(w.cmd_rendez.isEnabled());
    EXPECT_TRUE(w.cmd_egybetűtfelfed.isEnabled());
    EXPECT_TRUE(w.cmd_kész.isDefault());
    EXPECT_FALSE(w.Timer1.isActive());
    // One arrow step is two hundredths of the board's width: 12 on a board 600 wide.
    EXPECT_EQ(w.betű.lépésköz(), qRound(w.betű.width() * 0.02));
}

TEST_F(Forgolin, ARightWordShowsThePictureThenOnePanelAndANewWord)
{
    nevek({QStringLiteral("anya"), QStringLiteral("apa")});
    frm_forgolin& w = látható_játék();
    const int első = w.képindex();
    // Equal letters in either order: the two "a" tiles change places.
    std::vector<int> sorrend;
    // For three tiles the loop gives 2, 1, 0. For four it gives 3, 2, 1, 0, and turning the middle
    // back makes 3, 1, 2, 0. Either way just the two outer tiles change places, and both names
    // begin and end with "a".
    for (int i = w.betű.darab() - 1; i >= 0; --i)
        sorrend.push_back(i);
    std::reverse(sorrend.begin() + 1, sorrend.end() - 1);
    kirakás(sorrend);
    // Makes sure the swapped tiles still read the name, so that a failure below concerns the check
    // and not the layout.
    ASSERT_EQ(w.betű.olvasás(), Module_hasznos::képadatbázis[std::size_t(első)][Module_hasznos::mező_név]);
    // Return stands for pressing "Kész", the default button.
    billentyű(Qt::Key_Return);
    képernyőkép(w, "forgolin_megoldva");

    EXPECT_TRUE(w.megoldva());
    EXPECT_TRUE(w.kép.hasPicture());
    EXPECT_FALSE(w.cmd_kész.isVisible());
    EXPECT_FALSE(w.betű.lapka(0).isVisible());
    EXPECT_TRUE(w.Timer1.isActive());
    // The right answer alone brings no panel. It comes with the timer's tick.
    EXPECT_EQ(panelek, 0);

    // The timer is off while the panel stands, so a tick under it cannot
    // bring a second one.
    játékkészlet::gratuláció() = [&] {
        ++panelek;
        EXPECT_FALSE(w.Timer1.isActive());
    };
    // Called by hand instead of waiting three seconds. When it returns, the panel has been shown
    // and the next word dealt, so the results can be read at once.
    w.Timer1_Timer();
    EXPECT_EQ(panelek, 1);
    EXPECT_FALSE(w.megoldva());
    // There are two names, and the picture just solved may not follow itself, so the other one
    // must come.
    EXPECT_NE(w.képindex(), első);
    EXPECT_FALSE(w.Timer1.isActive());
    EXPECT_FALSE(szólt(QStringLiteral("hangok/")));
}

TEST_F(Forgolin, ReopeningTheGameNeverDealsThePreviousPictureAgain)
{
    nevek({QStringLiteral("alma"), QStringLiteral("körte")});
    int előző = látható_játék().képindex();
    for (int k = 0; k < 4; ++k) {
        játék().close();
        // Unloading removes the window with its own fields. What carries over to the next one is
        // the static `utolsó_kép`, and with two names the pictures must therefore alternate.
        windows::unload<frm_forgolin>();
        const int most = látható_játék().képindex();
        EXPECT_NE(most, előző);
        előző = most;
    }
}

TEST_F(Forgolin, TheCheckAnswersAsTheWordDeserves)
{
    nevek({QStringLiteral("tál"), QStringLiteral("lát")});
    szólista({QStringLiteral("tlá"), QStringLiteral("tál")});
    struct Eset {
        std::vector<int> sorrend; // of the tiles t, á, l
        const char* üzenet;       // none: right
    } esetek[] = {
        {{1, 0, 2}, "átl\n\nEz a szó sajnos nem szerepel az általam használt adatbázisban. "},
        {{0, 2, 1}, "tlá\n\nHelyes megfejtés, de van\nmég egy kirakható szó, melyhez\nképet is tudok mutatni.\n"
                    "Kérlek, folytasd!"},
        // Another picture's name is right, and its picture becomes the task.
        {{2, 1, 0}, nullptr},
    };
    for (const Eset& e : esetek) {
        nevek({QStringLiteral("tál"), QStringLiteral("lát")});
        frm_forgolin& w = látható_játék();
        w.beáll();
        // The deal does not repeat the previous picture while another fits. With two names, one
        // more deal is therefore enough to reach index 0.
        if (w.képindex() != 0)
            w.beáll();
        ASSERT_EQ(w.képindex(), 0);
        // The list names tiles from left to right: {1, 0, 2} puts á, t, l on the board and reads
        // "átl".
        kirakás(e.sorrend);
        QString szöveg;
        {
            // A right word gets an empty list of steps, since no message is due. The object's
            // scope covers this one click.
            Modálisok m = e.üzenet ? Modálisok{üzenet(&szöveg)} : Modálisok{};
            w.cmd_kész.click();
        }
        if (e.üzenet) {
            EXPECT_EQ(szöveg, QString::fromUtf8(e.üzenet));
            EXPECT_FALSE(w.megoldva());
            // After a message the word judged is still the one on the board, so the child can go
            // on from there.
            EXPECT_EQ(w.kirakott_szó(), w.betű.olvasás());
        } else {
            EXPECT_TRUE(w.megoldva());
            // The task moves from index 0 to 1, and the solution label shows the name of the
            // picture that was found.
            EXPECT_EQ(w.képindex(), 1);
            EXPECT_EQ(w.lbl_megoldás.text(), QStringLiteral("lát"));
        }
    }
}

TEST_F(Forgolin, AMissingWordListAndACaseDifferenceAreNotInTheDatabase)
{
    nevek({QStringLiteral("Tál")});
    frm_forgolin& w = látható_játék();
    kirakás({0, 1, 2});
    // The name is "Tál", and changing the first tile makes the board read "tál". The two differ in
    // case alone, and no word list has been written that could accept it.
    w.betű.lapka(0).setText(QStringLiteral("t"));
    QString szöveg;
    {
        Modálisok m{üzenet(&szöveg)};
        w.cmd_kész.click();
    }
    EXPECT_TRUE(szöveg.startsWith(QStringLiteral("tál\n\nEz a szó sajnos")));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Forgolin, TheFirstKeySelectsTheLeftmostTileAndTheArrowsMoveIt)
{
    nevek({QStringLiteral("sas")});
    frm_forgolin& w = látható_játék();
    // Puts tile 2 at x 1, tile 0 at 41 and tile 1 at 81, so the order on the board differs from
    // the order of the indexes.
    kirakás({2, 0, 1});
    // X moves nothing. With no tile selected, a key of any kind serves to pick the leftmost, here
    // tile 2.
    billentyű(Qt::Key_X);
    EXPECT_EQ(w.betű.kijelölt(), 2);
    EXPECT_NE(w.betű.lapka(2).frameStyle(), int(QFrame::NoFrame));
    // Space passes the selection to the next tile on the right, and the frame that marks it leaves
    // tile 2.
    billentyű(Qt::Key_Space);
    EXPECT_EQ(w.betű.kijelölt(), 0);
    EXPECT_EQ(w.betű.lapka(2).frameStyle(), int(QFrame::NoFrame));
    const QPoint előtte = w.betű.lapka(0).pos();
    billentyű(Qt::Key_Down);
    billentyű(Qt::Key_Right);
    // One press down and one right shift the tile by the same step along both axes.
    EXPECT_EQ(w.betű.lapka(0).pos(), előtte + QPoint(w.betű.lépésköz(), w.betű.lépésköz()));

    // A mouse press on a tile takes the selection away...
    QTest::mousePress(&w.betű.lapka(1), Qt::RightButton);
    EXPECT_EQ(w.betű.kijelölt(), -1);
    // ...and a new word never keeps one pointing at a tile that is gone.
    billentyű(Qt::Key_Space);
    // A tile is selected at this point, and the deal replaces the tiles. An index kept across it
    // would refer to the old word.
    w.beáll();
    EXPECT_EQ(w.betű.kijelölt(), -1);
    billentyű(Qt::Key_Left);
    // The new tiles lie at random, so the expected one is worked out from their left edges.
    EXPECT_EQ(w.betű.kijelölt(), játékkészlet::bal_szerinti_sorrend(w.betű.balszélek()).front());
}

TEST_F(Forgolin, DraggingMovesATileWithTheLeftButtonAloneAndClicksEachWay)
{
    nevek({QStringLiteral("ló")});
    frm_forgolin& w = látható_játék();
    forgolin::Lapka& l = w.betű.lapka(0);
    l.move(50, 60);
    // Drops the sounds recorded while the game opened, which would upset the count at the end.
    rec->clear();
    using testsupport::egér;
    egér(&l, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton);
    // The pointer goes from (2, 2) to (12, 7) within the tile, a shift of 10 and 5, which takes
    // the tile from (50, 60) to (60, 65).
    egér(&l, QEvent::MouseMove, {12, 7}, Qt::LeftButton);
    EXPECT_EQ(l.pos(), QPoint(60, 65));
    // Another button held with the left one leaves the tile alone.
    egér(&l, QEvent::MouseMove, {30, 30}, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(l.pos(), QPoint(60, 65));
    // Far beyond the corner: it stops there.
    egér(&l, QEvent::MouseMove, {-500, -500}, Qt::LeftButton);
    EXPECT_EQ(l.pos(), QPoint(0, 0));
    egér(&l, QEvent::MouseButtonRelease, {0, 0}, Qt::NoButton);
    int kattanások = 0;
    for (const QString& c : rec->actions())
        kattanások += c.startsWith(QStringLiteral("open")) && c.contains(QStringLiteral("forgol/moving.wav"));
    // One press, three moves and one release make two clicks in all.
    EXPECT_EQ(kattanások, 2);
}

TEST_F(Forgolin, TheBoardLinesUpWithTheRightButtonAndReshufflesOnlyWhenAllowed)
{
    nevek({QStringLiteral("szalag")});
    frm_forgolin& w = látható_játék();
    kirakás({4, 3, 2, 1, 0});
    // The click has to land on the board itself. The layout above starts its tiles no further than
    // x 161 and y 61, well away from this corner.
    const QPoint üres(w.betű.width() - 2, w.betű.height() - 2);
    QTest::mouseClick(&w.betű, Qt::RightButton, {}, üres);
    // Lining up keeps the order the child has made, g, a, l, a, sz, and does not give the solution
    // away.
    EXPECT_EQ(w.betű.olvasás(), QStringLiteral("galasz"));
    // `kirakás` set the tiles at three heights, 1, 31 and 61. Now they share one.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.betű.lapka(i).y(), w.betű.lapka(4).y());
    // Reshuffling is off by default: the left button leaves the tiles.
    const std::vector<int> előtte = w.betű.balszélek();
    QTest::mouseClick(&w.betű, Qt::LeftButton, {}, üres);
    EXPECT_EQ(w.betű.balszélek(), előtte);
}

TEST_F(Forgolin, RevealingShowsOneLetterMoreEachTimeAndNeverPastTheWord)
{
    nevek({QStringLiteral("ló")});
    frm_forgolin& w = látható_játék();
    QString a, b, c;
    {
        // The steps answer the boxes in this order, so the three texts land in `a`, `b` and `c`.
        Modálisok m{üzenet(&a), üzenet(&b), üzenet(&c)};
        for (int i = 0; i < 3; ++i)
            w.cmd_egybetűtfelfed.click();
    }
    EXPECT_EQ(a, QStringLiteral("A szó kezdete: \n\nl"));
    EXPECT_EQ(b, QStringLiteral("A szó kezdete: \n\nló"));
    EXPECT_EQ(c, b);
    EXPECT_EQ(w.felfedett_betűszám(), 2);
    // The table holds one name, so the same word is dealt again, and the count must start from 0
    // even so.
    w.beáll();
    EXPECT_EQ(w.felfedett_betűszám(), 0);
}

TEST_F(Forgolin, OnlyTheTeachersChordShowsTheSolutionWhileTheButtonIsHeld)
{
    nevek({QStringLiteral("alma"), QStringLiteral("körte")});
    // The alarm depends on this setting. With it on, silence after the left button shows that the
    // button was refused and not that the sound was off.
    windows::window<közös::frm_hangbeáll>().chk_hangjelzés_segítségkérés.setChecked(true);
    frm_forgolin& w = látható_játék();
    const Qt::KeyboardModifiers mind = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

    const int előtte = w.képindex();
    QTest::mousePress(&w.lbl_feladat, Qt::LeftButton, mind);
    EXPECT_NE(w.képindex(), előtte); // any press deals a new word
    EXPECT_EQ(w.lbl_feladat.text(), forgolin::kForgolinFeladat);
    QTest::mouseRelease(&w.lbl_feladat, Qt::LeftButton, mind);
    EXPECT_FALSE(szólt(QStringLiteral("alarm.wav")));

    // This press deals a new word as well, so the name shown has to be compared with the picture
    // index read after it.
    QTest::mousePress(&w.lbl_feladat, Qt::MiddleButton, mind);
    EXPECT_EQ(w.lbl_feladat.text(),
              Module_hasznos::képadatbázis[std::size_t(w.képindex())][Module_hasznos::mező_név]);
    EXPECT_TRUE(szólt(QStringLiteral("forgol/alarm.wav")));
    QTest::mouseRelease(&w.lbl_feladat, Qt::MiddleButton, mind);
    EXPECT_EQ(w.lbl_feladat.text(), forgolin::kForgolinFeladat);
}

TEST_F(Forgolin, F1OpensTheGamesPageAndTheDialogsButtonItsOwn)
{
    nevek({QStringLiteral("alma")});
    látható_játék();
    billentyű(Qt::Key_F1);
    beállító().cmd_súgó.click();
    // The two help pages are recorded in the order they were started: the game's by F1, then the
    // dialog's by its button.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].argumentumok, QStringList{root + "forgol/help/Forgolin - A feladat.mht"});
    EXPECT_EQ(started[0].megjelenés, process::Show::Maximized);
    EXPECT_EQ(started[1].argumentumok, QStringList{root + "forgol/help/Forgolin - Beállítási lehetőségek.mht"});
}

TEST_F(Forgolin, WithNoFittingNameTheGameSaysSoAndStaysOpen)
{
    // An empty name would deal no tile and read as right at once.
    nevek({QString(), QStringLiteral("lábtörlőrongyocska")});
    // A pointer, because the message comes up while the window is being opened. The step that
    // answers it must exist before that call, and the window is needed after it.
    frm_forgolin* w = nullptr;
    {
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        w = &látható_játék();
    }
    EXPECT_EQ(w->képindex(), -1);
    EXPECT_EQ(w->betű.darab(), 0);
    EXPECT_FALSE(w->cmd_kész.isEnabled());
    // Qt ignores a click on a disabled button. If it did get through, a board with no tiles must
    // still not count as solved.
    w->cmd_kész.click();
    EXPECT_FALSE(w->megoldva());
}

// Only a name that fits the board in the tile font is dealt, judged by the
// names the picture table holds now: the same indexes holding other names
// deal by those names' widths, in a new window and in the same one.
TEST_F(Forgolin, OnlyANameTheBoardHoldsIsDealtWhateverTheTableHeldBefore)
{
    const QString keskeny = QStringLiteral("ili");
    // Twelve letters, which the default "at most 12" lets through, so the width alone can keep
    // this name out.
    const QString széles = QStringLiteral("mmmmmmmmmmmm");
    for (const QStringList& tábla : {QStringList{keskeny, széles}, QStringList{széles, keskeny}}) {
        SCOPED_TRACE(tábla.join(QLatin1Char(' ')).toStdString());
        nevek(tábla);
        frm_forgolin& w = látható_játék();
        // Confirms what the test rests on: in the tile font the wide name takes more than nine
        // tenths of the picture's width.
        ASSERT_GT(QFontMetrics(w.betűtípus()).horizontalAdvance(széles), 0.9 * w.kép.width());
        for (int osztás = 0; osztás < 10; ++osztás) {
            if (osztás > 0)
                w.beáll();
            EXPECT_EQ(w.képindex(), tábla.indexOf(keskeny));
        }
        // The names change places under an open window, and the narrow one goes from index 0 to 1
        // or back. A width remembered by index would now pick the wrong name.
        nevek({tábla[1], tábla[0]});
        w.beáll();
        EXPECT_EQ(w.képindex(), 1 - tábla.indexOf(keskeny));
        játék().close();
        windows::unload<frm_forgolin>();
    }
}

TEST_F(Forgolin, SettingsOkWritesTheFileAndDealsUnderTheNewRule)
{
    nevek({QStringLiteral("alma"), QStringLiteral("szalag"), QStringLiteral("pillangó")});
    frm_forgolin& w = látható_játék();
    forgolin::frm_forgolin_beáll& d = beállító();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Forgolin - Forgolin beállítások"));
    d.udbetszám.setValue(5);
    d.opt_betszám[0].setChecked(true);
    d.chk_ismételt_keverés_engedélyezése.setChecked(true);
    // OK writes the file and deals at once. Exactly 5 letters fits "szalag" alone, which is index
    // 1.
    d.OKButton.click();
    // Numbers are written with a space on both sides. The three options follow as True or False,
    // then the helps as 1 or 0.
    EXPECT_EQ(textfile::readLines(iniútvonal()),
              (QStringList{" 5 ", "True", "False", "False", " 1 ", " 1 ", " 1 "}));
    EXPECT_EQ(w.képindex(), 1);
    EXPECT_TRUE(w.cmd_újrakever.isEnabled());
}

TEST_F(Forgolin, ASettingsFileWithNoOptionOnReadsAsAtMost)
{
    // Written before the game opens, since the first deal already goes by these settings. 40 is
    // brought down to 12, and the last three lines turn reshuffling on and the other two helps
    // off.
    ini({" 40 ", "False", "False", "False", " 1 ", " 0 ", " 0 "});
    nevek({QStringLiteral("alma")});
    frm_forgolin& w = látható_játék();
    EXPECT_TRUE(beállító().opt_betszám[1].isChecked());
    EXPECT_EQ(beállító().udbetszám.Value(), 12);
    EXPECT_EQ(beállító().txtbetszám.text(), QStringLiteral("12"));
    EXPECT_EQ(w.képindex(), 0);
    EXPECT_TRUE(w.cmd_újrakever.isEnabled());
    EXPECT_FALSE(w.cmd_rendez.isEnabled());
}

TEST_F(Forgolin, TheDialogsCloseBoxUnloadsItSoTheFileIsReadAgain)
{
    ini({" 6 ", "True", "False", "False", " 0 ", " 1 ", " 1 "});
    nevek({QStringLiteral("alma")});
    látható_játék();
    forgolin::frm_forgolin_beáll* d = &beállító();
    d->show();
    // Changed but not confirmed with OK, so the 9 must be lost when the dialog closes.
    d->udbetszám.setValue(9);
    d->close();
    // Closing only posts the deletion, and Qt holds it back until the event loop or such a call
    // delivers it. `d` must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_FALSE(windows::isLoaded<forgolin::frm_forgolin_beáll>());
    // Asking for the dialog again builds a new one, which takes 6 from the file.
    EXPECT_EQ(beállító().beállítások.betűszám, 6);
    EXPECT_EQ(beállító().udbetszám.Value(), 6);
}

// The game's buttons look as plain push buttons: in colours of their own and
// on windows of different colours one after the other, default, greyed, and
// drawn again.
TEST(ForgolinGomb, LooksAsAPlainPushButton)
{
    struct Eset {
        const char* mi;
        QColor ablakszín;
        QColor gombszín;  // none: the window's
        bool alapértelmezett = false;
        bool engedélyezett = true;
    } esetek[] = {
        {"on grey", QColor(192, 192, 192), {}},
        {"on yellow", QColor(255, 255, 128), {}},
        {"yellow on grey", QColor(192, 192, 192), QColor(255, 255, 128)},
        {"blue on grey", QColor(192, 192, 192), QColor(128, 128, 255)},
        {"the default, blue", QColor(192, 192, 192), QColor(128, 128, 255), true},
        {"greyed, blue", QColor(192, 192, 192), QColor(128, 128, 255), false, false},
        {"on grey again", QColor(192, 192, 192), {}},
    };
    // The last case repeats the first after coloured, default and greyed buttons, so anything the
    // drawing had kept from them would show as a difference.
    for (const Eset& e : esetek) {
        QImage rajzolt[3];
        // Picture 0 is the plain button, 1 and 2 are the game's button drawn twice in separate
        // windows.
        for (int fajta = 0; fajta < 3; ++fajta) {
            QWidget ablak;
            ablak.resize(140, 60);
            windows::setBackColor(&ablak, e.ablakszín);
            forgolin::Gomb gomb(&ablak);
            QPushButton sima(&ablak);
            // Both buttons exist in the window and the one not chosen is hidden, so the two
            // pictures can differ only by the button drawn.
            QPushButton& b = fajta ? static_cast<QPushButton&>(gomb) : sima;
            (fajta ? sima : static_cast<QPushButton&>(gomb)).hide();
            b.setGeometry(10, 10, 120, 40);
            b.setText(QStringLiteral("&Egy betűt felfed"));
            if (e.gombszín.isValid())
                windows::setBackColor(&b, e.gombszín);
            b.setDefault(e.alapértelmezett);
            b.setEnabled(e.engedélyezett);
            rajzolt[fajta] = ablak.grab().toImage();
        }
        // The images are compared whole, so a single differing pixel fails the case.
        EXPECT_TRUE(rajzolt[0] == rajzolt[1]) << e.mi;
        EXPECT_TRUE(rajzolt[0] == rajzolt[2]) << e.mi << " drawn again";
    }
}

} // namespace
