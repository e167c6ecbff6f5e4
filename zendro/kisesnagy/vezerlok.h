#pragma once

#include "shared/gamekit/updown.h"

#include <QColor>
#include <QWidget>
#include <functional>

// The few controls of "Kis és nagy" that Qt has no ready match for.
namespace zendro::kisésnagy {

// The spinner of the settings dialog, as the collection's dialogs share it.
using UpDown = játékkészlet::UpDown;

// A filled rectangle with curved corners and no outline, as the game marks
// the keyboard's place and word with; it lies behind the control it marks.
class Alakzat : public QWidget {
public:
    explicit Alakzat(QWidget* parent = nullptr, QColor szín = Qt::black);
    QColor FillColor;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Runs `kezelő` when the left button goes down and comes up again over the
// same control, as a click on a box that has no click of its own.
class Kattintás : public QObject {
public:
    Kattintás(QWidget& vezérlő, std::function<void()> kezelő);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> kezelő_;
    bool lenyomva_ = false;
};

// A thin black vertical line across its whole height.
class Vonal : public QWidget {
public:
    explicit Vonal(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zendro::kisésnagy
