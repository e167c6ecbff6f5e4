#include "platform/form.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QSet>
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

void keepMenuBarsInWindows() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar); }

void installFontSubstitutes()
{
    // Named, not substituted: a substitute sets Qt searching every font.
    nameInstalledFamilies({{QStringLiteral("Times New Roman CE"), QStringLiteral("Liberation Serif")},
                           {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
                           {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}});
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

FontPreload::FontPreload(FontScope scope)
{
    std::lock_guard lock(preloadMutex);
    preloading = std::async(std::launch::async, [scope] { loadFontLibrary(scope); }).share();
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

namespace {

// The families named by nameInstalledFamilies: written once on the window
// thread at start-up, before any other thread measures text.
QHash<QString, QString>& namedFamilies()
{
    static QHash<QString, QString> named;
    return named;
}

// Qt's own call for a family's other names, which its platform code makes
// as it reads the fonts (a font's names in other languages). Qt keeps it
// out of its public interface, so it is found in the process, where a Qt
// without it leaves the substitutes.
using RegisterAlias = void (*)(const QString& family, const QString& alias);
RegisterAlias registerAlias()
{
    static const auto call = reinterpret_cast<RegisterAlias>(
        dlsym(RTLD_DEFAULT, "_ZN21QPlatformFontDatabase25registerAliasToFontFamilyERK7QStringS2_"));
    return call;
}

} // namespace

void nameInstalledFamilies(const QList<StandIn>& standIns)
{
    // Each name is weighed once: the windows' start-up and the fitting of
    // their captions each make sure of the same names.
    static QSet<QString> weighed;
    const QString desktop = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::font().family()
                                : QString();
    QList<StandIn> fresh;
    for (const StandIn& standIn : standIns) {
        if (!weighed.contains(standIn.first))
            fresh.append(standIn);
    }
    const bool desktopFresh = !desktop.isEmpty() && !weighed.contains(desktop);
    if (fresh.isEmpty() && !desktopFresh)
        return;
    // The warm-up's reading of the database ends first: the names go in
    // with no other thread in it.
    std::shared_future<void> w;
    {
        std::lock_guard lock(preloadMutex);
        w = warming;
    }
    FontPreload::wait();
    if (w.valid())
        w.wait();
    const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [&installed](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    };
    const auto name = [&isInstalled](const QString& alias, const QString& family) {
        weighed.insert(alias);
        if (alias.isEmpty() || family.isEmpty() || !isInstalled(family))
            return;
        namedFamilies().insert(alias, family);
        if (registerAlias())
            registerAlias()(family, alias);
        else
            QFont::insertSubstitution(alias, family);
    };
    for (const auto& [alias, family] : std::as_const(fresh)) {
        // A machine that has the font itself draws it.
        if (isInstalled(alias))
            weighed.insert(alias);
        else
            name(alias, family);
    }
    // Qt's database holds the generic families ("Sans Serif", "Serif",
    // "Monospace") too, but as names only: asked for one, Qt searches. A
    // family that stands in for a name the windows give (the forms' own
    // font, once it is the application's) is a font's own and needs no
    // asking: the font library's match weighs every installed font.
    if (desktopFresh) {
        weighed.insert(desktop);
        const QList<QString> standingIn = namedFamilies().values();
        if (standingIn.contains(desktop, Qt::CaseInsensitive))
            return;
        const QString drawn = matchedFamily(desktop);
        if (drawn.compare(desktop, Qt::CaseInsensitive) != 0)
            name(desktop, drawn);
    }
}

QString installedFamilyNamed(const QString& name) { return namedFamilies().value(name); }

void FontPreload::warmUp()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    {
        std::lock_guard lock(preloadMutex);
        if (warming.valid())
            return;
        warming = std::async(std::launch::async, [configuration = preloading] {
                      if (configuration.valid())
                          configuration.wait();
                      (void)QFontDatabase::families();
                  }).share();
    }
    qAddPostRoutine(waitForWarmUp);
}

} // namespace form
