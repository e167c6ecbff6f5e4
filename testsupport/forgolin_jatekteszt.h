#pragma once

#include "forgolin/kozos/gyujtemeny.h"
#include "shared/audio/valtozat.h"
#include "shared/gamekit/gyujtemeny.h"
#include "shared/rewards/jutalom.h"
#include "shared/windows/frmfolyamat.h"
#include "testsupport/data_roots.h"
#include "testsupport/jatekablak_teszt.h"

// The second collection's tests. Header-only: only test programs that link
// forgolin_kozos include it, as every game of that collection does.
namespace testsupport {

// Puts the first collection back for the shared windows and the game kit,
// so that no later test sees what the second installed.
inline void első_gyűjtemény_vissza()
{
    játékkészlet::gyűjtemény_beállítás(játékkészlet::Gyűjtemény::első());
    jutalom::gyűjtemény_beállítás(jutalom::Gyűjtemény::első());
    közös::beállítóablak_változat_beállítás({});
    közös::FrmFolyamat::második_gyűjtemény(nullptr);
}

// A stand of `Alap` (`JátékablakTeszt`, or a `Játékteszt<...>` over it) with
// the second collection installed before anything loads (the sound dialog
// the stand loads comes in the collection's variant) and the first put
// back after everything has unloaded. Settings files are then those of
// "c:\ozvel\forgol\".
template <class Alap = JátékablakTeszt>
class ForgolinJátékteszt : public Alap {
protected:
    using Alap::Alap;

    void SetUp() override
    {
        forgolin::gyűjtemény_telepítés();
        Alap::SetUp();
    }
    void TearDown() override
    {
        Alap::TearDown();
        első_gyűjtemény_vissza();
    }

    // The data root with picture set `k`, its table read the second
    // collection's way: eight lines a description, an unreadable one kept
    // with empty texts.
    void készlet(Képkészlet k)
    {
        adatgyökér_készítés(this->root, k, Module_hasznos::Olvasásmód::második());
    }
};

} // namespace testsupport
