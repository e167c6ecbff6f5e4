#pragma once

#include <QString>
#include <QStringList>

// The rules of the misspelt-name game, apart from its window: which names
// qualify, the misspellings that exchanges of inner letters give, the
// hyphenation shown for them, and where the right spelling stands.
namespace forgolin {

// The letters a name is mixed by: Hungarian letters as the text class cuts
// them, or, in English, characters.
QStringList keverőbetűk(const QString& szó, bool magyar);

// A name qualifies when its inner letters (neither first nor last) have at
// least three different first characters: "alma" never, "macska" yes.
bool keverhető(const QString& szó, bool magyar);

// One exchange of two different inner letters `p` and `q` (from 1, as the
// text is cut now), the text joined again.
QString betűcsere(const QString& szó, int p, int q, bool magyar);

// Every spelling other than `szó` that exchanges of inner letters reach,
// each cut afresh before the next exchange, so letters brought together may
// read as one; at most `legtöbb`, the nearest first. For "macska" the five
// other orders of "a", "cs" and "k".
QStringList elérhető_írásmódok(const QString& szó, bool magyar, int legtöbb = 400);

// The hyphenation shown for a misspelling: "-" between two vowels and
// before a consonant that a vowel follows, once a vowel has been seen;
// never after a blank or the last letter. "makcsa" is "mak-csa".
QString szótagolás(const QString& szó);

// The spellings of one task, top to bottom: `választás` places at most, one
// of them right, never on top; fewer when fewer misspellings exist. Empty
// when the name has none at all.
struct Választék {
    QStringList szavak;
    int helyes = -1;
};
Választék választék(const QString& szó, bool magyar, int választás);

} // namespace forgolin
