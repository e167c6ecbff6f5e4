#pragma once

#include "dictionary/parjatek.h"

namespace szótár {

// The typed quiz's rules: every pair is asked until it is typed exactly
// right; a miss sends the pair back among those still to ask.
class Kikérdezés {
public:
    Kikérdezés(const Szószedet& szószedet, Nyelvirány irány);

    enum class Ítélet { helyes, hibás, vége };

    // Asks the next question: a pair not answered yet, drawn uniformly.
    void következő_kérdés();
    // The typed answer, compared exactly (case, accents, blanks).
    Ítélet ítél(const QString& válasz);
    // Another direction starts again at question 1 with no misses; a quiz
    // of a single pair goes on as it is.
    void irányváltás(Nyelvirány irány);

    const QString& kérdés() const { return kérdés_; }
    const QString& megoldás() const { return megoldás_; }
    // " 1/ 5": the question's number of the pairs.
    QString számláló() const;
    int hibaarány() const { return párok_.hibaarány(); }
    const Párhúzó& párok() const { return párok_; }

private:
    Párhúzó párok_;
    Nyelvirány irány_;
    // Answered right so far, which is also the current question's index.
    int megválaszolt_ = -1;
    int aktuális_ = -1;
    QString kérdés_;
    QString megoldás_;
};

} // namespace szótár
