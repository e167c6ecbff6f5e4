#pragma once

#include <QString>
#include <array>
#include <optional>

// The rules of "Csoportosító", without a window: the two categories and the
// twelve pictures of a task, where a picture goes when it is put into a
// group or sent back to the middle, which next-up box Space selects, and
// whether the groups are right.
namespace zendro::csoportosító {

inline constexpr int kKépek = 12;
inline constexpr int kCsoportkép = 6;
inline constexpr int kÜres = -1;

// A picture record's category.
QString kategória(int kép);

// The pictures of `kategória` with names of their own: a category makes a
// group when it has at least six.
int különböző_nevek(const QString& kategória);

struct Feladat {
    std::array<QString, 2> kategóriák;
    // Entry i: the picture first shown in next-up box i.
    std::array<int, kKépek> képek{};
};

// Two different categories, neither "egyéb" nor empty, and six pictures of
// each, all twelve names different, shuffled so that every place was
// swapped with another. None when the set has no two such categories.
std::optional<Feladat> feladat_készítés();

// Swaps every place with another one drawn at random.
void keverés(std::array<int, kKépek>& képek);

// Where a picture comes from: a next-up box or a group slot.
struct Forrás {
    bool hely = false;
    int index = 0;
};

class Csoportosítás {
public:
    Csoportosítás() { alaphelyzet(); }
    explicit Csoportosítás(const Feladat& f);

    // Every slot and next-up box empty, nothing selected.
    void alaphelyzet();

    const std::array<QString, 2>& kategóriák() const { return kategóriák_; }
    // The picture in next-up box i or in slot j, kÜres when empty.
    int következő(int i) const { return következők_[std::size_t(i)]; }
    int hely(int j) const { return helyek_[std::size_t(j)]; }
    static int csoportja(int hely) { return hely / kCsoportkép; }
    int kijelölt() const { return kijelölt_; }
    void kijelölés(int doboz) { kijelölt_ = doboz; }

    enum class Eredmény { semmi, elutasítva, áthelyezve };
    struct Áthelyezés {
        Eredmény eredmény = Eredmény::semmi;
        int cél = -1;  // the slot or next-up box that took the picture
    };
    // Puts the picture into group `csoport`: nothing when it is already in
    // that group or the source is empty or the group full; refused when
    // `ellenőrzés` is on and the category is the other one; otherwise into
    // the group's first empty slot. A selected next-up box that empties
    // loses the selection.
    Áthelyezés csoportba(Forrás forrás, int csoport, bool ellenőrzés);
    // Sends slot `hely`'s picture into the first empty next-up box.
    Áthelyezés középre(int hely);
    // Space: the first next-up box holding a picture, counting cyclically
    // from the box after `tól` (from box 0 for -1), `tól` itself last;
    // becomes the selection, -1 when the middle is empty.
    int következő_kijelölés(int tól);
    // Right when the middle is empty and every slot holds a picture of its
    // group's category.
    bool helyes() const;

private:
    std::array<QString, 2> kategóriák_;
    std::array<int, kKépek> következők_{};
    std::array<int, kKépek> helyek_{};
    int kijelölt_ = -1;
};

} // namespace zendro::csoportosító
