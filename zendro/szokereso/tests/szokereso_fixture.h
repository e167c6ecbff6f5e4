#pragma once

#include "platform/rnd.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/jatekablak_teszt.h"
#include "zendro/szokereso/frm_szokereso.h"
#include "zendro/szokereso/frm_szokereso_beall.h"

// The word finder on a picture table of the test's own sentences, with one
// praise sound, the beep as error sound and a counter for the panel.
class SzokeresoTeszt : public testsupport::JátékablakTeszt {
protected:
    SzokeresoTeszt() : JátékablakTeszt(QStringLiteral("szókereső.ini")) {}

    void SetUp() override
    {
        JátékablakTeszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::egy);
        rnd::seed(1833);
        egy_dicsérőhang();
    }
    void TearDown() override
    {
        windows::unload<zendro::frm_szókereső>();
        windows::unload<zendro::frm_szókereső_beáll>();
        testsupport::képtábla_ürítés();
        JátékablakTeszt::TearDown();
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

    static zendro::frm_szókereső& játék() { return windows::window<zendro::frm_szókereső>(); }
    static zendro::frm_szókereső_beáll& beállító() { return windows::window<zendro::frm_szókereső_beáll>(); }
    static zendro::frm_szókereső& látható_játék()
    {
        testsupport::aktív(játék());
        return játék();
    }

    static void billentyű(Qt::Key k) { testsupport::billentyű(játék(), k); }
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

    bool szólt(const QString& fájl) const { return testsupport::szólt(*rec, fájl); }
    int hibák() const { return rec->beeps(); }
};
