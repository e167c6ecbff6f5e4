/*
 * Gives each test a prepared data root, a fixed random seed and its own congratulation hook, then
 * takes the game's windows down again. A test can write the settings file with ini, reach the
 * windows through játék and beáll, and compare the ticks or the saved lines afterwards.
 */
#pragma once

#include "platform/rnd.h"
#include "platform/textfile.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/game_fixture.h"
#include "testsupport/modalis.h"
#include "zendro/mozaik/frm_betumozaik.h"
#include "zendro/mozaik/frm_betumozaik_beall.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

// The game on a one-picture set, with a counter in place of the
// congratulation panel and the system beep as the error sound.
class MozaikTeszt : public testsupport::JátékTeszt {
protected:
    void SetUp() override
    {
        JátékTeszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::egy);
        rnd::seed(2026);
        előző_panel_ = játékkészlet::gratuláció();
        // The hook captures this fixture, so TearDown must put the earlier one back before the
        // fixture is destroyed.
        játékkészlet::gratuláció() = [this] { ++panelek; };
        windows::window<közös::frm_hangbeáll>().chk_hang_a_feladatokban_hiba.setChecked(false);
    }
    void TearDown() override
    {
        windows::unload<zendro::frm_betűmozaik>();
        windows::unload<zendro::frm_betűmozaik_beáll>();
        // Carries out pending deferred deletions now, as no event loop is sure to run between
        // tests, and does so while the hook and the base set-up are still in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        játékkészlet::gratuláció() = előző_panel_;
        JátékTeszt::TearDown();
    }

    QString iniútvonal() const { return driveC() + QStringLiteral("/ozvel/zendro/mozaik.ini"); }
    void ini(const QStringList& sorok)
    {
        // Every line gets a CR LF, the last one too: two entries a and b become a, CR LF, b, CR
        // LF.
        writeFile(iniútvonal(), textfile::encode(sorok.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    std::optional<QStringList> ini_sorai() const { return textfile::readLines(iniútvonal()); }
    // A whole file: the ticks given by `jel`, then the six values.
    void ini(const std::function<bool(int)>& jel, const QStringList& többi)
    {
        QStringList sorok;
        // Calls jel with 0 up to kBetűk - 1, so the ticks stand in index order ahead of the other
        // values, whose number is not checked here.
        for (int i = 0; i < zendro::MozaikBeállítások::kBetűk; ++i)
            sorok << (jel(i) ? QStringLiteral("True") : QStringLiteral("False"));
        ini(sorok + többi);
    }

    // The reference must not be kept past TearDown, which unloads the window.
    static zendro::frm_betűmozaik& játék() { return windows::window<zendro::frm_betűmozaik>(); }
    static zendro::frm_betűmozaik_beáll& beáll() { return windows::window<zendro::frm_betűmozaik_beáll>(); }

    static std::vector<bool> jelek()
    {
        std::vector<bool> v;
        // Read from the settings window's controls, not from the file.
        const zendro::MozaikBeállítások b = beáll().vezérlők_értéke();
        for (bool j : b.betűk)
            v.push_back(j);
        return v;
    }

    // Answers the kit's "no task" message with its "Ok".
    static Modálisok::Lépés nincs_betű_üzenet()
    {
        return [](QWidget* w) {
            auto* ü = dynamic_cast<közös::frm_szövegüzenet*>(w);
            // A different window ends the handler here without a click, while a wrong tag below is
            // only recorded and the message still gets its Ok.
            ASSERT_NE(ü, nullptr);
            EXPECT_EQ(ü->pic_üzenet.Tag.toString(), zendro::frm_betűmozaik::kNincsBetű);
            ü->cmd_ok.click();
        };
    }

    // Starts from zero in each test, since the framework builds a new fixture for every one.
    int panelek = 0;

private:
    std::function<void()> előző_panel_;
};
