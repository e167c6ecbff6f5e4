/*
 * Looks up a fixed list of system monitors in order, launches the first one installed, and falls
 * back to a message box.
 */
#include "platform/sysinfo.h"

#include "platform/process.h"

#include <QMessageBox>
#include <QStandardPaths>

namespace sysinfo {

QStringList candidates()
{
    return {QStringLiteral("hardinfo"),        QStringLiteral("gnome-system-monitor"),
            QStringLiteral("plasma-systemmonitor"), QStringLiteral("ksysguard"),
            QStringLiteral("mate-system-monitor"),  QStringLiteral("xfce4-taskmanager")};
}

QString findProgram(const QStringList& names)
{
    for (const QString& name : names) {
        // findExecutable gives the full path, or an empty string when the name is not an
        // executable on PATH.
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

void start(QWidget* parent, const QString& title)
{
    const QString program = findProgram();
    // Only the first program found is tried: if it fails to start, the message follows, not the
    // next candidate.
    if (!program.isEmpty() && process::start(program, {}))
        return;
    QMessageBox::information(parent, title,
                             QStringLiteral("System Information Is Unavailable At This Time"));
}

} // namespace sysinfo
