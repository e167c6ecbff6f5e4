#include "kisesnagy_fixture.h"

#include "shared/gamekit/frmhatter.h"
#include "shared/gamekit/jatek.h"
#include "shared/windows/geometry.h"
#include "testsupport/data_roots.h"
#include "testsupport/egerhuzas.h"
#include "testsupport/modalis.h"
#include "testsupport/varakozas.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

using namespace zendro;
using namespace zendro::kisésnagy;

namespace {

using testsupport::húzás;

// The settings dialog's answer: the longest name clicked down and the
// shortest up to the given lengths, then OK.
Modálisok::Lépés korlátok_okéval(int leghosszabb, int legrövidebb)
{
    return [=](QWidget* d) {
        auto& b = *static_cast<frm_kisésnagy_beáll*>(d);
        for (int i = 0; i < 20; ++i) {
            if (b.UpDown_betűhossz_max.Value() > leghosszabb)
                b.UpDown_betűhossz_max.stepDown();
            if (b.UpDown_betűhossz_min.Value() < legrövidebb)
                b.UpDown_betűhossz_min.stepUp();
        }
        b.cmd_ok.click();
    };
}

class KisEsNagyAblak : public KisEsNagyTeszt {
protected:
    Frm_kisésnagy& ablak()
    {
        Frm_kisésnagy& w = windows::window<Frm_kisésnagy>();
        if (!w.isVisible()) {
            // Active, with the focus on "Kész", as the child finds it.
            w.show();
            QApplication::setActiveWindow(&w);
            EXPECT_TRUE(testsupport::aktívvá_válik(&w));
            w.cmd_kész.setFocus();
        }
        return w;
    }
    // A table whose six pictures all come into every task.
    void hat_kép() { kisesnagy_teszt::képtábla({{"alma", "al-ma"}, {"őz", "őz"}, {"teve", "te-ve"},
                                                {"kacsa", "ka-csa"}, {"hajó", "ha-jó"}, {"eper", "e-per"}}); }

    QString szó(int sor, bool szótagolva = false)
    {
        return sorszó(ablak().Pic_kép[std::size_t(sor)].Tag.toInt(), szótagolva);
    }
    // The tile that holds a word.
    int csempe(const QString& w)
    {
        for (int t = 0; t < kCsempék; ++t)
            if (ablak().Pic_feladvány[std::size_t(t)].Tag.toString() == w)
                return t;
        return -1;
    }
    void ejtés(int hely, const QString& w)
    {
        const int t = csempe(w);
        ASSERT_GE(t, 0) << w.toStdString();
        húzás(&ablak().Pic_feladvány[std::size_t(t)], &ablak().Pic_kisbetű[std::size_t(hely)]);
    }
    // Every word into its slot; `csere` swaps two rows first.
    void kirakás(std::pair<int, int> csere = {0, 0}, bool szótagolva = false)
    {
        for (int sor = 0; sor < kSorok; ++sor) {
            int honnan = sor;
            if (sor == csere.first)
                honnan = csere.second;
            else if (sor == csere.second)
                honnan = csere.first;
            ejtés(sor, kisbetűs(szó(honnan, szótagolva)));
            ejtés(sor + kSorok, nagybetűs(szó(honnan, szótagolva)));
        }
    }
    QString hely(int k) { return ablak().Pic_kisbetű[std::size_t(k)].Tag.toString(); }
    bool látszik(int t) { return ablak().Pic_feladvány[std::size_t(t)].isVisibleTo(&ablak()); }
    int látható_csempék()
    {
        int n = 0;
        for (int t = 0; t < kCsempék; ++t)
            n += látszik(t);
        return n;
    }
};

TEST_F(KisEsNagyAblak, ATaskOnTheStarterSet)
{
    testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
    Frm_kisésnagy& w = ablak();
    ASSERT_TRUE(w.van_feladat());
    QStringList nevek;
    QStringList vártak;
    for (int sor = 0; sor < kSorok; ++sor) {
        EXPECT_TRUE(w.Pic_kép[std::size_t(sor)].hasPicture());
        nevek << szó(sor);
        vártak << kisbetűs(szó(sor)) << nagybetűs(szó(sor));
        EXPECT_LE(betűszám(szó(sor)), 8);
        EXPECT_GE(betűszám(szó(sor)), 2);
    }
    EXPECT_EQ(QSet<QString>(nevek.begin(), nevek.end()).size(), kSorok);
    QStringList csempék;
    for (int t = 0; t < kCsempék; ++t) {
        EXPECT_TRUE(látszik(t));
        csempék << w.Pic_feladvány[std::size_t(t)].Tag.toString();
    }
    csempék.sort();
    vártak.sort();
    EXPECT_EQ(csempék, vártak);
    for (int k = 0; k < kHelyek; ++k)
        EXPECT_TRUE(hely(k).isEmpty());
    EXPECT_EQ(w.jelölt_hely(), -1);
    EXPECT_EQ(w.jelölt_szó(), -1);
    // The settings dialog came with the first task, hidden.
    EXPECT_TRUE(windows::isLoaded<frm_kisésnagy_beáll>());
    EXPECT_FALSE(beáll().isVisible());
}

TEST_F(KisEsNagyAblak, TheLayoutFollowsThePictures)
{
    hat_kép();
    Frm_kisésnagy& w = ablak();
    const auto hely = [](const QWidget& c) { return windows::placeOf(&c); };
    for (int sor = 0; sor < kSorok; ++sor) {
        const windows::Twips kép = hely(w.Pic_kép[std::size_t(sor)]);
        if (sor > 0) {
            const windows::Twips fölötte = hely(w.Pic_kép[std::size_t(sor - 1)]);
            EXPECT_GT(kép.top, fölötte.top + fölötte.height);
        }
        // Both slots sit on the middle of their picture, left and right.
        for (int k : {sor, sor + kSorok}) {
            const windows::Twips s = hely(w.Pic_kisbetű[std::size_t(k)]);
            EXPECT_NEAR(s.top + s.height / 2, kép.top + kép.height / 2, 1.0);
        }
        EXPECT_LT(hely(w.Pic_kisbetű[std::size_t(sor)]).left, kép.left);
        EXPECT_GT(hely(w.Pic_kisbetű[std::size_t(sor + kSorok)]).left, kép.left + kép.width);
    }
    // The bank reaches from the first picture's top to the bottom of "Kész",
    // the tiles evenly apart, the line between the capitals and the bank.
    const windows::Twips első = hely(w.Pic_feladvány[0]);
    const windows::Twips utolsó = hely(w.Pic_feladvány[kCsempék - 1]);
    const windows::Twips kész = hely(w.cmd_kész);
    EXPECT_DOUBLE_EQ(első.top, hely(w.Pic_kép[0]).top);
    EXPECT_NEAR(utolsó.top + utolsó.height, kész.top + kész.height, kCsempék * 2.0);
    const double köz = hely(w.Pic_feladvány[1]).top - első.top;
    for (int t = 2; t < kCsempék; ++t)
        EXPECT_NEAR(hely(w.Pic_feladvány[std::size_t(t)]).top - hely(w.Pic_feladvány[std::size_t(t - 1)]).top,
                    köz, 1.0);
    const windows::Twips vonal = hely(w.Line_Elválasztó);
    const windows::Twips nagy = hely(w.Pic_kisbetű[kSorok]);
    EXPECT_GT(vonal.left, nagy.left + nagy.width);
    EXPECT_LT(vonal.left + vonal.width, első.left);
    EXPECT_DOUBLE_EQ(vonal.top, első.top);
    // Each marker stands out round its control and lies behind it.
    const QObjectList& sorrend = w.ügyfélterület.children();
    for (int k = 0; k < kHelyek; ++k) {
        const windows::Twips j = hely(w.Shape_helyjelölő[std::size_t(k)]);
        const windows::Twips s = hely(w.Pic_kisbetű[std::size_t(k)]);
        EXPECT_LT(j.left, s.left);
        EXPECT_GT(j.left + j.width, s.left + s.width);
        EXPECT_LT(j.top, s.top);
        EXPECT_GT(j.top + j.height, s.top + s.height);
        EXPECT_LT(sorrend.indexOf(&w.Shape_helyjelölő[std::size_t(k)]), sorrend.indexOf(&w.Pic_kisbetű[std::size_t(k)]));
        EXPECT_LT(sorrend.indexOf(&w.Shape_szójelölő[std::size_t(k)]), sorrend.indexOf(&w.Pic_feladvány[std::size_t(k)]));
    }
}

TEST_F(KisEsNagyAblak, DropsOnFreeAndFilledSlotsAndTakingBack)
{
    hat_kép();
    Frm_kisésnagy& w = ablak();
    const QString első = kisbetűs(szó(0));
    const QString második = nagybetűs(szó(1));
    const int t1 = csempe(első);
    const int t2 = csempe(második);

    ejtés(0, első);
    EXPECT_EQ(hely(0), első);
    EXPECT_FALSE(látszik(t1));

    // A filled slot sends its word back to the bank.
    ejtés(0, második);
    EXPECT_EQ(hely(0), második);
    EXPECT_TRUE(látszik(t1));
    EXPECT_FALSE(látszik(t2));

    // A tile let go anywhere but a slot stays where it was; so does one
    // only clicked.
    húzás(&w.Pic_feladvány[std::size_t(t1)], &w.Pic_kép[2]);
    húzás(&w.Pic_feladvány[std::size_t(t1)], &w.Pic_feladvány[std::size_t((t1 + 1) % kCsempék)]);
    QTest::mouseClick(&w.Pic_feladvány[std::size_t(t1)], Qt::LeftButton);
    EXPECT_TRUE(látszik(t1));
    EXPECT_EQ(látható_csempék(), kCsempék - 1);

    // A click on a filled slot takes its word back; on a free one nothing.
    QTest::mouseClick(&w.Pic_kisbetű[0], Qt::LeftButton);
    EXPECT_TRUE(hely(0).isEmpty());
    EXPECT_TRUE(látszik(t2));
    QTest::mouseClick(&w.Pic_kisbetű[0], Qt::LeftButton);
    EXPECT_EQ(látható_csempék(), kCsempék);
}

TEST_F(KisEsNagyAblak, KeszJudgesOnlyAFullBoard)
{
    hat_kép();
    Frm_kisésnagy& w = ablak();
    // One tile left in the bank: nothing at all.
    for (int sor = 0; sor < kSorok; ++sor) {
        ejtés(sor, kisbetűs(szó(sor)));
        if (sor > 0)
            ejtés(sor + kSorok, nagybetűs(szó(sor)));
    }
    QTest::mouseClick(&w.cmd_kész, Qt::LeftButton);
    EXPECT_EQ(rec->beeps(), 0);
    EXPECT_EQ(panelek, 0);

    // A capital word in a lower-case slot: the error sound, and nothing moves.
    ejtés(0, nagybetűs(szó(0)));
    ejtés(kSorok, kisbetűs(szó(0)));
    const QString előtte = hely(0);
    QTest::mouseClick(&w.cmd_kész, Qt::LeftButton);
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(panelek, 0);
    EXPECT_EQ(hely(0), előtte);
    EXPECT_EQ(látható_csempék(), 0);
}

TEST_F(KisEsNagyAblak, WordsBesideTheWrongPicturesAreWrong)
{
    hat_kép();
    Frm_kisésnagy& w = ablak();
    kirakás({2, 4});
    QTest::mouseClick(&w.cmd_kész, Qt::LeftButton);
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(panelek, 0);
}

TEST_F(KisEsNagyAblak, AllRightBringsThePanelAndANewTask)
{
    hat_kép();
    Frm_kisésnagy& w = ablak();
    kirakás();
    QTest::mouseClick(&w.cmd_kész, Qt::LeftButton);
    EXPECT_EQ(rec->beeps(), 0);
    EXPECT_EQ(panelek, 1);
    EXPECT_EQ(látható_csempék(), kCsempék);
    for (int k = 0; k < kHelyek; ++k)
        EXPECT_TRUE(hely(k).isEmpty());
}

TEST_F(KisEsNagyAblak, TheCheckComparesWithTheTaskAsItWasDealt)
{
    hat_kép();
    Frm_kisésnagy& w = ablak();
    kirakás();
    // Switched since the task came, without a new task: the words dealt
    // plain are still the right ones.
    beáll().beállítások.szótagolva = true;
    QTest::mouseClick(&w.cmd_kész, Qt::LeftButton);
    EXPECT_EQ(rec->beeps(), 0);
    EXPECT_EQ(panelek, 1);

    // The next task shows the syllabified words, and they are judged so,
    // even after the switch went back unconfirmed.
    for (int t = 0; t < kCsempék; ++t)
        EXPECT_TRUE(w.Pic_feladvány[std::size_t(t)].Tag.toString().contains('-')
                    || w.Pic_feladvány[std::size_t(t)].Tag.toString().compare("őz", Qt::CaseInsensitive) == 0);
    beáll().beállítások.szótagolva = false;
    kirakás({0, 0}, true);
    QTest::mouseClick(&w.cmd_kész, Qt::LeftButton);
    EXPECT_EQ(rec->beeps(), 0);
    EXPECT_EQ(panelek, 2);
}

TEST_F(KisEsNagyAblak, ACancelledSwitchNeverMakesARightBoardWrong)
{
    hat_kép();
    Frm_kisésnagy& w = ablak();
    frm_kisésnagy_beáll& d = beáll();
    Modálisok m{[](QWidget* ablak) {
        auto& d = *static_cast<frm_kisésnagy_beáll*>(ablak);
        d.chk_megjelenítés_szótagolva.setChecked(true);
        QTest::mouseClick(&d.cmd_mégsem, Qt::LeftButton);
    }};
    d.megjelenítés();
    ASSERT_FALSE(d.beállítások.szótagolva) << "without a file the dialog's first values come back";
    ASSERT_FALSE(d.chk_megjelenítés_szótagolva.isChecked());
    kirakás();
    QTest::mouseClick(&w.cmd_kész, Qt::LeftButton);
    EXPECT_EQ(rec->beeps(), 0);
    EXPECT_EQ(panelek, 1);
}

TEST_F(KisEsNagyAblak, TheKeyboardMovesWordsLikeTheMouse)
{
    hat_kép();
    Frm_kisésnagy& w = ablak();
    QTest::keyClick(&w.cmd_kész, Qt::Key_Down);
    EXPECT_EQ(w.jelölt_hely(), 0);
    QTest::keyClick(&w.cmd_kész, Qt::Key_Right);
    EXPECT_EQ(w.jelölt_hely(), 6);
    QTest::keyClick(&w.cmd_kész, Qt::Key_Left);
    EXPECT_EQ(w.jelölt_hely(), 0);
    QTest::keyClick(&w.cmd_kész, Qt::Key_Up);
    EXPECT_EQ(w.jelölt_hely(), 5);
    QTest::keyClick(&w.cmd_kész, Qt::Key_Space);
    EXPECT_EQ(w.jelölt_szó(), 0);
    QTest::keyClick(&w.cmd_kész, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(w.jelölt_szó(), 11);
    EXPECT_TRUE(w.Shape_helyjelölő[5].isVisibleTo(&w));
    EXPECT_TRUE(w.Shape_szójelölő[11].isVisibleTo(&w));

    // Enter drops the word on the place; the word's marker goes with it.
    const QString tizenegy = w.Pic_feladvány[11].Tag.toString();
    QTest::keyClick(&w.cmd_kész, Qt::Key_Return);
    EXPECT_EQ(hely(5), tizenegy);
    EXPECT_FALSE(látszik(11));
    EXPECT_EQ(w.jelölt_szó(), -1);
    EXPECT_EQ(w.jelölt_hely(), 5);
    EXPECT_EQ(panelek, 0);  // Enter did not press "Kész"

    // Esc takes it back, and does not close the window.
    QTest::keyClick(&w.cmd_kész, Qt::Key_Escape);
    EXPECT_TRUE(hely(5).isEmpty());
    EXPECT_TRUE(látszik(11));
    EXPECT_TRUE(w.isVisible());

    // Space with no tile in the bank hides the word marker.
    for (int oszlop = 0; oszlop < 2; ++oszlop) {
        if (oszlop == 1)
            QTest::keyClick(&w.cmd_kész, Qt::Key_Right);
        for (int sor = 0; sor < kSorok; ++sor) {
            QTest::keyClick(&w.cmd_kész, Qt::Key_Space);
            QTest::keyClick(&w.cmd_kész, Qt::Key_Down);
            QTest::keyClick(&w.cmd_kész, Qt::Key_Return);
        }
    }
    EXPECT_EQ(látható_csempék(), 0);
    QTest::keyClick(&w.cmd_kész, Qt::Key_Space);
    EXPECT_EQ(w.jelölt_szó(), -1);
    // Space and Enter never pressed the focused "Kész" meanwhile.
    EXPECT_EQ(rec->beeps(), 0);
    EXPECT_EQ(panelek, 0);
}

TEST_F(KisEsNagyAblak, WithoutSixFittingPicturesItSaysSoAndStaysUsable)
{
    testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::négy);
    Modálisok m{[](QWidget* üzenet) { üzenet->close(); }, [](QWidget* üzenet) { üzenet->close(); }};
    Frm_kisésnagy& w = ablak();
    EXPECT_FALSE(w.van_feladat());
    EXPECT_EQ(látható_csempék(), 0);
    QTest::mouseClick(&w.cmd_kész, Qt::LeftButton);
    QTest::keyClick(&w.cmd_kész, Qt::Key_Space);
    QTest::keyClick(&w.cmd_kész, Qt::Key_Down);
    QTest::keyClick(&w.cmd_kész, Qt::Key_Return);
    EXPECT_EQ(rec->beeps(), 0);
    EXPECT_EQ(panelek, 0);
    // "Új játék" tries again, and says so again.
    w.mnu_új_játék->trigger();
    EXPECT_EQ(m.lefutott(), 2);
}

TEST_F(KisEsNagyAblak, OkOfTheSettingsStartsATaskWithTheNewLimits)
{
    kisesnagy_teszt::képtábla(kisesnagy_teszt::négybetűsek());
    Frm_kisésnagy& w = ablak();
    Modálisok m{korlátok_okéval(4, 4)};
    w.mnu_beállítások->trigger();
    for (int sor = 0; sor < kSorok; ++sor)
        EXPECT_EQ(betűszám(szó(sor)), 4) << szó(sor).toStdString();
    EXPECT_TRUE(QFile::exists(iniútvonal()));
}

TEST_F(KisEsNagyAblak, OkStartsTheTaskBeforeTheFileIsWritten)
{
    kisesnagy_teszt::képtábla(kisesnagy_teszt::négybetűsek());
    ini({"8", "2", "0"});
    Frm_kisésnagy& w = ablak();
    std::optional<QStringList> üzenetkor;
    // Five letters each: only "zebra" has them, so the new task finds
    // nothing and says so, while the old values are still on disk.
    Modálisok m{korlátok_okéval(5, 5), [&](QWidget* üzenet) {
                    üzenetkor = ini_sorai();
                    üzenet->close();
                }};
    w.mnu_beállítások->trigger();
    ASSERT_EQ(m.lefutott(), 2);
    ASSERT_TRUE(üzenetkor);
    EXPECT_EQ(textfile::parseNumber(üzenetkor->value(0)), 8);
    EXPECT_EQ(textfile::parseNumber(ini_sorai()->value(0)), 5);
    EXPECT_EQ(textfile::parseNumber(ini_sorai()->value(1)), 5);
    EXPECT_FALSE(w.van_feladat());
}

TEST_F(KisEsNagyAblak, F1OpensTheHelpPageAndF3TheSettings)
{
    hat_kép();
    Frm_kisésnagy& w = ablak();
    QTest::keyClick(&w.cmd_kész, Qt::Key_F1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].argumentumok.join(' ').endsWith("kisesnagy.mht"));
    Modálisok m{[](QWidget* d) {
        EXPECT_EQ(d, &windows::window<frm_kisésnagy_beáll>());
        static_cast<frm_kisésnagy_beáll*>(d)->cmd_mégsem.click();
    }};
    QTest::keyClick(&w.cmd_kész, Qt::Key_F3);
    EXPECT_EQ(m.lefutott(), 1);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(KisEsNagyAblak, Screenshot)
{
    if (qEnvironmentVariable("OZVEL_SCREENSHOTS").isEmpty())
        GTEST_SKIP() << "OZVEL_SCREENSHOTS is not set";
    testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
    // Six pictures of the starter set with accents to capitalise.
    std::vector<Module_hasznos::képadat> válogatott;
    for (const Module_hasznos::képadat& a : Module_hasznos::képadatbázis)
        if (QStringList({"őszibarack", "tűz", "kő", "tükör", "zsiráf", "hattyú"}).contains(a[Module_hasznos::mező_név]))
            válogatott.push_back(a);
    ASSERT_EQ(válogatott.size(), 6u);
    Module_hasznos::képadatbázis = válogatott;
    Module_hasznos::utolsó_képindex = 5;
    beáll().beállítások.betűhossz_max = 10;
    Frm_kisésnagy& w = ablak();
    ejtés(0, kisbetűs(szó(0)));
    ejtés(kSorok + 1, nagybetűs(szó(1)));
    QTest::keyClick(&w.cmd_kész, Qt::Key_Down);
    QTest::keyClick(&w.cmd_kész, Qt::Key_Down);
    QTest::keyClick(&w.cmd_kész, Qt::Key_Space);
    képernyőkép(w, "kisesnagy");
    képernyőkép(beáll(), "kisesnagy_beall");
}

} // namespace

namespace {

TEST_F(KisEsNagyAblak, TheWindowAndItsMenuBarFitOnTheScreen)
{
    hat_kép();
    for (const QSize képernyő : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        windows::setScreenTwips(QSizeF(képernyő) * 15);
        windows::unload<Frm_kisésnagy>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Frm_kisésnagy& w = ablak();
        SCOPED_TRACE(képernyő.width());
        EXPECT_LE(w.height(), képernyő.height());
        EXPECT_LE(w.width(), képernyő.width());
        EXPECT_LE(w.cmd_kész.mapTo(&w, w.cmd_kész.rect().bottomLeft()).y(), w.height());
    }
    windows::setScreenTwips(QSizeF());
}

} // namespace

namespace {

// Started as its tile starts it, over the backdrop, and closed by "Kilép"
// or the close box: the window goes, its settings dialog stays loaded with
// what it holds, and the next start reads them from there.
TEST_F(KisEsNagyAblak, StartedFromItsTileTheSettingsOutliveTheWindow)
{
    hat_kép();
    for (const bool menüből : {true, false}) {
        SCOPED_TRACE(menüből);
        QString első_csempe;
        QTimer figyelő;
        figyelő.setInterval(10);
        QObject::connect(&figyelő, &QTimer::timeout, [&] {
            if (!windows::isLoaded<Frm_kisésnagy>())
                return;
            Frm_kisésnagy& w = windows::window<Frm_kisésnagy>();
            if (QApplication::activeModalWidget() != &w)
                return;
            figyelő.stop();
            első_csempe = w.Pic_feladvány[0].Tag.toString();
            if (menüből)
                w.mnu_kilép->trigger();
            else
                w.close();
        });
        figyelő.start();
        const játékkészlet::Játék játék = játékkészlet::játék<Frm_kisésnagy>();
        közös::játék_megjelenítés(*játék.betöltés(), játék.kiürítés);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(windows::isLoaded<Frm_kisésnagy>());
        EXPECT_FALSE(közös::háttér_látszik());
        ASSERT_TRUE(windows::isLoaded<frm_kisésnagy_beáll>());
        EXPECT_FALSE(beáll().isVisible());
        // The second start shows the syllabified words the dialog holds.
        if (menüből)
            beáll().beállítások.szótagolva = true;
        else
            EXPECT_TRUE(első_csempe.contains('-') || első_csempe.compare("őz", Qt::CaseInsensitive) == 0)
                << első_csempe.toStdString();
    }
}

} // namespace
