#pragma once

#include <QMouseEvent>
#include <functional>

namespace játékkészlet {

// A control that answers a click: the left button let go over it. Each
// release counts, so a double click is two clicks.
template <class Alap>
class Kattintható : public Alap {
public:
    using Alap::Alap;

    std::function<void()> kattintáskor;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Alap::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint()) && kattintáskor)
            kattintáskor();
    }
};

} // namespace játékkészlet
