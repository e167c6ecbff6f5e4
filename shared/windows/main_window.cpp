/*
 * Waits on a dialog without making it modal. The window is shown, then a local event loop runs
 * until the dialog finishes, is hidden or is destroyed. Waits may nest, and a shared counter
 * numbers them.
 */
#include "shared/windows/main_window.h"

#include "shared/windows/caption_buttons.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QVariant>

namespace windows {

namespace {

// Ends the wait once the window is hidden by the program, as exec's loop
// ends: a minimised window is hidden too, but stays visible.
class MainWindowEnd : public QObject {
public:
    MainWindowEnd(QDialog& window, QEventLoop& loop) : window_(&window), loop_(loop)
    {
        window.installEventFilter(this);
        // With the loop as context, both connections go when it does, so a later finish cannot
        // reach a dead loop.
        connect(&window, &QDialog::finished, &loop, [&loop] { loop.exit(); });
        connect(&window, &QObject::destroyed, &loop, [&loop] { loop.exit(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Hide && !window_->isVisible())
            loop_.exit();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QDialog> window_;
    QEventLoop& loop_;
};

int& depth()
{
    static int d = 0;
    return d;
}

} // namespace

int runAsMainWindow(QDialog& window)
{
    showAsMainWindow(window);
    window.setResult(0);
    window.show();
    // A window already hidden again here would send no further hide event to end the loop.
    if (!window.isVisible())
        return window.result();
    QPointer<QDialog> guard(&window);
    QEventLoop loop;
    MainWindowEnd end(window, loop);
    // A wait started inside the first one gets 2.
    window.setProperty(kWaitedOnProperty, ++depth());
    loop.exec(QEventLoop::DialogExec);
    --depth();
    // The window may have been deleted during the loop.
    if (!guard)
        return 0;
    window.setProperty(kWaitedOnProperty, QVariant());
    return window.result();
}

} // namespace windows
