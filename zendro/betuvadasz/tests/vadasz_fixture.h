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
        Module_hasznos::képadatbázis.clear();
        Module_hasznos::utolsó_képindex = -1;
        JátékTeszt::TearDown();
    }

    // One picture per sentence; `kép` names its picture file (a starter
    // picture by default).
    static void mondatok(const QStringList& igazak, const QString& kép = {})
    {
        Module_hasznos::képadatbázis.clear();
        for (const QString& m : igazak) {
            Module_hasznos::képadat r;
            r[Module_hasznos::mező_kép] = kép.isEmpty() ? testsupport::forrásadatok() + QStringLiteral("kepek/1.wmf") : kép;
            r[Module_hasznos::mező_igaz] = m;
            Module_hasznos::képadatbázis.push_back(r);
        }
        Module_hasznos::utolsó_képindex = std::int16_t(igazak.size() - 1);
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
        zendro::frm_betűvadász& w = játék();
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }

    // A key as the child presses it: to the control that has the focus, in
    // the game, active again after a modal window closed over it.
    static void billentyű(Qt::Key k)
    {
        if (játék().isVisible() && QApplication::activeWindow() != &játék()) {
            játék().activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&játék()));
        }
        QWidget* fókusz = QApplication::focusWidget();
        QTest::keyClick(fókusz && fókusz->window() == &játék() ? fókusz : static_cast<QWidget*>(&játék()), k);
    }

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

    bool szólt(const QString& fájl) const
    {
        for (const QString& c : rec->actions())
            if (c.contains(fájl))
                return true;
        return false;
    }

    // Answers the "no task" message with its "Ok".
    static Modálisok::Lépés nincs_feladat_üzenet()
    {
        return [](QWidget* w) {
            auto* ü = dynamic_cast<közös::frm_szövegüzenet*>(w);
            ASSERT_NE(ü, nullptr);
            EXPECT_EQ(ü->pic_üzenet.Tag.toString(), játékkészlet::kNincsFeladat);
            ü->cmd_ok.click();
        };
    }

    int panelek = 0;

private:
    std::function<void()> előző_panel_;
};
