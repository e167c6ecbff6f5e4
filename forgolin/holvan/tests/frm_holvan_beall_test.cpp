/*
 * Checks the settings dialog through its real controls: how the two spinners bound each other, and
 * what OK and Mégsem do to the values and to the settings file.
 */
#include "forgolin/holvan/frm_holvan.h"
#include "forgolin/holvan/frm_holvan_beall.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatekteszt.h"

#include <QTest>

namespace {

using forgolin::frm_holvan_beáll;

class HolvanBeallitoablak
    : public testsupport::ForgolinJátékteszt<testsupport::Játékteszt<forgolin::frm_holvan, frm_holvan_beáll>> {
protected:
    HolvanBeallitoablak() : ForgolinJátékteszt(QStringLiteral("holvan.ini")) {}
};

// Each spinner keeps the other in bounds; the shortest never above 12.
TEST_F(HolvanBeallitoablak, SpinnersKeepEachOtherInBounds)
{
    frm_holvan_beáll& d = beállító();
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Forgolin - Hol van? - Beállítások"));
    EXPECT_EQ(d.txt_minbetűszám.text(), QStringLiteral("4"));
    EXPECT_EQ(d.txt_maxbetűszám.text(), QStringLiteral("10"));
    EXPECT_TRUE(d.option_irányok[0].isChecked());

    d.ud_maxbetűszám.setValue(14);
    // A longest of 14 gives a cap of min(14, 12) = 12, so 13 ends at 12.
    d.ud_minbetűszám.setValue(13);
    EXPECT_EQ(d.ud_minbetűszám.Value(), 12);
    d.ud_minbetűszám.setValue(8);
    // The shortest of 8 is now the floor, so 6 ends at 8.
    d.ud_maxbetűszám.setValue(6);
    EXPECT_EQ(d.ud_maxbetűszám.Value(), 8);
    d.ud_minbetűszám.setValue(4);
    d.ud_maxbetűszám.setValue(6);
    // 6 is the cap now and stops the 9.
    d.ud_minbetűszám.setValue(9);
    EXPECT_EQ(d.ud_minbetűszám.Value(), 6);
    EXPECT_EQ(d.txt_minbetűszám.text(), QStringLiteral("6"));

    // Up and Down in a locked box step its spinner.
    d.txt_maxbetűszám.setFocus();
    QTest::keyClick(&d.txt_maxbetűszám, Qt::Key_Up);
    EXPECT_EQ(d.ud_maxbetűszám.Value(), 7);
    QTest::keyClick(&d.txt_maxbetűszám, Qt::Key_Down);
    // 7 goes down to 6; the second press has no effect because the shortest is 6.
    QTest::keyClick(&d.txt_maxbetűszám, Qt::Key_Down);
    EXPECT_EQ(d.ud_maxbetűszám.Value(), 6);
    EXPECT_EQ(d.txt_maxbetűszám.text(), QStringLiteral("6"));
}

TEST_F(HolvanBeallitoablak, OkWritesFiveLinesAndMegsemWithoutAFileDropsTheEdits)
{
    frm_holvan_beáll& d = beállító();
    const int leghosszabb = d.beállítások.ud_maxbetűszám;
    const int irány = d.beállítások.option_irányok;
    // If the loaded values were already the ones set below, dropped edits could not be told from
    // kept ones.
    ASSERT_NE(leghosszabb, 12);
    ASSERT_NE(irány, 2);
    d.show();
    d.ud_maxbetűszám.setValue(12);
    d.option_irányok[2].click();
    d.CancelButton.click();
    EXPECT_EQ(d.beállítások.ud_maxbetűszám, leghosszabb);
    EXPECT_EQ(d.ud_maxbetűszám.Value(), leghosszabb);
    EXPECT_EQ(d.beállítások.option_irányok, irány);
    EXPECT_FALSE(ini_sorai());
    d.show();
    d.ud_maxbetűszám.setValue(12);
    d.option_irányok[2].click();
    d.ud_minbetűszám.setValue(5);
    d.OKButton.click();
    // The last three lines are the radio buttons in order, the third one chosen.
    EXPECT_EQ(ini_sorai(), (QStringList{" 5 ", " 12 ", "False", "False", "True"}));
}

} // namespace
