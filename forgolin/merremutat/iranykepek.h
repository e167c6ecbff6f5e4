#pragma once

#include "shared/gamekit/beallitasfajl.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The rules of the pointing-direction game, apart from its window: the
// direction picture sets of the data root's "irkep" folder, which direction
// and set a task shows, and how the answer words are dealt on the buttons.
// Directions: 0 left, 1 up, 2 right, 3 down.
namespace forgolin {

inline constexpr int kIrányszám = 4;

struct Irány {
    QString utótag; // of the picture's file name: "bal", "fel", "jobb", "le"
    QString szó;    // the answer: "balra", "fel", "jobbra", "le"
};
const std::array<Irány, kIrányszám>& irányok();

// A direction picture set: the question of `<base>.swm` (its first line,
// without the "?") and the pictures `<base>_<suffix>.wmf`, the empty text
// where one is missing.
struct Irányképkészlet {
    QString kérdés;
    std::array<QString, kIrányszám> képfájlok;
    bool van(int irány) const { return !képfájlok[std::size_t(irány)].isEmpty(); }
};

// The sets of `adatgyökér` + "irkep", in listing order. A question file is
// any regular file whose name holds ".swm" in any letter case (the base name
// is what stands before it); one that cannot be read or whose first line is
// empty, and one without any picture, gives no set.
std::vector<Irányképkészlet> képkészletek_betöltés(const QString& adatgyökér);

// The option of `merremutat.ini`, one "True" or "False" a line: 0 "Jobbra -
// balra", 1 "Fel - le", 2 "Jobbra - balra, fel - le".
struct MerremutatBeállítások {
    int opt_irány = 2;
    void mezők(játékkészlet::Beállításmezők& m);
    // A file that chose no option means the design default, all four.
    void kapcsolatok();
};

// The directions the option asks, in increasing order.
std::vector<int> engedett_irányok(int opt_irány);

struct Irányfeladat {
    int irány = 0;
    int készlet = 0;
};
// A task: the direction among the allowed ones that some set can show, then
// the set among those that show it. None when no set shows any of them.
std::optional<Irányfeladat> irányfeladat(const std::vector<Irányképkészlet>& készletek, int opt_irány);

// The question as the window shows it: "?" added, also to one that ends in
// "?" already.
inline QString kérdésszöveg(const QString& kérdés) { return kérdés + QLatin1Char('?'); }

// The answer words dealt on the four buttons: for each button the direction
// whose word it carries. Every button changes its word from `előző` (the
// captions the buttons showed in the task before; any deal stands against
// captions that are no answer words), each such deal equally likely.
std::array<int, kIrányszám> szóosztás(const std::array<QString, kIrányszám>& előző);

} // namespace forgolin
