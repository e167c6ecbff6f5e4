#pragma once

#include <QListWidget>

namespace szótár {

// A list whose items run down a column and then into the next, as many
// columns side by side as designed. A column is never narrower than the
// widest item needs, up to the whole list: longer items than that end in
// "…" and read whole in their tooltip. Kept up to date as items come, go
// or change and as the list is resized.
void oszlopos_lista(QListWidget& lista, int oszlopok);

// The column width the list would take for `szélesség` pixels inside,
// `oszlopok` designed columns and its widest item `legszélesebb` pixels
// wide (padding included).
int oszlopszélesség(int szélesség, int oszlopok, int legszélesebb);

} // namespace szótár
