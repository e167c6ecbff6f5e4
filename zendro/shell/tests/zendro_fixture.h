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

using testsupport::Indítás;
using ZendroTest = testsupport::JátékTeszt;
