#include "platform/process.h"

#include "platform/paths.h"
#include "platform/regular_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QEvent>
#include <QProcessEnvironment>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <unistd.h>
#include <utility>
#include <vector>

#ifdef OZVEL_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace process {

namespace {
constexpr char kStateVariable[] = "OZVEL_WINDOW_STATE";
}

QString encode(WindowState state)
{
    QString show;
    switch (state.show) {
    case Show::Normal: show = QStringLiteral("normal"); break;
    case Show::Minimized: show = QStringLiteral("minimized"); break;
    case Show::Maximized: show = QStringLiteral("maximized"); break;
    }
    return show + (state.focus ? QStringLiteral(",focus") : QStringLiteral(",nofocus"));
}

WindowState decode(const QString& text)
{
    WindowState state;
    const QStringList parts = text.trimmed().toLower().split(',');
    const QString show = parts.value(0);
    if (show == QLatin1String("minimized"))
        state.show = Show::Minimized;
    else if (show == QLatin1String("maximized"))
        state.show = Show::Maximized;
    state.focus = parts.value(1) != QLatin1String("nofocus");
    return state;
}

QString executableFor(const QString& dataRoot, const QString& windowsName)
{
    QString name = windowsName;
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    // The family's own programs sit in the programs folder; a program
    // named with a folder of its own (a sibling outside the family, an
    // installer) keeps its place under the data root.
    const bool sajátMappában = name.contains('\\') || name.contains('/');
    const QString hely = sajátMappában ? name : paths::kProgramsFolder + '/' + name;
    return paths::local(paths::withSeparator(dataRoot) + hely);
}

bool start(const QString& executable, const QStringList& arguments, WindowState state)
{
    const QFileInfo info(executable);
    if (executable.isEmpty() || !info.isFile() || !info.isExecutable())
        return false;
    QProcess starter;
    starter.setProgram(info.absoluteFilePath());
    starter.setArguments(arguments);
    starter.setWorkingDirectory(info.absolutePath());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kStateVariable, encode(state));
    starter.setProcessEnvironment(environment);
    return starter.startDetached();
}

bool startSibling(const QString& dataRoot, const QString& windowsName,
                  const QStringList& arguments, WindowState state)
{
    return start(executableFor(dataRoot, windowsName), arguments, state);
}

std::optional<WindowState> takeSentState()
{
    static bool taken = false;
    if (taken)
        return std::nullopt;
    taken = true;
    const QString text = qEnvironmentVariable(kStateVariable);
    // Programs this one starts get a state of their own, never this one's.
    qunsetenv(kStateVariable);
    if (text.isEmpty())
        return std::nullopt;
    return decode(text);
}

WindowState takeRequestedState() { return takeSentState().value_or(WindowState{}); }

void applyState(QWidget* window, WindowState state)
{
    if (!window)
        return;
    switch (state.show) {
    case Show::Normal: window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)); break;
    case Show::Minimized: window->setWindowState(window->windowState() | Qt::WindowMinimized); break;
    case Show::Maximized: window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized); break;
    }
    if (!state.focus)
        window->setAttribute(Qt::WA_ShowWithoutActivating);
}

void applyRequestedState(QWidget* window) { applyState(window, takeRequestedState()); }

namespace {

std::mutex awaitedMutex;

std::vector<std::function<void()>>& awaited()
{
    static std::vector<std::function<void()>> waits;
    return waits;
}

class ShownThenExit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The first paint event comes before the window and its children
        // have drawn anything: the end waits until that paint has returned
        // and the backing store has been put on the screen. Ahead of what
        // else waits for the first paint (the settings dialogs, built then),
        // which the child does not see.
        if (event->type() == QEvent::Paint && !std::exchange(painted_, true))
            QCoreApplication::postEvent(this, new QEvent(drawnEvent()), Qt::HighEventPriority);
        return QObject::eventFilter(watched, event);
    }

    bool event(QEvent* event) override
    {
        if (event->type() == drawnEvent())
            drawn();
        return QObject::event(event);
    }

private:
    static QEvent::Type drawnEvent()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    static void drawn()
    {
#ifdef OZVEL_HAVE_XCB
        // The drawing is in the X server's hands only once it has answered a
        // request sent after it: it handles a client's requests in order.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
                if (xcb_connection_t* c = x11->connection())
                    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        }
#endif
        // The moment on the clock that a benchmark starting the program
        // reads too, so that the program's shutdown and the benchmark's own
        // waiting for it stay out of the time.
        const QByteArray file = qgetenv("OZVEL_SHOWN_CLOCK_FILE");
        if (!file.isEmpty()) {
            timespec now{};
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            const QByteArray clock =
                QByteArray::number(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec) + '\n';
            regular_file::save(QFile::decodeName(file),
                               [&clock](QIODevice& f) { return f.write(clock) == clock.size(); });
        }
        std::vector<std::function<void()>> waits;
        {
            std::lock_guard lock(awaitedMutex);
            waits = awaited();
        }
        for (const std::function<void()>& wait : waits)
            wait();
        std::fflush(nullptr);
        ::_exit(0);
    }

    bool painted_ = false;
};

} // namespace

void exitWhenShown(QWidget* window)
{
    if (!qEnvironmentVariableIsEmpty("OZVEL_EXIT_WHEN_SHOWN"))
        window->installEventFilter(new ShownThenExit(window));
}

void awaitBeforeShownExit(std::function<void()> wait)
{
    if (qEnvironmentVariableIsEmpty("OZVEL_EXIT_WHEN_SHOWN") || !wait)
        return;
    std::lock_guard lock(awaitedMutex);
    awaited().push_back(std::move(wait));
}

} // namespace process
