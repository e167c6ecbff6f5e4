#pragma once

#include "kepkeszlet.h"
#include "platform/rnd.h"
#include "shared/windows/single_window.h"
#include "testsupport/egerhuzas.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/jatekablak_teszt.h"
#include "zendro/csoportosito/frm_csoportosito.h"
#include "zendro/csoportosito/frm_csoportosito_beall.h"

// The grouper on the animals and fruits of the test set, the beep as error
// sound and the panel counted.
class CsoportTeszt : public testsupport::JátékablakTeszt {
protected:
    CsoportTeszt() : JátékablakTeszt(QStringLiteral("csoport.ini")) {}

    void SetUp() override
    {
        JátékablakTeszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::egy);
        csoportteszt::csoportok({csoportteszt::kÁllatok, csoportteszt::kGyümölcsök});
        rnd::seed(2032);
    }
    void TearDown() override
    {
        windows::unload<zendro::frm_csoportosító>();
        windows::unload<zendro::frm_csoportosító_beáll>();
        csoportteszt::ürítés();
        JátékablakTeszt::TearDown();
    }

    static zendro::frm_csoportosító& játék() { return windows::window<zendro::frm_csoportosító>(); }
    static zendro::frm_csoportosító_beáll& beállító() { return windows::window<zendro::frm_csoportosító_beáll>(); }
    static zendro::frm_csoportosító& látható_játék()
    {
        testsupport::aktív(játék());
        return játék();
    }
    static void billentyű(Qt::Key k) { testsupport::billentyű(játék(), k); }

    static const zendro::csoportosító::Csoportosítás& állás() { return játék().állás(); }
    static int csoport(int kép)
    {
        return zendro::csoportosító::kategória(kép) == állás().kategóriák()[0] ? 0 : 1;
    }
    // A next-up box whose picture belongs to group `g` (or not).
    static int doboz(int g, bool oda = true)
    {
        for (int i = 0; i < zendro::csoportosító::kKépek; ++i)
            if (állás().következő(i) >= 0 && (csoport(állás().következő(i)) == g) == oda)
                return i;
        return -1;
    }

    bool szólt(const QString& fájl) const { return testsupport::szólt(*rec, fájl); }
};
