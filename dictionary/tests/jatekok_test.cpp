// The three games of the task menu as a child plays them.
#include "dictionary/kikerdezo.h"
#include "dictionary/tanulas.h"
#include "dictionary/tests/jatek_segedek.h"
#include "dictionary/tests/zivera_fixture.h"
#include "dictionary/uzenet.h"
#include "dictionary/valasztas.h"
#include "platform/rnd.h"
#include "platform/settings_store.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"
#include "testsupport/egerhuzas.h"
#include "testsupport/kezi_beallitas.h"
#include "testsupport/varakozas.h"

#include <QTest>
#include <functional>

namespace {

using namespace szótár;
using namespace szótár_teszt;

// Common ground for the game tests: a fixed seed, so that the shuffled order of questions and
// words is the same on each run, and a way to read what a game has stored.
class Jatekok : public ZiveraTest {
protected:
    void SetUp() override
    {
        ZiveraTest::SetUp();
        rnd::seed(2024);
    }
    QString tárolt(const char* szakasz, const char* kulcs)
    {
        // "-" comes back for a key never stored, which lets a test show that a game has written
        // nothing yet. The section goes through fromUtf8 because window names carry accents.
        return settings_store::value("szotar", QString::fromUtf8(szakasz), kulcs, "-");
    }
};

TEST_F(Jatekok, TheQuizAsksOnePairUntilRightAndReportsTheRate)
{
    // The faultless round has to come first. It stores direction "1", so the second round opens
    // with Hungarian asked as well; the second then switches and stores "0", which the new quiz
    // after the loop must pick up.
    for (bool hibázik : {false, true}) {
        SCOPED_TRACE(hibázik);
        kikérdező k(párok({{"cat", "macska, cica"}}));
        k.show();
        // On the very first use Hungarian is asked.
        EXPECT_TRUE(k.nyelvoptb[1].isChecked());
        EXPECT_EQ(k.Pic_kérdés.Tag.toString(), "macska, cica");
        EXPECT_EQ(k.label_info.text(), " 1/ 1");
        EXPECT_EQ(k.windowTitle(), u("Lomirka Angol-Magyar Zivera - Kikérdezés"));
        QStringList hiba, vége;
        int idő = 0;
        if (hibázik) {
            // The message opens while the key press is being handled, so the step that reads and
            // closes it must already be waiting.
            Modálisok m{üzenet_sorai(hiba, &idő)};
            // A case difference is a miss.
            QTest::keyClicks(&k.txt_megoldás, "Cat");
            QTest::keyClick(&k.txt_megoldás, Qt::Key_Return);
            EXPECT_EQ(sípolások, 1);
            // The message shows the missed pair as question and right answer, so the child sees
            // "cat" and not what was typed.
            EXPECT_EQ(hiba, QStringList({"macska, cica - cat"}));
            EXPECT_EQ(idő, 3000);
            EXPECT_TRUE(k.txt_megoldás.text().isEmpty());
            EXPECT_EQ(k.label_info.text(), " 1/ 1");
            // A change of direction does not start a single pair again.
            QTest::mouseClick(&k.nyelvoptb[0], Qt::LeftButton, {}, QPoint(6, k.nyelvoptb[0].height() / 2));
            // One miss on one pair is 100 %. The rate must outlast the change of direction, for
            // with a single pair there is no new round that would clear it.
            EXPECT_EQ(k.játék().hibaarány(), 100);
        }
        képernyőkép(k, "kikerdezo");
        {
            Modálisok m{üzenet_sorai(vége)};
            QTest::keyClicks(&k.txt_megoldás, "cat");
            // This answer is given with the button and the wrong one with Enter, so both ways in
            // are covered.
            QTest::mouseClick(&k.cmd_ok, Qt::LeftButton);
        }
        // The blank between the two texts is a line of its own in the message.
        EXPECT_EQ(vége, QStringList({u("Gratulálok! Sikerült!"), " ",
                                     hibázik ? u("Hibaarány:  100%") : u("Hibaarány:  0%")}));
        EXPECT_FALSE(k.isVisible());
        // The direction chosen last is kept.
        EXPECT_EQ(tárolt("kikérdező", "nyelv"), hibázik ? "0" : "1");
    }
    kikérdező újra(párok({{"cat", "macska"}}));
    EXPECT_TRUE(újra.nyelvoptb[0].isChecked());
    EXPECT_EQ(újra.Pic_kérdés.Tag.toString(), "cat");
}

TEST_F(Jatekok, AnotherDirectionStartsTheQuizAgainAtQuestionOne)
{
    kikérdező k(párok({{"cat", "macska"}, {"dog", "kutya"}, {"cow", "tehén"}}));
    k.show();
    // The right answer is asked from the game itself, so the test does not depend on which pair
    // the shuffle put first.
    QTest::keyClicks(&k.txt_megoldás, k.játék().megoldás());
    QTest::keyClick(&k.txt_megoldás, Qt::Key_Return);
    EXPECT_EQ(k.label_info.text(), " 2/ 3");
    {
        QStringList hiba;
        Modálisok m{üzenet_sorai(hiba)};
        QTest::keyClicks(&k.txt_megoldás, "nem az");
        QTest::keyClick(&k.txt_megoldás, Qt::Key_Return);
    }
    // One miss is measured against all three pairs, 1 / 3 = 33 %, and not against the two
    // questions seen so far, which would give 50 %.
    EXPECT_EQ(k.játék().hibaarány(), 33);
    k.nyelvoptb[0].click();
    EXPECT_EQ(k.label_info.text(), " 1/ 3");
    EXPECT_EQ(k.játék().hibaarány(), 0);
    // The new round is shuffled again, so any of the three English words may come first; it is
    // enough that the question is now in English.
    EXPECT_TRUE(QStringList({"cat", "dog", "cow"}).contains(k.Pic_kérdés.Tag.toString()));
    k.cmd_kilép.click();
    EXPECT_EQ(tárolt("kikérdező", "nyelv"), "0");
}

TEST_F(Jatekok, FlashCardsShowThePairsInOrderAndCloseAfterTheLast)
{
    tanulás t;
    // The game reads its pairs from two parallel lists, where the same row in both makes one pair.
    // They are filled before show(), which starts the round.
    for (const auto& [angol, magyar] : {std::pair{"cat", "macska, cica"}, std::pair{"dog", "kutya"}}) {
        t.tanlist1.addItem(angol);
        t.tanlist2.addItem(QString::fromUtf8(magyar));
    }
    t.show();
    EXPECT_EQ(t.label1.Tag.toString(), "cat");
    EXPECT_EQ(t.label3.Tag.toString(), "macska, cica");
    EXPECT_EQ(t.Label_info.text(), " 1/ 2");
    EXPECT_LT(t.label1.x(), t.label3.x()) << "English on the left";
    képernyőkép(t, "tanulas");

    QTest::mouseClick(&t.Command1, Qt::LeftButton);
    EXPECT_EQ(t.label1.Tag.toString(), "dog");
    EXPECT_EQ(t.Label_info.text(), " 2/ 2");
    // Coming back from another program is no restart.
    QEvent ki(QEvent::WindowDeactivate), be(QEvent::WindowActivate);
    QApplication::sendEvent(&t, &ki);
    QApplication::sendEvent(&t, &be);
    EXPECT_EQ(t.label1.Tag.toString(), "dog");
    // index counts from 0 while the label counts from 1, so " 2/ 2" goes with index 1.
    EXPECT_EQ(t.index, 1);

    // Enter moves on like the button does; on the last card that means closing with Accepted.
    QTest::keyClick(&t, Qt::Key_Return);
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(t.result(), QDialog::Accepted);

    // A new showing starts from the first pair.
    t.show();
    EXPECT_EQ(t.Label_info.text(), " 1/ 2");
    QTest::keyClick(&t, Qt::Key_Escape);
    EXPECT_FALSE(t.isVisible());
}

class Valasztas : public Jatekok {
protected:
    // Five pairs, as many as the game offers words by default, so each word is on offer. "cat" has
    // two meanings, of which the game shows the first.
    static Szószedet ötpár()
    {
        return párok({{"cat", "macska, cica"}, {"dog", "kutya"}, {"cow", "tehén"}, {"hen", "tyúk"}, {"pig", "disznó"}});
    }
    // The position of the right word among the boxes. It changes with each task, so it has to be
    // asked again after every answer.
    static int jó_doboz(const választás& v) { return v.játék().helyes_hely(); }
    // The words still on offer, in the order of their boxes; a word placed in the frame has its
    // box hidden and is left out. A child widget counts as visible only while its window is shown,
    // so the game must be shown before this is called.
    static QStringList látható_kínálat(const választás& v)
    {
        QStringList l;
        for (const auto& d : v.pic_kínálat)
            if (d->isVisible())
                l << d->Tag.toString();
        return l;
    }
};

TEST_F(Valasztas, TwoPairsOfferTwoWordsWhateverTheStoreSays)
{
    választás v(párok({{"cat", "macska, cica"}, {"dog", "kutya"}}));
    v.show();
    EXPECT_EQ(v.pic_kínálat.size(), 2u);
    // The default is 5, but two pairs cannot fill more than two boxes, so the slider comes down to
    // 2.
    EXPECT_EQ(v.beállítás().Slider_választékszám.value(), 2);
    EXPECT_EQ(v.beállítás().Label_választék_száma.text(), "2");
    EXPECT_EQ(tárolt("választás_beáll", "valasztekszam"), "-") << "nothing stored until Ok";
    // Hungarian asked, first meaning only.
    EXPECT_TRUE(QStringList({"macska", "kutya"}).contains(v.pic_feladat.Tag.toString()));
    // Compared as sets because the words stand in the boxes in shuffled order.
    EXPECT_EQ(QSet<QString>({v.pic_kínálat[0]->Tag.toString(), v.pic_kínálat[1]->Tag.toString()}),
              QSet<QString>({"cat", "dog"}));
    EXPECT_EQ(v.Label_info.text(), " 1/ 2");
}

// Click mode: a word clicked goes into the frame, a second one sends the
// first back, the timer judges 1.4 s later; an empty frame with "Ok" is a
// miss; one miss in five pairs is 20 %.
TEST_F(Valasztas, PlacingByClickJudgingAndTheRate)
{
    választás v(ötpár());
    v.show();
    ASSERT_EQ(v.pic_kínálat.size(), 5u);
    képernyőkép(v, "valasztas");
    const int jó = jó_doboz(v);
    // The next box, wrapping round: if the right one is 4, this is (4 + 1) % 5 = 0, so it is a
    // valid box and never the right one.
    const int rossz = (jó + 1) % 5;

    // Ok with an empty frame is the one miss of this round. It gives the 1 / 5 = 20 % at the end.
    QTest::mouseClick(&v.cmd_ok, Qt::LeftButton);
    EXPECT_EQ(v.Label_info.text(), " 1/ 5") << "the same task stays";

    QTest::mouseClick(v.pic_kínálat[std::size_t(rossz)].get(), Qt::LeftButton);
    EXPECT_FALSE(v.pic_kínálat[std::size_t(rossz)]->isVisible());
    EXPECT_EQ(v.pic_megoldás.Tag, v.pic_kínálat[std::size_t(rossz)]->Tag);
    EXPECT_TRUE(v.Timer1.isActive());
    EXPECT_EQ(v.Timer1.interval(), 1400);
    // The wrong word is exchanged before the timer has judged it, so it does not count as a miss.
    QTest::mouseClick(v.pic_kínálat[std::size_t(jó)].get(), Qt::LeftButton);
    EXPECT_TRUE(v.pic_kínálat[std::size_t(rossz)]->isVisible());
    EXPECT_FALSE(v.pic_kínálat[std::size_t(jó)]->isVisible());
    // Calls the timer's handler directly instead of waiting 1.4 seconds.
    v.Timer1_Timer();
    EXPECT_EQ(v.Label_info.text(), " 2/ 5");
    EXPECT_EQ(látható_kínálat(v).size(), 5);
    EXPECT_TRUE(v.pic_megoldás.Tag.toString().isEmpty());

    QStringList vége;
    {
        // The closing message appears during the last key press of the loop, so the step that
        // reads it spans the whole loop.
        Modálisok m{üzenet_sorai(vége)};
        // Starts at 1 because the first task is already solved; four remain. Return judges at once
        // without waiting for the timer.
        for (int i = 1; i < 5; ++i) {
            QTest::mouseClick(v.pic_kínálat[std::size_t(jó_doboz(v))].get(), Qt::LeftButton);
            QTest::keyClick(&v, Qt::Key_Return);
        }
    }
    EXPECT_EQ(vége, QStringList({u("Gratulálok!"), " ", u("Hibaarány:  20%")}));
    EXPECT_FALSE(v.isVisible());
}

TEST_F(Valasztas, DragModeIgnoresClicksAndTakesADropOnTheFrame)
{
    // The settings are read when the game is built, so they are stored first. Under "katt" the
    // value "True" turns on dragging, the opposite of what the key suggests.
    settings_store::setValue("szotar", u("választás_beáll"), "katt", "True");
    settings_store::setValue("szotar", u("választás_beáll"), "valasztekszam", "3");
    settings_store::setValue("szotar", u("választás_beáll"), "nyelv", "0");
    választás v(ötpár());
    v.show();
    ASSERT_TRUE(testsupport::megjelenik(&v));
    ASSERT_EQ(v.pic_kínálat.size(), 3u);
    EXPECT_TRUE(QStringList({"cat", "dog", "cow", "hen", "pig"}).contains(v.pic_feladat.Tag.toString()));
    választás::Doboz& első = *v.pic_kínálat[0];
    // In this mode a click on an offered word must leave both the word and the frame as they were.
    QTest::mouseClick(&első, Qt::LeftButton);
    EXPECT_TRUE(első.isVisible());
    EXPECT_TRUE(v.pic_megoldás.Tag.toString().isEmpty());
    // Dropped elsewhere: nothing.
    testsupport::húzás(&első, &v.pic_feladat);
    EXPECT_TRUE(első.isVisible());
    testsupport::húzás(&első, &v.pic_megoldás);
    EXPECT_FALSE(első.isVisible());
    EXPECT_EQ(v.pic_megoldás.Tag, első.Tag);
    // A click on the frame still works in drag mode: it sends the word back and stops the timer,
    // so an emptied frame is not judged.
    QTest::mouseClick(&v.pic_megoldás, Qt::LeftButton);
    EXPECT_TRUE(első.isVisible());
    EXPECT_FALSE(v.Timer1.isActive());
}

// Two pairs sharing a word offer it twice; the box that was placed is the
// one that comes back.
TEST_F(Valasztas, TheBoxPlacedIsTheOneThatComesBack)
{
    // With direction 0 English is asked and the Hungarian words are offered, which here are both
    // "macska".
    settings_store::setValue("szotar", u("választás_beáll"), "nyelv", "0");
    választás v(párok({{"cat", "macska"}, {"kitty", "macska"}}));
    v.show();
    // The two boxes must carry the same text, or the test would miss its point: a game that looked
    // for the placed word by its text could bring back the wrong box.
    ASSERT_EQ(v.pic_kínálat[0]->Tag, v.pic_kínálat[1]->Tag);
    QTest::mouseClick(v.pic_kínálat[1].get(), Qt::LeftButton);
    QTest::mouseClick(&v.pic_megoldás, Qt::LeftButton);
    EXPECT_EQ(látható_kínálat(v), QStringList({"macska", "macska"}));
    // The second box is placed and then pushed out by the first, so the second has to reappear
    // while the first stays hidden.
    QTest::mouseClick(v.pic_kínálat[1].get(), Qt::LeftButton);
    QTest::mouseClick(v.pic_kínálat[0].get(), Qt::LeftButton);
    EXPECT_TRUE(v.pic_kínálat[1]->isVisible());
    EXPECT_FALSE(v.pic_kínálat[0]->isVisible());
}

TEST_F(Valasztas, TheSettingsDialogStoresOnOkAndDropsChangesOnCancel)
{
    választás v(ötpár());
    választás_beáll& b = v.beállítás();
    EXPECT_EQ(b.windowTitle(), u("Lomirka Angol-Magyar Zivera - Választás Beállítások"));
    EXPECT_TRUE(b.nyelvoptb[1].isChecked());
    EXPECT_EQ(b.Slider_választékszám.value(), 5);
    EXPECT_TRUE(b.Opt_megoldástípus[0].isChecked());

    b.Slider_választékszám.setValue(3);
    EXPECT_EQ(b.Label_választék_száma.text(), "3");
    // Cancel must also put the control itself back, since the same dialog object is shown again
    // the next time.
    b.cmd_mégsem.click();
    EXPECT_EQ(b.Slider_választékszám.value(), 5);
    EXPECT_EQ(v.pic_kínálat.size(), 5u);
    EXPECT_EQ(tárolt("választás_beáll", "valasztekszam"), "-");

    b.Slider_választékszám.setValue(4);
    b.nyelvoptb[2].setChecked(true);
    b.Opt_megoldástípus[1].setChecked(true);
    // Ok does three things at once: it stores the values, rebuilds the boxes to the new number,
    // and starts the round again at question one.
    b.cmd_ok.click();
    EXPECT_EQ(v.pic_kínálat.size(), 4u);
    EXPECT_EQ(v.Label_info.text(), " 1/ 5");
    EXPECT_EQ(tárolt("választás_beáll", "valasztekszam"), "4");
    EXPECT_EQ(tárolt("választás_beáll", "nyelv"), "2");
    EXPECT_EQ(tárolt("választás_beáll", "katt"), "True");
}

// On a full disk or a write-protected settings folder, OK tells the user
// and the store keeps the values it held.
TEST_F(Valasztas, AnOkThatCannotBeKeptSaysSoAndKeepsTheStore)
{
    választás v(ötpár());
    választás_beáll& b = v.beállítás();
    // The first step gets 4 into the store while it can still be written, the second tries 3, and
    // the last must find 4 again. The counts differ so that a value written by mistake would show.
    testsupport::kézi_beállítások_próbája({{
        .neve = "Választás beállítások",
        .fájl = settings_store::fileOf("szotar"),
        .megnevezés = settings_store::fileOf("szotar"),
        .előzmény =
            [&] {
                b.Slider_választékszám.setValue(4);
                b.cmd_ok.click();
            },
        .változtatás =
            [&] {
                b.Slider_választékszám.setValue(3);
                b.cmd_ok.click();
                EXPECT_FALSE(b.isVisible());
            },
        .utána = [&] { EXPECT_EQ(tárolt("választás_beáll", "valasztekszam"), "4"); },
    }});
}

TEST_F(Valasztas, StoredValuesOutOfRangeReadAsTheirDefaults)
{
    // A direction outside the known ones or not a number reads as Hungarian asked. A count of "1"
    // is too few to choose from, "9" too many and "2.5" no whole number, so each reads as 5. Of
    // the texts for the mode only "True" is taken as true.
    const struct {
        const char* nyelv;
        const char* szám;
        const char* katt;
        Nyelvirány várt_nyelv;
        int várt_szám;
        bool várt_katt;
    } esetek[] = {
        {"0", "3", "True", Nyelvirány::angolról, 3, true},
        {"7", "9", "igen", Nyelvirány::magyarról, 5, false},
        {"x", "1", "false", Nyelvirány::magyarról, 5, false},
        {"-1", "2.5", "", Nyelvirány::magyarról, 5, false},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nyelv);
        settings_store::setValue("szotar", u("választás_beáll"), "nyelv", e.nyelv);
        settings_store::setValue("szotar", u("választás_beáll"), "valasztekszam", e.szám);
        settings_store::setValue("szotar", u("választás_beáll"), "katt", e.katt);
        // Built with 9, and a stored "9" is refused all the same, so the upper limit on the words
        // offered does not simply follow this number.
        választás_beáll b(9);
        const Választásbeállítások olvasott = b.beállítások();
        EXPECT_EQ(olvasott.nyelv, e.várt_nyelv);
        EXPECT_EQ(olvasott.választékszám, e.várt_szám);
        EXPECT_EQ(olvasott.katt, e.várt_katt);
    }
}

// The task menu shows each game over the hidden main window; the multiple
// choice wants two pairs.
TEST_F(Zivera, TheTaskMenuShowsTheGamesOverTheHiddenMainWindow)
{
    auto w = ablak();
    // One pair is enough for the flash cards and the quiz, but not for the multiple choice.
    szószedet_betöltése(*w, {"cat:macska"});
    w->show();
    QStringList sorok;
    int idő = 0;
    bool rejtve = false;
    {
        Modálisok m{[&](QWidget* ablak) {
            // Notes whether the main window is hidden first, then passes the same window on to the
            // step that reads the message and closes it.
            rejtve = !w->isVisible();
            üzenet_sorai(sorok, &idő)(ablak);
        }};
        w->mnu_választás->trigger();
    }
    EXPECT_EQ(sorok, QStringList({u("Ehhez a játékhoz "), u("legalább két szót"), u("kell felvenni"),
                                  u("a szószedetbe!")}));
    EXPECT_EQ(idő, 3000);
    // A game that cannot start only shows its message, so the main window must stay in view behind
    // it.
    EXPECT_FALSE(rejtve);

    QString kártya;
    {
        Modálisok m{[&](QWidget* ablak) {
            rejtve = !w->isVisible();
            auto* t = dynamic_cast<tanulás*>(ablak);
            ASSERT_NE(t, nullptr);
            kártya = t->label3.Tag.toString();
            // With a single pair the first card is also the last, so one click ends the game and
            // lets trigger() return.
            t->Command1.click();
        }};
        w->mnu_tanulás->trigger();
    }
    EXPECT_TRUE(rejtve);
    EXPECT_EQ(kártya, "macska");
    EXPECT_TRUE(w->isVisible());
    // The game is unloaded once it closes, not merely hidden, so the next start builds a new one.
    EXPECT_FALSE(windows::isLoaded<tanulás>());

    {
        Modálisok m{[&](QWidget* ablak) {
            auto* k = dynamic_cast<kikérdező*>(ablak);
            ASSERT_NE(k, nullptr);
            k->cmd_kilép.click();
        }};
        w->mnu_kikérdezés->trigger();
    }
    EXPECT_TRUE(w->isVisible());

    // Adds a second pair through the main window, which is what the multiple choice was waiting
    // for.
    w->angolszó.setText("dog");
    w->hozzáad_Click();
    {
        Modálisok m{[&](QWidget* ablak) {
            rejtve = !w->isVisible();
            auto* v = dynamic_cast<választás*>(ablak);
            ASSERT_NE(v, nullptr);
            v->mnu_fájl_kilép->trigger();
        }};
        w->mnu_választás->trigger();
    }
    EXPECT_TRUE(rejtve);
    EXPECT_TRUE(w->isVisible());
}

// A game stands in for the hidden main window: it is the program's window
// then, an ordinary one in the task bar and no modal window (a modal tool
// window is one that some desktops list nowhere, and once covered nothing
// brought it back).
TEST_F(Zivera, AGameStandsInForTheMainWindowAsAnOrdinaryWindow)
{
    auto w = ablak();
    szószedet_betöltése(*w, {"cat:macska", "dog:kutya"});
    w->show();
    // A case joins a menu item to the way out of its game, because each game has a different
    // control for leaving.
    struct Eset {
        const char* név;
        QAction* menüpont;
        std::function<void(QWidget*)> kilépés;
    };
    // The casts are to references, so a window of the wrong kind throws std::bad_cast instead of
    // being used as something it is not.
    const Eset esetek[] = {
        {"flash cards", w->mnu_tanulás, [](QWidget* a) { dynamic_cast<tanulás&>(*a).Command2.click(); }},
        {"questions", w->mnu_kikérdezés, [](QWidget* a) { dynamic_cast<kikérdező&>(*a).cmd_kilép.click(); }},
        {"multiple choice", w->mnu_választás,
         [](QWidget* a) { dynamic_cast<választás&>(*a).mnu_fájl_kilép->trigger(); }},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        // The checks inside the step run only if a window comes up. Without this flag a menu item
        // that opened nothing would pass.
        bool látta = false;
        {
            Modálisok m{[&](QWidget* játék) {
                látta = true;
                EXPECT_FALSE(w->isVisible());
                EXPECT_EQ(játék->windowType(), Qt::Window);
                EXPECT_FALSE(windows::outOfTaskbar(*játék));
                // Asked in three ways: the window itself, its modality setting, and the
                // application, which would also report some other modal window.
                EXPECT_FALSE(játék->isModal());
                EXPECT_EQ(játék->windowModality(), Qt::NonModal);
                EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
                // Leaving comes last, after the checks, since they need the game still open;
                // trigger() returns once it has closed.
                e.kilépés(játék);
            }};
            e.menüpont->trigger();
        }
        EXPECT_TRUE(látta);
        EXPECT_TRUE(w->isVisible());
    }
}

} // namespace
