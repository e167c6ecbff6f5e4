/*
 * Sets up a settings dialog's language frame: titles it and gives both options their parent,
 * place, caption and font.
 */
#include "forgolin/kozos/nyelvopciok.h"

#include "shared/windows/geometry.h"

namespace forgolin {

void nyelvopciók(QGroupBox& keret, std::array<QRadioButton, 2>& opciók,
                 const std::array<játékkészlet::Gombhely, 2>& helyek)
{
    keret.setTitle(QStringLiteral("Nyelv"));
    const QString nyelvek[2] = {QStringLiteral("Magyar"), QStringLiteral("Angol")};
    for (std::size_t i = 0; i < 2; ++i) {
        QRadioButton& o = opciók[i];
        // Radio buttons that share a parent exclude each other, so choosing one option clears the
        // other.
        o.setParent(&keret);
        windows::place(&o, helyek[i].bal, helyek[i].fent, helyek[i].szélesség, helyek[i].magasság);
        o.setText(nyelvek[i]);
        o.setFont(QFont(QStringLiteral("Times New Roman"), 12));
    }
}

} // namespace forgolin
