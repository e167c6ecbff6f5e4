#include "forgolin/shell/foablak_menu.h"

#include "forgolin/kozos/hasznos.h"
#include "forgolin/shell/global.h"
#include "forgolin/shell/jatektabla.h"
#include "shared/drawing/frm_rajz.h"
#include "shared/gamekit/inditas.h"
#include "shared/rewards/frm_dobszerko.h"

namespace forgolin {

void dobolás_időkorlát_nélkül() { frm_dobszerkó::megnyitás(false); }

void rajzolás_időkorlát_nélkül() { frm_rajz::megnyitás(false, profil(), &időzített_üzenet); }

void főablak_súgó() { játékkészlet::súgó_megnyitás(kFősúgó); }

} // namespace forgolin
