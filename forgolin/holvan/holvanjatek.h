#pragma once

#include "shared/gamekit/beallitasfajl.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The rules of the where-is-the-name game, apart from its window: which
// sides may hold the answer, the four names of a task, the places of the
// direction words. Sides are numbered as the name labels: 0 left, 1 top,
// 2 right, 3 bottom.
namespace forgolin {

inline constexpr int kOldalak = 4;

// The direction word of each side.
const std::array<QString, kOldalak>& irányszavak();

// The settings in the order of `holvan.ini`: the shortest and the longest
// name in Hungarian letters, and which sides are used.
struct HolvanBeállítások {
    static constexpr int kLegrövidebbAlja = 4;
    static constexpr int kLegrövidebbTeteje = 12;
    static constexpr int kLeghosszabbTeteje = 16;

    int ud_minbetűszám = 4;
    int ud_maxbetűszám = 10;
    // 0 "Jobbra - Balra - Fent - Lent", 1 "Jobbra - Balra", 2 "Fent - Lent".
    int option_irányok = 0;

    // The shortest is read first, against the upper limit the longest gives
    // it at that moment; the longest then keeps at least the shortest.
    void mezők(játékkészlet::Beállításmezők& m);
    // A file that chose no sides means the design default, all four; a
    // longest below the shortest is raised to it.
    void kapcsolatok();

    // The most the shortest may be while the longest is `leghosszabb`.
    static int legrövidebb_teteje(int leghosszabb) { return std::min(leghosszabb, kLegrövidebbTeteje); }
};

// The sides the settings offer, in increasing order.
std::vector<int> kínált_oldalak(int option_irányok);

// The number of Hungarian letters of a name, "sz", "dzs" and "ssz" one each.
int magyar_betűszám(const QString& név);

// Whether picture `index`'s name is within the limits.
bool hosszú_jó(int index, const HolvanBeállítások& b);

struct Holvanfeladat {
    int oldal = 0;                     // where the picture's own name stands
    std::array<int, kOldalak> képek{}; // the picture whose name stands on each side
    int képindex() const { return képek[std::size_t(oldal)]; }
};

// A new task. The answer side is drawn among the offered sides; then side
// by side, each name is drawn among the pictures within the limits whose
// name differs from every caption shown at that moment: the names already
// placed in this task and, on the sides not yet refilled, the captions of
// the task before (`feliratok`). None when some side finds no such name.
std::optional<Holvanfeladat> holvan_feladat(const std::array<QString, kOldalak>& feliratok,
                                            const HolvanBeállítások& b);

// The four places of the button bar, from left to right: the side whose
// word each place offers, -1 for an empty place. Each offered side takes a
// random free place.
std::array<int, kOldalak> iránygombok(int option_irányok);

} // namespace forgolin
