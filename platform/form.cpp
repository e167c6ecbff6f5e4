#include "platform/form.h"

#include <QEvent>
#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <dlfcn.h>

namespace form {

namespace {

// Ends a wait as soon as the watched window hides or goes away.
class CloseWatcher : public QObject {
public:
    CloseWatcher(QWidget* watched, QEventLoop* loop) : loop_(loop)
    {
        if (watched) {
            watched->installEventFilter(this);
            connect(watched, &QObject::destroyed, loop, &QEventLoop::quit);
        }
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Close || event->type() == QEvent::Hide)
            QTimer::singleShot(0, loop_, &QEventLoop::quit);
        return QObject::eventFilter(object, event);
    }

private:
    QEventLoop* loop_;
};

} // namespace

int twips(int n, double dotsPerInch)
{
    return static_cast<int>(std::lround(n * dotsPerInch / kTwipsPerInch));
}

double screenDotsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int twips(int n) { return twips(n, screenDotsPerInch()); }

int pixelsToTwips(int pixels)
{
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / screenDotsPerInch()));
}

bool wait_ms(int ms, QWidget* watched)
{
    QPointer<QWidget> guard(watched);
    if (watched && !watched->isVisible())
        return false;
    QEventLoop loop;
    CloseWatcher watcher(watched, &loop);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms < 0 ? 0 : ms);
    loop.exec();
    if (!watched)
        return true;
    return guard && guard->isVisible() && !timer.isActive();
}

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Times New Roman CE"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

FontPreload::FontPreload()
{
    using FcInit = int (*)();
    const auto init = reinterpret_cast<FcInit>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (init)
        reader_ = std::thread([init] { init(); });
}

FontPreload::~FontPreload()
{
    if (reader_.joinable())
        reader_.join();
}

} // namespace form
