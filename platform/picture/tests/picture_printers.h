#pragma once

#include "testsupport/qt_printers.h"

#include <QColor>
#include <ostream>

// Colours in failure messages as #rrggbb rather than raw bytes.
inline void PrintTo(const QColor& colour, std::ostream* os)
{
    *os << colour.name(QColor::HexArgb).toStdString();
}
