#pragma once

#include "platform/rnd.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/jatekteszt.h"
#include "zendro/mondatkieg/frm_mondatkieg_beall.h"
#include "zendro/mondatkieg/frm_mondatkiegeszites.h"

// The game on a picture table of the test's own sentences, with a counter
// in place of the congratulation panel, one praise sound and the system
// beep as error sound.
class MondatkiegTeszt : public testsupport::Játékteszt<zendro::frm_mondatkiegészítés, zendro::frm_mondatkieg_beáll> {
protected:
    MondatkiegTeszt() : Játékteszt(QStringLiteral("mondatkieg.ini")) {}

    void SetUp() override
    {
        Játékteszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::egy);
        rnd::seed(2030);
        egy_dicsérőhang();
    }

    // One starter picture per sentence.
    static void mondatok(const QStringList& igazak)
    {
        testsupport::igaz_mondatok(igazak, testsupport::forrásadatok() + QStringLiteral("kepek/1.wmf"));
    }

    static void kattintás(int doboz) { QTest::mouseClick(játék().Pic_szó[std::size_t(doboz)].get(), Qt::LeftButton); }

    static int helyes_doboz() { return játék().feladat()->helyes_doboz; }
    static int rossz_doboz() { return helyes_doboz() == 0 ? 1 : 0; }
};
