#pragma once

#include <QString>

// The activation file through which the session bus starts the server for a
// client that calls it: in the user's own data folder, never elsewhere.
namespace szolgáltatásfájl {

// $XDG_DATA_HOME/dbus-1/services/hu.ozvel.trimla_string.service
QString helye();

// The file's text for the program at that absolute path. The bus splits
// the Exec line as a shell would, so the path goes in single quotes: a
// folder name with blanks or quotes stays one path and runs nothing else.
QString szövege(const QString& program);

// Writes the file whole or not at all; false and a Hungarian reason when
// it cannot.
bool bejegyzés(const QString& program, QString& hiba);

// Removes the file; a file that is not there is no error.
bool törlés(QString& hiba);

} // namespace szolgáltatásfájl
