#pragma once

#include "platform/rnd.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/jatekteszt.h"
#include "zendro/mondatkevero/frm_mondatkevero.h"
#include "zendro/mondatkevero/frm_mondatkevero_beall.h"
#include "zendro/mondatkevero/frm_mondatkevero_egyezik_e.h"

// The game on a picture table of the test's own sentences, one praise
// sound, the beep as error sound and the panel counted.
class MondatkeveroTeszt
    : public testsupport::Játékteszt<zendro::frm_mondatkeverő, zendro::frm_mondatkeverő_beáll,
                                     zendro::frm_mondatkeverő_egyezik_e> {
protected:
    MondatkeveroTeszt() : Játékteszt(QStringLiteral("mondatkever.ini")) {}

    void SetUp() override
    {
        Játékteszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::egy);
        rnd::seed(2031);
        auto& hangok = windows::window<közös::frm_hangbeáll>();
        hangok.chk_hang_a_feladatokban_helyes.setChecked(true);
        hangok.lst_helyeshang.clear();
        hangok.lst_helyeshang.addItem(QStringLiteral("béka.wav"));
    }

    static void mondatok(const QStringList& igazak)
    {
        testsupport::igaz_mondatok(igazak, testsupport::forrásadatok() + QStringLiteral("kepek/1.wmf"));
    }

    static zendro::Mondatszó& szó(int i) { return *játék().Label_mondatszava[std::size_t(i)]; }
    static int szószám() { return int(játék().Label_mondatszava.size()); }

    // Lays the words out from left to right in the order `sorrend` gives
    // (word indexes), each at a height of its own.
    static void kirakás(const std::vector<int>& sorrend)
    {
        const int lépés = játék().keverőbelső.width() / int(sorrend.size() + 1);
        for (std::size_t k = 0; k < sorrend.size(); ++k)
            szó(sorrend[k]).move(int(k) * lépés + 1, int(k % 3) * 5 + 1);
    }
    static void helyes_kirakás()
    {
        std::vector<int> s;
        for (int i = 0; i < szószám(); ++i)
            s.push_back(i);
        kirakás(s);
    }
};
