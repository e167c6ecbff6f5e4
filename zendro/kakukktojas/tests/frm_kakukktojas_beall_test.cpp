/*
 * Checks the settings dialog of the game: what it shows without a file, what OK writes, how it
 * takes good and damaged files, what Cancel restores and which help page it opens. The tests work
 * the public controls, then compare the controls with the `beállítások` member and with the lines
 * of the ini file. New lines count only when the dialog loads, so a file is written before a new
 * dialog is made.
 */
#include "kakukk_fixture.h"

#include "testsupport/modalis.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace zendro;

namespace {

class KakukkBeallitas : public KakukkTeszt {};

// No ini file is written here, so these are the dialog's own defaults, and the later tests count
// their clicks from 6 pictures and 5 answers.
TEST_F(KakukkBeallitas, DefaultsWithoutAFile)
{
    frm_kakukktojás_beáll& d = beáll();
    EXPECT_FALSE(d.Option_játékmenet[0].isChecked());
    EXPECT_TRUE(d.Option_játékmenet[1].isChecked());
    EXPECT_EQ(d.UpDown_képekszáma.Value(), 6);
    EXPECT_EQ(d.UpDown_válaszlehetőségekszáma.Value(), 5);
    EXPECT_EQ(d.label_képekszáma.text(), QStringLiteral("6"));
    EXPECT_EQ(d.Label_válaszlehetőségekszáma.text(), QStringLiteral("5"));
    EXPECT_TRUE(d.Option_szótagolva[1].isChecked());
    EXPECT_TRUE(d.Option_háttér[0].isChecked());
    // The three queries hang on different buttons: the sentence course is index 1, while syllables
    // and `glória` are index 0.
    EXPECT_TRUE(d.beállítások.mondatkiegészítéssel());
    EXPECT_FALSE(d.beállítások.szótagolt());
    EXPECT_TRUE(d.beállítások.glória());
    EXPECT_EQ(d.cmd_súgó.text(), QStringLiteral("&Súgó   (F1)"));
    EXPECT_TRUE(d.windowTitle().endsWith(QStringLiteral("Kakukktojás - Beállítások")));
}

TEST_F(KakukkBeallitas, OkWritesTheEightLines)
{
    frm_kakukktojás_beáll& d = beáll();
    d.Option_játékmenet[0].setChecked(true);
    // From the defaults, two clicks up take 6 to 8 and one click down takes 5 to 4.
    d.UpDown_képekszáma.fel.click();
    d.UpDown_képekszáma.fel.click();
    d.UpDown_válaszlehetőségekszáma.le.click();
    EXPECT_EQ(d.label_képekszáma.text(), QStringLiteral("8"));
    EXPECT_EQ(d.Label_válaszlehetőségekszáma.text(), QStringLiteral("4"));
    d.Option_szótagolva[0].setChecked(true);
    d.Option_háttér[1].setChecked(true);
    d.OKButton.click();
    const std::optional<QStringList> sorok = ini_sorai();
    ASSERT_TRUE(sorok);
    EXPECT_EQ(*sorok, (QStringList{"True", "False", " 8 ", " 4 ", "True", "False", "False", "True"}));
    EXPECT_FALSE(d.beállítások.mondatkiegészítéssel());
    EXPECT_TRUE(d.beállítások.szótagolt());
    EXPECT_FALSE(d.beállítások.glória());
}

// What a file says, and what the dialog and the game make of it.
TEST_F(KakukkBeallitas, ReadingAFile)
{
    struct Eset {
        const char* mi;
        QStringList sorok;
        int képek;
        int válaszok;
        std::array<bool, 2> menet;
        std::array<bool, 2> szótag;
        std::array<bool, 2> háttér;
    };
    // Rows of four lines leave out the last two pairs, which then show their defaults. The counts
    // are held to 4..9 pictures and 2..8 answers, so 12 becomes 9 and 0 becomes 2, while a text
    // such as "hat" leaves the default 6.
    const std::vector<Eset> esetek = {
        {"as written", {"True", "False", " 4 ", " 8 ", "True", "False", "False", "True"}, 4, 8, {true, false},
         {true, false}, {false, true}},
        {"both True: the later line decides",
         {"True", "True", " 6 ", " 5 ", "True", "True", "True", "True"}, 6, 5, {false, true}, {false, true},
         {false, true}},
        {"both False: neither chosen",
         {"False", "False", " 6 ", " 5 ", "False", "False", "False", "False"}, 6, 5, {false, false},
         {false, false}, {false, false}},
        {"counts above the range", {"False", "True", " 12 ", " 20 "}, 9, 8, {false, true}, {false, true},
         {true, false}},
        {"counts below the range", {"False", "True", " 2 ", " 0 "}, 4, 2, {false, true}, {false, true},
         {true, false}},
        {"one answer", {"False", "True", " 6 ", " 1 "}, 6, 2, {false, true}, {false, true}, {true, false}},
        {"damaged lines keep the defaults", {"igen", "", "hat", "x"}, 6, 5, {false, true}, {false, true},
         {true, false}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mi);
        ini(e.sorok);
        // The dialog of the previous row may still be loaded; without this `beáll` would hand back
        // the old one, which never saw the new lines.
        windows::unload<frm_kakukktojás_beáll>();
        frm_kakukktojás_beáll& d = beáll();
        EXPECT_EQ(d.UpDown_képekszáma.Value(), e.képek);
        EXPECT_EQ(d.UpDown_válaszlehetőségekszáma.Value(), e.válaszok);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(d.Option_játékmenet[i].isChecked(), e.menet[i]) << i;
            EXPECT_EQ(d.Option_szótagolva[i].isChecked(), e.szótag[i]) << i;
            EXPECT_EQ(d.Option_háttér[i].isChecked(), e.háttér[i]) << i;
        }
        EXPECT_EQ(d.beállítások.mondatkiegészítéssel(), e.menet[1]);
        EXPECT_EQ(d.beállítások.szótagolt(), e.szótag[0]);
        EXPECT_EQ(d.beállítások.glória(), e.háttér[0]);
    }
}

TEST_F(KakukkBeallitas, CancelGoesBackToTheFileOrWithoutOneToWhatTheDialogShowed)
{
    frm_kakukktojás_beáll& d = beáll();
    const int képek = d.beállítások.képek_száma;
    const bool mondatkiegészítéssel = d.beállítások.mondatkiegészítéssel();
    d.UpDown_képekszáma.fel.click();
    d.Option_játékmenet[0].setChecked(true);
    // Escape counts as Cancel. With no file to go back to, the values held before the clicks
    // return, and no file may come into being.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(d.beállítások.képek_száma, képek);
    EXPECT_EQ(d.UpDown_képekszáma.Value(), képek);
    EXPECT_EQ(d.beállítások.mondatkiegészítéssel(), mondatkiegészítéssel);
    EXPECT_FALSE(QFile::exists(iniútvonal()));

    // Now OK saves 7 and the short course first. The step down to 6 is then dropped by Cancel, and
    // 7 comes back from the file instead of the default 6.
    d.UpDown_képekszáma.fel.click();
    d.Option_játékmenet[0].setChecked(true);
    d.OKButton.click();
    d.UpDown_képekszáma.le.click();
    d.Option_játékmenet[1].setChecked(true);
    d.CancelButton.click();
    EXPECT_EQ(d.UpDown_képekszáma.Value(), 7);
    EXPECT_TRUE(d.Option_játékmenet[0].isChecked());
    EXPECT_EQ(d.beállítások.képek_száma, 7);
}

TEST_F(KakukkBeallitas, HelpFromTheButtonAndF1)
{
    frm_kakukktojás_beáll& d = beáll();
    d.cmd_súgó.click();
    // The key goes to a child control, not to the dialog, so F1 has to work wherever the focus
    // stands. Button and key must each record one start.
    QTest::keyClick(&d.Option_háttér[0], Qt::Key_F1);
    ASSERT_EQ(started.size(), 2u);
    for (const testsupport::Indítás& i : started)
        EXPECT_TRUE(i.argumentumok.join(' ').endsWith(QStringLiteral("kakukktojás.mht"))) << i.argumentumok.join(' ').toStdString();
}

} // namespace
