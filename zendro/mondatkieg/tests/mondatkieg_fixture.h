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
#include "zendro/mondatkieg/frm_mondatkieg_beall.h"
#include "zendro/mondatkieg/frm_mondatkiegeszites.h"

#include <QApplication>
#include <QTest>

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
        Module_hasznos::képadatbázis.clear();
        Module_hasznos::utolsó_képindex = -1;
        JátékTeszt::TearDown();
    }

    // One starter picture per sentence.
    static void mondatok(const QStringList& igazak)
    {
        Module_hasznos::képadatbázis.clear();
        for (const QString& m : igazak) {
            Module_hasznos::képadat r;
            r[Module_hasznos::mező_kép] = testsupport::forrásadatok() + QStringLiteral("kepek/1.wmf");
            r[Module_hasznos::mező_név] = QStringLiteral("alma");
            r[Module_hasznos::mező_igaz] = m;
            Module_hasznos::képadatbázis.push_back(r);
        }
        Module_hasznos::utolsó_képindex = std::int16_t(igazak.size() - 1);
    }

    static zendro::frm_mondatkiegészítés& játék() { return windows::window<zendro::frm_mondatkiegészítés>(); }
    static zendro::frm_mondatkieg_beáll& beállító() { return windows::window<zendro::frm_mondatkieg_beáll>(); }

    // The game on the screen and active, so that its shortcuts work.
    static zendro::frm_mondatkiegészítés& látható_játék()
    {
        zendro::frm_mondatkiegészítés& w = játék();
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }

    // A key as the child presses it, to the control that has the focus.
    static void billentyű(Qt::Key k)
    {
        if (játék().isVisible() && QApplication::activeWindow() != &játék()) {
            játék().activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&játék()));
        }
        QWidget* fókusz = QApplication::focusWidget();
        QTest::keyClick(fókusz && fókusz->window() == &játék() ? fókusz : static_cast<QWidget*>(&játék()), k);
    }

    static void kattintás(int doboz) { QTest::mouseClick(játék().Pic_szó[std::size_t(doboz)].get(), Qt::LeftButton); }

    static int helyes_doboz() { return játék().feladat()->helyes_doboz; }
    static int rossz_doboz() { return helyes_doboz() == 0 ? 1 : 0; }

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
