#include "forgolin/shell/foablak_menu.h"

#include "forgolin/kozos/hasznos.h"
#include "forgolin/shell/global.h"
#include "forgolin/shell/jatektabla.h"
#include "shared/drawing/frm_rajz.h"
#include "shared/gamekit/frmhatter.h"
#include "shared/gamekit/inditas.h"
#include "shared/rewards/frm_dobszerko.h"

namespace forgolin {

// The main window's reward games open nothing while a game is on: a manager
// may bring the main window over the game and give it the keys.
void dobolás_időkorlát_nélkül()
{
    if (!közös::játék_fut())
        frm_dobszerkó::megnyitás(false);
}

void rajzolás_időkorlát_nélkül()
{
    if (!közös::játék_fut())
        frm_rajz::megnyitás(false, profil(), &időzített_üzenet);
}

void főablak_súgó() { játékkészlet::súgó_megnyitás(kFősúgó); }

} // namespace forgolin
