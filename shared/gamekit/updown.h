#pragma once

#include <QToolButton>
#include <QWidget>
#include <functional>

namespace játékkészlet {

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

    // One step moves the value by the increment, 1 unless set.
    void setIncrement(int increment) { increment_ = increment; }
    void stepUp() { setValue(value_ + increment_); }
    void stepDown() { setValue(value_ - increment_); }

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
    int increment_ = 1;
};

} // namespace játékkészlet
