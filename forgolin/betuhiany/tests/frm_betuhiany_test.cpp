#include "forgolin/betuhiany/frm_betuhiany.h"
#include "forgolin/betuhiany/frm_betuhiany_beall.h"
#include "forgolin/kozos/uzenet.h"

#include "platform/rnd.h"
#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/huzosor_teszt.h"
#include "testsupport/jatekteszt.h"
#include "testsupport/layout_guard.h"
#include "testsupport/modalis.h"

#include <QFontMetricsF>
#include <QTest>

namespace {

using forgolin::frm_betűhiány;
using forgolin::frm_betűhiány_beáll;

class HiányAblak : public testsupport::ForgolinJátékteszt<
                       testsupport::Játékteszt<frm_betűhiány, frm_betűhiány_beáll, forgolin::üzenet>> {
protected:
    HiányAblak() : ForgolinJátékteszt(QStringLiteral("betűhiány.ini")) {}
    void SetUp() override
    {
        ForgolinJátékteszt::SetUp();
        készlet(testsupport::Képkészlet::egy);
        rnd::seed(140);
    }
    // The picture table with these names; the English name of each is its
    // name read backwards, so that a test can tell which one was used.
    static void nevek(const QStringList& n, const QStringList& angol = {})
    {
        Module_hasznos::képadatbázis.clear();
        for (int i = 0; i < n.size(); ++i) {
            Module_hasznos::képadat r;
            r[Module_hasznos::mező_kép] = QStringLiteral("/nincs/%1.wmf").arg(i);
            r[Module_hasznos::mező_név] = n[i];
            r[Module_hasznos::mező_angol] = i < angol.size() ? angol[i] : QString();
            r[Module_hasznos::mező_szótagolva] = n[i];
            Module_hasznos::képadatbázis.push_back(r);
        }
        Module_hasznos::utolsó_képindex = std::int16_t(n.size() - 1);
    }
    static QString sor() { return testsupport::sorszöveg(játék().betű); }
    static void húz(int k, int dx) { testsupport::sorhúzás(játék().betű, k, dx); }
    static double hiányszélesség()
    {
        return QFontMetricsF(játék().betű.címke(0).font()).horizontalAdvance(játék().feladat()->hiányzó());
    }
};

// The whole task: "asszony" always misses its s; a pull of the sz to the
// right puts it back with a clack, "Kész" files the picture under its
// Hungarian name and brings the next word.
TEST_F(HiányAblak, AsszonyIsMendedByAPullAndCheckedWithKesz)
{
    nevek({QStringLiteral("asszony"), QStringLiteral("kalap")});
    auto& j = látható_játék();
    while (j.aktuális_kép() != 0)
        j.beáll();
    EXPECT_EQ(j.lbl_feladat.text(), frm_betűhiány::kFeladatszöveg);
    EXPECT_EQ(sor(), QStringLiteral("aszony"));
    // A wrong word beeps and leaves the row.
    const int beeps = rec->beeps();
    j.cmd_kész.click();
    EXPECT_EQ(rec->beeps(), beeps + 1);
    EXPECT_EQ(sor(), QStringLiteral("aszony"));

    húz(1, int(hiányszélesség()) + 2);
    EXPECT_EQ(sor(), QStringLiteral("asszony"));
    EXPECT_TRUE(szólt(QStringLiteral("clack 1.wav")));
    EXPECT_EQ(j.betű.fogási_pont(), -1);
    billentyű(Qt::Key_Return);  // "Kész" is the default button
    EXPECT_EQ(j.eredmény.felirat[0].text(), QStringLiteral("asszony"));
    EXPECT_EQ(j.aktuális_kép(), 1);
}

// Below the threshold nothing happens, and the first letter is never
// pulled; a pull back to the left takes the letter out with the other clack.
TEST_F(HiányAblak, ThresholdFirstLabelAndPullBack)
{
    nevek({QStringLiteral("asszony")});
    látható_játék();
    const double küszöb = 0.4 * hiányszélesség();
    ASSERT_GT(küszöb, 2);
    húz(1, int(küszöb) - 1);
    EXPECT_EQ(sor(), QStringLiteral("aszony"));
    húz(0, 100);
    EXPECT_EQ(sor(), QStringLiteral("aszony"));
    EXPECT_FALSE(szólt(QStringLiteral("clack 1.wav")));
    húz(2, int(küszöb) + 1);  // the o acts on the sz in front of it
    EXPECT_EQ(sor(), QStringLiteral("asszony"));
    húz(2, -int(küszöb) - 1);
    EXPECT_EQ(sor(), QStringLiteral("aszony"));
    EXPECT_TRUE(szólt(QStringLiteral("clack 2.wav")));
}

// English names: the row and the answer in English, the result label in
// Hungarian; the answer window shows the English name.
TEST_F(HiányAblak, EnglishNamesAndTheAnswerWindow)
{
    nevek({QStringLiteral("liliom"), QStringLiteral("hajó")}, {QStringLiteral("lily"), QStringLiteral("ice cream")});
    ini({QStringLiteral("4"), QStringLiteral("10"), QStringLiteral("False"), QStringLiteral("True")});
    auto& j = látható_játék();
    ASSERT_EQ(j.aktuális_kép(), 0);  // "ice cream" holds a blank
    EXPECT_EQ(sor(), QStringLiteral("lly"));
    QString felirat;
    {
        Modálisok m{[&](QWidget* ü) {
            felirat = static_cast<forgolin::üzenet*>(ü)->üzenet_szöveg.text();
            static_cast<forgolin::üzenet*>(ü)->Command1.click();
        }};
        QTest::mouseClick(&j.kép, Qt::LeftButton);
    }
    EXPECT_EQ(felirat, QStringLiteral("lily"));
    húz(1, 200);
    j.cmd_kész.click();
    EXPECT_EQ(j.eredmény.felirat[0].text(), QStringLiteral("liliom"));
}

// With one picture that fits, it comes again; with none, the game says so
// and stays open with an empty row.
TEST_F(HiányAblak, OnePictureComesAgainNoneIsSaid)
{
    nevek({QStringLiteral("kalap"), QStringLiteral("ló")});
    auto& j = látható_játék();
    ASSERT_EQ(j.aktuális_kép(), 0);
    j.beáll();
    EXPECT_EQ(j.aktuális_kép(), 0);
    auto& d = beállító();
    d.ud_maxbetűszám.setValue(16);
    d.ud_minbetűszám.setValue(12);
    {
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        d.OKButton.click();
    }
    EXPECT_EQ(j.aktuális_kép(), -1);
    EXPECT_EQ(j.betű.darab(), 0);
    EXPECT_TRUE(j.isVisible());
    j.cmd_kész.click();  // nothing to check
    EXPECT_EQ(ini_sorai()->size(), 4);
}

// The file's fix-ups: the language options exclude each other, the limits
// bound each other and the shortest stays at 12 at most.
TEST_F(HiányAblak, SettingsFileFixUps)
{
    struct Eset {
        QStringList sorok;
        int min, max;
        bool angol;
    } esetek[] = {
        {{"5", "8", "False", "False"}, 5, 8, false},
        {{"5", "8", "True", "True"}, 5, 8, true},
        {{"9", "6", "True", "False"}, 6, 6, false},
        {{"15", "16", "True", "False"}, 12, 16, false},
        {{"x", "99", "False", "True"}, 4, 16, true},
    };
    for (const Eset& e : esetek) {
        ini(e.sorok);
        windows::unload<frm_betűhiány_beáll>();
        auto& d = beállító();
        EXPECT_EQ(d.ud_minbetűszám.Value(), e.min) << e.sorok.join(' ').toStdString();
        EXPECT_EQ(d.ud_maxbetűszám.Value(), e.max) << e.sorok.join(' ').toStdString();
        EXPECT_EQ(d.opt_nyelv[1].isChecked(), e.angol) << e.sorok.join(' ').toStdString();
        EXPECT_EQ(d.opt_nyelv[0].isChecked(), !e.angol);
        EXPECT_EQ(d.txt_minbetűszám.text(), QString::number(e.min));
        EXPECT_EQ(d.txt_maxbetűszám.text(), QString::number(e.max));
    }
    auto& d = beállító();
    d.ud_maxbetűszám.setValue(16);
    d.ud_minbetűszám.setValue(16);
    EXPECT_EQ(d.ud_minbetűszám.Value(), 12);
}

TEST_F(HiányAblak, WindowAndDialogPassTheLayoutGuard)
{
    ASSERT_EQ(testsupport::useFamilyFonts(), "");
    nevek({QStringLiteral("kalap")});
    auto& j = látható_játék();
    EXPECT_EQ(testsupport::describe(testsupport::layoutFindings(&j)), "");
    auto& d = beállító();
    d.show();
    EXPECT_EQ(testsupport::describe(testsupport::layoutFindings(&d)), "");
    d.hide();
}

} // namespace

namespace {

// "Kilép" unloads the dialog, so the next opening reads the file again;
// after the close box the dialog keeps the values it holds.
TEST_F(HiányAblak, KilepUnloadsTheDialogTheCloseBoxKeepsIt)
{
    nevek({QStringLiteral("kalap")});
    beállító().beállítások.leghosszabb = 7;
    látható_játék().close();
    EXPECT_TRUE(windows::isLoaded<frm_betűhiány_beáll>());
    EXPECT_EQ(beállító().beállítások.leghosszabb, 7);
    auto& j = látható_játék();
    j.mnu_fájl.actions().last()->trigger();
    EXPECT_FALSE(windows::isLoaded<frm_betűhiány_beáll>());
    EXPECT_FALSE(j.isVisible());
}

} // namespace
