#pragma once

#include <vector>

// The rules of "Emlékező", without a window: which pictures make the pool
// and the sequence of a task, where a picture goes when it is dropped, when
// "Kész" can be pressed, and whether the slots hold the sequence.
namespace zendro::emlékező {

inline constexpr int kÜres = -1;
// The upper letter limit that means no limit, and the letters it allows.
inline constexpr int kKorlátlan = 12;
inline constexpr int kKorlátlanBetűk = 20;

// The Hungarian letters of a picture's plain name, a letter written with two
// or three characters counting once; the syllabified form is never counted.
int betűszám(int kép);
// The most letters a name may have under the setting `legfeljebb`.
int betűhatár(int legfeljebb);

// The pool of a task: `darab` different pictures of the table, each with a
// name of `legalább` to `betűhatár(legfeljebb)` letters, each fitting set
// of them equally likely. Empty when fewer pictures fit.
std::vector<int> képválaszték(int darab, int legalább, int legfeljebb);
// The sequence: `darab` different pictures of the pool, in the order they
// will be shown. Empty when the pool is smaller.
std::vector<int> sorrend_sorsolás(const std::vector<int>& választék, int darab);

// Where a dragged picture comes from: a slot or a pool box.
struct Forrás {
    bool hely = false;
    int index = 0;
};

class Kirakás {
public:
    Kirakás() = default;
    Kirakás(std::vector<int> választék, std::vector<int> sorrend);

    int helyek() const { return int(helyek_.size()); }
    int választékméret() const { return int(választék_.size()); }
    // The picture in slot j, kÜres when empty.
    int hely(int j) const { return helyek_[std::size_t(j)]; }
    // The picture of pool place k, and whether it shows there (it does not
    // while it stands in a slot).
    int választék(int k) const { return választék_[std::size_t(k)]; }
    bool látható(int k) const { return látható_[std::size_t(k)]; }
    const std::vector<int>& sorrend() const { return sorrend_; }
    bool kész_engedélyezve() const { return kész_; }

    // Before a showing: every slot empty, the whole pool showing, "Kész" off.
    void alaphelyzet();
    // Slot j's picture back to its pool place; an empty slot gives nothing.
    void visszaadás(int j);
    // A drop on slot t: its picture goes back first, then the source's
    // picture comes in and leaves the source (a pool place hides, a slot
    // empties). So a click on a filled slot returns its picture, and a slot
    // moved onto another one leaves its own place empty.
    void ejtés_helyre(int t, Forrás forrás);
    // A drop on the pool or one of its boxes: a slot's picture goes back, a
    // pool picture stays where it was.
    void ejtés_választékra(Forrás forrás);
    // "Kész": right when every slot shows the sequence in order. A wrong
    // answer turns "Kész" off until a later drop fills every slot again.
    bool ellenőrzés();

private:
    void kész_frissítése();

    std::vector<int> választék_;
    std::vector<bool> látható_;
    std::vector<int> sorrend_;
    std::vector<int> helyek_;
    bool kész_ = false;
};

} // namespace zendro::emlékező
