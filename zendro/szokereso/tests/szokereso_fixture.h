#pragma once

#include "platform/rnd.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/jatekteszt.h"
#include "zendro/szokereso/frm_szokereso.h"
#include "zendro/szokereso/frm_szokereso_beall.h"

// The word finder on a picture table of the test's own sentences, with one
// praise sound, the beep as error sound and a counter for the panel.
class SzokeresoTeszt : public testsupport::Játékteszt<zendro::frm_szókereső, zendro::frm_szókereső_beáll> {
protected:
    SzokeresoTeszt() : Játékteszt(QStringLiteral("szókereső.ini")) {}

    void SetUp() override
    {
        Játékteszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::egy);
        rnd::seed(1833);
        egy_dicsérőhang();
    }

    // One starter picture per sentence.
    static void mondatok(const QStringList& igazak)
    {
        testsupport::igaz_mondatok(igazak, testsupport::forrásadatok() + QStringLiteral("kepek/1.wmf"));
    }
    // Word lengths from `legrövidebb` to `leghosszabb` before the game draws.
    static void szóhossz(int legrövidebb, int leghosszabb)
    {
        auto& b = beállító().beállítások;
        b.szóbetűmax = leghosszabb;
        b.szóbetűmin = legrövidebb;
    }

    static void kattintás(int címke) { QTest::mouseClick(játék().Label_szó[std::size_t(címke)].get(), Qt::LeftButton); }
    static QStringList feliratok()
    {
        QStringList l;
        for (const auto& c : játék().Label_szó)
            l << c->text();
        return l;
    }
    // The label of the `n`-th occurrence (from 0) of `szó`.
    static int címke(const QString& szó, int n = 0)
    {
        const QStringList l = feliratok();
        int i = -1;
        for (int k = 0; k <= n; ++k)
            i = int(l.indexOf(szó, i + 1));
        return i;
    }

    int hibák() const { return rec->beeps(); }
};
