#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The about boxes' "system information" button: starts whatever system
// information program this machine has.
namespace sysinfo {

// Programs looked for on PATH, best first.
QStringList candidates();

// The first candidate found on PATH, or empty.
QString findProgram(const QStringList& names = candidates());

// Starts the program; when there is none, or it fails to start, tells the
// user "System Information Is Unavailable At This Time" under `title`.
void start(QWidget* parent, const QString& title);

} // namespace sysinfo
