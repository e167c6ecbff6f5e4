#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// A drag as the child makes it, for the games' drag helper: the button goes
// down on the middle of a control, the mouse moves in two steps and the
// button comes up over the middle of another control.
namespace testsupport {

inline void egér(QWidget* w, QEvent::Type típus, QPoint hol, Qt::MouseButtons gombok)
{
    QMouseEvent e(típus, QPointF(hol), QPointF(w->mapToGlobal(hol)), Qt::LeftButton, gombok, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void húzás(QWidget* forrás, QWidget* cél)
{
    const QPoint kezdet = forrás->rect().center();
    const QPoint vég = forrás->mapFromGlobal(cél->mapToGlobal(cél->rect().center()));
    egér(forrás, QEvent::MouseButtonPress, kezdet, Qt::LeftButton);
    egér(forrás, QEvent::MouseMove, (kezdet + vég) / 2, Qt::LeftButton);
    egér(forrás, QEvent::MouseMove, vég, Qt::LeftButton);
    egér(forrás, QEvent::MouseButtonRelease, vég, Qt::NoButton);
}

} // namespace testsupport
