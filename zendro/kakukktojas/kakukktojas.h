#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The rules of "Kakukktojás" without a window: which categories and pictures
// make a circle, where the pictures stand, which names the sentence offers,
// and how the keys step through what is shown.
namespace zendro::kakukk {

// To the nearest whole number, a half to the even neighbour.
double kerekítés(double x);

// The angle of the first slot of a circle of `n` pictures, as measured from
// straight below the centre, growing counter-clockwise on the screen.
double kezdőszög(int n);

// What the circle is laid out from, in twips of the circle panel.
struct Körméretek {
    double kép_szélesség = 0;   // a slot's width (and height)
    double kép_magasság = 0;
    double közép_bal = 0;       // the centre box
    double közép_tető = 0;
    double közép_szélesség = 0;
    double közép_magasság = 0;
    double panel_belső_szélesség = 0;
    double kész_tető = 0;       // the top of "Kész", which no slot may cover
};

struct Hely {
    double bal = 0;
    double tető = 0;
    bool operator==(const Hely&) const = default;
};

// The places of the `n` slots, slot 0 first, kept inside the panel.
std::vector<Hely> körhelyek(int n, const Körméretek& m);

// A task: the odd picture's category and the shared one, the odd slot and
// the picture of every slot.
struct Kör {
    QString kakukktojás_kategória;
    QString közös_kategória;
    int kakukktojás_helye = 0;
    std::vector<int> képek;
};

// The pictures a category offers under different names.
int különböző_nevek(const QString& kategória);

// A circle of `n` pictures: an odd category with a picture, a second one
// (an exactly different text) with `n` - 1 pictures of different names.
// None when the picture set has no such pair.
std::optional<Kör> kör_választás(int n);

// The `m` names of the category boxes: the two right ones at random places,
// the rest other categories, never "egyéb", never the same twice. None when
// the category list has too few.
std::optional<QStringList> kategórianevek(int m, const QString& kakukktojás, const QString& közös);

// "az " before a name whose first letter unit is a lower-case vowel, "a "
// before any other.
QString névelő(const QString& név);

// Blank 0 holds the shared category, blank 1 the odd one.
bool mondat_helyes(const QString& hiányzó0, const QString& hiányzó1, const QString& közös,
                   const QString& kakukktojás);

// The next shown item from `index` (-1: none yet) one step in `irány`
// (+1 or -1), going round the end; -1 when none is shown. It looks at every
// item once at most, so a row with nothing shown cannot hold it up.
int lépés(int index, const std::vector<bool>& látható, int irány);

} // namespace zendro::kakukk
