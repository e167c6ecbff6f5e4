#pragma once

#include "platform/rnd.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/game_fixture.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/modalis.h"
#include "zendro/betuvadasz/frm_betuvadasz.h"
#include "zendro/betuvadasz/frm_betuvadasz_beall.h"

#include <QApplication>
#include <QTest>

// The game on a picture table of the test's own sentences, with a counter
// in place of the congratulation panel and the system beep as error sound.
class VadaszTeszt : public testsupport::JátékTeszt {
protected:
    void SetUp() override
    {
        JátékTeszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::egy);
        rnd::seed(2021);
        előző_panel_ = játékkészlet::gratuláció();
        játékkészlet::gratuláció() = [this] { ++panelek; };
        windows::window<közös::frm_hangbeáll>().chk_hang_a_feladatokban_hiba.setChecked(false);
    }
    void TearDown() override
    {
        windows::unload<zendro::frm_betűvadász>();
        windows::unload<zendro::frm_betűvadász_beáll>();
        játékkészlet::gratuláció() = előző_panel_;
        testsupport::képtábla_ürítés();
        JátékTeszt::TearDown();
    }

    // One picture per sentence; `kép` names its picture file (a starter
    // picture by default).
    static void mondatok(const QStringList& igazak, const QString& kép = {})
    {
        testsupport::igaz_mondatok(igazak,
                                   kép.isEmpty() ? testsupport::forrásadatok() + QStringLiteral("kepek/1.wmf") : kép);
    }

    // Only these letters are checked in the live settings.
    static void csak(const QStringList& betűk)
    {
        zendro::Betűjelölések& b = windows::window<zendro::frm_betűvadász_beáll>().beállítások.bejelölve;
        b.fill(false);
        for (const QString& betű : betűk)
            b[std::size_t(zendro::vadászbetűk().indexOf(betű))] = true;
    }

    static zendro::frm_betűvadász& játék() { return windows::window<zendro::frm_betűvadász>(); }

    // The game on the screen and active, so that its shortcuts work.
    static zendro::frm_betűvadász& látható_játék()
    {
        testsupport::aktív(játék());
        return játék();
    }

    static void billentyű(Qt::Key k) { testsupport::billentyű(játék(), k); }

    static void kattintás(int címke)
    {
        QTest::mouseClick(játék().Label_feladvány[std::size_t(címke)].get(), Qt::LeftButton);
    }

    // Marks every unit that is the target, and nothing else.
    static void helyes_jelölés()
    {
        const zendro::Betűvadászat& v = játék().vadászat();
        for (int i = 0; i < v.darab(); ++i)
            if (v.egységek()[i].toLower() == v.célbetű())
                kattintás(i);
    }

    bool szólt(const QString& fájl) const { return testsupport::szólt(*rec, fájl); }

    static Modálisok::Lépés nincs_feladat_üzenet() { return testsupport::nincs_feladat_üzenet(); }

    int panelek = 0;

private:
    std::function<void()> előző_panel_;
};
