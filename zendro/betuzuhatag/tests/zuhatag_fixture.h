#pragma once

#include "platform/rnd.h"
#include "platform/textfile.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/records/frm_rekord.h"
#include "shared/records/frm_rekord_nevbekeres.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/game_fixture.h"
#include "testsupport/modalis.h"
#include "zendro/betuzuhatag/frm_betuzuhatag.h"
#include "zendro/betuzuhatag/frm_betuzuhatag_beall.h"
#include "testsupport/varakozas.h"

#include <QTest>

// The game on the starter data, with a counter in place of the
// congratulation panel and the system beep as the error sound.
class ZuhatagTeszt : public testsupport::JátékTeszt {
protected:
    void SetUp() override
    {
        JátékTeszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::egy);
        rnd::seed(24);
        előző_panel_ = játékkészlet::gratuláció();
        játékkészlet::gratuláció() = [this] { ++panelek; };
        windows::window<közös::frm_hangbeáll>().chk_hang_a_feladatokban_hiba.setChecked(false);
    }
    void TearDown() override
    {
        windows::unload<zendro::frm_betűzuhatag>();
        windows::unload<zendro::frm_betűzuhatag_beáll>();
        windows::unload<frm_rekord>();
        játékkészlet::gratuláció() = előző_panel_;
        JátékTeszt::TearDown();
    }

    static zendro::frm_betűzuhatag& játék() { return windows::window<zendro::frm_betűzuhatag>(); }
    static zendro::frm_betűzuhatag_beáll& beállítás() { return windows::window<zendro::frm_betűzuhatag_beáll>(); }

    // The game on the screen and active, so that the pointer and the
    // shortcuts reach it.
    static zendro::frm_betűzuhatag& látható_játék()
    {
        zendro::frm_betűzuhatag& w = játék();
        w.show();
        w.activateWindow();
        EXPECT_TRUE(testsupport::aktívvá_válik(&w));
        return w;
    }

    QString iniútvonal() const { return driveC() + QStringLiteral("/ozvel/zendro/zuhatag.ini"); }
    QString rekordútvonal(const QString& név) const { return driveC() + QStringLiteral("/ozvel/zendro/") + név; }

    // Writes `zuhatag.ini` line by line.
    void ini(const QStringList& sorok) const
    {
        textfile::Writer w;
        for (const QString& s : sorok)
            w.line(s);
        writeFile(iniútvonal(), w.bytes());
    }

    // The pointer comes to a cell of the field, and clicks it.
    static QPoint közepe(int k) { return játék().pic_mező.cellatéglalap(k).center(); }
    // A move to where the pointer already is brings no event: it comes in
    // from a pixel beside the middle, within the same cell.
    static void rámutat(int k)
    {
        QTest::mouseMove(&játék().pic_mező, közepe(k) + QPoint(1, 1));
        QTest::mouseMove(&játék().pic_mező, közepe(k));
    }
    static void kattint(int k)
    {
        rámutat(k);
        QTest::mouseClick(&játék().pic_mező, Qt::LeftButton, {}, közepe(k));
    }

    // How many times a sound file was opened to play.
    int szólt(const QString& fájl) const
    {
        int n = 0;
        for (const QString& c : rec->actions())
            if (c.startsWith(QStringLiteral("open")) && c.contains(fájl))
                ++n;
        return n;
    }

    // Answers a timed message, checking its text.
    static Modálisok::Lépés üzenet(const QString& szöveg)
    {
        return [szöveg](QWidget* w) {
            auto* ü = dynamic_cast<közös::frm_szövegüzenet*>(w);
            ASSERT_NE(ü, nullptr) << w->windowTitle().toStdString();
            EXPECT_EQ(ü->pic_üzenet.Tag.toString(), szöveg);
            ü->cmd_ok.click();
        };
    }

    // Types a name into the prompt of a new high score.
    static Modálisok::Lépés név(const QString& n)
    {
        return [n](QWidget* w) {
            auto* kérdés = dynamic_cast<frm_rekord_névbekérés*>(w);
            ASSERT_NE(kérdés, nullptr) << w->windowTitle().toStdString();
            kérdés->Text_név.setText(n);
            kérdés->OKButton.click();
        };
    }
    // Looks at the high-score table and closes it.
    static Modálisok::Lépés táblázat(std::function<void(frm_rekord&)> nézd)
    {
        return [nézd](QWidget* w) {
            auto* t = dynamic_cast<frm_rekord*>(w);
            ASSERT_NE(t, nullptr) << w->windowTitle().toStdString();
            nézd(*t);
            t->cmd_ok.click();
        };
    }

    int panelek = 0;

private:
    std::function<void()> előző_panel_;
};
