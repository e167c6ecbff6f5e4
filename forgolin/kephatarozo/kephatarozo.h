#pragma once

#include "shared/gamekit/beallitasfajl.h"

#include <QString>
#include <optional>
#include <vector>

// The rules of "Képhatározó" without a window: the settings, which pictures
// make a task, where the definitions stand, how tall the boxes are and
// which click is right.
namespace forgolin::kephatarozo {

inline constexpr int kLegkevesebb = 2;
inline constexpr int kLegtöbb = 6;

// The two lines of `kephat.ini`: the name on the picture (1) or not (0),
// and the number of definitions.
struct Beállítások {
    int Check_képnévis = 0;
    int Ud_meghatározásokszáma = kLegkevesebb;

    void mezők(játékkészlet::Beállításmezők& m);
    // A value the dialog could not show (a switch other than 0 and 1, a
    // number outside 2 to 6) is a damaged file: the default stands instead.
    void kapcsolatok();
    bool képnévis() const { return Check_képnévis == 1; }
};

// A picture can be a task, or lend its definition, only with a definition.
bool jelölt(int kép);
QString meghatározása(int kép);

struct Feladat {
    int kép = -1;
    // The definition printed in each box; the task's own stands in box `jó`.
    std::vector<QString> meghatározások;
    int jó = 0;
};

// The next task with `n` boxes: a picture other than `előző` (unless it is
// the only one), its definition in a box drawn evenly, and n - 1 definitions
// of other pictures, each different from all the others and from the
// task's own, in the boxes left, each box drawn among the free ones. None
// when the table has too few different definitions.
std::optional<Feladat> feladat(int előző, int n);

// The height of each of `n` boxes stacked with `rés` between them so that
// together they are exactly `magasság` tall.
double doboz_magasság(double magasság, int n, double rés);

// Judged by the text: the box is right when it reads exactly as the
// task picture's definition.
bool helyes(const QString& doboz, int kép);

} // namespace forgolin::kephatarozo
