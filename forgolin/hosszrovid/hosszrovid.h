#pragma once

#include "shared/gamekit/beallitasfajl.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The rules of the short-long game, apart from its window: the letter pairs
// and their settings, which word comes with which gap, the column the child
// slides, and the check. The window lays out one label per letter and
// forwards the pointer and the keys here.
namespace forgolin {

inline constexpr int kPárszám = 33;

// The list entries in list order, "i-í" to "gy-ny": the first member stands
// above the gap, the second below it.
const std::array<QString, kPárszám>& betűpárok();

struct Hosszpár {
    QString felső;
    QString alsó;
};
// An entry split at its first "-".
Hosszpár pár_bontás(const QString& bejegyzés);

// The three groups the dialog's buttons tick, as list positions from 0 to
// `utolsó` inclusive. The consonants run to the end of the list, so they
// take the two vowel pairs that stand among them too.
struct Párcsoport {
    int első;
    int utolsó;
};
inline constexpr Párcsoport kRövidHosszú{0, 4};
inline constexpr Párcsoport kHangváltó{5, 10};
inline constexpr Párcsoport kMássalhangzók{11, kPárszám - 1};

// `hosszrövid.ini`: the longest word, the shortest, the syllabified switch,
// then one "True" or "False" for each pair in list order. The longest comes
// first, so the shortest is read against it.
struct HosszrövidBeállítások {
    int maxbetűszám = 10;
    int minbetűszám = 4;
    bool szótagolva = false;
    std::array<bool, kPárszám> párok = [] {
        std::array<bool, kPárszám> mind{};
        mind.fill(true);
        return mind;
    }();

    static constexpr int kMinFelső = 12;
    static constexpr int kMaxAlsó = 4;
    static constexpr int kMaxFelső = 16;

    void mezők(játékkészlet::Beállításmezők& m);
    // The shortest never above the longest, and a list that would leave the
    // game without a pair has every pair ticked again.
    void kapcsolatok();
    bool van_bejelölt() const;
};

// One task: the picture, the pair, the member hidden in the gap, the letters
// as they are shown (the syllabified name gives every "-" a cell of its
// own) and which of them is the gap.
struct HosszrövidFeladat {
    int kép = -1;
    Hosszpár pár;
    QString keresett;
    QStringList cellák;
    int hézag = -1;
    QString név;
    QString szótagolt;
};

// The letters of a text as the text class cuts them: "ssz", "cs", "dzs" ...
// one letter each, case kept.
QStringList betűi(const QString& szöveg);

// The next task. A picture may carry a member when its name holds no "-"
// and has `minbetűszám` to `maxbetűszám` letters, and the word as shown
// holds the member as one whole letter written exactly so. The pair is drawn
// among the ticked pairs that some picture can serve, the member among the
// pair's members that a picture holds, the picture among those, the gap
// among the member's places in the shown word.
// The previous picture comes again only when no other picture serves any
// ticked pair; none when not even it does.
std::optional<HosszrövidFeladat> feladat_választás(const HosszrövidBeállítások& b, int előző);

// The word with the chosen member in the gap matches the name or the
// syllabified name exactly.
bool helyes(const HosszrövidFeladat& f, bool alsó_választva);

// Where the letters of the word go: each after the previous one's width,
// the gap as wide as the wider member, the whole centred on `közép`.
struct Sorelrendezés {
    std::vector<int> bal;
    int hézagszélesség = 0;
    int szélesség = 0;
};
Sorelrendezés betűk_elrendezése(const std::vector<int>& szélességek, int hézag, int felső_szélesség,
                                int alsó_szélesség, int közép);

// The column of the gap and the two members, in whole twips. It starts with
// the gap in the word's row (top `sor`, cells `magasság` high) and travels
// at most one cell up, bringing the lower member into the row, or one cell
// down, bringing the upper member in.
class Csúszóoszlop {
public:
    Csúszóoszlop() = default;
    Csúszóoszlop(int sor, int magasság) : sor_(sor), magasság_(magasság), hézag_(sor) {}

    int sor() const { return sor_; }
    int magasság() const { return magasság_; }
    int hézag_teteje() const { return hézag_; }
    int felső_teteje() const { return hézag_ - magasság_; }
    int alsó_teteje() const { return hézag_ + magasság_; }

    // What a move did: the member that has just arrived in the row clicks,
    // once per arrival.
    struct Lépés {
        bool mozdult = false;
        bool felső_kattan = false;
        bool alsó_kattan = false;
    };

    // A press at the pointer's height (on the gap or a member): the column
    // follows the pointer from then on, keeping where it was grabbed.
    void megfogás(int mutató);
    void elengedés() { fogva_ = false; }
    bool fogva() const { return fogva_; }
    Lépés húzás(int mutató);
    // An arrow key: the column moves by `lépés` twips.
    Lépés léptetés(int lépés) { return mozgatás(hézag_ + lépés); }

    // "Kész" may be pressed once the column stands more than 0.85 of a cell
    // away from the row.
    bool kész() const;
    // The lower member is taken when the column was pushed up past half a
    // cell; otherwise the upper one.
    bool alsó_választva() const { return sor_ - magasság_ / 2.0 > hézag_; }

private:
    Lépés mozgatás(int cél);

    int sor_ = 0;
    int magasság_ = 0;
    int hézag_ = 0;
    int fogás_ = 0;
    bool fogva_ = false;
    bool felső_helyén_ = false;
    bool alsó_helyén_ = false;
};

} // namespace forgolin
