#pragma once

#include <QString>

// The sorted word list `ms.skt`: one word a line, code page 1250, CR LF,
// the lines in ascending code-point order (capitals first, ö before ő, every
// accented letter after z). Both collections' word games ask it whether a
// word is a real one; it is read in place, never whole.
namespace szótár_keresés {

// The order of the list: code point by code point, a shorter text before a
// longer one that begins with it.
bool kódpont_előbb(const QString& a, const QString& b);

// Whether a line of the list equals the word exactly (same case, no
// trimming). The list is bisected by byte positions down to a 500-byte
// window, which is then read line by line from its first line start. A
// missing, unreadable or empty list answers false and says so in one log
// line; a short list is simply scanned.
bool szótárban_van(const QString& szó, const QString& lista);

} // namespace szótár_keresés
