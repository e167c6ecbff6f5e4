#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QListWidget;

namespace közös {

// A list's click handler runs at every change of its selection, by mouse,
// key or code, and also when the mouse clicks the entry that is already
// selected; a click that changes the selection runs it once, not twice.
void kattintás_bekötése(QListWidget& lista, std::function<void()> kezelő);

// Selects a row from code and runs the click handler even when the row was
// already selected, as selecting in code always does in these dialogs.
// -1 clears the selection without running the handler.
void kiválasztás(QListWidget& lista, int sor, const std::function<void()>& kezelő);

// The first row whose text equals `szöveg` exactly (case included), or -1.
int keresés(const QListWidget& lista, const QString& szöveg);

// Every entry's text, in list order.
QStringList bejegyzések(const QListWidget& lista);

// A list narrower than its longest names: an entry too long for one line
// goes on over the next lines, broken between words, instead of running
// out of sight past the list's edge.
void tördelt_bejegyzések(QListWidget& lista);

} // namespace közös
