#pragma once

#include "kepkeszlet.h"
#include "platform/rnd.h"
#include "shared/windows/single_window.h"
#include "testsupport/egerhuzas.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/jatekteszt.h"
#include "zendro/csoportosito/frm_csoportosito.h"
#include "zendro/csoportosito/frm_csoportosito_beall.h"

// The grouper on the animals and fruits of the test set, the beep as error
// sound and the panel counted.
class CsoportTeszt : public testsupport::Játékteszt<zendro::frm_csoportosító, zendro::frm_csoportosító_beáll> {
protected:
    CsoportTeszt() : Játékteszt(QStringLiteral("csoport.ini")) {}

    void SetUp() override
    {
        Játékteszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::egy);
        csoportteszt::csoportok({csoportteszt::kÁllatok, csoportteszt::kGyümölcsök});
        rnd::seed(2032);
    }
    void TearDown() override
    {
        Játékteszt::TearDown();
        // The template empties the picture table; the category list is ours.
        csoportteszt::ürítés();
    }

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
};
