/*
 * Drives the real game window with mouse clicks and hand-called timer slots, and checks board
 * state, widgets and messages. The fixture sets up a data root in scratch space and puts `most` in
 * place of the window's clock, so a pause runs out when a test moves the time on. A test fills the
 * picture folder, makes the window, which deals at once, and then plays. It picks cards by tag and
 * side from the dealt state, not by fixed cell. A modal message needs its Modálisok handler in
 * place before the step that brings it up.
 */
#include "tools/mobrit/zaduzevuzu.h"

#include "keszlet.h"
#include "platform/rnd.h"
#include "shared/core/adatgyoker.h"
#include "shared/windows/geometry.h"
#include "shared/windows/taskbar.h"
#include "testsupport/modalis.h"
#include "tools/mobrit/animacio.h"
#include "tools/mobrit/uzenet.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace mobrit;
using namespace mobrit_teszt;

namespace {

// The clock, the screen size and the data root are set outside the window object, so SetUp has to
// finish before a window is made.
class MobritAblak : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        gyökér = scratch() + "/ozvel/";
        adatgyökér_beállítás(gyökér);
        // The clock belongs to the class, not to one window, and the lambda below holds this
        // fixture; the old one must be back before the fixture is gone.
        eredeti_óra = Zaduzevuzu::óra();
        // A whole second, so a pause begun here lasts its full length: 3000 ms for a wrong pair at
        // a reveal time of 2.
        most = 1'700'000'000'000;
        Zaduzevuzu::óra() = [this] { return most; };
        windows::setScreenTwips(QSizeF(19200, 14400));
        // A fixed seed makes the draws repeatable from run to run.
        rnd::seed(11);
    }
    void TearDown() override
    {
        Zaduzevuzu::óra() = eredeti_óra;
        windows::setScreenTwips({});
        TempDriveTest::TearDown();
    }

    QString képek_mappája() const { return gyökér + "kepek/"; }

    // The window deals its first board while it is being made, so the pictures must be in the
    // folder before this is called.
    std::unique_ptr<Zaduzevuzu> ablak(const QStringList& argumentumok = {})
    {
        auto a = std::make_unique<Zaduzevuzu>(argumentumok);
        képernyőkép(*a, "mobrit_kezdet");
        return a;
    }

    // Ten pictures, the movements on at the coarsest fineness.
    std::unique_ptr<Zaduzevuzu> animált_ablak()
    {
        képek(képek_mappája(), 10);
        auto a = ablak();
        a->animáció.setChecked(true);
        // The lowest fineness gives a step of 1335 / 3 = 445 and with it the fewest frames.
        a->ud_animáció_finomsága.setValue(3);
        EXPECT_EQ(a->txt_animáció_finomsága.text(), "3");
        return a;
    }

    // The partner of card i, and a card of another picture.
    static int társa(const Zaduzevuzu& a, int i)
    {
        // Does not look at visibility. Empty cells share the empty tag, so i has to be a dealt
        // card.
        for (int k = 0; k < kártyaszám; ++k)
            if (k != i && a.állás()[k].tag == a.állás()[i].tag)
                return k;
        return -1;
    }
    // Cells that are hidden, whether empty from the deal or cleared by a found pair, are passed
    // over.
    static int idegen(const Zaduzevuzu& a, int i)
    {
        for (int k = 0; k < kártyaszám; ++k)
            if (a.állás()[k].látható && a.állás()[k].tag != a.állás()[i].tag)
                return k;
        return -1;
    }
    // A card of a third picture, neither i's nor j's.
    static int harmadik(const Zaduzevuzu& a, int i, int j)
    {
        for (int n = 0; n < kártyaszám; ++n)
            if (a.állás()[n].látható && a.állás()[n].tag != a.állás()[i].tag && a.állás()[n].tag != a.állás()[j].tag)
                return n;
        return -1;
    }
    // The side matters in the picture and word mode: a picture card shows its picture, its partner
    // the word.
    static int első_kártya(const Zaduzevuzu& a, bool képoldal)
    {
        for (int k = 0; k < kártyaszám; ++k)
            if (a.állás()[k].látható && a.állás()[k].képoldal == képoldal)
                return k;
        return -1;
    }
    static int láthatók(const Zaduzevuzu& a)
    {
        int n = 0;
        // isVisible also asks for a visible window, so the count is meaningful only while the
        // window is shown.
        for (Kártyalap* k : a.kép)
            n += k->isVisible();
        return n;
    }
    static void kattint(Zaduzevuzu& a, int i, Qt::MouseButton gomb = Qt::LeftButton)
    {
        QTest::mouseClick(a.kép[static_cast<std::size_t>(i)], gomb);
    }
    // Plays the frames by hand instead of waiting for the frame timer; returns at once when
    // nothing moves.
    static void mozgás_végéig(Zaduzevuzu& a)
    {
        while (a.mozgás_fut())
            a.képkocka_Timer();
    }
    // Turns up the pair of card i and lets the pause run out: the pair
    // starts to vanish. The partner's index.
    int pár_eltűnőben(Zaduzevuzu& a, int i)
    {
        const int j = társa(a, i);
        kattint(a, i);
        // The first flip has to be over before the partner is clicked, as a click that comes
        // during a turn can be held back.
        mozgás_végéig(a);
        kattint(a, j);
        mozgás_végéig(a);
        // A found pair waits for the next whole second, so 1000 ms is enough from any starting
        // time.
        szünet_vége(a, 1000);
        return j;
    }
    // Lets the pause of a turn run out on the game's clock.
    void szünet_vége(Zaduzevuzu& a, qint64 ms)
    {
        // The time moves before the slot is called, because the slot leaves the pair up while the
        // end of the pause has not come.
        most += ms;
        a.szünet_Timer();
    }

    // Ends in a slash, as the folder names are simply appended to it.
    QString gyökér;
    // Milliseconds. The window reads it through the lambda set in SetUp, so a change counts from
    // the next reading on.
    qint64 most = 0;
    std::function<qint64()> eredeti_óra;
};

} // namespace

TEST_F(MobritAblak, StartsAtItsPlaceWithThePanelOpenAndTheCommandLineApplied)
{
    // More pictures than the 13 pairs dealt, so the number of cards follows from the setting and
    // not from the supply.
    képek(képek_mappája(), 30);
    // The two arguments are what a shell makes of "4, 8"; joined again they read as language 4 and
    // at most 8 letters.
    auto a = ablak({"4,", "8"});
    EXPECT_EQ(a->windowTitle(), "Forgolin Zaduzevuzu");
    // The program's one window is an ordinary one, which every desktop
    // lists: out of the task bar, some list it nowhere.
    EXPECT_EQ(a->windowType(), Qt::Window);
    EXPECT_FALSE(windows::outOfTaskbar(*a));
    EXPECT_TRUE(a->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(windows::windowLeft(a.get()), 1230);
    EXPECT_EQ(windows::windowTop(a.get()), 330);
    EXPECT_EQ(windows::outerWidth(a.get()), 9960);
    EXPECT_TRUE(a->optNyelv[4]->isChecked());
    EXPECT_EQ(a->udbetszám.Value(), 8);
    EXPECT_EQ(a->txtbetszám.text(), "8");
    EXPECT_EQ(a->szópárszámkijelző.text(), "12");
    EXPECT_EQ(a->txtvárid.text(), "2");
    EXPECT_EQ(a->txt_animáció_finomsága.text(), "10");
    EXPECT_TRUE(a->párbeállítás[1]->isChecked());
    EXPECT_EQ(a->időkijelző.text(), "időkijelző");
    // Counts the description files listed, not the pictures dealt.
    EXPECT_EQ(a->képfájlszám(), 30);
    EXPECT_EQ(láthatók(*a), 26);   // 12 + 1 pairs
    // Runs over the empty cells too, whose tag is the empty string.
    for (int i = 0; i < kártyaszám; ++i)
        EXPECT_EQ(a->kép[static_cast<std::size_t>(i)]->Tag.toString(), a->állás()[i].tag);

    // The panel folds at the first card played and opens again on request.
    kattint(*a, idegen(*a, -1));
    EXPECT_FALSE(a->beállítások.isChecked());
    // The folded panel takes 9960 - 8175 = 1785 twips off the window.
    EXPECT_EQ(windows::outerWidth(a.get()), 8175);
    a->beállítások.setChecked(true);
    EXPECT_EQ(windows::outerWidth(a.get()), 9960);
}

TEST_F(MobritAblak, TheClockShowsTheTimeSinceTheDeal)
{
    képek(képek_mappája(), 5);
    auto a = ablak();
    EXPECT_TRUE(a->Timer1.isActive());
    EXPECT_EQ(a->Timer1.interval(), 1000);
    // 65 seconds, shown as one minute and five. The slot is called by hand, since moving `most`
    // does not make the timer fire.
    most += 65'000;
    a->Timer1_Timer();
    EXPECT_EQ(a->időkijelző.text(), "00:01:05");
    // The clock does not move between the deal and the next reading, so the display must be back
    // at zero.
    QTest::mouseClick(&a->újjáték, Qt::LeftButton);
    a->Timer1_Timer();
    EXPECT_EQ(a->időkijelző.text(), "00:00:00");
}

TEST_F(MobritAblak, SeventeenOnTheSpinnerFillsAllCells)
{
    képek(képek_mappája(), 25);
    auto a = ablak();
    // The spinner stands one below the number of pairs: 17 means 18 pairs, which is 36 cards.
    a->szópárszám.setValue(17);
    EXPECT_EQ(a->szópárszámkijelző.text(), "17");
    QTest::mouseClick(&a->újjáték, Qt::LeftButton);
    EXPECT_EQ(láthatók(*a), 36);
}

TEST_F(MobritAblak, AThinSetSaysSoAndLeavesTheBoardEmpty)
{
    kép(képek_mappája(), "egy", "alma", "apple");
    // Leaves one usable picture, below the least number of pairs, 2, so no card is laid at all.
    leírás(képek_mappája(), "ket", {"a", "körte", "b", "pear"});   // no JPEG
    QString szöveg, felirat;
    bool kint = false;
    {
        // Set up before the window is made, because the message already comes with the first deal
        // and waits there for an answer.
        Modálisok m{[&](QWidget* w) {
            auto* ü = dynamic_cast<szövegüzenet*>(w);
            ASSERT_NE(ü, nullptr);
            szöveg = ü->szöveg.text();
            felirat = ü->windowTitle();
            kint = windows::outOfTaskbar(*ü);
            QTest::mouseClick(&ü->Command1, Qt::LeftButton);
        }};
        auto a = ablak();
        EXPECT_EQ(láthatók(*a), 0);
        EXPECT_TRUE(a->isVisible());
    }
    EXPECT_EQ(szöveg, Zaduzevuzu::kevés_kép);
    EXPECT_TRUE(szöveg.contains("JPEG"));
    EXPECT_EQ(felirat, "Forgolin Üzenet");
    EXPECT_TRUE(kint);
}

TEST_F(MobritAblak, AWrongPairStaysForTheRevealTimeThenTurnsBack)
{
    képek(képek_mappája(), 10);
    auto a = ablak();
    const int i = első_kártya(*a, true);
    const int j = idegen(*a, i);
    kattint(*a, i);
    EXPECT_TRUE(a->állás()[i].felfordítva);
    EXPECT_EQ(a->állás()[i].arc, Arc::kép);
    EXPECT_TRUE(a->kép[static_cast<std::size_t>(i)]->hasPicture());
    EXPECT_EQ(a->kép[static_cast<std::size_t>(i)]->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_FALSE(a->kör_fut());
    kattint(*a, i);   // the card already up: nothing
    EXPECT_TRUE(a->állás()[i].felfordítva);
    EXPECT_FALSE(a->kör_fut());

    kattint(*a, j);
    EXPECT_TRUE(a->kör_fut());
    // The other card may be of either side, so its face can be a picture or a word; it is enough
    // that the back is gone.
    EXPECT_NE(a->állás()[j].arc, Arc::hát);
    // The whole seconds passed must exceed the reveal time of 2, so the pair turns back at 3000 ms
    // and not at 2000.
    szünet_vége(*a, 2000);   // two seconds: still up
    EXPECT_TRUE(a->kör_fut());
    EXPECT_TRUE(a->szünet.isActive());
    szünet_vége(*a, 1000);
    EXPECT_FALSE(a->kör_fut());
    for (int k : {i, j}) {
        EXPECT_EQ(a->állás()[k].arc, Arc::hát);
        EXPECT_FALSE(a->kép[static_cast<std::size_t>(k)]->hasPicture());
        EXPECT_FALSE(a->képszöveg[static_cast<std::size_t>(k)]->isVisible());
        // A card's back is recognised by its background colour, which has to match that of nemkép,
        // where a face has white.
        EXPECT_EQ(a->kép[static_cast<std::size_t>(k)]->palette().color(QPalette::Window),
                  a->nemkép.palette().color(QPalette::Window));
    }
    EXPECT_FALSE(a->állás().felfordított());
}

TEST_F(MobritAblak, ThePartnerShowsItsWordAndTheFoundPairLeaves)
{
    képek(képek_mappája(), 10);
    auto a = ablak();
    // The partner, not the picture card, is the one that turns to its word.
    const int társ = első_kártya(*a, false);
    const int képlap = társa(*a, társ);
    kattint(*a, társ);
    QLabel* l = a->képszöveg[static_cast<std::size_t>(társ)];
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->text(), a->szó(társ));
    // The test's pictures have Hungarian words that begin with "sz" and English ones that begin
    // with "w", which tells the languages apart.
    EXPECT_TRUE(l->text().startsWith("sz"));
    EXPECT_EQ(l->font().pointSize(), 12);
    // A new size applies at once to the word that is up.
    a->udbetűméret.setValue(16);
    EXPECT_EQ(l->font().pointSize(), 16);
    EXPECT_EQ(a->txtbetűméret.text(), "16");

    kattint(*a, képlap);
    EXPECT_TRUE(a->kör_fut());
    szünet_vége(*a, 1000);   // at most a second
    EXPECT_FALSE(a->kör_fut());
    EXPECT_FALSE(a->kép[static_cast<std::size_t>(társ)]->isVisible());
    EXPECT_FALSE(a->kép[static_cast<std::size_t>(képlap)]->isVisible());
    kattint(*a, társ);   // a removed card takes no clicks
    EXPECT_FALSE(a->állás().felfordított());
}

TEST_F(MobritAblak, InPicturePictureModeBothCardsShowThePicture)
{
    képek(képek_mappája(), 10);
    auto a = ablak();
    QTest::mouseClick(a->párbeállítás[0], Qt::LeftButton);
    ASSERT_TRUE(a->párbeállítás[0]->isChecked());
    // The partner is the telling card here: a picture card shows its picture in both modes.
    const int társ = első_kártya(*a, false);
    kattint(*a, társ);
    EXPECT_EQ(a->állás()[társ].arc, Arc::kép);
    EXPECT_FALSE(a->képszöveg[static_cast<std::size_t>(társ)]->isVisible());
}

TEST_F(MobritAblak, ClicksDuringAPauseAreHandledAfterItInOrder)
{
    képek(képek_mappája(), 10);
    auto a = ablak();
    // Two wrong cards, and a click on a third card and "Új játék" (when
    // `új_játékkal`) while they are up.
    auto kör = [&](bool új_játékkal) {
        // The three cards belong to three pictures, so the turn is a miss and the third card is
        // still there to be turned after it.
        const int i = első_kártya(*a, true);
        const int j = idegen(*a, i);
        const int k = harmadik(*a, i, j);
        kattint(*a, i);
        kattint(*a, j);
        EXPECT_TRUE(a->kör_fut());
        kattint(*a, k);   // held back, not lost
        if (új_játékkal)
            QTest::mouseClick(&a->újjáték, Qt::LeftButton);
        // Gives the held clicks a chance to come through too early; the pair must still be up and
        // the third card down afterwards.
        QCoreApplication::processEvents();
        EXPECT_EQ(a->állás()[k].arc, Arc::hát);
        EXPECT_TRUE(a->állás()[i].felfordítva);
        szünet_vége(*a, 3000);
        EXPECT_FALSE(a->kör_fut());
        // The held clicks take effect through posted events, so these are delivered before the
        // caller looks at the board.
        QCoreApplication::sendPostedEvents();
        return k;
    };

    const int k = kör(false);
    EXPECT_EQ(a->állás().felfordított(), k);
    // The third card is still up from the first round; a fresh deal clears it for the second.
    a->újjáték_Click();

    // The card click comes first and turns its card; the new deal then
    // replaces the board, so no card is up on it.
    const qint64 első_leosztás = a->kezdési_idő();
    kör(true);
    // Only the pause moves the clock, by 3000 ms, so this difference shows that the new deal
    // waited for its end.
    EXPECT_EQ(a->kezdési_idő(), első_leosztás + 3000);
    EXPECT_FALSE(a->állás().felfordított());
}

TEST_F(MobritAblak, ClosingTheWindowEndsTheTurnAtOnce)
{
    képek(képek_mappája(), 10);
    auto a = ablak();
    const int i = első_kártya(*a, true);
    kattint(*a, i);
    kattint(*a, idegen(*a, i));
    // Without a turn under way the checks after closing would pass without proving anything.
    ASSERT_TRUE(a->kör_fut());
    a->close();
    EXPECT_FALSE(a->kör_fut());
    // Neither timer may outlive the closing, or its slot would go on working for a closed window.
    EXPECT_FALSE(a->szünet.isActive());
    EXPECT_FALSE(a->Timer1.isActive());
}

TEST_F(MobritAblak, TheLastPairBringsTheCongratulationAndANewDeal)
{
    képek(képek_mappája(), 10);
    auto a = ablak();
    a->szópárszám.setValue(4);   // 5 pairs
    QTest::mouseClick(&a->újjáték, Qt::LeftButton);
    ASSERT_EQ(láthatók(*a), 10);
    // These 5 seconds and a 1 second pause for each of the five pairs make up the 00:00:10
    // expected below.
    most += 5000;
    QString szöveg;
    for (int pár = 0; pár < 5; ++pár) {
        // Found pairs are hidden, so each round gets a card that is still in play.
        const int i = első_kártya(*a, true);
        const int j = társa(*a, i);
        kattint(*a, i);
        kattint(*a, j);
        if (pár < 4) {
            szünet_vége(*a, 1000);
            continue;
        }
        // Only the last pair empties the board, so the handler is set for this round alone; it
        // answers the message with the Return key.
        Modálisok m{[&](QWidget* w) {
            auto* ü = dynamic_cast<szövegüzenet*>(w);
            ASSERT_NE(ü, nullptr);
            szöveg = ü->szöveg.text();
            QTest::keyClick(ü, Qt::Key_Return);
        }};
        // Returns after the message has been answered and the next board dealt, which is why the
        // cards can be counted right away.
        szünet_vége(*a, 1000);
    }
    // The time includes the last pause.
    EXPECT_EQ(szöveg, gratuláció("00:00:10"));
    // The new deal keeps the spinner's setting: 5 pairs, 10 cards.
    EXPECT_EQ(láthatók(*a), 10);
    EXPECT_FALSE(a->kör_fut());
}

TEST_F(MobritAblak, HelpShowsPictureAndWordOnlyWhereItMay)
{
    képek(képek_mappája(), 10);
    auto a = ablak();
    const int i = első_kártya(*a, false);
    // The help window takes its picture from the WMF file under the card's base name, so of the
    // whole set only this pair has one.
    QFile::copy(QStringLiteral(STARTER_PICTURES) + "/1.wmf", képek_mappája() + a->állás()[i].tag + ".wmf");
    QString szó;
    bool kép = false;
    {
        Modálisok m{[&](QWidget* w) {
            auto* ü = dynamic_cast<üzenet*>(w);
            ASSERT_NE(ü, nullptr);
            szó = ü->üzenet_szöveg.text();
            kép = ü->üzenet_kép.hasPicture();
            képernyőkép(*ü, "mobrit_segitseg");
            QTest::mouseClick(&ü->Command1, Qt::LeftButton);
        }};
        // Help is asked for with the right button; the handler above closes its window, which lets
        // this call return.
        kattint(*a, i, Qt::RightButton);
    }
    EXPECT_EQ(szó, a->szó(i));
    EXPECT_TRUE(kép);
    EXPECT_EQ(a->állás()[i].arc, Arc::hát);   // the card itself does not change

    // Without a picture the word comes alone; with English, the English word.
    const int j = idegen(*a, i);
    // The board stays as it was dealt; the word is read in the language that is set when help is
    // asked for.
    a->optNyelv[4]->setChecked(true);
    {
        Modálisok m{[&](QWidget* w) {
            auto* ü = dynamic_cast<üzenet*>(w);
            ASSERT_NE(ü, nullptr);
            szó = ü->üzenet_szöveg.text();
            // Still true from the first window, so the false expected below can only come from
            // this one.
            kép = ü->üzenet_kép.hasPicture();
            QTest::mouseClick(&ü->Command1, Qt::LeftButton);
        }};
        kattint(*a, j, Qt::RightButton);
    }
    EXPECT_TRUE(szó.startsWith("w"));
    EXPECT_FALSE(kép);

    // Only the card that is up, with "only on cards shown".
    a->segít.setChecked(true);
    kattint(*a, j, Qt::RightButton);   // no modal window may come up
    {
        Modálisok m{[&](QWidget* w) {
            auto* ü = dynamic_cast<üzenet*>(w);
            ASSERT_NE(ü, nullptr);
            QTest::mouseClick(&ü->Command1, Qt::LeftButton);
        }};
        // The left click turns the card up and brings no window; it must come first, as the
        // handler waits for the help that the right click then gives.
        kattint(*a, j);
        kattint(*a, j, Qt::RightButton);
    }

    // Help off: nothing, and the options that show with it are hidden.
    a->beállítások.setChecked(true);
    a->segítség_engedélyezése.setChecked(false);
    EXPECT_FALSE(a->segít.isVisible());
    EXPECT_FALSE(a->labszópárok[1]->isVisible());
    EXPECT_FALSE(a->labszópárok[5]->isVisible());
    kattint(*a, i, Qt::RightButton);
    // The right click gave no help and no window, yet it folds the panel like any other play.
    EXPECT_FALSE(a->beállítások.isChecked());
}

TEST_F(MobritAblak, TheFlipRunsFrameByFrameOnTheFrameTimer)
{
    auto a = animált_ablak();
    const int i = első_kártya(*a, true);
    Kártyalap* k = a->kép[static_cast<std::size_t>(i)];
    // Taken before the click, as the movement changes both the width and the left edge.
    const windows::Twips otthon = windows::placeOf(k);
    kattint(*a, i);
    EXPECT_TRUE(a->kör_fut());
    EXPECT_TRUE(a->mozgás_fut());
    EXPECT_EQ(a->képkocka.interval(), Zaduzevuzu::képkockaidő);
    std::vector<double> szélességek;
    // Stays -1 until the first frame on which the state shows the picture.
    double kép_szélességnél = -1;
    while (a->mozgás_fut()) {
        a->képkocka_Timer();
        szélességek.push_back(windows::placeOf(k).width);
        // The left edge has to move in by half of what the width loses, or the card would slide
        // sideways as it narrows.
        const double közép = windows::placeOf(k).left + windows::placeOf(k).width / 2;
        EXPECT_DOUBLE_EQ(közép, otthon.left + otthon.width / 2);
        if (kép_szélességnél < 0 && a->állás()[i].arc == Arc::kép)
            kép_szélességnél = szélességek.back();
    }
    // At a step of 445 the narrowing and the widening have four widths each; both contain 0, so it
    // stands there twice.
    EXPECT_EQ(szélességek, (std::vector<double>{1335, 890, 445, 0, 0, 445, 890, 1335}));
    EXPECT_EQ(kép_szélességnél, 0);   // the face changes at the narrowest
    EXPECT_FALSE(a->kör_fut());
    EXPECT_EQ(windows::placeOf(k), otthon);
}

// A moving card's face is drawn once, off the window's thread: the frames
// stretch what was drawn, and a costly face holds no frame still.
TEST_F(MobritAblak, AMovingCardsFaceIsDrawnOffTheWindowsThread)
{
    auto a = animált_ablak();
    const int i = első_kártya(*a, true);
    pár_eltűnőben(*a, i);
    ASSERT_TRUE(a->mozgás_fut());
    Kártyalap* k = a->kép[static_cast<std::size_t>(i)];  // the picture's side
    // The middle of the card stays white until its face has been drawn and turns red with it, as
    // the test's pictures are red there.
    auto közepe = [k] {
        const QImage kép = k->render();
        return kép.pixel(kép.rect().center());
    };
    // Looked at before the event loop runs again, so a face drawn elsewhere cannot have arrived
    // yet.
    EXPECT_EQ(közepe(), qRgb(255, 255, 255)) << "the card drew its face itself";
    // Waiting keeps the event loop going, through which the drawn face reaches the card.
    EXPECT_TRUE(QTest::qWaitFor([&] { return qRed(közepe()) > 200 && qGreen(közepe()) < 60; }, 20000))
        << "the red face never came";
    a->képkocka_Timer();
    EXPECT_GT(qRed(közepe()), 200) << "a frame lost the face";
    mozgás_végéig(*a);
}

TEST_F(MobritAblak, AVanishedPairGetsBackItsSizeAndPlaceHidden)
{
    auto a = animált_ablak();
    const int i = első_kártya(*a, true);
    // The place is taken from the partner before the turn begins, while the card still has its
    // full size.
    const windows::Twips otthon = windows::placeOf(a->kép[static_cast<std::size_t>(társa(*a, i))]);
    const int j = pár_eltűnőben(*a, i);
    ASSERT_TRUE(a->mozgás_fut());
    // The scales start at 1, which changes nothing, so two frames are played; at fineness 3 the
    // second scale is 5/6, about 1112 twips.
    a->képkocka_Timer();
    a->képkocka_Timer();
    const windows::Twips közben = windows::placeOf(a->kép[static_cast<std::size_t>(j)]);
    EXPECT_LT(közben.width, 1335);
    // Both edges follow the size, so the card shrinks towards its centre point and not just
    // towards its centre line.
    EXPECT_DOUBLE_EQ(közben.left + közben.width / 2, otthon.left + otthon.width / 2);
    EXPECT_DOUBLE_EQ(közben.top + közben.height / 2, otthon.top + otthon.height / 2);
    mozgás_végéig(*a);
    EXPECT_FALSE(a->kör_fut());
    EXPECT_FALSE(a->kép[static_cast<std::size_t>(j)]->isVisible());
    // The cell is used again by the next deal, so the hidden card must not keep the size of its
    // last frame.
    EXPECT_EQ(windows::placeOf(a->kép[static_cast<std::size_t>(j)]), otthon);
}

TEST_F(MobritAblak, MidGameOnTheStarterSet)
{
    const QDir kezdő(QStringLiteral(STARTER_PICTURES));
    QDir().mkpath(képek_mappája());
    // The files are linked, not copied, so anything written through these names would change the
    // starter set itself.
    for (const QString& f : kezdő.entryList(QDir::Files))
        QFile::link(kezdő.filePath(f), képek_mappája() + f);
    auto a = ablak();
    // The starter set has to hold at least 13 different words that qualify, or fewer cards would
    // lie here.
    EXPECT_EQ(láthatók(*a), 26);
    const int i = első_kártya(*a, true);
    kattint(*a, i);
    kattint(*a, idegen(*a, i));
    // Taken before the clock moves, while both cards of the wrong pair are still up.
    képernyőkép(*a, "mobrit_kozben");
    szünet_vége(*a, 3000);
    EXPECT_FALSE(a->kör_fut());
}
