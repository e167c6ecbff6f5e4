#pragma once

#include "testsupport/qt_printers.h"

#include <QString>

// Where the data tests read: the files as committed, and the data root as
// the build lays it out (which scripts/run installs). Defined once for every
// test file of the folder, as they are compiled together.
namespace datatest {

inline const QString dataDir = QStringLiteral(OZVEL_DATA_DIR);
inline const QString installed = QStringLiteral(OZVEL_INSTALLED_ROOT "/");

} // namespace datatest
