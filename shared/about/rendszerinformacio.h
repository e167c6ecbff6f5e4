#pragma once

#include <QString>

class QWidget;

// The system-information part of the family's about boxes: the launcher's,
// the second collection's, the dictionary's and the sticky notes' "&System
// Info..." buttons all run this one procedure.
namespace névjegy {

// The message shown when no system information program can be started.
inline const QString kNemElérhető = QStringLiteral("System Information Is Unavailable At This Time");

// The system information program this machine has, or empty. It takes the
// place of the registry look-up: a program found by name on PATH, never a
// command line read from a setting.
QString rendszerinformáció_program();

// Starts the system information program without waiting for it. When there
// is none, or it fails to start, tells the user so under `cím` (the
// program's title). Returns whether a program was started.
bool StartSysInfo(QWidget* szülő, const QString& cím);

// "Version 5.0.36": the numbers in decimal without leading zeros.
QString verziószöveg(int főszám, int alszám, int kiadás);

} // namespace névjegy
