#pragma once

#include <QMouseEvent>
#include <functional>

namespace forgolin {

// A control that hands its mouse presses, moves and releases to the game,
// as the tile games handle them by button and shift state rather than as
// clicks.
template <class Alap>
class Egérkezelő : public Alap {
public:
    using Alap::Alap;

    std::function<void(QMouseEvent&)> lenyomáskor;
    std::function<void(QMouseEvent&)> mozgáskor;
    std::function<void(QMouseEvent&)> elengedéskor;

protected:
    void mousePressEvent(QMouseEvent* e) override { kezelés(lenyomáskor, e); }
    void mouseMoveEvent(QMouseEvent* e) override { kezelés(mozgáskor, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { kezelés(elengedéskor, e); }

private:
    static void kezelés(const std::function<void(QMouseEvent&)>& kezelő, QMouseEvent* e)
    {
        if (kezelő)
            kezelő(*e);
        e->accept();
    }
};

} // namespace forgolin
