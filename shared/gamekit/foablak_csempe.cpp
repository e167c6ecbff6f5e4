/*
 * Paints a stretched background and prepares labels whose events go to the caller's filter, where
 * bal_kattintás can pick out left clicks.
 */
#include "shared/gamekit/foablak_csempe.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace játékkészlet {

void Képalap::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Painted first, so the colour shows through transparent parts of the picture.
    if (alap.isValid())
        p.fillRect(rect(), alap);
    if (!kép.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), kép);
    }
}

void játékhely(QLabel& kép, QLabel& felirat, bool kész, QObject* figyelő)
{
    for (QLabel* l : {&kép, &felirat}) {
        // Without tracking, move events arrive only while a button is held.
        l->setMouseTracking(true);
        if (kész)
            l->setCursor(Qt::PointingHandCursor);
        else
            l->setToolTip(QStringLiteral("Ez a játék még nem készült el."));
        l->installEventFilter(figyelő);
    }
}

bool bal_kattintás(QObject* címzett, QEvent* esemény)
{
    if (esemény->type() != QEvent::MouseButtonRelease || !címzett->isWidgetType())
        return false;
    auto* egér = static_cast<QMouseEvent*>(esemény);
    // The pressed widget also receives a release made outside it, so the position is checked.
    return egér->button() == Qt::LeftButton
           && static_cast<QWidget*>(címzett)->rect().contains(egér->position().toPoint());
}

} // namespace játékkészlet
