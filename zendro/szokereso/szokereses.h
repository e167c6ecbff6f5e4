#pragma once

#include "shared/gamekit/beallitasfajl.h"
#include "shared/text/mondat.h"

#include <QString>
#include <QStringList>
#include <optional>

// The rules of "Szókereső", without a window: which picture's true
// statement makes a task, which of its words becomes the target, how the
// arrow keys walk the words and when the answer is right.
namespace zendro::szókereső {

// The three lines of `szókereső.ini`: the longest sentence in words
// (punctuation not counted), the longest and the shortest target word in
// Hungarian letters. The two word lengths are coupled as their spinners
// are: the shortest reaches at most the longest, and never above 8; the
// longest goes down at most to the shortest, and never below 5.
struct Beállítások {
    static constexpr int kSzavakAlja = 5;
    static constexpr int kSzavakTeteje = 14;
    static constexpr int kLeghosszabbAlja = 5;
    static constexpr int kLeghosszabbTeteje = 14;
    static constexpr int kLegrövidebbAlja = 3;
    static constexpr int kLegrövidebbTeteje = 8;

    int szavakszáma = 8;
    int szóbetűmax = 10;
    int szóbetűmin = 5;

    void mezők(játékkészlet::Beállításmezők& m)
    {
        m.szám(szavakszáma, kSzavakAlja, kSzavakTeteje)
            .szám(szóbetűmax, kLeghosszabbAlja, kLeghosszabbTeteje)
            .szám(szóbetűmin, kLegrövidebbAlja, kLegrövidebbTeteje);
    }
    // A file read in its order: the longest first sets how far the
    // shortest may go, so a shortest above it comes down.
    void kapcsolatok() { szóbetűmin = std::min(szóbetűmin, legrövidebb_teteje(szóbetűmax)); }

    // The couplings of the two spinners.
    static int legrövidebb_teteje(int leghosszabb) { return std::min(leghosszabb, kLegrövidebbTeteje); }
    static int leghosszabb_alja(int legrövidebb) { return std::max(legrövidebb, kLeghosszabbAlja); }
};

// A token's length in Hungarian letters: a digraph or a doubled long
// consonant is one letter, and so is a mark ("ugat!" has five).
int betűszám(const QString& token);

// A token the arrows pass over: a punctuation mark, or an empty token left
// by a mark standing alone.
bool írásjel(const QString& felirat);

// Whether the token can be the target under the settings.
bool célszó(const QString& token, const Beállítások& b);

// A picture gives a task when its true statement is not empty, has at most
// the set number of words and holds a token that can be the target.
bool feladatkép(int kép, const Beállítások& b);

struct Feladat {
    int kép = -1;
    mondat m;
    int cél = 0;  // the target's token number, from 1
    QString szó() const { return m.szó(cél); }
};

// One picture among those that give a task, and one of its fitting tokens,
// each equally likely; none when no picture fits.
std::optional<Feladat> feladat_készítés(const Beállítások& b);

// Where the arrow key takes the choice among the word labels (captions in
// order): from `i` (-1 for none chosen) one step left (`irány` -1) or right
// (+1), on round past either end, over every mark. -1 when the labels hold
// no word at all.
int lépés(const QStringList& feliratok, int i, int irány);

// The chosen label is right when it reads exactly as the target: any of its
// occurrences, but "Kutya" is not "kutya".
inline bool helyes(const QString& választott, const QString& cél) { return választott == cél; }

} // namespace zendro::szókereső
