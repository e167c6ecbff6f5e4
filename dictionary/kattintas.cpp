/*
 * Lets a plain widget answer clicks through an event filter that watches its mouse releases and
 * calls the given handler.
 */
#include "dictionary/kattintas.h"

#include <QMouseEvent>
#include <QWidget>

namespace szótár {

namespace {

class Kattintásfigyelő : public QObject {
public:
    Kattintásfigyelő(QWidget& vezérlő, std::function<void()> kezelő)
        : QObject(&vezérlő), vezérlő_(vezérlő), kezelő_(std::move(kezelő))
    {
        vezérlő.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == &vezérlő_ && e->type() == QEvent::MouseButtonRelease) {
            const auto* m = static_cast<QMouseEvent*>(e);
            // A release outside the widget does not count, so dragging off before letting go
            // cancels the click.
            if (m->button() == Qt::LeftButton && vezérlő_.rect().contains(m->position().toPoint()))
                kezelő_();
        }
        return QObject::eventFilter(o, e);
    }

private:
    QWidget& vezérlő_;
    std::function<void()> kezelő_;
};

} // namespace

void kattintásra(QWidget& vezérlő, std::function<void()> kezelő)
{
    // The watched widget is the parent and deletes the watcher; a second call adds another handler
    // beside the first.
    new Kattintásfigyelő(vezérlő, std::move(kezelő));
}

} // namespace szótár
