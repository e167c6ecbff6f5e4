#pragma once

#include <QIcon>

namespace szótár {

// The dictionary's icon, drawn here so that no file has to be found.
QIcon szótárikon();

} // namespace szótár
