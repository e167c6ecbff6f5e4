#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The rules of the letter hunt, apart from its window: which letters may be
// hunted, which task comes next, the marks, the keyboard highlight and the
// check. The window lays out one label per letter unit and forwards clicks
// and keys here.
namespace zendro {

inline constexpr int kVadászbetűszám = 39;
using Betűjelölések = std::array<bool, kVadászbetűszám>;

// The letters of the settings list, in list order: the small Hungarian
// letters without q, w, x and y, and without "dzs", which hardly any sentence
// about a picture holds.
const QStringList& vadászbetűk();

// The Hungarian letter units of a sentence, blanks at both ends trimmed:
// digraphs, "dzs" and the doubled long consonants are one unit each, and a
// blank is a unit of its own.
QStringList betűegységek(const QString& mondat);

// A unit that is a blank between words: it takes neither marks nor the
// highlight.
inline bool szóköz(const QString& egység) { return egység == QLatin1String(" "); }

struct Vadászfeladat {
    QString betű;
    int kép = -1;
};

// The next task. A letter can only be hunted where some picture's true
// statement holds it as a whole small-letter unit; so the target is drawn
// among the checked letters that are held so, each equally likely, and the
// picture among those whose statement holds it. None when no checked letter
// is held anywhere (or none is checked).
std::optional<Vadászfeladat> vadászfeladat_választás(const Betűjelölések& bejelölve);

// One task: the target, the units of the sentence with their marks, and the
// keyboard highlight.
class Betűvadászat {
public:
    // A task on a sentence as the picture table stores it.
    void kirakás(const QString& célbetű, const QString& mondat);
    // No task: nothing to mark, nothing to check.
    void törlés();

    bool van_feladat() const { return !célbetű_.isEmpty(); }
    const QString& célbetű() const { return célbetű_; }
    const QStringList& egységek() const { return egységek_; }
    int darab() const { return int(egységek_.size()); }
    bool jelölt(int i) const;

    // A click on unit `i`: marks it or takes the mark off. A blank is deaf
    // to it (false); the highlight stays only where the click was.
    bool kattintás(int i);
    // Space: the click on the highlighted unit; false without a highlight.
    bool szóköz_billentyű();

    // The highlighted unit, -1 for none.
    int kurzor() const { return kurzor_; }
    // The arrows: one unit back or on, round the ends, over the blanks.
    // From no highlight Left reaches the last unit and Right the first.
    // False when there is nothing to highlight.
    bool balra() { return lépés(-1); }
    bool jobbra() { return lépés(+1); }

    // The marks are right when every marked unit is the target in small
    // letters (a capital counts by its small form) and no other unit is; a
    // unit is compared whole, so "ssz" is neither "s" nor "sz".
    bool helyes() const;
    // The first unit whose mark is wrong, -1 when none is.
    int első_hiba() const;

private:
    bool lépés(int irány);
    bool jó_jelölés(int i) const;

    QString célbetű_;
    QStringList egységek_;
    std::vector<bool> jelölt_;
    int kurzor_ = -1;
};

} // namespace zendro
