#pragma once

#include "shared/windows/picture_box.h"

#include <QLabel>
#include <array>
#include <functional>

namespace játékkészlet {

// The column of solved tasks beside a game: each solved task fills the next
// slot with a praise sound; the one that fills the last slot brings the
// congratulation panel instead, and the column starts empty again.
class MegoldottOszlop {
public:
    explicit MegoldottOszlop(int helyek) : helyek_(helyek) {}

    int helyek() const { return helyek_; }
    int kitöltve() const { return kitöltve_; }

    struct Lépés {
        int hely = 0;          // the slot that was filled, from 0
        bool utolsó = false;   // it was the last: the panel, then empty again
    };
    // Counts a solved task. After the last slot the column counts from the
    // first again.
    Lépés megoldva();
    void ürítés() { kitöltve_ = 0; }

private:
    int helyek_;
    int kitöltve_ = 0;
};

// The order in which a solved task is rewarded.
enum class Jutalomsorrend {
    // The first collection's: the slot is filled first; a slot before the
    // last gets a praise sound, the last the panel instead.
    kitöltés_előbb,
    // The second collection's: every right answer is praised, the last one
    // too, then its slot is filled; the last slot then brings the panel over
    // the full column.
    dicséret_előbb,
};

// The whole reward of a solved task: `kitöltés` shows the task in its slot,
// the praise sound and the congratulation panel come in `sorrend`'s order,
// and after the panel `ürítés` empties the column on the screen.
void jutalmazás(MegoldottOszlop& oszlop, const std::function<void(int hely)>& kitöltés,
                const std::function<void()>& ürítés,
                Jutalomsorrend sorrend = Jutalomsorrend::kitöltés_előbb);

// The row of six result slots of the second collection's picture games, in
// the second collection's order of reward. Each slot is a picture box; in
// the `felirattal` variant a label under it holds the task's text and the
// slot is free while that caption is empty; in the `képes` variant the box
// alone shows the task, its Tag holding the record's index, "-1" while free.
// The game places the controls and fills a slot; the row counts, clears and
// congratulates.
class Eredménysor {
public:
    static constexpr int kHelyek = 6;
    enum class Változat { felirattal, képes };

    // The controls are made children of `szülő`; the labels of the picture
    // variant stay hidden. Labels are centred, word-wrapped, framed, in
    // "Times New Roman" 12 points.
    Eredménysor(QWidget* szülő, Változat változat);

    std::array<windows::PictureBox, kHelyek> kép;
    std::array<QLabel, kHelyek> felirat;

    Változat változat() const { return változat_; }
    bool szabad(int hely) const;
    // The first free slot, from 0; -1 when the row is full.
    int első_szabad() const;

    // A right answer: the praise sound, `kitöltés` of the next slot, and
    // when that was the sixth, the congratulation panel and then the row
    // cleared.
    void jó_válasz(const std::function<void(int hely)>& kitöltés);
    // Empties every slot without a sound: captions, pictures, drawings, and
    // in the picture variant Tags of "-1".
    void ürítés();
    // Writes a slot's caption at the largest size up to 12 points whose
    // wrapped lines stand whole inside the frame: at 12 points a definition
    // of a dozen words runs onto the frame's bottom line, or past it.
    void felirat_beírás(int hely, const QString& szöveg);

private:
    Változat változat_;
    MegoldottOszlop oszlop_{kHelyek};
};

// The congratulation panel the games show; tests put a fake here.
std::function<void()>& gratuláció();

} // namespace játékkészlet
