#include "platform/mci/mci.h"

#include "platform/mci/interpreter.h"
#include "platform/mci/sdl_engine.h"

#include <QApplication>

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
    if (!current)
        current = std::make_unique<Interpreter>(std::make_unique<SdlEngine>());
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
