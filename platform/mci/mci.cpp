#include "platform/mci/mci.h"

#include "platform/form.h"
#include "platform/mci/deferred_engine.h"
#include "platform/mci/interpreter.h"

#include <QApplication>
#include <QTimer>

namespace mci {

QString errorString(unsigned code)
{
    switch (code) {
    case ok:
        return QStringLiteral("A művelet sikerült.");
    case unrecognizedKeyword:
        return QStringLiteral("A parancs ismeretlen kulcsszót tartalmaz.");
    case unrecognizedCommand:
        return QStringLiteral("Ismeretlen parancs.");
    case invalidDeviceName:
        return QStringLiteral("A megadott eszköz nincs megnyitva, vagy nem ismerhető fel.");
    case deviceOpen:
        return QStringLiteral("Az eszköz már használatban van. Zárja be, mielőtt újra megnyitja.");
    case missingCommandString:
        return QStringLiteral("Nincs megadva parancs.");
    case missingParameter:
        return QStringLiteral("A parancsból hiányzik egy kötelező paraméter.");
    case unsupportedFunction:
        return QStringLiteral("Az eszköz nem ismeri ezt a műveletet.");
    case fileNotFound:
        return QStringLiteral("A megadott fájl nem található.");
    case duplicateAlias:
        return QStringLiteral("A megadott álnév már használatban van.");
    case invalidFile:
        return QStringLiteral("A fájl nem játszható le: a formátuma ismeretlen vagy sérült.");
    default:
        break;
    }
    return QStringLiteral("Ismeretlen hiba (%1).").arg(code);
}

void Backend::beep() { QApplication::beep(); }

namespace {
std::unique_ptr<Backend>& installed()
{
    static std::unique_ptr<Backend> current;
    return current;
}
} // namespace

Backend& backend()
{
    auto& current = installed();
    if (current)
        return *current;
    // Loading the libraries holds the loader's lock, which the start-up's
    // own threads and Qt's plugins wait for: they are loaded once the first
    // window has painted, or a second after the events began to run in a
    // program that paints none (counted from then, so that a slow start-up
    // does not run out the second before its first paint).
    auto engine = std::make_unique<DeferredEngine>(&loadSdlEngine, DeferredEngine::Start::whenTold);
    const std::function<void()> start = engine->starter();
    form::afterFirstPaint(start);
    if (qApp)
        QTimer::singleShot(0, qApp, [start] { QTimer::singleShot(1000, qApp, start); });
    current = std::make_unique<Interpreter>(std::move(engine));
    return *current;
}

std::unique_ptr<Backend> installBackend(std::unique_ptr<Backend> next)
{
    auto previous = std::move(installed());
    installed() = std::move(next);
    return previous;
}

unsigned sendString(const QString& command, QString* answer)
{
    return backend().send(command, answer);
}

void beep() { backend().beep(); }

} // namespace mci
