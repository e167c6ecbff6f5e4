#pragma once

#include <QString>
#include <QStringList>

// The category list `categ.kat` of the set folder: one category a line, in
// the order of the editor's sorted list.
namespace képkészlet {

inline const QString kategórialista_név = QStringLiteral("categ.kat");

// The order of the editor's category list: alphabetical in Hungarian,
// without regard to case; texts equal but for case keep a fixed order.
bool kategória_előbb(const QString& a, const QString& b);

// Categories as a reader needs them: each line as the list writes it
// (control characters as blanks) and trimmed, blank lines and repeats left
// out (a category typed as "állat " is the category "állat", and counts
// once beside it). A missing, binary or oversized file gives an empty list.
QStringList kategórialista_olvasás(const QString& útvonal);

// Writes `lista` to `mappa` + "categ.kat" whole: entries as one line each
// (`egy_sorba`), trimmed and cut to `leírás_max_sorhossz` as the reader cuts
// them, blank entries and repeats left out, in the
// list's order. False when the file
// could not be written; the old file then stays as it was.
bool kategórialista_írás(const QStringList& lista, const QString& mappa);

// Adds `szöveg` (as one line, trimmed and cut as written) to the sorted `lista` where the order places it,
// unless an entry equals it exactly, and then rewrites the file. A blank text
// adds nothing and writes nothing. False only when the file could not be
// written (the list then holds the new entry all the same).
bool kategória_felvétel(QStringList& lista, const QString& szöveg, const QString& mappa);

} // namespace képkészlet
