#include "shared/windows/geometry.h"

#include "platform/form.h"
#include "shared/windows/group_box_style.h"

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QRectF>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

#ifdef OZVEL_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace windows {

namespace {

const char* const kClient = "ozvel_client";
const char* const kBorder = "ozvel_border";
const char* const kPosition = "ozvel_position";
const char* const kPositionPixels = "ozvel_position_pixels";

// Each control's place in twips. A game window places and scales its
// controls by the hundred as it opens, and a dynamic property costs a
// search of the control's whole class hierarchy and an event each time.
// Held for the run (never destroyed, so that a control outliving the
// statics still finds it); a control's entry goes with the control.
QHash<const QWidget*, QRectF>& places()
{
    static auto* table = new QHash<const QWidget*, QRectF>;
    return *table;
}

QSizeF& screenOverride()
{
    static QSizeF size;
    return size;
}

void applyWindowPixels(QWidget* window)
{
    const QSizeF client = window->property(kClient).toSizeF();
    const QSize pixels(std::max(1, toPixels(client.width())), std::max(1, toPixels(client.height())));
    if (borderOf(window) == BorderStyle::sizable) {
        window->resize(pixels);
    } else {
        window->setFixedSize(pixels);
    }
}

// The pixels a place in twips comes to. Edges are rounded, not sizes, so
// that neighbours stay flush.
QRect pixelsOf(const QRectF& t)
{
    const int x = toPixels(t.left());
    const int y = toPixels(t.top());
    return QRect(x, y, std::max(0, toPixels(t.left() + t.width()) - x), std::max(0, toPixels(t.top() + t.height()) - y));
}

// Where the group box rule last put each control a group box holds.
QHash<const QWidget*, QRect>& arranged()
{
    static auto* table = new QHash<const QWidget*, QRect>;
    return *table;
}

// The placed controls a group box holds go where the group box rule puts
// them, all together: where one goes depends on where the others are. One
// that a window has moved on its own since (a piece a game slides along)
// stays where the window has it, unless it is `placing` itself.
void arrangeGroupBox(QGroupBox* box, const QWidget* placing = nullptr)
{
    QList<QWidget*> held;
    QList<QRect> designed;
    for (QWidget* c : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto known = places().constFind(c);
        if (known == places().cend())
            continue;
        held.append(c);
        designed.append(pixelsOf(*known));
    }
    const QList<QRect> placed = placeInGroupBox(*box, held, designed);
    for (qsizetype i = 0; i < held.size(); ++i) {
        QWidget* c = held[i];
        const auto last = arranged().constFind(c);
        if (c != placing && last != arranged().cend() && *last != c->geometry())
            continue;
        c->setGeometry(placed[i]);
        arranged().insert(c, placed[i]);
    }
}

// A group box's lines move with its title, font, style and size, which a
// window may set after placing what the box holds.
class GroupBoxWatch : public QObject {
public:
    static void watch(QGroupBox* box)
    {
        static auto* watcher = new GroupBoxWatch;
        if (box->property(kGroupBoxWatched).toBool())
            return;
        box->setProperty(kGroupBoxWatched, true);
        box->installEventFilter(watcher);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ContentsRectChange:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Resize:
        // By then the window has given its controls their grounds.
        case QEvent::Show:
            arrangeGroupBox(static_cast<QGroupBox*>(watched));
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr const char* kGroupBoxWatched = "ozvel_group_box_watched";
};

} // namespace

QSizeF frameOf(BorderStyle style)
{
    // The edges a border adds around the client area. The caption bar is the
    // desktop's own and lies outside: the designed window sizes hold their
    // controls within them only when it is not counted.
    switch (style) {
    case BorderStyle::none: return {0, 0};
    case BorderStyle::fixedSingle: return {90, 60};
    case BorderStyle::fixedDialog: return {90, 60};
    case BorderStyle::sizable: return {120, 120};
    }
    return {0, 0};
}

int toPixels(double twips)
{
    return static_cast<int>(std::lround(twips * form::screenDotsPerInch() / form::kTwipsPerInch));
}

void place(QWidget* control, double left, double top, double width, double height)
{
    place(control, Twips{left, top, width, height});
}

void place(QWidget* control, const Twips& t)
{
    const QRectF twips(t.left, t.top, t.width, t.height);
    auto known = places().find(control);
    if (known != places().end()) {
        *known = twips;
    } else {
        places().insert(control, twips);
        QObject::connect(control, &QObject::destroyed, [control] {
            places().remove(control);
            arranged().remove(control);
        });
    }
    if (auto* box = qobject_cast<QGroupBox*>(control->parentWidget())) {
        GroupBoxWatch::watch(box);
        arrangeGroupBox(box, control);
        return;
    }
    control->setGeometry(pixelsOf(twips));
}

bool isPlaced(const QWidget* control)
{
    return places().contains(control);
}

Twips placeOf(const QWidget* control)
{
    const auto stored = places().constFind(control);
    if (stored != places().cend()) {
        const QRectF& r = *stored;
        return {r.left(), r.top(), r.width(), r.height()};
    }
    const QRect g = control->geometry();
    return {double(form::pixelsToTwips(g.x())), double(form::pixelsToTwips(g.y())),
            double(form::pixelsToTwips(g.width())), double(form::pixelsToTwips(g.height()))};
}

QList<QWidget*> controls(QWidget* window)
{
    QList<QWidget*> result;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!isPlaced(w))
            continue;
        // A window of its own inside this one (a dialog parented here) is
        // not one of its controls, nor is anything inside it.
        bool inner = false;
        for (const QWidget* p = w; p && p != window; p = p->parentWidget())
            inner = inner || p->isWindow();
        if (!inner)
            result.append(w);
    }
    return result;
}

void setupWindow(QWidget* window, double clientWidth, double clientHeight, BorderStyle border)
{
    // A window's building is where the program first measures text.
    form::FontPreload::wait();
    window->setProperty(kBorder, int(border));
    setClientSize(window, clientWidth, clientHeight);
}

BorderStyle borderOf(const QWidget* window)
{
    const QVariant v = window->property(kBorder);
    return v.isValid() ? BorderStyle(v.toInt()) : BorderStyle::fixedDialog;
}

void setBorder(QWidget* window, BorderStyle border)
{
    const double w = scaleWidth(window);
    const double h = scaleHeight(window);
    window->setProperty(kBorder, int(border));
    setClientSize(window, w, h);
}

double scaleWidth(const QWidget* window)
{
    const QVariant v = window->property(kClient);
    return v.isValid() ? v.toSizeF().width() : form::pixelsToTwips(window->width());
}

double scaleHeight(const QWidget* window)
{
    const QVariant v = window->property(kClient);
    return v.isValid() ? v.toSizeF().height() : form::pixelsToTwips(window->height());
}

double outerWidth(const QWidget* window)
{
    return scaleWidth(window) + frameOf(borderOf(window)).width();
}

double outerHeight(const QWidget* window)
{
    return scaleHeight(window) + frameOf(borderOf(window)).height();
}

void setClientSize(QWidget* window, double clientWidth, double clientHeight)
{
    window->setProperty(kClient, QSizeF(std::max(0.0, clientWidth), std::max(0.0, clientHeight)));
    applyWindowPixels(window);
}

void setOuterSize(QWidget* window, double width, double height)
{
    const QSizeF frame = frameOf(borderOf(window));
    setClientSize(window, width - frame.width(), height - frame.height());
}

namespace {

std::function<std::optional<QPoint>(const QWidget*)>& clientOriginProbe()
{
    static std::function<std::optional<QPoint>(const QWidget*)> probe;
    return probe;
}

// Where the display server has the window's client area. Qt's own idea of
// a window's place comes from the window manager's notices, and a framing
// manager can leave it wrong: openbox leaves a frameless window at 0,0 while it
// stands elsewhere, until it is moved.
std::optional<QPoint> serverClientOrigin(const QWidget* window)
{
    if (clientOriginProbe())
        return clientOriginProbe()(window);
#ifdef OZVEL_HAVE_XCB
    // Only the xcb platform's windows are X windows: the offscreen one may
    // answer for X11 too, with no connection behind it.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->internalWinId())
        return std::nullopt;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const auto native = xcb_window_t(window->internalWinId());
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, native), nullptr);
    if (!geometry)
        return std::nullopt;
    const xcb_window_t root = geometry->root;
    std::free(geometry);
    xcb_translate_coordinates_reply_t* onRoot = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, native, root, 0, 0), nullptr);
    if (!onRoot)
        return std::nullopt;
    const QPointF physical(onRoot->dst_x, onRoot->dst_y);
    std::free(onRoot);
    return (physical / window->devicePixelRatioF()).toPoint();
#else
    return std::nullopt;
#endif
}

// Where a shown window's frame stands on the screen, asked of the display
// server where it can be: a window manager may place a window elsewhere than
// it was put, or move it, before Qt's own idea of its place catches up.
QPoint standingPixels(const QWidget* window)
{
    if (!window->isWindow() || !window->isVisible() || !window->windowHandle())
        return window->pos();
    const QPoint frame = window->geometry().topLeft() - window->frameGeometry().topLeft();
    return serverClientOrigin(window).value_or(window->mapToGlobal(QPoint(0, 0))) - frame;
}

// The place last set in twips, while the window still stands where that put
// it; once the user or the window manager has moved it, where it stands now.
QPointF windowPosition(const QWidget* window)
{
    const QVariant twips = window->property(kPosition);
    const QPoint standing = standingPixels(window);
    if (twips.isValid() && window->property(kPositionPixels).toPoint() == standing)
        return twips.toPointF();
    return QPointF(form::pixelsToTwips(standing.x()), form::pixelsToTwips(standing.y()));
}

} // namespace

double windowLeft(const QWidget* window) { return windowPosition(window).x(); }

double windowTop(const QWidget* window) { return windowPosition(window).y(); }

void setClientOriginProbe(std::function<std::optional<QPoint>(const QWidget*)> probe)
{
    clientOriginProbe() = std::move(probe);
}

void moveWindow(QWidget* window, double left, double top)
{
    window->setProperty(kPosition, QPointF(left, top));
    window->move(toPixels(left), toPixels(top));
    window->setProperty(kPositionPixels, window->pos());
}

QSizeF screenTwips()
{
    if (!screenOverride().isEmpty())
        return screenOverride();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    return QSizeF(form::pixelsToTwips(g.width()), form::pixelsToTwips(g.height()));
}

void setScreenTwips(QSizeF size)
{
    screenOverride() = size;
}

namespace {

QSizeF& panelOverride()
{
    static QSizeF panels;
    return panels;
}

} // namespace

QSizeF availableScreenTwips()
{
    if (!screenOverride().isEmpty())
        return screenOverride() - panelOverride();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect g = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return QSizeF(form::pixelsToTwips(g.width()), form::pixelsToTwips(g.height()));
}

void setPanelTwips(QSizeF panels) { panelOverride() = panels; }

void placeMenuBar(QWidget* window, QWidget& menuBar, QWidget& clientArea)
{
    const int menu = menuBar.sizeHint().height();
    const QSize client(toPixels(scaleWidth(window)), toPixels(scaleHeight(window)));
    menuBar.setGeometry(0, 0, client.width(), menu);
    clientArea.setGeometry(0, menu, client.width(), client.height());
    window->setFixedSize(client.width(), client.height() + menu);
}

} // namespace windows
