#include "shared/windows/frm_referencia.h"

#include "platform/form.h"
#include "shared/windows/family_art.h"
#include "shared/windows/geometry.h"

#include <QFont>
#include <QPalette>

namespace közös {

const QColor frm_referencia::kBackColor = QColor(255, 192, 128);
const QString frm_referencia::kCaption = QStringLiteral("Lomirka - Zendró");

frm_referencia::frm_referencia() : image_mutatókéz(this), Timer_zene(this)
{
    form::installFontSubstitutes();
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(kCaption);
    setWindowIcon(windows::familyIcon());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackColor);
    setPalette(palette);
    setAutoFillBackground(true);
    // 8.25 points of the Central European "Times New Roman"; Qt's fonts carry
    // every script, so the character set needs no setting of its own.
    QFont designFont(QStringLiteral("Times New Roman"));
    designFont.setPointSizeF(8.25);
    setFont(designFont);
    windows::setupWindow(this, 2000, 1500, windows::BorderStyle::fixedDialog);

    windows::place(&image_mutatókéz, 120, 120, 480, 480);
    image_mutatókéz.setPixmap(windows::pointingHand(windows::toPixels(480)));

    Timer_zene.setInterval(1000);
}

QColor frm_referencia::backColor() const
{
    return palette().color(QPalette::Window);
}

QCursor frm_referencia::mutatókéz() const
{
    const QPixmap hand = image_mutatókéz.pixmap();
    // The tip lies at (3, 3) of the hand's 32-square drawing grid.
    const int tip = hand.width() * 3 / 32;
    return QCursor(hand, tip, tip);
}

void frm_referencia::setFontName(const QString& name)
{
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}

} // namespace közös
