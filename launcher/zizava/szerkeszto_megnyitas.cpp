#include "launcher/zizava/szerkeszto_megnyitas.h"

#include "launcher/zizava/uzenet.h"

namespace zizava {

void szerkesztő_megnyitás(QWidget& indítóablak)
{
    üzenetablak(&indítóablak, QMessageBox::Information, QStringLiteral("Kép- és szókészlet"),
                QStringLiteral("A kép- és szókészlet szerkesztője ebben a változatban még nem "
                               "érhető el."));
}

} // namespace zizava
