#pragma once

#include <QString>

namespace windows::testing {

// The folder of the starter set's pictures, ending in its separator.
inline const QString kKépek = QStringLiteral(STARTER_PICTURES "/");

} // namespace windows::testing
