#pragma once

#include "shared/wordtools/sor_olvaso.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace szótár_keresés {

// Tells whether a whole line of the word file sorts before the word looked
// for, and so before every line the scan lists; a line equal to the word
// does not. A missing line (a probe in the last line) counts as after it.
using Előbb = std::function<bool(const std::optional<QByteArray>& sor)>;

// Where the scan for the lines that begin with a word starts in a sorted
// word file, without reading the file through: halves the byte range until
// it is 150 bytes or less, then steps back 50 bytes and a line or two at a
// time until a line that sorts before the word. Stopping at a line equal to
// the word instead would pass by the copies of it above that line. Positions
// count from 1. Both look-ups of the word files share this; they differ
// only in how a line compares with the word and in what the scan lists.
// `előbb` sees a line's first `elég` bytes, which must decide the comparison.
qint64 kezdőpozíció(SorOlvasó& olvasó, qsizetype elég, const Előbb& előbb);

// The first characters of a line, decoded. One byte is one character in the
// word files' code page, and a comparison with a word of n characters is
// decided by the line's first n + 1: a probe into a damaged file of one
// long line must not decode all of it at every step of the bisection.
QString eleje(const QByteArray& sor, qsizetype karakter);

} // namespace szótár_keresés
