#include "shared/gamekit/megoldott_oszlop.h"

#include "shared/audio/hang.h"
#include "shared/rewards/frm_gratulacio.h"

namespace játékkészlet {

MegoldottOszlop::Lépés MegoldottOszlop::megoldva()
{
    const Lépés l{kitöltve_, kitöltve_ + 1 >= helyek_};
    kitöltve_ = l.utolsó ? 0 : kitöltve_ + 1;
    return l;
}

void jutalmazás(MegoldottOszlop& oszlop, const std::function<void(int hely)>& kitöltés,
                const std::function<void()>& ürítés)
{
    const MegoldottOszlop::Lépés l = oszlop.megoldva();
    if (kitöltés)
        kitöltés(l.hely);
    if (!l.utolsó) {
        Module_hasznos::sikerhang_lejátszás();
        return;
    }
    gratuláció()();
    if (ürítés)
        ürítés();
}

std::function<void()>& gratuláció()
{
    static std::function<void()> panel = [] { frm_gratuláció::megjelenítés(); };
    return panel;
}

} // namespace játékkészlet
