#pragma once

#include "platform/rnd.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/jatekteszt.h"
#include "testsupport/modalis.h"
#include "zendro/betuvadasz/frm_betuvadasz.h"
#include "zendro/betuvadasz/frm_betuvadasz_beall.h"

#include <QApplication>
#include <QTest>

// The game on a picture table of the test's own sentences, with a counter
// in place of the congratulation panel and the system beep as error sound.
class VadaszTeszt : public testsupport::Játékteszt<zendro::frm_betűvadász, zendro::frm_betűvadász_beáll> {
protected:
    VadaszTeszt() : Játékteszt(QStringLiteral("vadász.ini")) {}

    void SetUp() override
    {
        Játékteszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::egy);
        rnd::seed(2021);
    }

    // One picture per sentence; `kép` names its picture file (a starter
    // picture by default).
    static void mondatok(const QStringList& igazak, const QString& kép = {})
    {
        testsupport::igaz_mondatok(igazak,
                                   kép.isEmpty() ? testsupport::forrásadatok() + QStringLiteral("kepek/1.wmf") : kép);
    }

    // Only these letters are checked in the live settings.
    static void csak(const QStringList& betűk)
    {
        zendro::Betűjelölések& b = windows::window<zendro::frm_betűvadász_beáll>().beállítások.bejelölve;
        b.fill(false);
        for (const QString& betű : betűk)
            b[std::size_t(zendro::vadászbetűk().indexOf(betű))] = true;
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

    static Modálisok::Lépés nincs_feladat_üzenet() { return testsupport::nincs_feladat_üzenet(); }
};
