#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QEvent;
class QLabel;

// What the two collections' picture-map main windows have alike: the map
// under the games, a game's picture and caption that answer the pointer,
// and what tells a click from other mouse traffic.
namespace játékkészlet {

// The picture under the games, stretched over the widget; `alap` where
// there is no picture (an invalid colour: nothing is painted there).
class Képalap : public QWidget {
public:
    using QWidget::QWidget;
    QPixmap kép;
    QColor alap;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A game's picture and caption: a pointing hand when the game is there, a
// note that it is not built yet otherwise; both report their mouse traffic
// to `figyelő`'s event filter.
void játékhely(QLabel& kép, QLabel& felirat, bool kész, QObject* figyelő);

// The left button let go over the widget that the event was sent to.
bool bal_kattintás(QObject* címzett, QEvent* esemény);

} // namespace játékkészlet
