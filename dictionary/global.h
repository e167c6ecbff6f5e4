#pragma once

#include "shared/windows/profile.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <utility>

class QWidget;

// What every window of the dictionary shares: its folder, the open
// glossary's state, the per-window settings and the dictionary's look.
namespace szótár {

// The dictionary's folder, where the word files lie, without a trailing
// separator: the data root's "angol" (the programs live in its "bin").
inline QString szótármappa;
// The full path of the open glossary file; empty while it has none.
inline QString szószedetfájlnév;
// That file as window captions and the printed list name it: as the family
// shows every path ("c:\..." on drive C), never the folder it stands for.
QString szószedet_megjelenített_neve();
// 1 while the glossary has unsaved changes; only the value 1 counts.
inline float szószedet_változott = 0;
// The mini window's place (twips) and whether the dictionary was last used
// through it; read at start-up, written at exit.
inline std::int32_t kisablak_bal = 0;
inline std::int32_t kisablak_fent = 0;
inline std::int16_t kisablak_mód = 0;

// The system beep; tests put a counter here.
inline std::function<void()> sípolás;
void sípol();

// The caption that prefixes every styled window's own, and the look the
// main window is designed with.
inline const QString kReferenciacím = QStringLiteral("Lomirka Angol-Magyar Zivera");
inline const QColor kHáttérszín = QColor(255, 192, 128);

// Gives the hidden reference window the dictionary's caption and icon,
// which the styling copies. The main window does it first thing.
void referenciaablak_előkészítése();

// The maker's web address, which the link label and the "&Info" menu show
// and the web window opens: the family's one setting of it.
QString honlapcím();

// The per-user settings store of application "szotar"; the section is the
// window's Name (its object name). A value is stored as text (a flag as
// "True"/"False", a number in its decimal form); reading a key never stored
// gives the default as text. Saving keeps the values in one write; when the
// store cannot be written it tells the user over the window and returns
// false, the store as it was.
bool beállítás_mentés(QWidget& ablak, const QString& kulcs, const QVariant& érték);
bool beállítások_mentése(QWidget& ablak, const QList<std::pair<QString, QVariant>>& értékek);
QString beállítás_olvasás(const QWidget& ablak, const QString& kulcs, const QVariant& alapérték);

// Colours a window that keeps its own layout: the main window's back colour
// (unless it is the main window), and picture boxes and option buttons on
// it; labels become transparent.
void ablak_színezés(QWidget& ablak);

// The start of every game window: its Name (the settings section), its
// caption, its designed client size, kept out of the task bar, in the
// dictionary's colour.
void játékablak(QWidget& ablak, const QString& név, const QString& cím, double szél, double magas);

// The dictionary's window styling: the first collection's, but the window
// stands half its frame height above the centre.
const windows::Profile& szótárprofil();
void ablak_formázás(QWidget& ablak);

// The family's caption fitting ends on the first size that no longer fits,
// and measures the control's whole place, frame and all. Where a text must
// read whole (a bordered value, a box a child types into), this takes
// whole points off the control's font until `szöveg` in it, one line high,
// fits `hely`.
void betű_a_helyhez(QWidget& vezérlő, QSize hely, const QString& szöveg);

} // namespace szótár
