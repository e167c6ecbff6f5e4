#pragma once

#include <QString>
#include <optional>

class QWidget;

// Saving the note under a name the user chooses.
namespace vevad {

class frmcetli;

inline const QString kSzűrő = QStringLiteral("Cetlifájl *.vevad (*.vevad)");
inline const QString kKiterjesztés = QStringLiteral("vevad");
inline const QString kMentésiHiba = QStringLiteral("A cetli mentése nem sikerült!");

// The name the save dialog proposes: the note's file, or else its caption
// made a safe file name (no folder separators, control characters or
// leading dots, not too long) followed by ".vevad".
QString javasolt_fájlnév(const QString& fájlnév, const QString& felirat);

// The save dialog: the note files' filter, ".vevad" added to a name typed
// without an extension, a question before an existing file is replaced.
// Nothing when it is cancelled.
std::optional<QString> mentési_név(QWidget* szülő, const QString& javaslat);
// The open dialog, with the same filter.
std::optional<QString> megnyitási_név(QWidget* szülő);

enum class Mentés { kész, mégse, hiba };

// Asks for a name and writes the note there; a failed write is reported.
Mentés mentés_másként(frmcetli& ablak);

} // namespace vevad
