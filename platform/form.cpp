#include "platform/form.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <dlfcn.h>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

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

int screenDotsPerMeter() { return static_cast<int>(std::lround(screenDotsPerInch() / 0.0254)); }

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

namespace {

// Watches the whole program for the first paint of a window, then runs what
// waited for it.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher() : QObject(qApp) { qApp->installEventFilter(this); }
    std::vector<std::function<void()>> jobs;

    // Guarded: the watcher goes with the application object.
    static QPointer<FirstPaintWatcher>& active()
    {
        static QPointer<FirstPaintWatcher> watcher;
        return watcher;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            active() = nullptr;
            // Queued, so that the paint and its flush to the screen come first.
            QTimer::singleShot(0, qApp, [waiting = std::move(jobs)] {
                for (const auto& job : waiting)
                    job();
            });
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

bool aWindowIsShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) { return w->isVisible(); });
}

} // namespace

void afterFirstPaint(std::function<void()> job)
{
    if (!qApp) {
        job();
        return;
    }
    if (!FirstPaintWatcher::active() && aWindowIsShown()) {
        QTimer::singleShot(0, qApp, std::move(job));
        return;
    }
    if (!FirstPaintWatcher::active())
        FirstPaintWatcher::active() = new FirstPaintWatcher;
    FirstPaintWatcher::active()->jobs.push_back(std::move(job));
}

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Times New Roman CE"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont ownCopy(const QFont& font)
{
    // A change of the style strategy parts a copy from the font it was
    // copied from, with nothing of what the font had filled in (not every
    // change does: kerning keeps the filled-in part shared); it is changed
    // and changed back.
    QFont copy = font;
    const QFont::StyleStrategy strategy = copy.styleStrategy();
    copy.setStyleStrategy(strategy == QFont::PreferDefault ? QFont::PreferMatch : QFont::PreferDefault);
    copy.setStyleStrategy(strategy);
    // Its names still share their strings with the font's, whose last
    // holder frees them on whichever thread it is. Qt counts the holders
    // inside itself, where the thread checker cannot see it, so the names
    // are written out afresh too (a name equal to the one set is ignored:
    // it is cleared first).
    const auto fresh = [](const QString& name) { return QString(name.constData(), name.size()); };
    QStringList families;
    for (const QString& family : font.families())
        families.append(fresh(family));
    copy.setFamilies({});
    copy.setFamilies(families);
    if (!font.styleName().isEmpty()) {
        copy.setStyleName({});
        copy.setStyleName(fresh(font.styleName()));
    }
    return copy;
}

namespace {
std::mutex preloadMutex;
std::shared_future<void> preloading;
std::shared_future<void> warming;

void waitForWarmUp()
{
    std::shared_future<void> w;
    {
        std::lock_guard lock(preloadMutex);
        w = std::exchange(warming, {});
    }
    if (w.valid())
        w.wait();
}
} // namespace

FontPreload::FontPreload()
{
    using FcInit = int (*)();
    const auto init = reinterpret_cast<FcInit>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init)
        return;
    std::lock_guard lock(preloadMutex);
    preloading = std::async(std::launch::async, [init] { init(); }).share();
}

FontPreload::~FontPreload()
{
    wait();
    std::lock_guard lock(preloadMutex);
    preloading = {};
}

void FontPreload::wait()
{
    std::shared_future<void> reading;
    {
        std::lock_guard lock(preloadMutex);
        reading = preloading;
    }
    if (reading.valid())
        reading.wait();
}

void FontPreload::warmUp(const QList<QFont>& fonts)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    std::shared_future<void> configuration;
    {
        std::lock_guard lock(preloadMutex);
        if (warming.valid())
            return;
        configuration = preloading;
        // The fonts given share their data with the windows' own fonts,
        // which this thread goes on measuring with meanwhile.
        QList<QFont> own;
        for (const QFont& f : fonts)
            own.append(ownCopy(f));
        warming = std::async(std::launch::async, [configuration, own = std::move(own)]() mutable {
                      if (configuration.valid())
                          configuration.wait();
                      (void)QFontDatabase::families();
                      // A text with accents, as the windows' are: the
                      // stand-ins are looked up per script.
                      for (const QFont& f : std::as_const(own))
                          (void)QFontMetricsF(f).horizontalAdvance(QStringLiteral("Árvíztűrő"));
                      // They go with this thread's font engines, which
                      // they hold, rather than whenever the task is let go.
                      own.clear();
                  }).share();
    }
    qAddPostRoutine(waitForWarmUp);
}

} // namespace form
