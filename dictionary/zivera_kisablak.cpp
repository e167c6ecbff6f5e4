// The main window's side of the mini window: "Kisablak", Esc, and the start
// straight into the mini window.
#include "dictionary/frm_kisablak.h"
#include "dictionary/global.h"
#include "dictionary/zivera.h"
#include "shared/windows/single_window.h"

namespace szótár {

void zivera::cmd_kisablak_Click()
{
    hide();
    kisablak_mód = 1;
    frm_kisablak& kisablak = windows::window<frm_kisablak>(*this);
    kisablak.show();
    kisablak.raise();
    kisablak.activateWindow();
}

void zivera::megjelenítés()
{
    if (kisablak_mód == 1)
        cmd_kisablak_Click();
    else
        show();
}

} // namespace szótár
