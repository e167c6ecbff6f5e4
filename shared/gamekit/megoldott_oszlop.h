#pragma once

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

// The whole reward of a solved task: `kitöltés` shows the task in its slot;
// a slot before the last gets a praise sound, the last the congratulation
// panel, after which `ürítés` empties the column on the screen.
void jutalmazás(MegoldottOszlop& oszlop, const std::function<void(int hely)>& kitöltés,
                const std::function<void()>& ürítés);

// The congratulation panel the games show; tests put a fake here.
std::function<void()>& gratuláció();

} // namespace játékkészlet
