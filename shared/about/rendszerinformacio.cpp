/*
 * Finds and starts a system information program, tells the user when that fails, and formats
 * version numbers.
 */
#include "shared/about/rendszerinformacio.h"

#include "platform/process.h"
#include "platform/sysinfo.h"

#include <QMessageBox>

namespace névjegy {

QString rendszerinformáció_program() { return sysinfo::findProgram(); }

bool StartSysInfo(QWidget* szülő, const QString& cím)
{
    const QString program = rendszerinformáció_program();
    if (!program.isEmpty() && process::start(program, {}, {process::Show::Normal, true}))
        return true;
    // Reached both when no program was found and when starting it failed.
    QMessageBox::information(szülő, cím, kNemElérhető, QMessageBox::Ok);
    return false;
}

QString verziószöveg(int főszám, int alszám, int kiadás)
{
    return QStringLiteral("Version %1.%2.%3").arg(főszám).arg(alszám).arg(kiadás);
}

} // namespace névjegy
