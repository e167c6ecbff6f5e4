#include "shared/editor_support/frm_folyamat.h"

#include "shared/windows/geometry.h"

namespace indító {

void középre(QWidget& ablak)
{
    const QSizeF screen = windows::screenTwips();
    windows::moveWindow(&ablak, (screen.width() - windows::outerWidth(&ablak)) / 2,
                        (screen.height() - windows::outerHeight(&ablak)) / 2);
}

frm_folyamat::frm_folyamat() : prgbar_folyamat(this)
{
    setWindowTitle(QStringLiteral("Adatfeldolgozás..."));
    // No control box: no close box and no system menu.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    windows::setBorder(this, windows::BorderStyle::fixedDialog);
    windows::setOuterSize(this, 4680, 945);
    windows::place(&prgbar_folyamat, 360, 240, 3975, 375);
    prgbar_folyamat.setTextVisible(false);
    Form_Load();
}

void frm_folyamat::Form_Load()
{
    középre(*this);
}

void frm_folyamat::haladás(int kész, int összes)
{
    prgbar_folyamat.setRange(0, std::max(1, összes));
    prgbar_folyamat.setValue(std::clamp(kész, 0, std::max(1, összes)));
    prgbar_folyamat.repaint();
    repaint();
}

} // namespace indító
