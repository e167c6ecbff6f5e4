#pragma once

#include "shared/audio/frm_hangbeall.h"
#include "shared/audio/frm_zenebeall.h"
#include "shared/audio/hang.h"
#include "shared/core/adatgyoker.h"
#include "shared/gamekit/frmhatter.h"
#include "shared/gamekit/inditas.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/single_window.h"
#include "testsupport/game_fixture.h"
#include "zendro/shell/global.h"
#include "zendro/shell/jatektabla.h"

#include <gtest/gtest.h>

using testsupport::Indítás;
using ZendroTest = testsupport::JátékTeszt;

// Tries every row of the tile table that has a game, each under its
// caption; the number of games tried.
template <class F>
int mindenJáték(F&& próba)
{
    int játékok = 0;
    for (const zendro::Csempe& c : zendro::csempék()) {
        if (!c.játék)
            continue;
        ++játékok;
        SCOPED_TRACE(c.felirat.toStdString());
        próba(c);
    }
    return játékok;
}
