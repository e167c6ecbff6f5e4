#pragma once

#include "platform/rnd.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/game_fixture.h"
#include "testsupport/jatek_segedek.h"
#include "zendro/mondatkieg/frm_mondatkieg_beall.h"
#include "zendro/mondatkieg/frm_mondatkiegeszites.h"

// The game on a picture table of the test's own sentences, with a counter
// in place of the congratulation panel, one praise sound and the system
// beep as error sound.
class MondatkiegTeszt : public testsupport::JátékTeszt {
protected:
    void SetUp() override
    {
        JátékTeszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::egy);
        rnd::seed(2030);
        előző_panel_ = játékkészlet::gratuláció();
        játékkészlet::gratuláció() = [this] { ++panelek; };
        auto& hangok = windows::window<közös::frm_hangbeáll>();
        hangok.chk_hang_a_feladatokban_hiba.setChecked(false);
        hangok.chk_hang_a_feladatokban_helyes.setChecked(true);
        hangok.lst_helyeshang.clear();
        hangok.lst_helyeshang.addItem(QStringLiteral("béka.wav"));
    }
    void TearDown() override
    {
        windows::unload<zendro::frm_mondatkiegészítés>();
        windows::unload<zendro::frm_mondatkieg_beáll>();
        játékkészlet::gratuláció() = előző_panel_;
        testsupport::képtábla_ürítés();
        JátékTeszt::TearDown();
    }

    // One starter picture per sentence.
    static void mondatok(const QStringList& igazak)
    {
        testsupport::igaz_mondatok(igazak, testsupport::forrásadatok() + QStringLiteral("kepek/1.wmf"));
    }

    static zendro::frm_mondatkiegészítés& játék() { return windows::window<zendro::frm_mondatkiegészítés>(); }
    static zendro::frm_mondatkieg_beáll& beállító() { return windows::window<zendro::frm_mondatkieg_beáll>(); }

    static zendro::frm_mondatkiegészítés& látható_játék()
    {
        testsupport::aktív(játék());
        return játék();
    }

    static void billentyű(Qt::Key k) { testsupport::billentyű(játék(), k); }
    static void kattintás(int doboz) { QTest::mouseClick(játék().Pic_szó[std::size_t(doboz)].get(), Qt::LeftButton); }

    static int helyes_doboz() { return játék().feladat()->helyes_doboz; }
    static int rossz_doboz() { return helyes_doboz() == 0 ? 1 : 0; }

    bool szólt(const QString& fájl) const { return testsupport::szólt(*rec, fájl); }

    int panelek = 0;

private:
    std::function<void()> előző_panel_;
};
