/*
 * Drives the mini window together with the main window that opens it, through its glides,
 * clipboard watch, corner jumps, dragging and exit. Look-ups run in the main window and their
 * results are copied into the small lists, so many tests compare both. Time is stepped by hand: a
 * test puts a text in vágólap and calls Timer1_Timer, or runs siklás_Timer until the glide ends.
 * Place and mode live in globals of szótár that outlast the window, and a glide must be finished
 * before input counts. The last fixture waits for real events, because a long list arrives in
 * parts.
 */
#include "dictionary/frm_kisablak.h"
#include "dictionary/tests/zivera_fixture.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"
#include "platform/form.h"
#include "testsupport/egerhuzas.h"
#include "testsupport/varakozas.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace {

using szótár::frm_kisablak;
using szótár::zivera;

// The main window on word files of its own, a clipboard the test writes,
// and the mini window driven tick by tick.
class Kisablak : public ZiveraTest {
protected:
    void SetUp() override
    {
        ZiveraTest::SetUp();
        // The part before the colon is the headword and each translation ends with a ÷, so
        // "cat:macska÷cica÷" gives two rows for "cat". Tests below rely on these words, such as
        // "catch" sharing its beginning with "cat".
        szótárfájl("am.txt", {"applause:taps÷", "apple:alma÷", "apple tree:almafa÷", "cat:macska÷cica÷",
                              "catch:elkap÷", "dog:kutya÷eb÷", "run:futás÷", "to run:fut÷szalad÷"});
        szótárfájl("ma.txt", {"alma:apple÷", "kutya:dog÷hound÷", "macska:cat÷"});
        // The reader looks at the member at each call, so a test "copies" a text by assigning
        // vágólap. It holds a pointer to the fixture, which is why TearDown has to remove it.
        szótár::vágólapolvasó = [this] { return vágólap; };
    }
    void TearDown() override
    {
        // The mini window goes first, and its deferred deletion is carried out at once, so no
        // watch is left that could ask for the clipboard after the reader is taken away.
        windows::unload<frm_kisablak>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        szótár::vágólapolvasó = nullptr;
        ZiveraTest::TearDown();
    }

    // The main window, with the mini window's place as the state file
    // would have given it.
    std::unique_ptr<zivera> főablak(std::int32_t bal = 3000, std::int32_t fent = 2000)
    {
        // The constructor loads the saved state, as the restart test shows, so the place is
        // written to the globals after it and before anything opens the mini window. The exit is
        // replaced by a counter, which lets a test see how often the program would have ended.
        auto w = std::make_unique<zivera>();
        w->programvége = [this] { ++véget_ért; };
        szótár::kisablak_bal = bal;
        szótár::kisablak_fent = fent;
        w->show();
        return w;
    }
    // Null when no mini window is loaded; tests use that to see that the way back to the main
    // window has unloaded it.
    static frm_kisablak* kisablak() { return windows::loadedSlot<frm_kisablak>().data(); }
    // Opens the mini window with "Kisablak" and lets it glide out.
    frm_kisablak& megnyitás(zivera& w)
    {
        QTest::mouseClick(&w.cmd_kisablak, Qt::LeftButton);
        EXPECT_NE(kisablak(), nullptr);
        siklás_vége(*kisablak());
        return *kisablak();
    }
    // Runs the glide's ticks; how many it took.
    static int siklás_vége(frm_kisablak& k)
    {
        int tickek = 0;
        // The bound turns a glide that does not end into a failed expectation instead of a hanging
        // test.
        while (k.siklik() && tickek < 1000) {
            k.siklás_Timer();
            ++tickek;
        }
        EXPECT_FALSE(k.siklik());
        return tickek;
    }
    static QPointF hely(const QWidget& w) { return {windows::windowLeft(&w), windows::windowTop(&w)}; }
    // Where the mini window's top left corner must be for the two centres to meet, in twips. With
    // a main window at 1500 and 9000 wide the centre is 6000, so a mini window 4000 wide starts at
    // 4000. The frame is measured with its caption bar.
    static QPointF közepén(const zivera& w, const frm_kisablak& k)
    {
        const QRect g = w.frameGeometry();
        return {form::pixelsToTwips(g.x()) + form::pixelsToTwips(g.width()) / 2.0 - windows::outerWidth(&k) / 2,
                form::pixelsToTwips(g.y()) + form::pixelsToTwips(g.height()) / 2.0 - windows::outerHeight(&k) / 2};
    }
    static void gomb(QWidget& címke)
    {
        QTest::mousePress(&címke, Qt::LeftButton);
        QTest::mouseRelease(&címke, Qt::LeftButton);
    }

    QString vágólap;
    int véget_ért = 0;
};

TEST_F(Kisablak, OpensBorderlessOnTopAndGlidesOutOfTheMainWindowIgnoringInput)
{
    auto w = főablak();
    // Set before the window opens, so that this copy counts as already seen.
    vágólap = "cat";
    QTest::mouseClick(&w->cmd_kisablak, Qt::LeftButton);
    frm_kisablak* k = kisablak();
    ASSERT_NE(k, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(szótár::kisablak_mód, 1);
    EXPECT_TRUE(k->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(k->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(windows::outOfTaskbar(*k));
    EXPECT_EQ(k->label_fejléc.text(), "Lomirka Angol-magyar szótár");
    EXPECT_EQ(k->focusWidget(), &k->txt_keres);
    EXPECT_DOUBLE_EQ(windows::scaleWidth(k), 4455);
    EXPECT_DOUBLE_EQ(windows::scaleHeight(k), 1215);
    // The two boxes touch: the corner box ends at 4140 + 150 = 4290, where the close box begins.
    // That one ends at 4440, which leaves 15 twips, a pixel at 96 dots per inch, to the window's
    // edge at 4455.
    EXPECT_EQ(windows::placeOf(&k->cmd_x), (windows::Twips{4290, 15, 150, 150}));
    EXPECT_EQ(windows::placeOf(&k->cmd_lent), (windows::Twips{4140, 15, 150, 150}));
    EXPECT_EQ(k->cmd_lent.text(), ">");
    EXPECT_EQ(k->cmd_x.text(), "X");

    // It starts over the main window's centre; typing and F2 wait.
    ASSERT_TRUE(k->siklik());
    // No tick has run yet, so this is the glide's very first place.
    EXPECT_EQ(hely(*k), közepén(*w, *k));
    QTest::keyClicks(&k->txt_keres, "dog");
    QTest::keyClick(&k->txt_keres, Qt::Key_F2);
    EXPECT_TRUE(k->txt_keres.text().isEmpty());
    // The watch waits too, and the copy already there is never looked up.
    k->Timer1_Timer();
    EXPECT_TRUE(k->txt_keres.text().isEmpty());

    const int tickek = siklás_vége(*k);
    // Ticks times the interval is the length of the glide. At 20 ms a tick, 24 ticks (480 ms)
    // would pass and 25 would not. The lower bound on the ticks rules out a jump that merely calls
    // itself a glide.
    EXPECT_LT(tickek * frm_kisablak::kSiklásMs, 500);
    EXPECT_GT(tickek, 5);
    EXPECT_EQ(hely(*k), QPointF(3000, 2000));
    // The glide is over and the watch works again, so this tick shows that "cat" was taken as
    // seen, not just put off until the window arrived.
    k->Timer1_Timer();
    EXPECT_TRUE(k->txt_keres.text().isEmpty());
    EXPECT_EQ(k->Timer1.interval(), 300);
    EXPECT_TRUE(k->Timer1.isActive());
}

TEST_F(Kisablak, TooltipsAreThoseOfTheWindow)
{
    auto w = főablak();
    frm_kisablak& k = megnyitás(*w);
    const struct {
        QWidget* vezérlő;
        const char* súgó;
    } esetek[] = {
        {&k.label_fejléc, "Ha megfogja a fejlécet az egérrel, szabadon áthelyezheti az ablakot.  Az F2 "
                          "megnyomására az ablak a képernyő sarkába ugrik."},
        {&k.cmd_x, "Zivera bezárása"},
        {&k.cmd_lent, "A szótár kisablakát a képernyő sarkába igazítja. (F2)"},
        {&k.txt_keres, "Ide írja be a keresett szót. Ha valamely alkalmazásban a vágólapra helyez egy szót, az "
                       "rögtön megjelenik a keresőmezőben."},
        {&k.lst_találatlista, "A keresésnek megfelelő szavak listája"},
        {&k.lst_translate, "Itt jelennek meg a keresett szó megfelelői."},
        {&k.cmd_keres, "Keres"},
        {&k.cmd_szószedethez_ad, "A szószedethez adja a keresett szót és a kijelölt fordítását. A szószedet "
                                 "használata segíti a tanulást, és a gyakorlást. A szószedet szavai csak a "
                                 "nagyablakban jelennek meg."},
        {&k.cmd_kilép, "A nagy ablakra vált, melyben több szolgáltatás áll rendelkezésére."},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(e.vezérlő->toolTip(), QString::fromUtf8(e.súgó));
}

TEST_F(Kisablak, ACopiedTextIsLookedUpOnceWithinOneTick)
{
    auto w = főablak();
    frm_kisablak& k = megnyitás(*w);
    // Blanks at both ends and capitals must go before the look-up, since the headword is "apple".
    vágólap = "  Apple  ";
    k.Timer1_Timer();
    EXPECT_EQ(k.txt_keres.text(), "apple");
    EXPECT_EQ(w->angolszó.text(), "apple");
    // The order is that of whole lines with their colon: a blank sorts before a colon, so "apple
    // tree" precedes "apple". The exact headword is chosen even though it is not the first row.
    EXPECT_EQ(elemek(k.lst_találatlista), QStringList({"apple tree", "apple"}));
    EXPECT_EQ(kijelölt(k.lst_találatlista), "apple");
    EXPECT_EQ(k.lst_találatlista.toolTip(), "apple");
    EXPECT_EQ(elemek(k.lst_translate), QStringList({"alma"}));
    EXPECT_EQ(k.lst_translate.currentRow(), 0);
    EXPECT_EQ(kijelölt(w->magyarlist), "alma");

    // The same copy again looks nothing up.
    QSignalSpy keresések(&w->angolszó, &QLineEdit::textChanged);
    // Emptied by hand as a marker: a look-up, or a plain copying of the main window's list, would
    // fill it again.
    k.lst_találatlista.clear();
    k.Timer1_Timer();
    EXPECT_EQ(keresések.count(), 0);
    EXPECT_EQ(k.lst_találatlista.count(), 0);

    // Another copy, and then the first again, are each looked up.
    vágólap = "dog";
    k.Timer1_Timer();
    EXPECT_EQ(elemek(k.lst_translate), QStringList({"kutya", "eb"}));
    // This text was looked up before, but the watch compares with the latest copy, which is now
    // "dog". The two changes counted below are "apple" to "dog" and back.
    vágólap = "  Apple  ";
    k.Timer1_Timer();
    EXPECT_EQ(elemek(k.lst_találatlista), QStringList({"apple tree", "apple"}));
    EXPECT_EQ(keresések.count(), 2);
}

// In the shipped word files a copied word of school and computers, or a
// word's form, finds its own line and shows the everyday sense first, not a
// longer word's ("scientist" found "scientific agriculturist").
TEST_F(Kisablak, ACopiedEverydayWordShowsItsEverydaySenseInTheShippedWordFiles)
{
    // Switches from the fixture's few words to the shipped files, before the main window is made.
    adatgyökér_beállítás(QStringLiteral(OZVEL_DATA_DIR "/"));
    auto w = főablak();
    frm_kisablak& k = megnyitás(*w);
    const struct {
        const char* vágólap;
        const char* fordítás;
    } esetek[] = {{"scientist", "tudós"}, {"Apples", "alma"}, {"faster", "gyors"}, {"charger", "töltő"}};
    for (const auto& e : esetek) {
        vágólap = QString::fromUtf8(e.vágólap);
        k.Timer1_Timer();
        // The chosen headword must equal the whole copied word. Had "Apples" been shortened to
        // "apple" for want of its own line, this would fail although the translation might still
        // be right.
        EXPECT_EQ(kijelölt(k.lst_találatlista), vágólap.toLower());
        ASSERT_GT(k.lst_translate.count(), 0) << e.vágólap;
        EXPECT_EQ(k.lst_translate.item(0)->text(), QString::fromUtf8(e.fordítás)) << e.vágólap;
    }
}

TEST_F(Kisablak, AWordWithoutHeadwordIsShortenedToItsLongestMatchingBeginning)
{
    auto w = főablak();
    frm_kisablak& k = megnyitás(*w);
    // "applesauce" down to "apples" begins no headword, while "apple" begins two, so the cut stops
    // there. In the third row "dogs" fails and "dog" matches, and the second line plays no part.
    // "xyz" has to stay last: the checks after the loop look at what it leaves behind.
    const struct {
        QString vágólap;
        const char* keresett;
        QStringList találatok;
    } esetek[] = {
        {"Applesauce", "apple", {"apple tree", "apple"}},
        {"catz", "cat", {"cat", "catch"}},
        {"Dogs and cats\nsecond line", "dog", {"dog"}},
        {"xyz", "", {}},
    };
    for (const auto& e : esetek) {
        vágólap = e.vágólap;
        k.Timer1_Timer();
        EXPECT_EQ(k.txt_keres.text(), e.keresett) << e.vágólap.toStdString();
        EXPECT_EQ(elemek(k.lst_találatlista), e.találatok) << e.vágólap.toStdString();
    }
    // No beginning matched: both lists end empty.
    EXPECT_EQ(k.lst_translate.count(), 0);
    EXPECT_EQ(w->szólist.count(), 0);
}

TEST_F(Kisablak, APageOfTextCostsAHandfulOfLookUps)
{
    auto w = főablak();
    frm_kisablak& k = megnyitás(*w);
    // "catz" begins no headword and "cat" does, so the match lies at the very start of some 100 KB
    // of text.
    QString oldal = "Catzilla";
    while (oldal.size() < 100 * 1024)
        oldal += " walked over the roof of the house and";
    // Every text tried passes through the main window's search box, so its changes count the
    // look-ups. Halving works because a beginning that matches has shorter beginnings that match
    // too. Cutting one letter at a time from 64 down to 3 would take 62.
    QSignalSpy keresések(&w->angolszó, &QLineEdit::textChanged);
    vágólap = oldal;
    k.Timer1_Timer();
    EXPECT_EQ(k.txt_keres.text(), "cat");
    EXPECT_EQ(elemek(k.lst_találatlista), QStringList({"cat", "catch"}));
    // The first 64 characters, then halving: at most eight look-ups.
    EXPECT_LE(keresések.count(), 8);
}

// The real clipboard, holding a picture: no text is the empty text.
TEST_F(Kisablak, APictureEmptiesTheSearchBoxAndRefillsTheListsFromTheMainWindow)
{
    // Without a reader of the test's own the window reads the system clipboard. The local vágólap
    // below is that clipboard and hides the fixture's string of the same name.
    szótár::vágólapolvasó = nullptr;
    QClipboard* vágólap = QGuiApplication::clipboard();
    // A known text is there before the window opens, so that "Dog" is certain to be a new copy.
    vágólap->setText("start");
    auto w = főablak();
    frm_kisablak& k = megnyitás(*w);
    vágólap->setText("Dog");
    k.Timer1_Timer();
    ASSERT_EQ(k.txt_keres.text(), "dog");
    QImage kép(8, 8, QImage::Format_RGB32);
    kép.fill(Qt::red);
    vágólap->setImage(kép);
    QSignalSpy keresések(&w->angolszó, &QLineEdit::textChanged);
    // The small list is emptied but the main window still holds the results for "dog". Their
    // return below shows that they were copied over from there, as the search text is empty by
    // then.
    k.lst_találatlista.clear();
    k.Timer1_Timer();
    EXPECT_TRUE(k.txt_keres.text().isEmpty());
    EXPECT_TRUE(w->angolszó.text().isEmpty());
    // Only the emptying: no look-up ran.
    EXPECT_EQ(keresések.count(), 1);
    EXPECT_EQ(elemek(k.lst_találatlista), QStringList({"dog"}));
    EXPECT_EQ(elemek(k.lst_translate), QStringList({"kutya", "eb"}));
}

TEST_F(Kisablak, F2AndTheCornerButtonCycleTheCornersClockwise)
{
    // Starts away from every corner, from where the first jump goes to the top right.
    auto w = főablak(12000, 7000);
    frm_kisablak& k = megnyitás(*w);
    // The largest left and top that keep the window on a screen of 28800 by 16200 twips: 24345 and
    // 14985.
    const double R = 28800 - 4455;
    const double B = 16200 - 1215;
    const QPointF sarkok[] = {{R, 0}, {R, B}, {0, B}, {0, 0}, {R, 0}};
    for (const QPointF& sarok : sarkok) {
        // Shift is held down to show that the key works with a modifier as well.
        QTest::keyClick(&k.txt_keres, Qt::Key_F2, Qt::ShiftModifier);
        ASSERT_TRUE(k.siklik());
        siklás_vége(k);
        EXPECT_EQ(hely(k), sarok);
        // The globals hold whole twips, so the corner is rounded before it is compared.
        EXPECT_EQ(szótár::kisablak_bal, std::lround(sarok.x()));
        EXPECT_EQ(szótár::kisablak_fent, std::lround(sarok.y()));
    }
    // One twip off the corner counts as anywhere else.
    windows::moveWindow(&k, R, 1);
    gomb(k.cmd_lent);
    EXPECT_EQ(windows::backColor(&k.cmd_lent), QColor(255, 255, 255));
    siklás_vége(k);
    // Had (R, 1) been taken for the top right corner, the jump would have gone on to the bottom
    // right one.
    EXPECT_EQ(hely(k), QPointF(R, 0));
}

TEST_F(Kisablak, SzoszedetAddsTheSelectedPairAndNothingWithoutATranslation)
{
    auto w = főablak();
    frm_kisablak& k = megnyitás(*w);
    vágólap = "cat";
    k.Timer1_Timer();
    ASSERT_EQ(elemek(k.lst_translate), QStringList({"macska", "cica"}));

    // Row -1 leaves no translation selected. The click must then add nothing and make no beep, yet
    // still give the focus back to the search box.
    k.lst_translate.setCurrentRow(-1);
    QTest::mouseClick(&k.cmd_szószedethez_ad, Qt::LeftButton);
    EXPECT_TRUE(w->szószedet_párok().üres());
    EXPECT_EQ(sípolások, 0);
    EXPECT_EQ(k.focusWidget(), &k.txt_keres);

    k.lst_translate.setCurrentRow(1);
    // The choice in the small list is carried over to the main window's list at once, so both
    // windows agree on the pair to be added.
    EXPECT_EQ(kijelölt(w->magyarlist), "cica");
    QTest::mouseClick(&k.cmd_szószedethez_ad, Qt::LeftButton);
    ASSERT_EQ(w->szószedet_párok().darab(), 1);
    EXPECT_EQ(w->szószedet_párok().pár(0), (szótár::Szószedet::Pár{"cat", "cica"}));
    EXPECT_EQ(k.focusWidget(), &k.txt_keres);
    // A double click adds the translation it is on.
    QListWidgetItem* macska = k.lst_translate.item(0);
    k.lst_translate.setCurrentItem(macska);
    emit k.lst_translate.itemDoubleClicked(macska);
    // The glossary keeps one pair for an English word: the second translation is joined to the
    // first, in the order of adding, instead of making a new pair. The change flag set here is
    // what makes the exit ask about saving.
    EXPECT_EQ(w->szószedet_párok().pár(0).magyar, "cica, macska");
    EXPECT_EQ(szótár::szószedet_változott, 1);
    EXPECT_TRUE(w->mnu_feladatok.isEnabled());
}

TEST_F(Kisablak, KeresAndEnterLookUpAgainAndDoNothingWhenTheBoxIsEmpty)
{
    auto w = főablak();
    frm_kisablak& k = megnyitás(*w);
    QTest::keyClicks(&k.txt_keres, "ru");
    // "to run" is found by "ru" as well, so the leading "to" of a verb does not hide it.
    EXPECT_EQ(elemek(k.lst_találatlista), QStringList({"run", "to run"}));
    k.lst_találatlista.setCurrentRow(1);
    EXPECT_EQ(elemek(k.lst_translate), QStringList({"fut", "szalad"}));
    EXPECT_EQ(k.lst_találatlista.toolTip(), "to run");
    // Both lists are emptied, so Enter can fill them only by a new look-up, not by copying old
    // results.
    w->szólist.clear();
    k.lst_találatlista.clear();
    QTest::keyClick(&k.txt_keres, Qt::Key_Return);
    EXPECT_EQ(elemek(k.lst_találatlista), QStringList({"run", "to run"}));

    k.txt_keres.clear();
    // The spy is made after the box was cleared, so that change is not counted. An empty box must
    // leave the lists as they are instead of emptying them.
    QSignalSpy keresések(&w->angolszó, &QLineEdit::textChanged);
    QTest::mouseClick(&k.cmd_keres, Qt::LeftButton);
    EXPECT_EQ(keresések.count(), 0);
    EXPECT_EQ(elemek(k.lst_találatlista), QStringList({"run", "to run"}));
    EXPECT_EQ(k.focusWidget(), &k.txt_keres);
}

TEST_F(Kisablak, EscGlidesBackIntoTheMainWindowWithTheSameResults)
{
    auto w = főablak();
    frm_kisablak& k = megnyitás(*w);
    vágólap = "Apple";
    k.Timer1_Timer();
    windows::moveWindow(&k, 5000, 6000);
    // Worked out now, while the mini window still exists and has its size; it is unloaded at the
    // end of the glide.
    const QPointF cél = közepén(*w, k);

    QTest::keyClick(&k.txt_keres, Qt::Key_Escape);
    ASSERT_TRUE(k.siklik());
    // The place is stored as the glide back begins. Stored at its end, it would be the centre of
    // the main window, and the next opening would not return to 5000, 6000.
    EXPECT_EQ(szótár::kisablak_bal, 5000);
    EXPECT_EQ(szótár::kisablak_fent, 6000);
    EXPECT_FALSE(w->isVisible());
    siklás_vége(k);
    // The loaded slot is empty by now, but the object itself lasts until its deferred deletion is
    // sent below, so k can still be asked for its place.
    EXPECT_EQ(hely(k), cél);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(kisablak(), nullptr);
    EXPECT_EQ(szótár::kisablak_mód, 0);
    EXPECT_EQ(w->angolszó.text(), "apple");
    EXPECT_EQ(elemek(w->szólist), QStringList({"apple tree", "apple"}));
    EXPECT_EQ(elemek(w->magyarlist), QStringList({"alma"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Esc in the main window opens it again, gliding out to where it was.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    frm_kisablak* újra = kisablak();
    ASSERT_NE(újra, nullptr);
    EXPECT_FALSE(w->isVisible());
    siklás_vége(*újra);
    EXPECT_EQ(hely(*újra), QPointF(5000, 6000));
}

TEST_F(Kisablak, EscDuringTheGlideOutJumpsToItsEndAndGoesBack)
{
    auto w = főablak();
    QTest::mouseClick(&w->cmd_kisablak, Qt::LeftButton);
    frm_kisablak& k = *kisablak();
    ASSERT_TRUE(k.siklik());
    // Esc is not ignored during the glide, unlike typing and F2.
    QTest::keyClick(&k.txt_keres, Qt::Key_Escape);
    // The glide out ended where it was going, and the way back began there.
    EXPECT_EQ(szótár::kisablak_bal, 3000);
    // The stored place is the glide's goal and not the point it had reached, so the next opening
    // is not shifted by an early Esc.
    EXPECT_EQ(szótár::kisablak_fent, 2000);
    ASSERT_TRUE(k.siklik());
    siklás_vége(k);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(kisablak(), nullptr);
}

TEST_F(Kisablak, DraggingByKeresMovesTheWindowAndTheReleaseRunsKeres)
{
    auto w = főablak();
    frm_kisablak& k = megnyitás(*w);
    QTest::keyClicks(&k.txt_keres, "dog");
    // With both lists empty, the refill after the release proves that the button's click ran.
    w->szólist.clear();
    k.lst_találatlista.clear();

    const QPoint közép = k.cmd_keres.rect().center();
    testsupport::egér(&k.cmd_keres, QEvent::MouseButtonPress, közép, Qt::LeftButton);
    testsupport::egér(&k.cmd_keres, QEvent::MouseMove, közép + QPoint(30, 12), Qt::LeftButton);
    // Both ends are turned into twips and rounded before they are subtracted, because rounding the
    // difference could be a twip off at some densities. At 96 dots per inch a pixel is 15 twips:
    // 30 and 12 pixels give 450 and 180, and the window lands on 3450, 2180.
    const double dx = std::lround((közép.x() + 30) * 1440 / form::screenDotsPerInch())
                      - std::lround(közép.x() * 1440 / form::screenDotsPerInch());
    const double dy = std::lround((közép.y() + 12) * 1440 / form::screenDotsPerInch())
                      - std::lround(közép.y() * 1440 / form::screenDotsPerInch());
    EXPECT_EQ(hely(k), QPointF(3000 + dx, 2000 + dy));
    // The globals follow the window during the drag itself; the button is still held down here.
    EXPECT_EQ(szótár::kisablak_bal, 3000 + dx);
    EXPECT_EQ(szótár::kisablak_fent, 2000 + dy);
    // The button moved along under the pointer, which is back where it
    // took hold: nothing more moves, and letting go clicks.
    testsupport::egér(&k.cmd_keres, QEvent::MouseMove, közép, Qt::LeftButton);
    EXPECT_EQ(hely(k), QPointF(3000 + dx, 2000 + dy));
    EXPECT_TRUE(k.lst_találatlista.count() == 0);
    testsupport::egér(&k.cmd_keres, QEvent::MouseButtonRelease, közép, Qt::NoButton);
    EXPECT_EQ(elemek(k.lst_találatlista), QStringList({"dog"}));

    // The title strip drags too, and the right button drags nothing.
    const QPoint fejléc = k.label_fejléc.rect().center();
    testsupport::egér(&k.label_fejléc, QEvent::MouseButtonPress, fejléc, Qt::LeftButton);
    testsupport::egér(&k.label_fejléc, QEvent::MouseMove, fejléc - QPoint(10, 0), Qt::LeftButton);
    testsupport::egér(&k.label_fejléc, QEvent::MouseButtonRelease, fejléc - QPoint(10, 0), Qt::NoButton);
    // Only the direction is checked: ten pixels to the left of where the first drag ended.
    EXPECT_LT(hely(k).x(), 3000 + dx);
    const QPointF előtte = hely(k);
    testsupport::egér(&k.label_fejléc, QEvent::MouseMove, fejléc + QPoint(40, 0), Qt::RightButton);
    EXPECT_EQ(hely(k), előtte);
}

TEST_F(Kisablak, TheCloseButtonRunsTheExitAndTheNextStartOpensTheMiniWindowWhereItWas)
{
    // The state is written only into a folder that already holds a file.
    writeFile(driveC() + "/ozvel/angol/am.txt", "x");
    {
        // The block is the first run of the program: both windows are gone at its end, before the
        // second start reads the file.
        auto w = főablak();
        frm_kisablak& k = megnyitás(*w);
        windows::moveWindow(&k, 7000, 4000);
        QTest::keyClick(&k.txt_keres, Qt::Key_F2);
        siklás_vége(k);
        gomb(k.cmd_x);
        EXPECT_EQ(véget_ért, 1);
        // Left, top and mode stand on a line each, a blank on either side and CR LF at the end. F2
        // from 7000, 4000 went to the top right corner, hence 24345 and 0; the 1 says that the
        // mini window was open.
        EXPECT_EQ(readFile(driveC() + "/ozvel/angol/kisablak.ini"),
                  QByteArray(" ") + QByteArray::number(28800 - 4455) + " \r\n 0 \r\n 1 \r\n");
        windows::unload<frm_kisablak>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Overwritten so that the values checked below can have come only from the file. The window is
    // then made directly, because főablak would put its own place into the globals.
    szótár::kisablak_bal = 0;
    szótár::kisablak_mód = 0;
    auto w = std::make_unique<zivera>();
    EXPECT_EQ(szótár::kisablak_mód, 1);
    // Starts the program in its saved mode: with mode 1 the mini window opens and the main window
    // stays hidden.
    w->megjelenítés();
    EXPECT_FALSE(w->isVisible());
    frm_kisablak* k = kisablak();
    ASSERT_NE(k, nullptr);
    siklás_vége(*k);
    EXPECT_EQ(hely(*k), QPointF(28800 - 4455, 0));
}

TEST_F(Kisablak, CancellingTheExitLeavesTheMiniWindowOpenAndAnExitDuringAGlideJumpsFirst)
{
    auto w = főablak();
    frm_kisablak& k = megnyitás(*w);
    vágólap = "dog";
    k.Timer1_Timer();
    // An added pair marks the glossary as changed, which makes both exits below ask about saving.
    QTest::mouseClick(&k.cmd_szószedethez_ad, Qt::LeftButton);
    ASSERT_EQ(szótár::szószedet_változott, 1);
    {
        Modálisok m{válasz("Akarja menteni", QMessageBox::Cancel)};
        gomb(k.cmd_x);
    }
    EXPECT_EQ(véget_ért, 0);
    EXPECT_TRUE(k.isVisible());

    QTest::keyClick(&k.txt_keres, Qt::Key_F2);
    ASSERT_TRUE(k.siklik());
    {
        Modálisok m{válasz("Akarja menteni", QMessageBox::No)};
        // Closing the window takes the same way out as the "X" box. The running glide is first
        // brought to its end, so the place left behind is the corner and not a point on the way to
        // it.
        k.close();
    }
    EXPECT_FALSE(k.siklik());
    EXPECT_EQ(hely(k), QPointF(28800 - 4455, 0));
    EXPECT_EQ(véget_ért, 1);
}

TEST_F(Kisablak, AFromHungarianMainWindowTitlesAndLooksUpHungarian)
{
    auto w = főablak();
    // The direction is chosen before the mini window opens, and both its title and its look-ups
    // follow it: "kutya" is found in ma.txt.
    w->nyelv[1].setChecked(true);
    frm_kisablak& k = megnyitás(*w);
    EXPECT_EQ(k.label_fejléc.text(), "Lomirka Magyar-angol szótár");
    vágólap = "Kutya";
    k.Timer1_Timer();
    EXPECT_EQ(elemek(k.lst_találatlista), QStringList({"kutya"}));
    EXPECT_EQ(elemek(k.lst_translate), QStringList({"dog", "hound"}));
    képernyőkép(k, "kisablak_talalatok");
}

TEST_F(Kisablak, ASavedPlaceOffEveryScreenOpensAtTheTopRightCorner)
{
    auto w = főablak(-500000, 3000);
    frm_kisablak& k = megnyitás(*w);
    // The top of 3000 would have been on the screen, but a place is replaced as a whole: the
    // window goes to 0, not to 3000, and the globals are corrected with it.
    EXPECT_EQ(hely(k), QPointF(28800 - 4455, 0));
    EXPECT_EQ(szótár::kisablak_bal, 28800 - 4455);
    EXPECT_EQ(szótár::kisablak_fent, 0);
}

TEST_F(Kisablak, ShowsItsResults)
{
    auto w = főablak();
    frm_kisablak& k = megnyitás(*w);
    vágólap = "cat";
    k.Timer1_Timer();
    ASSERT_EQ(k.lst_translate.count(), 2);
    képernyőkép(k, "kisablak");
    // The window is painted into the image by itself, so other windows on the screen cannot change
    // the colours. The probes are given in twips and converted, which keeps them on the same
    // controls at any density.
    const QImage kép = k.grab().toImage();
    // Grey window, silver title strip, white translation list.
    EXPECT_EQ(kép.pixelColor(windows::toPixels(1500), windows::toPixels(1110)), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(kép.pixelColor(windows::toPixels(300), windows::toPixels(90)), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(kép.pixelColor(windows::toPixels(3000), windows::toPixels(1000)), QColor(255, 255, 255));
}


// A word whose look-up lists more headwords than the main window's first
// part: the rest of the list, and the chosen headword, come between events.
class KisablakHosszúLista : public Kisablak {
protected:
    void SetUp() override
    {
        // The base writes its small word files first; the long am.txt must come after it to
        // replace the short one.
        Kisablak::SetUp();
        // 1,500 headwords "a0000"…"a1499", then the exact headword "a",
        // which sorts after them (a colon after a digit) and is chosen.
        QStringList sorok;
        // The number is padded to four digits, so 7 gives "a0007:fordítás 0007÷". Without the
        // padding "a10" would sort before "a2" and the lines would be out of order.
        for (int i = 0; i < 1500; ++i)
            sorok << QStringLiteral("a%1:fordítás %1÷").arg(i, 4, 10, QLatin1Char('0'));
        sorok << QString::fromUtf8("a:egy÷névelő÷") << QStringLiteral("bee:méh÷");
        ASSERT_TRUE(textfile::writeLines(gyökér_ + QStringLiteral("angol/am.txt"), sorok));
    }

    // Runs the event loop until the main window reports the look-up as finished. Read any sooner,
    // the lists could hold just their first part.
    static void kivár(zivera& w) { EXPECT_TRUE(testsupport::megvárja([&w] { return !w.keresés_fut; })); }

    // The mini window shows what the main window's whole look-up gives.
    static void mint_a_főablak(const zivera& w, const frm_kisablak& k, const char* eset)
    {
        // The expected list comes from a direct look-up that returns everything in one go: 1500
        // numbered headwords and "a" itself. "bee" does not begin with "a" and stays out.
        const szótár::Találatok egyben = szótár::keres(QStringLiteral("a"), szótár::szótármappa + "\\am.txt");
        ASSERT_EQ(egyben.címszavak.size(), 1501) << eset;
        // Counted first: a list cut short reads as one line, not 1,500.
        EXPECT_EQ(w.szólist.count(), 1501) << eset;
        ASSERT_EQ(k.lst_találatlista.count(), 1501) << eset;
        EXPECT_EQ(elemek(w.szólist), egyben.címszavak) << eset;
        EXPECT_EQ(elemek(k.lst_találatlista), egyben.címszavak) << eset;
        // Rows count from 0, so 1500 is the last of the 1501, the exact headword. It arrives with
        // the end of the list, which is why the choice has to wait for it.
        EXPECT_EQ(k.lst_találatlista.currentRow(), 1500) << eset;
        EXPECT_EQ(w.szólist.currentRow(), 1500) << eset;
        EXPECT_EQ(k.lst_találatlista.toolTip(), "a") << eset;
        EXPECT_EQ(elemek(k.lst_translate), QStringList({QString::fromUtf8("egy"), QString::fromUtf8("névelő")}))
            << eset;
        EXPECT_EQ(k.lst_translate.currentRow(), 0) << eset;
        EXPECT_EQ(kijelölt(w.magyarlist), QString::fromUtf8("egy")) << eset;
    }
};

TEST_F(KisablakHosszúLista, ACopiedTypedOrSearchedWordShowsTheWholeListAndItsTranslationOnceTheLookUpEnds)
{
    auto w = főablak();
    frm_kisablak& k = megnyitás(*w);
    // Looks up another word between the cases, so that the long list left by one case cannot pass
    // for the result of the next.
    const auto másik_szó = [&] {
        k.txt_keres.setText(QStringLiteral("bee"));
        kivár(*w);
        ASSERT_EQ(elemek(k.lst_találatlista), QStringList({"bee"}));
    };

    // Copied as it is, and copied with letters no headword has: the
    // shortening ends on the long list.
    for (const char* másolat : {"A", "Axyz"}) {
        másik_szó();
        vágólap = QString::fromUtf8(másolat);
        k.Timer1_Timer();
        // The search text is settled within the tick, before any waiting: "axyz", "axy" and "ax"
        // begin no headword, so "a" remains. The lists are compared after the wait.
        EXPECT_EQ(k.txt_keres.text(), "a") << másolat;
        kivár(*w);
        mint_a_főablak(*w, k, másolat);
    }

    másik_szó();
    // Typing adds to what is in the box; without this the search would be for "beea".
    k.txt_keres.clear();
    QTest::keyClicks(&k.txt_keres, "a");
    kivár(*w);
    mint_a_főablak(*w, k, "typed");

    // "Keres" looks the same text up again, from its first part.
    k.lst_találatlista.clear();
    k.lst_translate.clear();
    QTest::mouseClick(&k.cmd_keres, Qt::LeftButton);
    // The look-up is still running right after the click, which shows that the button started it
    // afresh and did not just copy the main window's finished list.
    EXPECT_TRUE(w->keresés_fut);
    kivár(*w);
    mint_a_főablak(*w, k, "Keres");
}

} // namespace
