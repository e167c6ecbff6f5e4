#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The program's own state, one note per process.
namespace vevad {

inline const QString kCím = QStringLiteral("Vevad");

// The note's file; empty until the note is written or read.
inline QString vevad_fájlnév;
// The note changed since start-up, the last save or the last read.
inline bool változott = false;

// The path that the command line names: the arguments joined by blanks,
// then one double quote taken off its end and one off its start.
QString vevad_parancssor(const QStringList& argumentumok);

// Ends the program: the note is closed for good. Tests put a counter here.
std::function<void()>& programvég();

} // namespace vevad

namespace vevad {

// The text without its leading and trailing blanks; only blanks go, so a
// text of line breaks alone keeps them.
QString szóközök_nélkül(const QString& szöveg);

} // namespace vevad
