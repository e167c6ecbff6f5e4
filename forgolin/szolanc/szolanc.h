#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The rules of "Szólánc" without a window: which words link, the search for
// a chain of seven linked pictures, the deal onto the cards, the shuffle and
// the check of the child's row. Pictures are indices of the picture table.
namespace forgolin::szólánc {

// The link rule, in the order of the settings dialog's option buttons.
enum class Kapcsolás { szótag = 0, két_betű = 1, egy_betű = 2 };

inline constexpr int kLáncszavak = 7;
inline constexpr int kLegtöbbKártya = 28;
using Lánc = std::array<int, kLáncszavak>;

// A whole number from 0 to n - 1; the program's random source by default,
// a fixed sequence in tests.
using Véletlen = std::function<int(int n)>;
Véletlen programvéletlen();

// The characters before the first "-" and after the last one; a text
// without "-" is its own first and last syllable.
QString első_szótag(const QString& szótagolt);
QString utolsó_szótag(const QString& szótagolt);

// What a word must end in for another to follow it (its key) and what it
// begins with (its head): under the syllable rule the last and first
// syllable of its syllabified name, under the letter rules its last and
// first one or two Hungarian letters ("kulcs" ends in the one letter "cs",
// its two-letter key is "lcs"). Word B may follow word A when B's head
// equals A's key exactly.
QString kulcs(Kapcsolás k, const QString& név, const QString& szótagolt);
QString fej(Kapcsolás k, const QString& név, const QString& szótagolt);

// The caption of the task and the message when no chain can be built, each
// naming the link rule.
QString feladatszöveg(Kapcsolás k);
QString nincs_lánc_szöveg(Kapcsolás k);

// Whether seven pictures, slot by slot (-1 for an empty slot), link under
// the rule: any row of seven linked pictures wins, whichever chain was
// built; the letter counts do not matter here.
bool láncellenőrzés(Kapcsolás k, const Lánc& helyek);

// Swaps cards away from where they were dealt, pass after pass, until at
// most (n - 1) / 6 of them keep their dealt picture.
void keverés(std::vector<int>& kártyák, const Véletlen& véletlen);

struct Feladat {
    // The chain in order: the start word first.
    Lánc lánc{};
    // The pictures of the cards after the shuffle: the chain's and the
    // extras, each name once. Fewer than asked when too few names are left
    // for the extras: whole rows of seven are dropped.
    std::vector<int> kártyák;
    // Search steps spent on this task: words looked at as candidates.
    int lépések = 0;
};

// One task's search: the usable pictures of the table (their names of 3 to
// `leghosszabb` letters) indexed by their heads, so each link looks only at
// the words that may follow. The index is built once for a table and a rule
// and kept while the table's names and syllabified names, the rule and the
// longest length stay the same: every task of a game, and every opening,
// searches the same set.
class Láncépítő {
public:
    // The most steps (words looked at as candidates) one start word may
    // take, and one task in all: a start word without a chain costs at most
    // the first, and a set without any chain ends after the second, a few
    // milliseconds, never freezing the game.
    static constexpr int kSzókeret = 100000;
    static constexpr int kFeladatkeret = 1000000;

    Láncépítő(Kapcsolás k, int leghosszabb, Véletlen véletlen = programvéletlen());

    bool használható(int kép) const;
    int használhatók() const;

    // The rest of a chain after start word `kezdő`, depth first: the
    // candidates of each link are tried once each in list order, starting
    // at a random one and wrapping round. On success `lánc` holds the
    // chain; places are written only along the path that succeeded, so a
    // failure leaves `lánc` as it was. `keret` steps at most are taken from
    // `maradt`.
    bool lánckeresés(int kezdő, Lánc& lánc, int& maradt, int keret = kSzókeret);

    // A whole task of `kártyák` cards (7 to 28): start words tried in a
    // random order, each at most once, until one has a chain; then the
    // extras, then the shuffle. None when no start word gives a chain
    // within the budget.
    std::optional<Feladat> feladat(int kártyák);

private:
    struct Index;
    bool keresés(int szó, int mélység, Lánc& lánc, int& keret);
    bool láncban(int jelölt, int mélység) const;
    // The extras: `kell` pictures whose names differ from each other and
    // from the chain's, drawn one after the other from the usable pictures
    // in table order, as the family's draw of pictures with different names
    // draws them.
    std::vector<int> töltelékek(const Lánc& lánc, int kell) const;

    Kapcsolás kapcsolás_;
    Véletlen véletlen_;
    std::shared_ptr<const Index> index_;
    int lépések_ = 0;
    // The words of the chain being searched, by place among the index's
    // words, and each link's candidates.
    std::array<int, kLáncszavak> út_{};
    std::array<std::vector<int>, kLáncszavak> jelöltek_;
};

} // namespace forgolin::szólánc
