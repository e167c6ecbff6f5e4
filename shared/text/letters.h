#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Cutting a text into Hungarian letters. Two text classes use it: the one the
// games link and the one the text-class server publishes. They agree on the
// units and on how a word is walked, and differ only in which rules are on for
// a given language; each class states that in its own Rules.
namespace letters {

// Language codes, the numbers of the description-file lines that hold the
// name in each language.
inline constexpr int magyar = 2;
inline constexpr int angol = 4;

struct Rules {
    // Join the multi-character Hungarian letters (dzs, the doubled long
    // consonants, cs, dz, gy, ly, ny, sz, ty, zs) into one letter each.
    bool units = true;
    // Split the four compound words whose seam falls inside such a unit at
    // their seam (rajzszög, rajzszeg, karosszék, magánnyomozó).
    bool exceptionWords = true;
};

// The 17 multi-character letters in search order: the trigraph and the
// doubled long consonants come before every digraph, so the first match is
// always the longest.
const QStringList& units();

// The letters of one of the four compound words, when the whole text is one of
// them in any letter case; nothing otherwise.
std::optional<QStringList> exceptionWord(const QString& text);

// Greedy walk from the left: at each place the first unit that matches
// (compared in lower case) is one letter, with the text's own case kept;
// every other character is a letter of its own.
QStringList splitUnits(const QString& text);

// Every character a letter.
QStringList splitCharacters(const QString& text);

// Whether a letter is one of the fourteen vowels written small. A capital or
// a multi-character letter is deliberately no match: the article rule and the
// games rely on that.
bool isSmallVowel(const QString& letter);

// The letters of a text under the given rules. Every character of the text
// ends in exactly one letter.
QStringList split(const QString& text, const Rules& rules);

} // namespace letters
