#include "forgolin/betufelesleg/frm_betufelesleg.h"
#include "forgolin/betufelesleg/frm_betufelesleg_beall.h"

#include "platform/rnd.h"
#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatekteszt.h"
#include "testsupport/modalis.h"

#include <QTest>

namespace {

using forgolin::frm_betűfelesleg;
using forgolin::frm_betűfelesleg_beáll;

class FeleslegTeszt
    : public testsupport::ForgolinJátékteszt<testsupport::Játékteszt<frm_betűfelesleg, frm_betűfelesleg_beáll>> {
protected:
    FeleslegTeszt() : ForgolinJátékteszt(QStringLiteral("betfelesleg.ini")) {}
    void SetUp() override
    {
        ForgolinJátékteszt::SetUp();
        készlet(testsupport::Képkészlet::egy);
        rnd::seed(132);
    }
    static void nevek(const QStringList& n)
    {
        Module_hasznos::képadatbázis.clear();
        for (const QString& név : n) {
            Module_hasznos::képadat r;
            r[Module_hasznos::mező_kép] = QStringLiteral("/nincs/%1.wmf").arg(Module_hasznos::képadatbázis.size());
            r[Module_hasznos::mező_név] = név;
            r[Module_hasznos::mező_szótagolva] = QStringLiteral("[") + név + QStringLiteral("]");
            Module_hasznos::képadatbázis.push_back(r);
        }
        Module_hasznos::utolsó_képindex = std::int16_t(n.size() - 1);
    }
    static QString sor()
    {
        QString s;
        for (const auto& c : játék().lbl_betű)
            s += c->text();
        return s;
    }
    static void kattint(int i)
    {
        QTest::mouseClick(játék().lbl_betű[std::size_t(i)].get(), Qt::LeftButton);
    }
};

// A right click keeps the letter red and starts the timer; the first tick
// takes the extra letter out, the second files the picture with its
// syllabified name and brings a new word.
TEST_F(FeleslegTeszt, TheTwoTicksCloseTheWordUpAndThenFileThePicture)
{
    nevek({QStringLiteral("kecske")});
    auto& j = látható_játék();
    ASSERT_TRUE(j.feladat());
    EXPECT_EQ(j.lbl_feladat.text(), frm_betűfelesleg::kFeladatszöveg);
    const int jel = j.feladat()->jel();
    EXPECT_EQ(int(j.lbl_betű.size()), 6);
    kattint(jel);
    EXPECT_TRUE(j.Timer1.isActive());
    EXPECT_EQ(j.Timer1.interval(), 1000);
    EXPECT_EQ(j.lbl_betű[std::size_t(jel)]->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    j.Timer1_Timer();
    EXPECT_EQ(j.lépés(), 1);
    EXPECT_EQ(sor(), QStringLiteral("kecske"));
    EXPECT_TRUE(j.eredmény.felirat[0].text().isEmpty());
    // The mouse is deaf between the ticks.
    const int beeps = rec->beeps();
    kattint(0);
    EXPECT_EQ(rec->beeps(), beeps);

    j.Timer1_Timer();
    EXPECT_FALSE(j.Timer1.isActive());
    EXPECT_EQ(j.lépés(), 0);
    EXPECT_EQ(j.eredmény.felirat[0].text(), QStringLiteral("[kecske]"));
    EXPECT_EQ(int(j.lbl_betű.size()), 6);  // a new word with its extra letter
}

TEST_F(FeleslegTeszt, AWrongClickBeepsAndChangesNothing)
{
    nevek({QStringLiteral("kalap")});
    auto& j = látható_játék();
    const int jel = j.feladat()->jel();
    const QString előtte = sor();
    // A letter two places away from the mark is never an equal neighbour.
    const int rossz = jel >= 2 ? jel - 2 : jel + 2;
    const int beeps = rec->beeps();
    kattint(rossz);
    EXPECT_EQ(rec->beeps(), beeps + 1);
    EXPECT_FALSE(j.Timer1.isActive());
    EXPECT_EQ(sor(), előtte);
    EXPECT_EQ(j.lbl_betű[std::size_t(rossz)]->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// Six solved words fill the row; the sixth brings the panel and clears it.
TEST_F(FeleslegTeszt, TheSixthSolvedWordBringsThePanelOnce)
{
    nevek({QStringLiteral("kalap"), QStringLiteral("ló")});
    auto& j = látható_játék();
    for (int k = 0; k < 6; ++k) {
        kattint(j.feladat()->jel());
        j.Timer1_Timer();
        j.Timer1_Timer();
    }
    EXPECT_EQ(panelek, 1);
    for (const QLabel& f : j.eredmény.felirat)
        EXPECT_TRUE(f.text().isEmpty());
}

// Names of fewer than two letters never come; with none left the game says
// so and stays open.
TEST_F(FeleslegTeszt, WithOnlyOneLetterNamesTheGameSaysSo)
{
    nevek({QString(), QStringLiteral("ó")});
    {
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        látható_játék();
    }
    EXPECT_FALSE(játék().feladat());
    EXPECT_TRUE(játék().isVisible());
}

TEST_F(FeleslegTeszt, OkWritesTheThreeLinesAndBringsANewWord)
{
    nevek({QStringLiteral("kalap"), QStringLiteral("sas")});
    auto& j = látható_játék();
    auto& d = beállító();
    d.udbetszám.setValue(20);
    EXPECT_EQ(d.udbetszám.Value(), 13);
    d.udbetszám.setValue(4);
    d.opt_betűforrás[1].setChecked(true);
    d.OKButton.click();
    EXPECT_EQ(ini_sorai(), (QStringList{QStringLiteral(" 4 "), QStringLiteral("False"), QStringLiteral("True")}));
    EXPECT_EQ(j.feladat()->név(), QStringLiteral("sas"));  // "kalap" has five letters
    // From the name's own letters: the extra one is an "s" or an "a".
    EXPECT_TRUE(QStringList({QStringLiteral("s"), QStringLiteral("a")}).contains(j.feladat()->betűk()[j.feladat()->jel()]));
}

} // namespace
