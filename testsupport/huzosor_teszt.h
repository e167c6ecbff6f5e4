#pragma once

#include "forgolin/kozos/betusor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

// The letter row of the drag-to-edit games, driven as a child does it.
namespace testsupport {

// The row as it reads on screen, all captions joined.
inline QString sorszöveg(forgolin::Húzósor& sor)
{
    QString s;
    for (int i = 0; i < sor.darab(); ++i)
        s += sor.címke(i).text();
    return s;
}

// One press on the middle of label `k`, one move `dx` pixels sideways with
// the button held, and the release there.
inline void sorhúzás(forgolin::Húzósor& sor, int k, int dx)
{
    QLabel& c = sor.címke(k);
    const QPoint p(c.width() / 2, c.height() / 2);
    const QPoint oda = p + QPoint(dx, 0);
    QTest::mousePress(&c, Qt::LeftButton, {}, p);
    QMouseEvent mozgás(QEvent::MouseMove, QPointF(oda), c.mapToGlobal(QPointF(oda)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&c, &mozgás);
    QTest::mouseRelease(&c, Qt::LeftButton, {}, oda);
}

} // namespace testsupport
