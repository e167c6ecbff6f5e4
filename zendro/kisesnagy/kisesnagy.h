#pragma once

#include <QString>
#include <Qt>
#include <array>
#include <optional>

// The rules of "Kis és nagy", apart from its window: which pictures a task
// may use, the twelve words of a task, how the keyboard moves its markers
// and when an arrangement is right.
namespace zendro::kisésnagy {

inline constexpr int kSorok = 6;
// Places 0 to 5 take the lower-case words, 6 to 11 the capitals.
inline constexpr int kHelyek = 2 * kSorok;
inline constexpr int kCsempék = 2 * kSorok;

using Helyszavak = std::array<QString, kHelyek>;
using Csempeszavak = std::array<QString, kCsempék>;
using Láthatóság = std::array<bool, kCsempék>;

// The case forms the code page of the picture set has: a letter whose other
// case the code page cannot write stays as it is, and no letter ever turns
// into two ("ß" stays "ß"). "őz" gives "ŐZ".
QString kisbetűs(const QString& szó);
QString nagybetűs(const QString& szó);

// The number of Hungarian letters of a name: "kutya" has four (k, u, ty, a).
int betűszám(const QString& név);

struct Korlátok {
    int legrövidebb = 2;
    int leghosszabb = 8;
    bool szótagolva = false;
};

// The word a row shows for a picture: its name, or its syllabified name.
QString sorszó(int kép, bool szótagolva);

// Whether a picture may come into a task: its plain name is of a fitting
// length, also when the syllabified form is shown, and the word it shows
// gives two tiles that can be told apart. A picture without a syllabified
// name, or one whose word has no letter that changes case, could never be
// judged right, so it never comes.
bool alkalmas(int kép, const Korlátok& k);

struct Feladat {
    std::array<int, kSorok> képek{};
    // The words of the bank, tile by tile: each row's word once in lower
    // case and once in capitals, at random places.
    Csempeszavak csempék;
};

// Six pictures of different names whose twelve words all differ, or none
// when the picture table has fewer that fit.
std::optional<Feladat> feladat(const Korlátok& k);

// An arrangement is right when each row's lower-case slot holds exactly its
// word in lower case and its capital slot the word in capitals.
bool sor_helyes(const Helyszavak& helyek, int sor, const QString& szó);
bool helyes(const Helyszavak& helyek, const std::array<QString, kSorok>& szavak);

// The tile a word taken out of a slot goes back to: the first tile holding
// that word that is not in the bank already; -1 when there is none.
int visszatétel_csempéje(const Csempeszavak& csempék, const Láthatóság& látható, const QString& szó);

// What a key does to the keyboard's place (blue marker, -1 for none) and
// word (green marker, -1 for none).
enum class Teendő {
    semmi,
    ejtés,        // the word goes onto the place, as a drop
    visszavétel,  // the word in the place goes back, as a click
};
struct Billentyűhatás {
    bool kezelve = false;  // one of the game's keys
    int hely = -1;
    int szó = -1;
    Teendő teendő = Teendő::semmi;
};
// Up and Down cycle within a column, Right (and Left) jump to the other
// column; Space steps the word through the tiles in the bank, backwards when
// `visszafelé` (Shift, Ctrl or Alt); Enter drops the word on the place; Esc
// takes the place's word back.
Billentyűhatás billentyű(int kulcs, bool visszafelé, int hely, int szó, const Láthatóság& látható);

} // namespace zendro::kisésnagy
