#include "shared/audio/grafikus_gomb.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace közös {

Grafikus_gomb::Grafikus_gomb(const QString& felirat, QWidget* szülő) : QPushButton(felirat, szülő)
{
    // Says, as a label would, that the caption wraps: whoever measures it
    // (the layout tests) measures lines in the button's width.
    setProperty("wordWrap", true);
}

void Grafikus_gomb::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString felirat = opt.text;
    // The picture and the caption are drawn here, one above the other; the
    // style draws only the button, or the picture would show twice, once
    // in the middle over the caption.
    const QIcon kép = opt.icon;
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);
    QRect hely = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    if (!kép.isNull()) {
        const int ikon = opt.iconSize.height();
        style()->drawItemPixmap(&p, QRect(hely.left(), hely.top() + 2, hely.width(), ikon),
                                Qt::AlignHCenter | Qt::AlignTop,
                                kép.pixmap(opt.iconSize, isEnabled() ? QIcon::Normal : QIcon::Disabled));
        hely.setTop(hely.top() + ikon + 2);
    }
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                             QPalette::ButtonText));
    p.drawText(hely, Qt::AlignCenter | Qt::TextWordWrap, felirat);
}

} // namespace közös
