#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The rules of "Széna-szalma" without a window: which two pictures make a
// task, which words become cards, and how a sorting is judged.
namespace zendro::széna_szalma {

// A picture's related words that can be cards, in the list's order.
QStringList szavak(int kép);

// Whether `jobb` can stand beside `bal`: another picture with words, of
// another category, none of whose words lies inside the text of `bal`'s
// words joined with ", " (so neither an equal word nor a part of one).
bool párja_lehet(int bal, int jobb);

struct Pár {
    int bal = -1;
    int jobb = -1;
};
// A left picture with words and a right one that can stand beside it,
// each equally likely among those that make a task; none when the picture
// set has no such pair.
std::optional<Pár> pár_sorsolás();

// The first `n` words of a picture, fewer when it has fewer.
QStringList kártyaszavak(int kép, int n);

// A card as the child left it: its word and its box (0 under the left
// picture, 1 under the right, 2 still in the middle).
struct Kártya {
    QString szó;
    int doboz = 2;
};
// Every card lies under its own picture, judged by the whole list of that
// picture's related words.
bool helyes(const Pár& pár, const std::vector<Kártya>& kártyák);

} // namespace zendro::széna_szalma
