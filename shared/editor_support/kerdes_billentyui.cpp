#include "shared/editor_support/kerdes_billentyui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Uses up, after the question, the releases and repeats of the keys that
// were still held when it closed; goes when all of them are let go. A key
// pressed anew (its release went to another program) ends the wait for it.
class Elnyelő : public QObject {
public:
    explicit Elnyelő(QSet<int> billentyűk) : billentyűk_(std::move(billentyűk))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* esemény) override
    {
        const QEvent::Type fajta = esemény->type();
        if (fajta != QEvent::KeyPress && fajta != QEvent::KeyRelease)
            return false;
        const auto* e = static_cast<QKeyEvent*>(esemény);
        if (!billentyűk_.contains(e->key()))
            return false;
        if (e->isAutoRepeat())
            return true;
        billentyűk_.remove(e->key());
        if (billentyűk_.isEmpty())
            deleteLater();
        return fajta == QEvent::KeyRelease;
    }

private:
    QSet<int> billentyűk_;
};

} // namespace

KérdésBillentyűi::KérdésBillentyűi(QWidget& kérdés) : kérdés_(&kérdés) { qApp->installEventFilter(this); }

KérdésBillentyűi::~KérdésBillentyűi()
{
    qApp->removeEventFilter(this);
    if (!lenyomva_.isEmpty())
        new Elnyelő(lenyomva_);
}

bool KérdésBillentyűi::eventFilter(QObject* cél, QEvent* esemény)
{
    const QEvent::Type fajta = esemény->type();
    if (fajta != QEvent::KeyPress && fajta != QEvent::KeyRelease)
        return false;
    const auto* w = qobject_cast<QWidget*>(cél);
    const auto* e = static_cast<QKeyEvent*>(esemény);
    if (!w || !kérdés_ || w->window() != kérdés_ || e->isAutoRepeat())
        return false;
    if (fajta == QEvent::KeyPress)
        lenyomva_.insert(e->key());
    else
        lenyomva_.remove(e->key());
    return false;
}
