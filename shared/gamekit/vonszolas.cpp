/*
 * Turns the mouse events of registered controls into hover and drop callbacks through an event
 * filter. A press records the source and its picture; moves past the start distance place the
 * picture and report the target under the pointer. The release finds the target, clears the drag
 * state and then delivers the drop. Sets keyed by control pointer decide what can be dragged or
 * dropped on, and a control's destruction takes it out of them.
 */
#include "shared/gamekit/vonszolas.h"

#include "shared/windows/picture_box.h"

#include <QApplication>
#include <QMouseEvent>

namespace játékkészlet {

Vonszoló::Vonszoló(QWidget& ablak) : QObject(&ablak), ablak_(ablak), kép_(&ablak)
{
    // `childAt` skips widgets with this attribute, so the picture under the pointer does not hide
    // the target beneath it.
    kép_.setAttribute(Qt::WA_TransparentForMouseEvents);
    kép_.hide();
}

void Vonszoló::húzható(QWidget* vezérlő, const QPixmap& kép)
{
    if (!vezérlő)
        return;
    húzhatók_.insert(vezérlő);
    if (!kép.isNull())
        képek_.insert(vezérlő, kép);
    vezérlő->installEventFilter(this);
    figyelés(vezérlő);
}

void Vonszoló::figyelés(QWidget* vezérlő)
{
    if (figyeltek_.contains(vezérlő))
        return;
    figyeltek_.insert(vezérlő);
    // The pointer serves only as a key here, as the widget part is already destroyed when this
    // signal comes. Removing it lets a later control at the same address be watched afresh.
    connect(vezérlő, &QObject::destroyed, this, [this, vezérlő] {
        figyeltek_.remove(vezérlő);
        húzhatók_.remove(vezérlő);
        célpontok_.remove(vezérlő);
        képek_.remove(vezérlő);
    });
}

void Vonszoló::nem_húzható(QWidget* vezérlő)
{
    húzhatók_.remove(vezérlő);
    képek_.remove(vezérlő);
    // Ending the drag clears the source, so the later release drops nothing.
    if (vezérlő == forrás_)
        vége();
}

void Vonszoló::célpont(QWidget* vezérlő)
{
    if (!vezérlő)
        return;
    célpontok_.insert(vezérlő);
    figyelés(vezérlő);
}

QWidget* Vonszoló::célpont_itt(const QPoint& globális) const
{
    // Goes from the innermost child outwards: a label on a card finds the card, and a disabled
    // target is passed over for an enclosing one.
    for (QWidget* w = ablak_.childAt(ablak_.mapFromGlobal(globális)); w; w = w->parentWidget()) {
        if (célpontok_.contains(w) && w->isEnabled())
            return w;
        if (w == &ablak_)
            break;
    }
    return nullptr;
}

bool Vonszoló::eventFilter(QObject* watched, QEvent* event)
{
    auto* vezérlő = qobject_cast<QWidget*>(watched);
    if (!vezérlő || !húzhatók_.contains(vezérlő))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton || forrás_ || !vezérlő->isEnabled())
            break;
        forrás_ = vezérlő;
        kezdet_ = e->globalPosition().toPoint();
        elmozdult_ = false;
        const QPixmap saját = képek_.value(vezérlő);
        // A picture still being drawn is what is dragged, not the back
        // colour shown meanwhile.
        if (const auto* doboz = dynamic_cast<const windows::PictureBox*>(vezérlő); saját.isNull() && doboz)
            doboz->finishPicture();
        kép_.setPixmap(saját.isNull() ? vezérlő->grab() : saját);
        kép_.adjustSize();
        break;
    }
    case QEvent::MouseMove:
        if (vezérlő == forrás_)
            mozgás(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonRelease:
        if (vezérlő == forrás_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            elengedés(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        break;
    default:
        break;
    }
    // The control still sees its own press and release: a plain click
    // keeps working.
    return false;
}

void Vonszoló::mozgás(const QPoint& globális)
{
    // Once past the distance the drag stays one, even back at its start. With a distance of 10, a
    // move by (3, 4) counts 7 and is ignored.
    if (!elmozdult_ && (globális - kezdet_).manhattanLength() < QApplication::startDragDistance())
        return;
    elmozdult_ = true;
    kép_.move(ablak_.mapFromGlobal(globális) - QPoint(kép_.width() / 2, kép_.height() / 2));
    kép_.show();
    kép_.raise();

    QWidget* cél = célpont_itt(globális);
    if (cél != fölötte_) {
        // The old target hears of the leaving before the new one hears of the entering.
        if (fölötte_ && fölötte)
            fölötte(fölötte_, forrás_, fölötte_->mapFromGlobal(globális), Áthúzás::kilép);
        fölötte_ = cél;
        if (cél && fölötte)
            fölötte(cél, forrás_, cél->mapFromGlobal(globális), Áthúzás::belép);
    } else if (cél && fölötte) {
        fölötte(cél, forrás_, cél->mapFromGlobal(globális), Áthúzás::fölötte);
    }
}

void Vonszoló::elengedés(const QPoint& globális)
{
    // Copied because `vége` clears the member; as a `QPointer` it turns null if the leave callback
    // destroys the control, and the drop is then skipped.
    QPointer<QWidget> forrás = forrás_;
    const bool húzás = elmozdult_;
    QWidget* cél = húzás ? célpont_itt(globális) : nullptr;
    if (!húzás && kattintás_ejtés_ && forrás && célpontok_.contains(forrás) && forrás->isEnabled())
        cél = forrás;
    if (fölötte_ && fölötte && fölötte_ != cél)
        fölötte(fölötte_, forrás, fölötte_->mapFromGlobal(globális), Áthúzás::kilép);
    // State is cleared first, so the drop handler already finds `forrás()` null.
    vége();
    if (cél && forrás && ejtéskor)
        ejtéskor(cél, forrás, cél->mapFromGlobal(globális));
}

void Vonszoló::vége()
{
    forrás_ = nullptr;
    fölötte_ = nullptr;
    elmozdult_ = false;
    kép_.hide();
}

} // namespace játékkészlet
