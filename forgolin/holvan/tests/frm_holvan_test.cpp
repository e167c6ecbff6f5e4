/*
 * Plays the game through its window: opening layout, sides setting, wrong and right presses, name
 * labels, closing and the case of too few names. The fixture's helpers work out the state from
 * captions, visible buttons and Tags. Handlers for modal windows are set up before the step that
 * opens one, since that step does not return until the window is closed.
 */
#include "forgolin/holvan/frm_holvan.h"
#include "forgolin/holvan/frm_holvan_beall.h"
#include "forgolin/kozos/uzenet.h"
#include "platform/rnd.h"
#include "shared/core/adatgyoker.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatekteszt.h"
#include "testsupport/modalis.h"
#include "testsupport/qt_printers.h"

#include <QMenu>
#include <QSet>
#include <QTest>

namespace {

using forgolin::frm_holvan;
using forgolin::frm_holvan_beáll;
using forgolin::kOldalak;

class HolvanAblak
    : public testsupport::ForgolinJátékteszt<testsupport::Játékteszt<frm_holvan, frm_holvan_beáll, forgolin::üzenet>> {
protected:
    HolvanAblak() : ForgolinJátékteszt(QStringLiteral("holvan.ini")) {}

    void SetUp() override
    {
        ForgolinJátékteszt::SetUp();
        készlet(testsupport::Képkészlet::kezdő);
        // A fixed start for the random draws, so that a failing run can be repeated.
        rnd::seed(80);
    }

    static QString név(int k) { return Module_hasznos::képadatbázis[std::size_t(k)][Module_hasznos::mező_név]; }
    // The button that names side `oldal`, or nullptr.
    static QPushButton* gomb(int oldal)
    {
        // isVisibleTo leaves out places without a word, and can tell them even while the window
        // itself is not shown.
        for (QPushButton& g : játék().cmd_irány)
            if (g.isVisibleTo(&játék()) && g.property("Tag").toInt() == oldal)
                return &g;
        return nullptr;
    }
    static int válaszoldal()
    {
        // Found by caption, as the press handler does it; the names differ, so the first match is
        // the answer. Needs a task, because without one képindex() is -1 and no valid index.
        for (int o = 0; o < kOldalak; ++o)
            if (játék().lbl_szó[std::size_t(o)].text() == név(játék().képindex()))
                return o;
        return -1;
    }
    // The answer side is among the offered ones, so its button is there as long as there is a
    // task.
    static void jó_gomb() { QTest::mouseClick(gomb(válaszoldal()), Qt::LeftButton); }
    static int kitöltve()
    {
        int n = 0;
        // An empty slot has Tag -1, a filled one its picture's index.
        for (const auto& k : játék().eredménysor.kép)
            n += k.Tag.toInt() >= 0 ? 1 : 0;
        return n;
    }
};

TEST_F(HolvanAblak, OpensWithATaskAndTheRowUnderTheBarScaledOnceMore)
{
    frm_holvan& w = látható_játék();
    képernyőkép(w, "holvan");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Forgolin - Hol van?"));
    QStringList pontok;
    // An entry is noted as text, slash, shortcut; one without a shortcut ends in the slash.
    for (QAction* a : w.mnu_fájl.actions())
        pontok << (a->isSeparator() ? QStringLiteral("-") : a->text() + QLatin1Char('/') + a->shortcut().toString());
    EXPECT_EQ(pontok, (QStringList{QStringLiteral("& Új játék") + QString(15, ' ') + QStringLiteral("/F2"),
                                   QStringLiteral("&Beállítások/F3"), QStringLiteral("-"), QStringLiteral("&Kilép/")}));
    // Six squares, 60 twips apart, spanning the bar.
    const QRect sáv = w.Picture1.geometry();
    const auto& row = w.eredménysor.kép;
    EXPECT_NEAR(row[0].geometry().left(), sáv.left(), 1);
    EXPECT_NEAR(row[5].geometry().right(), sáv.right(), 2);
    for (const auto& k : row) {
        EXPECT_NEAR(k.width(), k.height(), 1);
        EXPECT_EQ(k.Tag.toString(), QStringLiteral("-1"));
        EXPECT_GT(k.geometry().top(), w.lbl_szó[3].geometry().bottom());
        EXPECT_LE(k.geometry().bottom(), w.ügyfélterület.height());
    }
    // Four different names, the picture's own on the answer side, one type
    // size for the names and one for the words.
    QSet<QString> nevek;
    for (const auto& l : w.lbl_szó) {
        nevek.insert(l.text());
        EXPECT_EQ(l.font().pointSize(), w.lbl_szó[0].font().pointSize());
    }
    EXPECT_EQ(nevek.size(), kOldalak);
    ASSERT_GE(válaszoldal(), 0);
    QSet<QString> szavak;
    for (const QPushButton& g : w.cmd_irány) {
        szavak.insert(g.text());
        EXPECT_EQ(g.font().pointSize(), w.cmd_irány[0].font().pointSize());
    }
    // Compared as a set because the places are shuffled; a place without a word would add an empty
    // string.
    EXPECT_EQ(szavak, (QSet<QString>{"balra", "fent", "jobbra", "lent"}));
}

TEST_F(HolvanAblak, SidesOptionOffersTwoWordsAndPutsTheNameOnThoseSides)
{
    struct Eset {
        int opció;
        QSet<int> oldalak;
    };
    for (const Eset& e : {Eset{1, {0, 2}}, Eset{2, {1, 3}}}) {
        SCOPED_TRACE(e.opció);
        // Written straight into the dialog's values; beáll() reads them at its next draw, with no
        // OK needed.
        beállító().beállítások.option_irányok = e.opció;
        frm_holvan& w = látható_játék();
        // Twelve draws, because one could land right by luck: with four sides in play instead of
        // two, all twelve would pass about once in 4096 times.
        for (int i = 0; i < 12; ++i) {
            w.beáll();
            EXPECT_TRUE(e.oldalak.contains(válaszoldal()));
            QSet<int> kínált;
            for (const QPushButton& g : w.cmd_irány)
                if (g.isVisibleTo(&w))
                    kínált.insert(g.property("Tag").toInt());
            EXPECT_EQ(kínált, e.oldalak);
        }
        windows::unload<frm_holvan>();
    }
}

TEST_F(HolvanAblak, WrongPressKeepsTheTaskRightOnesFillTheRowAndTheSixthCongratulates)
{
    frm_holvan& w = látható_játék();
    egy_dicsérőhang();
    const int kép = w.képindex();
    // The next side round, 3 wrapping to 0; with the four sides offered it has a button.
    const int rossz = (válaszoldal() + 1) % kOldalak;
    if (QPushButton* g = gomb(rossz))
        QTest::mouseClick(g, Qt::LeftButton);
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(w.képindex(), kép);
    EXPECT_EQ(kitöltve(), 0);

    for (int i = 1; i <= 5; ++i) {
        // Read before the press, because a right answer draws the next task at once.
        const int most = w.képindex();
        jó_gomb();
        EXPECT_EQ(kitöltve(), i);
        EXPECT_EQ(w.eredménysor.kép[std::size_t(i - 1)].Tag.toInt(), most);
        EXPECT_TRUE(w.eredménysor.kép[std::size_t(i - 1)].hasPicture());
    }
    EXPECT_EQ(panelek, 0);
    jó_gomb();
    EXPECT_EQ(panelek, 1);
    EXPECT_EQ(kitöltve(), 0);
    EXPECT_GE(válaszoldal(), 0);

    // OK keeps the row; "Új játék" empties it without a sound.
    jó_gomb();
    EXPECT_EQ(kitöltve(), 1);
    {
        // alkalmazás() draws a new task here without touching the filled slot.
        Modálisok m{[](QWidget* d) { static_cast<frm_holvan_beáll*>(d)->OKButton.click(); }};
        beállító().megjelenítés();
    }
    EXPECT_EQ(kitöltve(), 1);
    // Earlier sounds must not count: the checks below are for F2 alone.
    rec->clear();
    billentyű(Qt::Key_F2);
    EXPECT_EQ(kitöltve(), 0);
    EXPECT_TRUE(rec->actions().isEmpty());
    EXPECT_EQ(rec->beeps(), 0);
}

TEST_F(HolvanAblak, ANameLabelShowsItsOwnPictureInTheMessage)
{
    frm_holvan& w = látható_játék();
    // Two sides on is the opposite one, 0 with 2 and 1 with 3, so a name that is not the task
    // picture's.
    const int másik = (válaszoldal() + 2) % kOldalak;
    QString felirat;
    {
        Modálisok m{[&](QWidget* ü) {
            felirat = static_cast<forgolin::üzenet*>(ü)->üzenet_szöveg.text();
            static_cast<forgolin::üzenet*>(ü)->Command1.click();
        }};
        QTest::mouseClick(&w.lbl_szó[std::size_t(másik)], Qt::LeftButton);
    }
    EXPECT_EQ(felirat, w.lbl_szó[std::size_t(másik)].text());
}

TEST_F(HolvanAblak, CloseBoxKeepsTheDialogKilepUnloadsIt)
{
    // Changed in memory only; the 7 can come back later just because the same dialog is still
    // loaded.
    beállító().beállítások.ud_maxbetűszám = 7;
    látható_játék().close();
    EXPECT_TRUE(windows::isLoaded<frm_holvan_beáll>());
    windows::unload<frm_holvan>();
    frm_holvan& w = látható_játék();
    EXPECT_EQ(beállító().beállítások.ud_maxbetűszám, 7);
    w.mnu_fájl_kilép_Click();
    EXPECT_FALSE(windows::isLoaded<frm_holvan_beáll>());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(HolvanAblak, TooFewNamesSayNoTaskAndOfferNoButton)
{
    Module_hasznos::képadatbázis.resize(4);
    Module_hasznos::utolsó_képindex = 3;
    for (std::size_t i = 0; i < 4; ++i)
        Module_hasznos::képadatbázis[i][Module_hasznos::mező_név] =
            QStringList{"kutya", "macska", "egér", "kecske"}[int(i)];
    frm_holvan& w = látható_játék();
    // Four names do for the first task, since the captions before it are placeholders.
    ASSERT_GE(w.képindex(), 0);
    Modálisok m{testsupport::nincs_feladat_üzenet()};
    // Now the four names are on show, so the left side of the next task finds none that differs.
    jó_gomb();
    EXPECT_EQ(w.képindex(), -1);
    for (const QPushButton& g : w.cmd_irány)
        EXPECT_FALSE(g.isVisibleTo(&w));
}

} // namespace
