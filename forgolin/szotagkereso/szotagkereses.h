#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace játékkészlet {
class Beállításmezők;
}

// The rules of "Szótagkereső", apart from its window: which picture makes
// the next task, its syllables, and how a row of syllables is judged.
namespace forgolin {

// "szótagkereső.ini": the smallest and the largest syllable count, and the
// hidden-picture mode.
struct SzótagkeresőBeállítások {
    int legkevesebb = 3;
    int legtöbb = 7;
    bool képnélkül = false;

    void mezők(játékkészlet::Beállításmezők& m);
    // The spinners never let the smallest count pass the largest; a file
    // that does reads with the largest count for both.
    void kapcsolatok();
};

// The syllables of a syllabified name, cut at each "-".
QStringList szótagok(const QString& szótagolva);

// The next task's picture: its name has `legkevesebb` to `legtöbb`
// syllables, and it is not the previous picture while another fits. None
// when no picture fits.
std::optional<int> szótagkereső_képválasztás(int előző, int legkevesebb, int legtöbb);

// The row of syllables as laid out, left to right, against the task's
// picture `képindex`: the picture that makes it right, or none. Equal
// syllables may stand in either order. In the hidden-picture mode a row
// that spells another picture's syllabified name exactly makes that picture
// (the lowest index) the right one.
std::optional<int> szótagsor_ellenőrzése(const QStringList& sor, int képindex, bool képnélkül);

// The game's help page, which its settings dialog opens too.
inline const QString kSzótagkeresőSúgó = QStringLiteral("Szótagkereső - a feladat.mht");
inline const QString kSzótagkeresőFeladat = QStringLiteral("Rakd ki a szót az összekevert szótagokból!");

} // namespace forgolin
