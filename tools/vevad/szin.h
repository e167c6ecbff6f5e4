#pragma once

#include <QColor>
#include <QtGlobal>

// Colours as the note files keep them: a signed 32-bit number. Zero or more
// is an RGB colour laid out as 0x00BBGGRR; with the top bit set, the low
// byte names one of the system's colours.
namespace vevad {

// The system's window-text colour, "-2147483640" in a file.
inline constexpr qint32 kAblakszöveg = qint32(0x80000008u);
// The system's highlight colour and its text, and the window colour.
inline constexpr qint32 kKiemelés = qint32(0x8000000Du);
inline constexpr qint32 kKiemeltSzöveg = qint32(0x8000000Eu);

// The colour a code shows in. A system colour comes from the application's
// palette; an index the palette has no counterpart for shows black.
QColor színérték(qint32 kód);

// The RGB code of a colour (0x00BBGGRR), never a system colour.
qint32 színkód(const QColor& szín);

} // namespace vevad
