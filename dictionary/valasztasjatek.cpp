/*
 * Holds the rules of the game without any window: újrakezd draws the first task, következő_feladat
 * each further one, and ítél checks an answer against the current pair in the direction drawn for
 * it.
 */
#include "dictionary/valasztasjatek.h"

#include "platform/rnd.h"

#include <algorithm>

namespace szótár {

Választásjáték::Választásjáték(const Szószedet& szószedet) : párok_(szószedet, true) {}

void Választásjáték::újrakezd(Nyelvirány irány, int kínálat)
{
    irány_ = irány;
    kínálatszám_ = std::clamp(kínálat, 1, std::max(1, párok_.darab()));
    párok_.újrakezd();
    // The draw below raises it, so the first task is number 0.
    feladat_ = -1;
    következő_feladat();
}

bool Választásjáték::következő_feladat()
{
    const std::optional<int> i = párok_.következő();
    if (!i)
        return false;
    aktuális_ = *i;
    angolt_ = irány_ == Nyelvirány::angolról
              || (irány_ == Nyelvirány::változó && rnd::Int(2 * rnd::next()) != 1);
    const Játékpár& p = párok_.pár(aktuális_);
    kérdés_ = angolt_ ? p.angol : p.magyar;
    const auto kínált = [this](int pár) {
        return angolt_ ? párok_.pár(pár).magyar : párok_.pár(pár).angol;
    };
    helyes_hely_ = rnd::below(kínálatszám_);
    // The others come from distinct pairs; their words may still repeat
    // when two pairs share one.
    const std::vector<int> mások = párok_.másik_párok(kínálatszám_ - 1, aktuális_);
    kínálat_.clear();
    // With three words and the right place 1, the row is mások[0], the partner, mások[1].
    for (int hely = 0, másik = 0; hely < kínálatszám_; ++hely)
        kínálat_ << (hely == helyes_hely_ ? kínált(aktuális_) : kínált(mások[std::size_t(másik++)]));
    ++feladat_;
    return true;
}

Választásjáték::Ítélet Választásjáték::ítél(const QString& keretben)
{
    if (aktuális_ < 0)
        return Ítélet::hibás;
    const Játékpár& p = párok_.pár(aktuális_);
    // The word is compared, not its place, so an equal word from another pair is right too. An
    // empty frame is recorded as a mistake.
    if (keretben.isEmpty() || keretben != (angolt_ ? p.magyar : p.angol)) {
        párok_.hibázott(aktuális_);
        return Ítélet::hibás;
    }
    return feladat_ == szószám() ? Ítélet::vége : Ítélet::helyes;
}

QString Választásjáték::számláló() const { return szótár::számláló(feladat_ + 1, párok_.darab()); }

} // namespace szótár
