#pragma once

#include "dictionary/parjatek.h"

#include <QStringList>

namespace szótár {

// The multiple choice's rules: each pair is asked once; its partner is
// offered among words of other pairs, and a wrong choice is tried again.
// Only the first of several Hungarian meanings takes part.
class Választásjáték {
public:
    explicit Választásjáték(const Szószedet& szószedet);

    enum class Ítélet { helyes, hibás, vége };

    // Starts again from the first task with fresh flags: `kínálat` words
    // offered (never more than there are pairs) in the given direction.
    void újrakezd(Nyelvirány irány, int kínálat);
    // Draws the next task; false when every pair has been asked.
    bool következő_feladat();
    // The word in the frame ("" when it is empty), compared exactly.
    Ítélet ítél(const QString& keretben);

    // The highest index of the pair table.
    int szószám() const { return párok_.szószám(); }
    const QString& kérdés() const { return kérdés_; }
    const QStringList& kínálat() const { return kínálat_; }
    int helyes_hely() const { return helyes_hely_; }
    bool angolt_kérdez() const { return angolt_; }
    // " 1/ 5": the task's number of the pairs.
    QString számláló() const;
    int hibaarány() const { return párok_.hibaarány(); }

private:
    Párhúzó párok_;
    Nyelvirány irány_ = Nyelvirány::magyarról;
    int kínálatszám_ = 2;
    int feladat_ = -1;
    int aktuális_ = -1;
    bool angolt_ = false;
    QString kérdés_;
    QStringList kínálat_;
    int helyes_hely_ = 0;
};

} // namespace szótár
