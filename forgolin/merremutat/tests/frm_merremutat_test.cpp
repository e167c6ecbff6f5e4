/*
 * Plays the game through its real window and dialog and checks what the player would see. The
 * fixture installs a starting picture set and a fixed seed, and its helpers read the current
 * answer, the captions and the filled slots from the running game. The tests cover a full row of
 * six answers, the up and down option, a start without sets, and the dialog's keys, buttons and
 * file. Settings and sets are put in place before the game window is first asked for, because its
 * constructor already draws a task.
 */
#include "forgolin/merremutat/frm_merremutat.h"
#include "forgolin/merremutat/frm_merremutat_beall.h"
#include "platform/rnd.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatekteszt.h"
#include "testsupport/modalis.h"
#include "testsupport/qt_printers.h"

#include <QMenu>
#include <QSet>
#include <QTest>

namespace {

using forgolin::frm_merremutat;
using forgolin::frm_merremutat_beáll;
using forgolin::kIrányszám;

class MerremutatAblak
    : public testsupport::ForgolinJátékteszt<testsupport::Játékteszt<frm_merremutat, frm_merremutat_beáll>> {
protected:
    MerremutatAblak() : ForgolinJátékteszt(QStringLiteral("merremutat.ini")) {}

    void SetUp() override
    {
        ForgolinJátékteszt::SetUp();
        készlet(testsupport::Képkészlet::kezdő);
        // A fixed seed makes the drawn tasks and deals repeat from run to run.
        rnd::seed(80);
    }

    // Needs a task in force, as irányindex() of -1 is no index into the table.
    static QString szó() { return forgolin::irányok()[std::size_t(játék().irányindex())].szó; }
    static QPushButton& gomb(const QString& felirat)
    {
        for (QPushButton& g : játék().cmd_irány)
            if (g.text() == felirat)
                return g;
        // ADD_FAILURE() does not stop the test, and a reference must still be returned, so the
        // first button stands in.
        ADD_FAILURE() << "no button " << felirat.toStdString();
        return játék().cmd_irány[0];
    }
    static QStringList feliratok()
    {
        QStringList l;
        for (const QPushButton& g : játék().cmd_irány)
            l << g.text();
        return l;
    }
    static int kitöltve()
    {
        int n = 0;
        // A slot counts as filled by its caption alone; pictures are checked apart.
        for (const QLabel& l : játék().eredménysor.felirat)
            n += l.text().isEmpty() ? 0 : 1;
        return n;
    }
};

TEST_F(MerremutatAblak, AQuestionAPictureAndFourWordsThatAllMoveOnARightAnswer)
{
    frm_merremutat& w = látható_játék();
    képernyőkép(w, "merremutat");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Forgolin - Merre mutat?"));
    ASSERT_GE(w.irányindex(), 0);
    EXPECT_TRUE(w.lbl_feladat.text().endsWith('?'));
    EXPECT_TRUE(w.kép.hasPicture());
    const QStringList szavak = feliratok();
    // Compared as sets, because the order on the buttons is drawn.
    EXPECT_EQ(QSet<QString>(szavak.begin(), szavak.end()), (QSet<QString>{"balra", "fel", "jobbra", "le"}));

    egy_dicsérőhang();
    for (int i = 1; i <= 6; ++i) {
        const QStringList előtte = feliratok();
        const QString jó = szó();
        // All four words are on the bar, so "le" serves as the wrong one unless it is the answer,
        // when "fel" takes its place.
        const QString rossz = jó == "le" ? "fel" : "le";
        QTest::mouseClick(&gomb(rossz), Qt::LeftButton);
        // One beep a round: the count equals i only if the right clicks of earlier rounds added
        // none.
        EXPECT_EQ(rec->beeps(), i);
        EXPECT_EQ(feliratok(), előtte);
        QTest::mouseClick(&gomb(jó), Qt::LeftButton);
        // After the sixth answer the row is empty again, so slots are checked only for the first
        // five; the words must move in all six rounds.
        if (i < 6) {
            EXPECT_EQ(kitöltve(), i);
            EXPECT_EQ(w.eredménysor.felirat[std::size_t(i - 1)].text(), jó);
            EXPECT_TRUE(w.eredménysor.kép[std::size_t(i - 1)].hasPicture());
        }
        const QStringList utána = feliratok();
        for (int b = 0; b < kIrányszám; ++b)
            EXPECT_NE(utána[b], előtte[b]);
    }
    EXPECT_EQ(panelek, 1);
    EXPECT_EQ(kitöltve(), 0);
}

TEST_F(MerremutatAblak, UpAndDownAskOnlyThoseWithAllFourWordsOnTheBar)
{
    // Set before the game window appears, so its very first task already follows the option.
    beállító().beállítások.opt_irány = 1;
    frm_merremutat& w = látható_játék();
    // The first pass checks the constructor's task, the others those of beáll(). If all four
    // directions were drawn evenly, twenty tasks would all be up or down about once in a million.
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(w.irányindex() == 1 || w.irányindex() == 3);
        EXPECT_EQ(feliratok().size(), 4);
        w.beáll();
    }
    // OK brings a new task and keeps the row; closing unloads the dialog.
    QTest::mouseClick(&gomb(szó()), Qt::LeftButton);
    {
        // The handler has to be in place before megjelenítés(), whose dialog it answers with OK.
        Modálisok m{[](QWidget* d) { static_cast<frm_merremutat_beáll*>(d)->OKButton.click(); }};
        beállító().megjelenítés();
    }
    EXPECT_EQ(kitöltve(), 1);
    w.close();
    EXPECT_FALSE(windows::isLoaded<frm_merremutat_beáll>());
}

TEST_F(MerremutatAblak, WithoutDirectionSetsTheGameSaysSoAndStays)
{
    // Replaces the set from SetUp() while there is still no game window, which reads the sets just
    // once.
    készlet(testsupport::Képkészlet::üres);
    Modálisok m{testsupport::nincs_feladat_üzenet()};
    frm_merremutat& w = látható_játék();
    EXPECT_EQ(w.irányindex(), -1);
    EXPECT_TRUE(w.képkészletek().empty());
    // isVisibleTo() asks whether a button itself was hidden, whatever the state of the window.
    for (const QPushButton& g : w.cmd_irány)
        EXPECT_FALSE(g.isVisibleTo(&w));
}

TEST_F(MerremutatAblak, DialogAnswersNeitherEnterNorEscAndWritesThreeLines)
{
    frm_merremutat_beáll& d = beállító();
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Forgolin - Merre mutat? - Beállítások"));
    EXPECT_TRUE(d.opt_irány[2].isChecked());
    d.opt_irány[0].click();
    QTest::keyClick(&d, Qt::Key_Return);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    // Neither the click on an option nor the two keys may write the file; that is left to OK.
    EXPECT_FALSE(ini_sorai());
    // "Mégsem" with no file brings back the choice the dialog showed; OK
    // writes a new one.
    d.CancelButton.click();
    // The click on option 0 is undone in the buttons as well as in the stored value.
    EXPECT_EQ(d.beállítások.opt_irány, 2);
    EXPECT_TRUE(d.opt_irány[2].isChecked());
    d.show();
    d.opt_irány[0].click();
    d.OKButton.click();
    EXPECT_EQ(ini_sorai(), (QStringList{"True", "False", "False"}));
}

} // namespace
