/*
 * Sets up and clears the shared state that the game's tests need: the picture table, the random
 * seed, the two sounds and the congratulation hook. A test fills the table with képtábla and
 * limits the letters with csak before a task is drawn, as both are read at that moment.
 */
#pragma once

#include "platform/rnd.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/game_fixture.h"
#include "testsupport/modalis.h"
#include "zendro/ekezetpotlo/frm_ekezetpotlo.h"
#include "zendro/ekezetpotlo/frm_ekezetpotlo_beall.h"

#include <QApplication>
#include <QTest>
#include <utility>

// The game on a picture table of the test's own names, with a counter in
// place of the congratulation panel and one praise and one error sound that
// the recording backend hears.
class EkezetTeszt : public testsupport::JátékTeszt {
protected:
    void SetUp() override
    {
        JátékTeszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::egy);
        rnd::seed(2028);
        előző_panel_ = játékkészlet::gratuláció();
        // The hook outlives the test and holds this, so TearDown must put the old one back before
        // the fixture dies.
        játékkészlet::gratuláció() = [this] { ++panelek; };
        auto& h = windows::window<közös::frm_hangbeáll>();
        h.lst_helyeshang.clear();
        h.lst_helyeshang.addItem(QStringLiteral("jo.wav"));
        h.Lst_hibahang.clear();
        h.Lst_hibahang.addItem(QStringLiteral("rossz.wav"));
        h.chk_hang_a_feladatokban_helyes.setChecked(true);
        h.chk_hang_a_feladatokban_hiba.setChecked(true);
    }
    void TearDown() override
    {
        // Closing the game may already take the settings window along; the second unload covers
        // tests that opened only that window.
        windows::unload<ékezetpótló::frm_ékezetpótló>();
        windows::unload<ékezetpótló::frm_ékezetpótló_beáll>();
        // Runs pending deleteLater calls now, while the picture table is still filled.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        játékkészlet::gratuláció() = előző_panel_;
        Module_hasznos::képadatbázis.clear();
        Module_hasznos::utolsó_képindex = -1;
        JátékTeszt::TearDown();
    }

    // One picture per name with its syllabified form (a starter picture).
    static void képtábla(const std::vector<std::pair<QString, QString>>& nevek)
    {
        Module_hasznos::képadatbázis.clear();
        for (const auto& [név, szótagolt] : nevek) {
            Module_hasznos::képadat r;
            r[Module_hasznos::mező_kép] = testsupport::forrásadatok() + QStringLiteral("kepek/1.wmf");
            r[Module_hasznos::mező_név] = név;
            r[Module_hasznos::mező_szótagolva] = szótagolt;
            Module_hasznos::képadatbázis.push_back(r);
        }
        // Three names give 2, and an empty list gives -1, the value that goes with an empty table.
        Module_hasznos::utolsó_képindex = std::int16_t(nevek.size() - 1);
    }

    static ékezetpótló::frm_ékezetpótló_beáll& d() { return windows::window<ékezetpótló::frm_ékezetpótló_beáll>(); }
    // Only these letters are practised in the live settings.
    static void csak(const QStringList& betűk)
    {
        // Changes the live settings alone, not the check boxes or the file.
        ékezetpótló::Betűválasztás& b = d().beállítások.betűk;
        for (int i = 0; i < ékezetpótló::kGyakorolhatóBetűk; ++i)
            b[std::size_t(i)] = betűk.contains(ékezetpótló::gyakorolható_betűk()[std::size_t(i)]);
    }

    bool szólt(const QString& fájl) const
    {
        for (const QString& c : rec->actions())
            if (c.contains(fájl))
                return true;
        return false;
    }

    // GoogleTest makes a new fixture object for each test, so the count starts at 0 again.
    int panelek = 0;

private:
    std::function<void()> előző_panel_;
};
