#pragma once

#include <functional>

class QWidget;

namespace szótár {

// A label answers a click of the left button as a link does.
void kattintásra(QWidget& vezérlő, std::function<void()> kezelő);

} // namespace szótár
