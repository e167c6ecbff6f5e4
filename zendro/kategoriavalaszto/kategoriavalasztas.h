#pragma once

#include "shared/gamekit/beallitasfajl.h"

#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

// The rules of "Kategóriaválasztó", without a window: which pictures make a
// task, which of them is asked for and in what words, where the pictures
// stand, how the arrow keys walk them, and when the answer is right.
namespace zendro::kategóriaválasztó {

// The seven lines of `katval.ini`. The two name lengths are coupled as
// their spinners are: the floor of the longest follows the shortest (never
// below 4), the ceiling of the shortest follows the longest (never above
// 8); the file keeps those two bounds as well, each before its value.
struct Beállítások {
    static constexpr int kLeghosszabbAlja = 4;
    static constexpr int kLeghosszabbTeteje = 14;
    static constexpr int kLegrövidebbAlja = 2;
    static constexpr int kLegrövidebbTeteje = 8;
    static constexpr int kKépekAlja = 2;
    static constexpr int kKépekTeteje = 6;

    int leghosszabb_alja = 4;
    int leghosszabb = 4;
    int legrövidebb_teteje = 4;
    int legrövidebb = 2;
    int képszám = 6;
    bool kategória_jelzése = true;
    bool szótagolva = false;

    void mezők(játékkészlet::Beállításmezők& m)
    {
        m.szám(leghosszabb_alja, kLeghosszabbAlja, kLeghosszabbTeteje)
            .szám(leghosszabb, kLeghosszabbAlja, kLeghosszabbTeteje)
            .szám(legrövidebb_teteje, kLegrövidebbAlja, kLegrövidebbTeteje)
            .szám(legrövidebb, kLegrövidebbAlja, kLegrövidebbTeteje)
            .szám(képszám, kKépekAlja, kKépekTeteje)
            .jelölő(kategória_jelzése)
            .jelölő(szótagolva);
    }
    // The values taken in the file's order, each within the bound read
    // before it, then the bounds as the coupled spinners leave them.
    void kapcsolatok();

    static int legrövidebb_teteje_ehhez(int leghosszabb) { return std::min(leghosszabb, kLegrövidebbTeteje); }
    static int leghosszabb_alja_ehhez(int legrövidebb) { return std::max(legrövidebb, kLeghosszabbAlja); }
};

// A picture may stand in a task beside the categories already used (",a,b,"
// as the list is written): not "egyéb", nor of an empty category, its name
// from `legrövidebb` to `leghosszabb` Hungarian letters, and its category
// found nowhere in the list, not even inside a longer name.
bool képjelölt(int kép, int legrövidebb, int leghosszabb, const QString& használt);

// `darab` pictures of pairwise different categories, drawn one after the
// other, each equally likely among those that still fit; empty when the
// table has too few.
std::vector<int> képek_sorsolása(int darab, int legrövidebb, int leghosszabb);

// "az " before a category whose first letter is a small vowel, else "a ":
// "Alma" takes "a ".
QString névelő(const QString& kategória);

inline constexpr int kSablonok = 6;
// Instruction `t` (0 to 5) for the category with its article.
QString utasítás(int t, const QString& névelős_kategória);
// A template other than the previous task's (-1: none yet), each equally
// likely.
int sablon_sorsolás(int előző);

// The places of `n` task pictures from the places of the first two, in
// rows of two, the rows as far apart as the columns; a last picture alone
// in its row stands centred between the columns.
std::vector<QRectF> képhelyek(int n, const QRectF& első, const QRectF& második);

// Where an arrow key takes the highlight among `n` pictures, from `most`
// (-1 for none): Left and Right to the other picture of the row (a last
// picture alone keeps it), Down two on, Up two back, round past either
// end; a picture that is in the frame (`rejtett`, -1 for none) is passed
// over by applying the key again. When `n` steps find no shown picture the
// highlight stays at `most`.
int billentyűlépés(int n, int most, int kulcs, int rejtett);

// Right when the picture in the frame is of the category asked for, letter
// for letter.
bool helyes(int kép, const QString& kategória);

} // namespace zendro::kategóriaválasztó
