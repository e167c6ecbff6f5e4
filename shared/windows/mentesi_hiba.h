#pragma once

#include <QString>

class QWidget;

// The one message every program of the family gives when a change the user
// made by hand (a settings dialog's OK, a tick, a list of records cleared)
// could not be kept on disk. The change itself may stay in force for the
// run; the message says that the next start will not see it, so a teacher
// is never left believing a setting was kept when it was not.
namespace windows {

// "A beállításokat nem sikerült menteni: <where>" and what that means for
// the next start. `hol` is a file, in the programs' "c:\..." form or as a
// local path (shown as the family shows paths: "c:\..." on drive C).
QString beállítás_mentési_hiba(const QString& hol);

// Shows that text as a warning over `szülő` (titled as its window), and
// returns when it is answered.
void beállítás_nem_menthető(QWidget* szülő, const QString& hol);

// A path as the family shows it to a user: "c:\..." for what lies on
// drive C, its own clean path elsewhere.
QString megjelenített_út(const QString& út);

} // namespace windows
