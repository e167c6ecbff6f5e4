/*
 * Runs the typed quiz: következő_kérdés draws a pair, ítél judges the answer to it, and the count
 * of right answers decides the end.
 */
#include "dictionary/kikerdezes.h"

#include "platform/rnd.h"

namespace szótár {

Kikérdezés::Kikérdezés(const Szószedet& szószedet, Nyelvirány irány) : párok_(szószedet), irány_(irány) {}

void Kikérdezés::következő_kérdés()
{
    ++megválaszolt_;
    rnd::randomize();
    const std::optional<int> i = párok_.következő();
    if (!i)
        return;
    aktuális_ = *i;
    const bool angolt = irány_ == Nyelvirány::angolról || (irány_ == Nyelvirány::változó && rnd::next() > 0.5);
    const Játékpár& p = párok_.pár(aktuális_);
    kérdés_ = angolt ? p.angol : p.magyar;
    megoldás_ = angolt ? p.magyar : p.angol;
}

Kikérdezés::Ítélet Kikérdezés::ítél(const QString& válasz)
{
    if (aktuális_ < 0)
        return Ítélet::hibás;
    if (válasz != megoldás_) {
        párok_.vissza(aktuális_);
        // Takes back the step the next question will add, so the number stays: at 2, a miss gives
        // 1 and the next question 2 again.
        --megválaszolt_;
        return Ítélet::hibás;
    }
    // szószám() is the last pair's index: with 5 pairs, the right answer at index 4 ends the quiz.
    return megválaszolt_ < párok_.szószám() ? Ítélet::helyes : Ítélet::vége;
}

void Kikérdezés::irányváltás(Nyelvirány irány)
{
    irány_ = irány;
    if (párok_.szószám() <= 0)
        return;
    párok_.újrakezd();
    // következő_kérdés adds one first, so the restart lands on 0.
    megválaszolt_ = -1;
    következő_kérdés();
}

QString Kikérdezés::számláló() const { return szótár::számláló(megválaszolt_ + 1, párok_.darab()); }

} // namespace szótár
