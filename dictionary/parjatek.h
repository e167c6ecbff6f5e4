#pragma once

#include "dictionary/szoszedet.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// What the vocabulary games share: the pairs of the glossary as a table to
// ask from, the uniform draw of a pair not asked yet, the direction of a
// task, and the counter and result lines.
namespace szótár {

// The direction setting of the games: 0 English asked, 1 Hungarian asked,
// 2 changing from task to task.
enum class Nyelvirány { angolról = 0, magyarról = 1, változó = 2 };
// The captions of the three direction buttons the games' windows offer.
inline const std::array<QString, 3> kIránygombok{QStringLiteral("Angolról-Magyarra"),
                                                 QStringLiteral("Magyarról - Angolra"),
                                                 QStringLiteral("Változó nyelv")};
// A stored direction; anything but 0, 1 or 2 reads as 1.
Nyelvirány nyelvirány(const QString& tárolt);

// A number as the counters write it: a blank before one that is not
// negative.
QString számszöveg(int szám);
// " 1/ 5": the first number of the second.
QString számláló(int hányadik, int hány);
// "Hibaarány: " + " 40" + "%".
QString hibaarány_sor(int arány);

// A glossary pair as a game holds it, with its flags.
struct Játékpár {
    QString magyar;
    QString angol;
    bool kérdezett = false;
    bool hibázott = false;
};

// The pair table of one game.
class Párhúzó {
public:
    // `első_jelentés`: the Hungarian side cut before its first "," (the
    // first of several meanings).
    explicit Párhúzó(const Szószedet& szószedet, bool első_jelentés = false);

    int darab() const { return int(párok_.size()); }
    // The highest index.
    int szószám() const { return darab() - 1; }
    const Játékpár& pár(int i) const { return párok_[std::size_t(i)]; }

    // Every flag cleared.
    void újrakezd();
    // A pair not asked yet, each equally likely, now marked asked; none
    // when every pair has been.
    std::optional<int> következő();
    // The pair goes back among those to ask, marked missed.
    void vissza(int i);
    void hibázott(int i);
    // Pairs missed at least once, as a whole percentage of all, cut down.
    int hibaarány() const;

    // `hány` different pairs other than `kivéve`, drawn one after the
    // other, each time uniformly among those not drawn yet; fewer when the
    // table has fewer.
    std::vector<int> másik_párok(int hány, int kivéve) const;

private:
    std::vector<Játékpár> párok_;
};

} // namespace szótár
