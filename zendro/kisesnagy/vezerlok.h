#pragma once

#include <QColor>
#include <QToolButton>
#include <QWidget>
#include <functional>

// The few controls of "Kis és nagy" that Qt has no ready match for.
namespace zendro::kisésnagy {

// An up-down spinner without a text of its own: two arrow buttons that step
// a whole number by one within its bounds; the value is shown by a box
// beside it. The arrow keys step it too while it has the focus. `Change`
// runs after every change of the value, by a click, a key or `setValue`.
class UpDown : public QWidget {
public:
    explicit UpDown(QWidget* parent = nullptr);

    int Value() const { return value_; }
    void setValue(int value);
    int Min() const { return min_; }
    int Max() const { return max_; }
    // Moving a bound past the value takes the value along, silently: the
    // bounds follow the values of the other controls, never the other way.
    void setMin(int min);
    void setMax(int max);

    void stepUp() { setValue(value_ + 1); }
    void stepDown() { setValue(value_ - 1); }

    std::function<void()> Change;

    QToolButton fel;
    QToolButton le;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int value_ = 0;
    int min_ = 0;
    int max_ = 10;
};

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
