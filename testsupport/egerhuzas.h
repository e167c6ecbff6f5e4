#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// The mouse as a child moves it over a game, for the games that drag.
namespace testsupport {

inline void egér(QWidget* w, QEvent::Type típus, QPoint hol, Qt::MouseButtons gombok)
{
    QMouseEvent e(típus, QPointF(hol), QPointF(w->mapToGlobal(hol)), Qt::LeftButton, gombok, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Drags a control with the mouse and lets it go over the middle of another:
// the press, the moves and the release all go to the pressed control, which
// holds the mouse meanwhile.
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
