#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The rules of "Tomzi kedvence", without a window: which letters a game
// deals, which tiles a band takes, how the chosen tiles line up into a word,
// what a word scores, and the records file of a letter set.
namespace tomzi {

// The 26 consonants and 14 vowels of the settings' two lists, in the
// alphabet's order (q, w, x, y and capitals left out).
const QStringList& mássalhangzók();
const QStringList& magánhangzók();

// Whether a letter string of the settings can be dealt: only commas and the
// small letters a to z and á to ű; every non-empty item one of the 40
// letters; no empty item but a single leading or trailing comma; a vowel and
// a consonant among the items. Capitals are invalid (the dialog lowers them
// before it asks).
bool betűsor_érvényes(const QString& betűsor);

// What the dialog deals from.
struct Betűválasztás {
    bool megadott = true;
    QString betűsor;
    // The ticked letters of each list and how many of each to draw.
    QStringList mássalhangzók;
    QStringList magánhangzók;
    int mássalhangzószám = 10;
    int magánhangzószám = 7;
};

// The letter string of a new game: "," + the given letters + ",", or ","
// followed by distinct random ticked consonants, then vowels, each with its
// comma. A kind with fewer ticked letters than asked deals all of them.
QString betűsor_összeállítása(const Betűválasztás& v);

// The tiles of a letter string: its non-empty items, each letter once, in
// order.
QStringList lapkák(const QString& betűsor);

// What a found word scores: its characters squared minus 3 ("sz" is two).
int pontszám(const QString& szó);

// The records file of a letter set: "tomzi" + the given letters without
// commas, or the vowel and consonant counts as two digits each, + ".leg".
// None for given letters that could not be dealt.
std::optional<QString> rekordfájl_neve(bool megadott, const QString& betűsor, int magánhangzószám,
                                       int mássalhangzószám);

// Whether the band takes a tile: the two overlap with a positive area.
bool sávban(const QRect& sáv, const QRect& lapka);

// A chosen tile: its place and the width of its letter in the board's font.
struct Lapka {
    int index = 0;
    QString betű;
    int bal = 0;
    int fent = 0;
    int szélesség = 0;
    int betűszélesség = 0;
};

// The chosen tiles read left to right into one row: the first keeps its
// place, moved left as far as needed for the row to end at the board's
// right edge; each next one stands one letter width after the one before.
struct Sor {
    QString szó;
    // In reading order: the tile and its new left; all take `fent`.
    std::vector<std::pair<int, int>> helyek;
    int fent = 0;
};
Sor sorba_rakás(const std::vector<Lapka>& kijelöltek, int belső_szélesség);

} // namespace tomzi
