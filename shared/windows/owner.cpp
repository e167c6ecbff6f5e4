#include "shared/windows/owner.h"

#include "shared/windows/caption_buttons.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace windows {

bool ownsThroughChain(const QWindow& window, const QWindow* owner)
{
    // A program has a handful of windows: a chain longer than this has
    // looped already, and the walk ends.
    constexpr int kLongestChain = 256;
    int lépés = 0;
    for (const QWindow* w = owner; w && lépés < kLongestChain; w = w->transientParent(), ++lépés)
        if (w == &window)
            return true;
    return lépés == kLongestChain;
}

bool setOwner(QWindow& window, QWindow* owner)
{
    if (owner && ownsThroughChain(window, owner))
        return false;
    if (window.transientParent() != owner)
        window.setTransientParent(owner);
    return true;
}

namespace {

// Set on a window shown as one of its own while the program's others were
// off the screen.
constexpr char kOwnerOffScreenProperty[] = "ozvelOwnerOffScreen";

bool onScreen(const QWidget& window) { return window.isVisible() && !window.isMinimized(); }

bool anotherOnScreen(const QWidget& window)
{
    const QWidgetList all = QApplication::topLevelWidgets();
    return std::any_of(all.cbegin(), all.cend(), [&window](const QWidget* w) {
        const Qt::WindowType type = w->windowType();
        return w != &window && type != Qt::Popup && type != Qt::ToolTip && onScreen(*w);
    });
}

// The icon the program shows its windows with: its main window's, else
// that of any window that has one of its own.
QIcon programIcon()
{
    QIcon any;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        const QIcon icon = w->windowIcon();
        if (icon.isNull())
            continue;
        if (w->property(kMainWindowProperty).toBool() && w->windowType() != Qt::Dialog)
            return icon;
        if (any.isNull())
            any = icon;
    }
    return any;
}

class MessagesListed : public QObject {
public:
    using QObject::QObject;

protected:
    // Decided as the window is shown, before it is mapped: the manager reads
    // its type and owner then.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w->windowHandle())
                place(*w, *w->windowHandle());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void place(QWidget& window, QWindow& native)
    {
        const bool ownAlready = window.property(kOwnerOffScreenProperty).toBool();
        if (!ownAlready && (window.windowType() != Qt::Dialog || !hasCaptionBar(window.windowFlags())))
            return;
        QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
        // An owner the program gave the window itself (a game's, over the
        // backdrop) is the program's to keep. A window shown while another
        // of the program's is on the screen is left to the toolkit: the
        // manager lists that one, and brings its family back with it.
        if (!owner && !ownAlready && native.transientParent())
            return;
        const bool ownWindow = !anotherOnScreen(window);
        if (ownWindow) {
            native.setTransientParent(nullptr);
            native.setFlags((window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
            const QIcon icon = window.windowIcon();
            native.setIcon(icon.isNull() ? programIcon() : icon);
            window.setProperty(kMainWindowProperty, true);
            window.setProperty(kOwnerOffScreenProperty, true);
        } else if (ownAlready) {
            native.setFlags(window.windowFlags());
            native.setTransientParent(owner ? owner->windowHandle() : nullptr);
            window.setProperty(kMainWindowProperty, QVariant());
            window.setProperty(kOwnerOffScreenProperty, QVariant());
        }
    }
};

} // namespace

void keepMessagesListed()
{
    static QPointer<MessagesListed> guard;
    if (guard || !qApp)
        return;
    guard = new MessagesListed(qApp);
    qApp->installEventFilter(guard);
}

} // namespace windows
