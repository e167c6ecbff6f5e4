/*
 * Plays the game window through its buttons, keys and mouse events and checks what a child would
 * see and hear. A case usually sets its sentences with mondatok() and, where the word limit
 * matters, the ini file, and then opens the window, since the first task is drawn from them. Word
 * positions are mostly set directly by kirakás() and judged through cmd_kész. The recorder behind
 * rec is cleared just before an action so that the beeps and sounds found belong to it. Dialogs
 * are answered by a Modálisok handler created beforehand.
 */
#include "mondatkevero_fixture.h"

#include "shared/gamekit/elrendezes.h"
#include "shared/gamekit/huzas.h"
#include "testsupport/egerhuzas.h"

#include <QFontMetrics>

namespace {

using zendro::frm_mondatkeverő;
using zendro::frm_mondatkeverő_egyezik_e;
using Mondatkevero = MondatkeveroTeszt;

// The colour alone is not enough: a widget with that palette but without background filling would
// not show it.
bool kiemelt(const QWidget& w)
{
    return w.autoFillBackground() && w.palette().color(QPalette::Window) == frm_mondatkeverő::kKijelölés;
}

TEST_F(Mondatkevero, ScattersTheWordsInsideTheAreaWithoutOverlap)
{
    mondatok({QStringLiteral("A kis kutya a kertben ugat.")});
    // The default limit of five would turn this six-word sentence away.
    ini({QStringLiteral(" 6 ")});
    frm_mondatkeverő& w = látható_játék();
    képernyőkép(w, "mondatkevero");

    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("Mondatkeverő")));
    ASSERT_TRUE(w.feladat());
    EXPECT_TRUE(w.pic_kép.hasPicture());
    EXPECT_TRUE(w.cmd_kész.isDefault());
    ASSERT_EQ(szószám(), 6);
    const QStringList szavak = {"A", "kis", "kutya", "a", "kertben", "ugat."};
    const QRect terület(QPoint(0, 0), w.keverőbelső.size());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(szó(i).text(), QLatin1Char(' ') + szavak[i] + QLatin1Char(' '));
        EXPECT_TRUE(szó(i).isVisible());
        EXPECT_FALSE(szó(i).autoFillBackground());
        EXPECT_TRUE(terület.contains(szó(i).geometry()));
        EXPECT_LE(szó(i).font().pointSize(), w.betűméret_korlát());
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(játékkészlet::átfed(szó(i).geometry(), szó(j).geometry())) << j;
    }
    EXPECT_GT(w.betűméret_korlát(), 6);
    EXPECT_EQ(w.vízszintes_lépés(), qRound(w.keverőbelső.width() / 40.0));
    EXPECT_EQ(w.függőleges_lépés(), qRound(w.keverőbelső.height() / 15.0));
    for (int i = 0; i < frm_mondatkeverő::kHelyek; ++i)
        EXPECT_FALSE(w.Pic_megoldvamondat[std::size_t(i)].Tag.isValid());
}

TEST_F(Mondatkevero, ALongSentenceInASmallAreaStillOpens)
{
    // Fourteen long words fitted to one line leave no free place for most:
    // the scatter must end all the same.
    QStringList hosszú;
    for (int i = 0; i < 14; ++i)
        hosszú << QStringLiteral("Legeslegmegszentségteleníthetetlenebbeskedéseitekért");
    ini({QStringLiteral(" 14 ")});
    mondatok({hosszú.join(' ') + QLatin1Char('.')});
    frm_mondatkeverő& w = látható_játék();
    EXPECT_EQ(szószám(), 14);
    // Overlap is not checked here, because a word without a free place is put over the others by
    // design.
    for (int i = 0; i < 14; ++i) {
        EXPECT_GE(szó(i).x(), 0);
        EXPECT_GE(szó(i).y(), 0);
    }
    EXPECT_TRUE(w.feladat());
}

TEST_F(Mondatkevero, TheRightOrderAtAnyHeightsFillsTheNextSlot)
{
    mondatok({QStringLiteral("A kutya ugat."), QStringLiteral("Az alma piros.")});
    frm_mondatkeverő& w = látható_játék();
    const QString első = w.feladat()->value();
    const int előző = w.előző_kép();
    // The three words get the heights 1, 6 and 11, so the reading below shows that only the left
    // edges count.
    helyes_kirakás();
    EXPECT_EQ(w.kirakott_mondat(), első);
    rec->clear();
    billentyű(Qt::Key_Return);
    EXPECT_TRUE(szólt(QStringLiteral("béka.wav")));
    EXPECT_EQ(w.kitöltött_helyek(), 1);
    EXPECT_EQ(w.Pic_megoldvamondat[0].Tag.toString(), első);
    EXPECT_TRUE(w.Pic_megoldvakép[0].hasPicture());
    EXPECT_NE(w.előző_kép(), előző) << "a new task on another picture";
    EXPECT_NE(w.feladat()->value(), első);
}

TEST_F(Mondatkevero, AWrongOrderBeepsAndMovesNothing)
{
    mondatok({QStringLiteral("Hol van a kutya?"), QStringLiteral("Vigyázz, harap a kutya!")});
    // Two rounds cover both sentences, since beáll() at the end cannot draw the same picture
    // again.
    for (int kör = 0; kör < 2; ++kör) {
        frm_mondatkeverő& w = látható_játék();
        SCOPED_TRACE(w.feladat()->value().toStdString());
        // Another order that starts with a capital: for a "?" or "!"
        // sentence it is still wrong, with no question.
        std::vector<int> s;
        for (int i = szószám() - 1; i >= 0; --i)
            s.push_back(i);
        // For four words 3 2 1 0 becomes 0 2 1 3 and then 0 3 1 2. The first word keeps its place,
        // giving for instance "Hol kutya? van a".
        std::swap(s.front(), s.back());
        std::swap(s[1], s.back());
        kirakás(s);
        std::vector<QPoint> helyek;
        for (int i = 0; i < szószám(); ++i)
            helyek.push_back(szó(i).pos());
        rec->clear();
        w.cmd_kész.click();
        EXPECT_EQ(rec->beeps(), 1);
        EXPECT_EQ(w.kitöltött_helyek(), 0);
        EXPECT_FALSE(windows::isLoaded<frm_mondatkeverő_egyezik_e>());
        for (int i = 0; i < szószám(); ++i)
            EXPECT_EQ(szó(i).pos(), helyek[std::size_t(i)]);
        w.beáll();
    }
}

TEST_F(Mondatkevero, AnotherOrderOfAFullStopSentenceIsPutToTheAdult)
{
    mondatok({QStringLiteral("A kutya hangosan ugat."), QStringLiteral("Az alma piros.")});
    // The refusing button comes first because it leaves the column empty. In the other order the
    // refused round would find the slot filled by the accepted one.
    struct Eset {
        int gomb;
        bool helyes;
    } esetek[] = {{1, false}, {0, true}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.gomb);
        frm_mondatkeverő& w = látható_játék();
        // With two usable pictures the tasks alternate, so the wanted sentence comes after at most
        // one new draw.
        while (w.feladat()->value() != QStringLiteral("A kutya hangosan ugat."))
            w.beáll();
        kirakás({0, 1, 3, 2});
        ASSERT_EQ(w.kirakott_mondat(), QStringLiteral("A kutya ugat. hangosan"));
        // Ends in no full stop: simply wrong.
        rec->clear();
        w.cmd_kész.click();
        EXPECT_EQ(rec->beeps(), 1);

        // This order differs from the task but also starts with "A" and ends in a full stop, which
        // is what leads to the question.
        kirakás({0, 2, 1, 3});
        ASSERT_EQ(w.kirakott_mondat(), QStringLiteral("A hangosan kutya ugat."));
        rec->clear();
        {
            Modálisok m{[&](QWidget* ablak) {
                auto* k = dynamic_cast<frm_mondatkeverő_egyezik_e*>(ablak);
                ASSERT_NE(k, nullptr);
                képernyőkép(*k, "mondatkevero_kerdes");
                EXPECT_TRUE(k->windowTitle().endsWith(QStringLiteral("Helyes vagy helytelen?")));
                EXPECT_FALSE(k->windowFlags().testFlag(Qt::WindowCloseButtonHint));
                EXPECT_EQ(k->Picture_eredetifeladvány.Tag.toString(), QStringLiteral("A kutya hangosan ugat."));
                EXPECT_EQ(k->Pic_AzÖnMegoldása.Tag.toString(), QStringLiteral("A hangosan kutya ugat."));
                EXPECT_EQ(k->OKButton[0].text(), QStringLiteral("Az én megoldásom is helyes."));
                EXPECT_EQ(k->OKButton[1].text(), QStringLiteral("Az én megoldásom sajnos nem jó."));
                // Neither Esc nor the frame's close lets it go.
                QTest::keyClick(k, Qt::Key_Escape);
                k->close();
                EXPECT_TRUE(k->isVisible());
                k->OKButton[std::size_t(e.gomb)].click();
            }};
            w.cmd_kész.click();
        }
        // igaz_hamis carries the adult's decision back to the game; a refusal then beeps like a
        // wrong order.
        EXPECT_EQ(w.igaz_hamis, e.helyes);
        EXPECT_EQ(rec->beeps(), e.helyes ? 0 : 1);
        EXPECT_EQ(w.kitöltött_helyek(), e.helyes ? 1 : 0);
        if (e.helyes) {
            EXPECT_EQ(w.Pic_megoldvamondat[0].Tag.toString(), QStringLiteral("A kutya hangosan ugat."))
                << "the stored sentence, not the child's order";
        }
    }
}

TEST_F(Mondatkevero, RendezLinesTheWordsUpInTheirPresentOrder)
{
    mondatok({QStringLiteral("A kutya hangosan ugat.")});
    frm_mondatkeverő& w = látható_játék();
    kirakás({2, 0, 3, 1});
    // Word 2 is leftmost and sets the height of the row, so its y is taken before the click.
    const int felső = szó(2).y();
    w.cmd_rendez.click();
    const int szóköz = QFontMetrics(szó(0).font()).horizontalAdvance(QLatin1Char(' '));
    EXPECT_EQ(szó(2).x(), 0);
    const int sorrend[] = {2, 0, 3, 1};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(szó(sorrend[k]).y(), felső);
        if (k > 0) {
            // Each caption has a blank on both sides; overlapping neighbours by one blank's width
            // leaves a single blank between the words.
            EXPECT_EQ(szó(sorrend[k]).x(), szó(sorrend[k - 1]).x() + szó(sorrend[k - 1]).width() - szóköz);
        }
    }
    EXPECT_EQ(w.kirakott_mondat(), QStringLiteral("hangosan A ugat. kutya"));
}

TEST_F(Mondatkevero, ADragStopsShortOfTheEdgesAndTheKeysReachThem)
{
    mondatok({QStringLiteral("A kutya hangosan ugat.")});
    frm_mondatkeverő& w = látható_játék();
    zendro::Mondatszó& a = szó(0);
    // The other words go to the far right so that word 0 is the leftmost and Space will pick it.
    for (int i = 1; i < 4; ++i)
        szó(i).move(w.keverőbelső.width() - szó(i).width() - 1, 0);
    a.move(5, 5);
    const QPoint fogás = a.rect().center();
    // Mouse positions are relative to the word, so the distance from the grab point is added to
    // its present place. From (5, 5) a move of -20 gives -15 and is refused, while -4 gives 1 and
    // is taken. From (1, 1) the move (10, -1) gives x 11, which is taken, and y 0, which is
    // refused.
    testsupport::egér(&a, QEvent::MouseButtonPress, fogás, Qt::LeftButton);
    // Past the left and top edge: neither axis moves.
    testsupport::egér(&a, QEvent::MouseMove, fogás - QPoint(20, 20), Qt::LeftButton);
    EXPECT_EQ(a.pos(), QPoint(5, 5));
    // Up to one from the edge on both axes, then along the top only.
    testsupport::egér(&a, QEvent::MouseMove, fogás - QPoint(4, 4), Qt::LeftButton);
    EXPECT_EQ(a.pos(), QPoint(1, 1));
    testsupport::egér(&a, QEvent::MouseMove, fogás + QPoint(10, -1), Qt::LeftButton);
    EXPECT_EQ(a.pos(), QPoint(11, 1)) << "slides along the edge it cannot reach";
    testsupport::egér(&a, QEvent::MouseButtonRelease, fogás, Qt::NoButton);
    // Without a button held the mouse moves nothing.
    testsupport::egér(&a, QEvent::MouseMove, fogás + QPoint(30, 0), Qt::NoButton);
    EXPECT_EQ(a.pos(), QPoint(11, 1));

    // With no selection the arrows do nothing; Space takes the leftmost.
    billentyű(Qt::Key_Left);
    EXPECT_EQ(a.pos(), QPoint(11, 1));
    billentyű(Qt::Key_Space);
    ASSERT_EQ(w.kijelölt(), 0);
    billentyű(Qt::Key_Right);
    EXPECT_EQ(a.x(), 11 + w.vízszintes_lépés());
    billentyű(Qt::Key_Left);
    EXPECT_EQ(a.x(), 11);
    // One vertical step is about a fifteenth of the height, so fifty presses run well past either
    // edge and show the stop at 0 and at the far side.
    for (int i = 0; i < 50; ++i) {
        billentyű(Qt::Key_Left);
        billentyű(Qt::Key_Up);
    }
    EXPECT_EQ(a.pos(), QPoint(0, 0));
    for (int i = 0; i < 50; ++i)
        billentyű(Qt::Key_Down);
    EXPECT_EQ(a.y(), w.keverőbelső.height() - a.height());
    billentyű(Qt::Key_Right);
    EXPECT_EQ(a.x(), w.vízszintes_lépés());
    EXPECT_EQ(w.kijelölt(), 0);
}

TEST_F(Mondatkevero, SpaceStepsThroughTheWordsFromLeftToRightAndAPressEndsIt)
{
    mondatok({QStringLiteral("A kutya hangosan ugat.")});
    frm_mondatkeverő& w = látható_játék();
    // From left to right this is 2, 0, 3, 1; the fifth Space wraps round to 2.
    kirakás({2, 0, 3, 1});
    std::vector<int> kijelöltek;
    for (int i = 0; i < 5; ++i) {
        rec->clear();
        billentyű(Qt::Key_Space);
        EXPECT_TRUE(szólt(QStringLiteral("adbildep.wav")));
        kijelöltek.push_back(w.kijelölt());
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(kiemelt(szó(j)), j == w.kijelölt()) << j;
    }
    EXPECT_EQ(kijelöltek, (std::vector<int>{2, 0, 3, 1, 2}));
    // The selected word is on top of the others.
    EXPECT_EQ(w.keverőbelső.children().back(), &szó(2));

    // A press and release at one point is no drag, and it still clears the selection.
    testsupport::egér(&szó(3), QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
    testsupport::egér(&szó(3), QEvent::MouseButtonRelease, QPoint(2, 2), Qt::NoButton);
    EXPECT_EQ(w.kijelölt(), -1);
    for (int j = 0; j < 4; ++j)
        EXPECT_FALSE(kiemelt(szó(j)));
    // Word 2 was the last one selected, so it is the one a leftover selection would move.
    const QPoint hol = szó(2).pos();
    billentyű(Qt::Key_Right);
    EXPECT_EQ(szó(2).pos(), hol);
}

TEST_F(Mondatkevero, ConsecutiveTasksNeverShareAPicture)
{
    mondatok({QStringLiteral("A kutya ugat."), QStringLiteral("Az alma piros."), QStringLiteral("Esik az eső.")});
    frm_mondatkeverő& w = látható_játék();
    int előző = w.előző_kép();
    // A single draw could differ by chance; three usable pictures and thirty draws make a repeat
    // likely to show.
    for (int i = 0; i < 30; ++i) {
        billentyű(Qt::Key_F2);
        ASSERT_TRUE(w.feladat());
        EXPECT_NE(w.előző_kép(), előző);
        előző = w.előző_kép();
    }
}

TEST_F(Mondatkevero, WithOneUsablePictureTheSecondTaskGivesTheKitsMessage)
{
    // Too long for the default five words, and no statement at all.
    mondatok({QStringLiteral("Egy kettő három négy öt hat hét."), QString(), QStringLiteral("A kutya ugat.")});
    frm_mondatkeverő& w = látható_játék();
    ASSERT_TRUE(w.feladat());
    // Picture 0 has seven words and picture 1 no statement, so only index 2 can be drawn.
    EXPECT_EQ(w.előző_kép(), 2);
    {
        // The only usable picture is now the previous one, so képválasztás finds none and the
        // message appears.
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        billentyű(Qt::Key_F2);
    }
    EXPECT_FALSE(w.feladat());
    EXPECT_TRUE(w.Label_mondatszava.empty());
    EXPECT_TRUE(w.isVisible());
    // With no task there is nothing to judge: an empty arrangement must neither beep as wrong nor
    // fill a slot.
    rec->clear();
    w.cmd_kész.click();
    w.cmd_rendez.click();
    billentyű(Qt::Key_Space);
    EXPECT_EQ(rec->beeps(), 0);
    EXPECT_EQ(w.kitöltött_helyek(), 0);
}

TEST_F(Mondatkevero, TheThirdRightAnswerOpensThePanelWithoutPraiseAndEmptiesTheColumn)
{
    mondatok({QStringLiteral("A kutya ugat."), QStringLiteral("Az alma piros.")});
    frm_mondatkeverő& w = látható_játék();
    for (int i = 0; i < 3; ++i) {
        helyes_kirakás();
        rec->clear();
        w.cmd_kész.click();
        // The first two right answers are praised; the third opens the panel in place of the
        // sound.
        EXPECT_EQ(szólt(QStringLiteral("béka.wav")), i < 2) << i;
    }
    EXPECT_EQ(panelek, 1);
    EXPECT_EQ(w.kitöltött_helyek(), 0);
    for (int i = 0; i < frm_mondatkeverő::kHelyek; ++i) {
        EXPECT_FALSE(w.Pic_megoldvakép[std::size_t(i)].hasPicture());
        EXPECT_FALSE(w.Pic_megoldvamondat[std::size_t(i)].Tag.isValid());
    }
    // "Új játék" keeps a filled slot.
    helyes_kirakás();
    w.cmd_kész.click();
    billentyű(Qt::Key_F2);
    EXPECT_EQ(w.kitöltött_helyek(), 1);
    EXPECT_TRUE(w.Pic_megoldvamondat[0].Tag.isValid());
}

TEST_F(Mondatkevero, PlaysOnTheStarterSet)
{
    // This replaces the picture data that SetUp put in place, and it has to happen before the
    // window opens.
    testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
    frm_mondatkeverő& w = látható_játék();
    ASSERT_TRUE(w.feladat());
    // The labels carry their marks, so they are counted as words written together with them,
    // unlike the limit, which leaves marks out.
    EXPECT_EQ(szószám(), w.feladat()->szavak_írásjellel_egybeírva_száma());
    helyes_kirakás();
    w.cmd_kész.click();
    EXPECT_EQ(w.kitöltött_helyek(), 1);
    képernyőkép(w, "mondatkevero_kezdo");
}

TEST_F(Mondatkevero, ClosingUnloadsTheDialogs)
{
    mondatok({QStringLiteral("A kutya ugat.")});
    frm_mondatkeverő& w = látható_játék();
    // The settings dialog is loaded first so that closing the game has something to unload.
    beállító();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible()) << "Esc is no way out";
    w.close();
    EXPECT_FALSE(windows::isLoaded<zendro::frm_mondatkeverő_beáll>());
}

} // namespace
