#include "valogato_fixture.h"

#include "testsupport/modalis.h"

#include <QSet>

namespace {

using forgolin::kOldalrés;

// Answers the direction chooser each time it comes up, one step a showing;
// the chooser stays loaded between questions, so it is one window shown
// again and again. Fails when steps are left over.
class Iranyvalaszok {
public:
    using Lépés = std::function<void(forgolin::frm_irányválasztó&)>;
    Iranyvalaszok(std::initializer_list<Lépés> l) : lépések_(l)
    {
        figyelő_.setInterval(5);
        QObject::connect(&figyelő_, &QTimer::timeout, [this] {
            if (!windows::isLoaded<forgolin::frm_irányválasztó>() || lépések_.empty())
                return;
            auto& v = windows::window<forgolin::frm_irányválasztó>();
            if (!v.isVisible() || v.Tag != QStringLiteral("Vége"))
                return;
            const Lépés lépés = lépések_.front();
            lépések_.pop_front();
            lépés(v);
        });
        figyelő_.start();
    }
    ~Iranyvalaszok() { EXPECT_TRUE(lépések_.empty()); }

private:
    std::deque<Lépés> lépések_;
    QTimer figyelő_;
};
using forgolin::kRésszám;

// A click and an arrow key are the same answer; a wrong one keeps the
// picture and beeps, a right one files it under its letter and shows the
// next one.
TEST_F(ValogatoTeszt, ClicksAndArrowKeysAnswerAlike)
{
    ssz_képek();
    csak({QStringLiteral("s - sz")});
    struct Eset {
        const char* név;
        bool nyíl;
    };
    for (const Eset e : {Eset{"click", false}, Eset{"arrow", true}}) {
        SCOPED_TRACE(e.név);
        windows::unload<forgolin::frm_betűválogatás>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto& j = látható_játék();
        const auto válasz = [&](int oldal) {
            if (e.nyíl)
                billentyű(oldal == 0 ? Qt::Key_Left : Qt::Key_Right);
            else
                QTest::mouseClick(&j.betű[std::size_t(oldal)], Qt::LeftButton);
        };
        EXPECT_EQ(j.betű[0].text(), QStringLiteral("s"));
        EXPECT_EQ(j.betű[1].text(), QStringLiteral("sz"));
        EXPECT_EQ(látható_rések(), 0);

        const int rés = j.válogatás().középső();
        const int beeps = rec->beeps();
        válasz(1 - jó_oldal());
        EXPECT_EQ(rec->beeps(), beeps + 1);
        EXPECT_EQ(j.válogatás().középső(), rés);

        válasz(jó_oldal());
        EXPECT_TRUE(j.eredménykép[std::size_t(rés)].isVisible());
        EXPECT_TRUE(j.eredményképnév[std::size_t(rés)].isVisible());
        EXPECT_EQ(j.eredményképnév[std::size_t(rés)].text(), j.válogatás().rés(rés).szó);
        EXPECT_NE(j.válogatás().középső(), rés);
        EXPECT_EQ(j.középsőképnév.text(), j.válogatás().rés(j.válogatás().középső()).szó);
        EXPECT_EQ(látható_rések(), 1);
    }
}

// Twelve right answers fill the board; the panel opens over it full, then
// a new series starts on an empty board. The first series after opening
// earns no panel of its own.
TEST_F(ValogatoTeszt, TwelveRightAnswersBringThePanelOverTheFullBoard)
{
    ssz_képek();
    csak({QStringLiteral("s - sz")});
    auto& j = látható_játék();
    int teli_tábla_a_panelnél = -1;
    játékkészlet::gratuláció() = [&] {
        ++panelek;
        teli_tábla_a_panelnél = látható_rések();
    };
    for (int i = 0; i < kRésszám; ++i) {
        EXPECT_EQ(panelek, 0);
        j.betű_Click(jó_oldal());
    }
    EXPECT_EQ(panelek, 1);
    EXPECT_EQ(teli_tábla_a_panelnél, kRésszám);
    EXPECT_EQ(látható_rések(), 0);
    EXPECT_GE(j.válogatás().középső(), 0);
}

// "Új játék" passes over the picture: its slot stays empty, and passing
// over the last waiting one ends the series with the panel as well.
TEST_F(ValogatoTeszt, NewGamePassesOverPicturesAndEndsTheSeriesWithThePanel)
{
    ssz_képek();
    csak({QStringLiteral("s - sz")});
    auto& j = látható_játék();
    j.betű_Click(jó_oldal());
    QSet<int> átugrott;
    for (int i = 2; i < kRésszám; ++i) {
        átugrott.insert(j.válogatás().középső());
        j.mnu_beall_ujjatek_Click();
    }
    átugrott.insert(j.válogatás().középső());
    EXPECT_EQ(panelek, 0);
    EXPECT_EQ(átugrott.size(), kRésszám - 1);
    for (int r : átugrott)
        EXPECT_FALSE(j.eredménykép[std::size_t(r)].isVisible());
    EXPECT_EQ(látható_rések(), 1);
    // Passing over the last waiting picture ends the series.
    j.mnu_beall_ujjatek_Click();
    EXPECT_EQ(panelek, 1);
    EXPECT_EQ(látható_rések(), 0);
}

// While a picture flies, answers do nothing: no sound, no second filing,
// no direction question. The flight takes 10n steps and ends with the
// picture in its slot and the middle box back in place.
TEST_F(ValogatoTeszt, AnswersDuringTheFlightDoNothing)
{
    ssz_képek();
    csak({QStringLiteral("s - sz")});
    beállító().beállítások.animáció = true;
    beállító().beállítások.finomság = 2;
    auto& j = látható_játék();
    const windows::Twips hely = windows::placeOf(&j.kép);
    const int rés = j.válogatás().középső();
    const int oldal = jó_oldal();
    j.betű_Click(oldal);
    ASSERT_TRUE(j.foglalt());
    ASSERT_TRUE(j.repülés.isActive());
    EXPECT_EQ(j.repülés.interval(), 10);

    beállító().chk_iránygyakoroltatása.setChecked(true);
    const int beeps = rec->beeps();
    const QStringList hangok = rec->actions();
    for (int i = 0; i < 3; ++i) {
        j.repülés_Timer();
        j.betű_Click(1 - oldal);
        billentyű(oldal == 0 ? Qt::Key_Left : Qt::Key_Right);
        j.mnu_beall_ujjatek_Click();
    }
    EXPECT_EQ(rec->beeps(), beeps);
    EXPECT_EQ(rec->actions(), hangok);
    EXPECT_FALSE(windows::isLoaded<forgolin::frm_irányválasztó>());
    EXPECT_EQ(j.válogatás().középső(), rés);
    EXPECT_LT(windows::placeOf(&j.kép).width, hely.width);
    beállító().chk_iránygyakoroltatása.setChecked(false);

    EXPECT_EQ(repülés_végig(), 10 * 2 - 3 + 1);
    EXPECT_FALSE(j.foglalt());
    const int új = j.válogatás().középső();
    j.repülés_Timer();  // a late tick files nothing
    EXPECT_EQ(j.válogatás().középső(), új);
    EXPECT_EQ(látható_rések(), 1);
    EXPECT_EQ(windows::placeOf(&j.kép), hely);
    EXPECT_TRUE(j.eredménykép[std::size_t(rés)].isVisible());
    EXPECT_NE(j.válogatás().középső(), rés);
}

// The child answers through the chooser until closing it, which unticks
// the switch, unloads the chooser and keeps its place.
TEST_F(ValogatoTeszt, DirectionPracticeAnswersThroughTheChooserUntilItIsClosed)
{
    ssz_képek();
    csak({QStringLiteral("s - sz")});
    auto& j = látható_játék();
    beállító().chk_iránygyakoroltatása.setChecked(true);
    const int első = j.válogatás().középső();
    const auto irány_kattintás = [](forgolin::frm_irányválasztó& v) {
        EXPECT_EQ(játék().Label1.text(), forgolin::frm_betűválogatás::kIránykérés);
        const QString kell = jó_oldal() == 1 ? QStringLiteral("Jobbra") : QStringLiteral("Balra");
        for (QLabel& l : v.cmd_iránygomb)
            if (l.isVisible() && l.text() == kell)
                QTest::mouseClick(&v, Qt::LeftButton, {}, l.geometry().center());
    };
    {
        Iranyvalaszok v{irány_kattintás, irány_kattintás, [](forgolin::frm_irányválasztó& w) { w.close(); }};
        j.betű_Click(1 - jó_oldal());  // wrong: the question follows
    }
    EXPECT_EQ(látható_rések(), 2);
    EXPECT_TRUE(j.eredménykép[std::size_t(első)].isVisible());
    EXPECT_FALSE(beállító().chk_iránygyakoroltatása.isChecked());
    EXPECT_FALSE(windows::isLoaded<forgolin::frm_irányválasztó>());
    EXPECT_TRUE(QFile::exists(paths::local(forgolin::frm_irányválasztó::helyfájl())));
    EXPECT_EQ(j.Label1.text(), forgolin::frm_betűválogatás::kFeladatszöveg);
    // The switch is no setting of the file.
    beállító().cmd_ok_Click();
    EXPECT_EQ(textfile::readLines(ini_fájl())->size(), 6);
}

// OK starts a new series without the panel and clears its mark; "Mégsem"
// puts back the four values the game kept, the pairs by their rows' texts.
TEST_F(ValogatoTeszt, OkStartsAFreshSeriesAndCancelPutsBackWhatTheGameKept)
{
    ssz_képek();
    auto& j = látható_játék();
    csak({QStringLiteral("s - sz")});
    j.betű_Click(jó_oldal());
    {
        Modálisok m{[](QWidget*) { beállító().Ok.click(); }};
        j.mnubeállítások_Click();
    }
    EXPECT_EQ(panelek, 0);
    EXPECT_TRUE(beállító().Ok_Tag.isEmpty());
    EXPECT_EQ(látható_rések(), 0);
    EXPECT_TRUE(QFile::exists(ini_fájl()));

    {
        Modálisok m{[](QWidget*) {
            auto& d = beállító();
            d.cmd_összes_Click();
            d.scrollbar_finomság.setValue(5);
            d.udszóhossz.setValue(6);
            d.chk_animáció.click();
            d.opt_nyelv[1].click();
            d.cancel.click();
        }};
        j.mnubeállítások_Click();
    }
    auto& d = beállító();
    EXPECT_EQ(d.scrollbar_finomság.value(), 3);
    EXPECT_EQ(d.beállítások.szóhossz, 14);
    EXPECT_FALSE(d.beállítások.animáció);
    // The language stays switched; "s - sz" is no English row, so the list
    // keeps the English rows it was refilled with.
    EXPECT_TRUE(d.opt_nyelv[1].isChecked());
    EXPECT_EQ(d.beállítások.nyelv, 1);
    EXPECT_EQ(d.kijelölt_sorok().size(), d.lst_betűpárok.count());

    // Back to Hungarian and "Mégsem" once more: the one kept English row
    // that the Hungarian list holds too is selected again, alone.
    csak({QStringLiteral("b - d")});
    {
        Modálisok m{[](QWidget*) {
            beállító().opt_nyelv[0].click();
            beállító().cancel.click();
        }};
        j.mnubeállítások_Click();
    }
    EXPECT_EQ(beállító().kijelölt_sorok(), QStringList{QStringLiteral("b - d")});
}

// The close box runs "Mégsem" and unloads the dialog: the fresh one is
// read from the files, and the kept values go into it.
TEST_F(ValogatoTeszt, TheCloseBoxReloadsTheDialogAndTheKeptValuesGoIntoIt)
{
    ssz_képek();
    auto& j = látható_játék();
    csak({QStringLiteral("s - sz"), QStringLiteral("b - d")});
    beállító().chk_iránygyakoroltatása.setChecked(false);
    {
        Modálisok m{[](QWidget* w) {
            beállító().scrollbar_finomság.setValue(1);
            w->close();
        }};
        j.mnubeállítások_Click();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto& d = beállító();
    EXPECT_EQ(d.kijelölt_sorok(), (QStringList{QStringLiteral("b - d"), QStringLiteral("s - sz")}));
    EXPECT_EQ(d.scrollbar_finomság.value(), 3);
    EXPECT_FALSE(d.isVisible());
}

// Pairs that six words cannot fill on each side are never drawn; with none
// left the game says so and stays open, and tries again at "Új játék".
TEST_F(ValogatoTeszt, WithNoPairToFillTheGameSaysSoAndStaysOpen)
{
    nevek({"sas", "sün", "ló"});
    csak({QStringLiteral("s - sz")});
    {
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        látható_játék();
    }
    auto& j = játék();
    EXPECT_TRUE(j.isVisible());
    EXPECT_EQ(j.válogatás().középső(), -1);
    EXPECT_FALSE(j.kép.isVisible());
    const int beeps = rec->beeps();
    j.betű_Click(0);
    EXPECT_EQ(rec->beeps(), beeps);

    ssz_képek();
    j.mnu_beall_ujjatek_Click();
    EXPECT_GE(j.válogatás().középső(), 0);
    EXPECT_TRUE(j.kép.isVisible());
}

// The syllabified mode sorts and shows the syllabified names.
TEST_F(ValogatoTeszt, TheSyllabifiedModeShowsTheSyllabifiedNames)
{
    nevek({"sas", "sün", "sál", "só", "sapka", "sín", "szán", "szék", "szem", "szív", "kasza", "szőlő"});
    Module_hasznos::képadatbázis[4][Module_hasznos::mező_szótagolva] = QStringLiteral("sap-ka");
    beállító().chk_szótagolva.setChecked(true);
    beállító().beállítások.szótagolva = true;
    csak({QStringLiteral("s - sz")});
    auto& j = látható_játék();
    QStringList szavak;
    for (int i = 0; i < kRésszám; ++i)
        szavak << j.eredményképnév[std::size_t(i)].text();
    EXPECT_TRUE(szavak.contains(QStringLiteral("sap-ka")));
}

} // namespace
