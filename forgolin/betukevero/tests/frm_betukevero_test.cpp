/*
 * Plays the game through its real windows: each test puts a small set of names in the picture
 * base, adjusts the settings, then clicks labels and reads what they show. The names and settings
 * must be in place before the game window is made, because its constructor already draws the first
 * task. As aktuális_kép starts at 0 and the current picture is left out of the draw, sets of two
 * or three names make the next picture predictable. The tick is called directly, so no test waits
 * for the timer.
 */
#include "forgolin/betukevero/frm_betukevero.h"
#include "forgolin/betukevero/frm_betukevero_beall.h"

#include "platform/rnd.h"
#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatekteszt.h"
#include "testsupport/modalis.h"

#include <QSet>
#include <QTest>

namespace {

using forgolin::frm_betűkeverő;
using forgolin::frm_betűkeverő_beáll;

// Fixture over the game and its settings window, with helpers that replace the picture base and
// read the column of spellings.
class KeveroTeszt
    : public testsupport::ForgolinJátékteszt<testsupport::Játékteszt<frm_betűkeverő, frm_betűkeverő_beáll>> {
protected:
    KeveroTeszt() : ForgolinJátékteszt(QStringLiteral("betűkeverő.ini")) {}
    void SetUp() override
    {
        ForgolinJátékteszt::SetUp();
        készlet(testsupport::Képkészlet::egy);
        // A fixed seed makes the draws the same in every run.
        rnd::seed(141);
    }
    struct Név {
        const char* név;
        const char* angol;
        const char* szótagolva;
    };
    // Replaces the whole picture base. The order of `n` gives the picture indexes the tests
    // expect, and the last index is kept in step with the new size.
    static void nevek(const std::vector<Név>& n)
    {
        Module_hasznos::képadatbázis.clear();
        for (const Név& x : n) {
            Module_hasznos::képadat r;
            r[Module_hasznos::mező_kép] = QStringLiteral("/nincs/%1.wmf").arg(Module_hasznos::képadatbázis.size());
            r[Module_hasznos::mező_név] = QString::fromUtf8(x.név);
            r[Module_hasznos::mező_angol] = QString::fromUtf8(x.angol);
            r[Module_hasznos::mező_szótagolva] = QString::fromUtf8(x.szótagolva);
            Module_hasznos::képadatbázis.push_back(r);
        }
        Module_hasznos::utolsó_képindex = std::int16_t(n.size() - 1);
    }
    // The texts from top to bottom, without hidden labels: those a right click hides and the
    // places left without a misspelling. The window must be on screen, or no label counts as
    // visible.
    static QStringList feliratok()
    {
        QStringList s;
        for (const auto& l : játék().lbl_szó)
            if (l->isVisible())
                s << l->text();
        return s;
    }
    // The label that shows the right spelling.
    static int helyes()
    {
        const auto& j = játék();
        const Module_hasznos::képadat& r = Module_hasznos::képadatbázis[std::size_t(j.aktuális_kép)];
        for (int i = 0; i < int(j.lbl_szó.size()); ++i) {
            const QString t = j.lbl_szó[std::size_t(i)]->text();
            // All three stored forms are compared, so the helper works whatever the language and
            // syllable settings are.
            if (t == r[Module_hasznos::mező_név] || t == r[Module_hasznos::mező_szótagolva]
                || t == r[Module_hasznos::mező_angol])
                return i;
        }
        return -1;
    }
};

// Picture 0 never comes first, and six choices of "macska" are it and the
// five other orders of its inner letters, the right one never on top.
TEST_F(KeveroTeszt, SixChoicesOfMacskaAndNeverPictureZeroFirst)
{
    nevek({{"macska", "cat", "macs-ka"}, {"asztal", "table", "asz-tal"}, {"alma", "apple", "al-ma"}});
    beállító().beállítások.választás = 6;
    auto& j = látható_játék();
    EXPECT_EQ(j.aktuális_kép, 1);  // "alma" never qualifies
    j.beáll();
    // "asztal" is now the current picture and "alma" does not qualify, which leaves "macska".
    EXPECT_EQ(j.aktuális_kép, 0);
    // The places are random, so the texts are compared sorted.
    QStringList f = feliratok();
    f.sort();
    EXPECT_EQ(f, (QStringList{"macska", "makcsa", "mcsaka", "mcskaa", "mkacsa", "mkcsaa"}));
    EXPECT_GE(helyes(), 1);
}

TEST_F(KeveroTeszt, SyllabifiedChoicesAndTheRightOneByItsStoredForm)
{
    nevek({{"kalap", "hat", "ka-lap"}, {"macska", "cat", "macs-ka"}});
    beállító().beállítások.szótagolva = true;
    beállító().beállítások.választás = 3;
    auto& j = látható_játék();
    ASSERT_EQ(j.aktuális_kép, 1);
    // It does not matter which misspellings are drawn, as the rule puts a "-" in all five: even
    // "mcskaa" becomes "mcska-a".
    for (const QString& f : feliratok())
        EXPECT_TRUE(f.contains('-')) << f.toStdString();
    EXPECT_TRUE(feliratok().contains("macs-ka"));
    const int jó = helyes();
    ASSERT_GE(jó, 1);
    j.lbl_szó_Click(jó);
    EXPECT_TRUE(j.Timer1.isActive());
    // A right click hides the other labels at once, before the tick.
    EXPECT_EQ(feliratok(), QStringList{"macs-ka"});
}

TEST_F(KeveroTeszt, EnglishModeMixesCharactersAndGreysOutSyllables)
{
    // "hat" is shorter than 5 characters, so "table" is the one name that fits.
    nevek({{"kalap", "hat", "ka-lap"}, {"asztal", "table", "asz-tal"}});
    auto& d = beállító();
    d.opt_nyelv[1].click();
    EXPECT_FALSE(d.Chk_szótagolva.isEnabled());
    d.ud_szavakszáma.setValue(3);
    d.ud_minbetűszám.setValue(5);
    d.OKButton.click();
    auto& j = látható_játék();
    // The lines are shortest, longest, syllables, number of choices and language.
    EXPECT_EQ(ini_sorai(), (QStringList{" 5 ", " 10 ", " 0 ", " 3 ", "True"}));
    ASSERT_TRUE(j.van_feladat());
    EXPECT_EQ(j.aktuális_kép, 1);
    // Exchanges touch inner letters alone, so the length and both end characters stay as in
    // "table".
    for (const QString& f : feliratok()) {
        EXPECT_EQ(f.size(), 5);
        EXPECT_TRUE(f.startsWith('t') && f.endsWith('e')) << f.toStdString();
    }
}

// The sixth right answer brings one panel; a tick that falls due while the
// panel is open files nothing more.
TEST_F(KeveroTeszt, OnePanelAndOneNewTaskPerSixthAnswer)
{
    // Both names qualify, so the two pictures alternate and each new task shows as a changed
    // index.
    nevek({{"macska", "cat", "macs-ka"}, {"asztal", "table", "asz-tal"}});
    auto& j = látható_játék();
    int feladatok = 0;
    // Stands in for the panel and calls the tick from inside it. Timer1 is already stopped by
    // then, so that call returns at once.
    játékkészlet::gratuláció() = [&] {
        ++panelek;
        j.Timer1_Timer();
    };
    for (int k = 0; k < 6; ++k) {
        const int előző = j.aktuális_kép;
        j.lbl_szó_Click(helyes());
        j.Timer1_Timer();
        feladatok += j.aktuális_kép != előző ? 1 : 0;
    }
    EXPECT_EQ(panelek, 1);
    EXPECT_EQ(feladatok, 6);
    // The sixth answer fills the row and it is emptied again; -1 marks a box without a picture.
    for (const auto& k : j.eredmény.kép)
        EXPECT_EQ(k.Tag.toString(), QStringLiteral("-1"));
}

TEST_F(KeveroTeszt, AWrongSpellingBeepsAndKeepsTheTask)
{
    nevek({{"macska", "cat", "macs-ka"}, {"asztal", "table", "asz-tal"}});
    auto& j = látható_játék();
    const QStringList előtte = feliratok();
    const int beeps = rec->beeps();
    QTest::mouseClick(j.lbl_szó[0].get(), Qt::LeftButton);  // never the right one
    EXPECT_EQ(rec->beeps(), beeps + 1);
    EXPECT_EQ(feliratok(), előtte);
    EXPECT_FALSE(j.Timer1.isActive());
}

// With no picture at all, as with none that fits, the game says so and
// leaves no choice to click.
TEST_F(KeveroTeszt, AnEmptyPictureSetSaysSo)
{
    készlet(testsupport::Képkészlet::üres);
    {
        // Must be ready before the window is made, because the message comes from the beáll call
        // in its constructor.
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        látható_játék();
    }
    EXPECT_FALSE(játék().van_feladat());
    // The labels may still be visible here, but without text.
    EXPECT_TRUE(feliratok().join(QString()).isEmpty());
    EXPECT_FALSE(játék().kép.hasPicture());
}

TEST_F(KeveroTeszt, TheFileIsClampedAndFalseMeansHungarian)
{
    // Three values lie outside their ranges: 2 rises to 5, 30 drops to 16 and 9 drops to 6.
    ini({" 2 ", " 30 ", " 1 ", " 9 ", "False"});
    auto& d = beállító();
    EXPECT_EQ(d.ud_minbetűszám.Value(), 5);
    EXPECT_EQ(d.ud_maxbetűszám.Value(), 16);
    EXPECT_EQ(d.ud_szavakszáma.Value(), 6);
    EXPECT_TRUE(d.opt_nyelv[0].isChecked());
    EXPECT_TRUE(d.Chk_szótagolva.isEnabled());
    // The longest above 12 leaves the shortest's limit at 12.
    EXPECT_EQ(d.ud_minbetűszám.Max(), 12);
    d.opt_nyelv[1].click();
    d.CancelButton.click();
    // Cancel puts the stored language back, undoing the click on English.
    EXPECT_TRUE(d.opt_nyelv[0].isChecked());
}

} // namespace
