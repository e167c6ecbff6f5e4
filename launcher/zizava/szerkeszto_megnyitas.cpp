#include "launcher/zizava/szerkeszto_megnyitas.h"

#include "launcher/editor/frm_ozvel_kepek.h"
#include "launcher/zizava/indito.h"

#include <QPointer>

namespace zizava {

void szerkesztő_megnyitás(QWidget& indítóablak)
{
    static QPointer<frm_ozvel_képek> nyitott;
    if (nyitott) {
        nyitott->activateWindow();
        return;
    }
    auto* szerkesztő = new frm_ozvel_képek({futás().indítómappa, futás().vége, &indítóablak});
    if (!szerkesztő->betöltve()) {
        delete szerkesztő;
        return;
    }
    nyitott = szerkesztő;
    szerkesztő->show();
    indítóablak.hide();
}

} // namespace zizava
