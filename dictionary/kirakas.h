#pragma once

#include "dictionary/parjatek.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

// The letter puzzle's rules: which pair comes next, what is shown, the
// tiles of the target, reading the laid row and judging it.
namespace szótár {

// The tiles of a target: Hungarian letters (the digraphs and "dzs" one tile
// each) when `magyarul`, characters otherwise; every blank a "_".
QStringList kirakó_betűk(const QString& cél, bool magyarul);
// The text a right row reads: the target with its blanks as "_".
QString kirakó_várt(const QString& cél);

// A tile on the tray, in the tray's inner coordinates.
struct Lapka {
    int bal = 0;
    int fent = 0;
    double szél = 0;
    QString betű;
};

// Lines the tiles up into one touching row starting at the leftmost one (at
// its top), pulled left so that it ends at the tray's right edge when it
// would run past it, and returns the row as it reads. Tiles with equal
// lefts keep the order the exchange sort leaves them in.
QString sorba_rak(std::vector<Lapka>& lapkák, int tálca_szél);

// Places for the tiles on a tray of the given inner size, in order, each
// apart from the earlier ones where a bounded number of draws finds room,
// and anywhere on the tray (overlapping) where none does: a long phrase on a
// small tray still gets scattered.
std::vector<QPoint> betűk_szórása(const std::vector<QSize>& méretek, const QSize& tálca);

// Where a dragged tile's edge may go: below 0 becomes 0, past the far edge
// becomes the last place where the tile still ends inside the tray.
int húzott_él(int új, int tálca, int méret);

class Kirakás {
public:
    explicit Kirakás(const Szószedet& szószedet);

    // A new run: every pair to show once more.
    void újrakezd(Nyelvirány irány);
    // The next pair not shown yet, each equally likely, with its direction
    // (drawn anew for each word when changing); false when none is left.
    bool következő();

    int darab() const { return párok_.darab(); }
    int szószám() const { return párok_.szószám(); }
    // The number of the word on show within the run, from 0; -1 before it.
    int pozíció() const { return pozíció_; }
    bool utolsó() const { return pozíció_ >= szószám(); }
    // Whether the English side is shown (and the Hungarian one laid out).
    bool angolt_mutat() const { return angolt_; }
    QString mutatott() const;
    QString cél() const;
    QStringList betűk() const { return kirakó_betűk(cél(), angolt_); }
    // Exactly the target, blanks as "_".
    bool helyes(const QString& sor) const { return aktuális_ >= 0 && sor == kirakó_várt(cél()); }
    // " 1/ 5".
    QString számláló() const { return szótár::számláló(pozíció_ + 1, darab()); }
    // English + " - " + Hungarian.
    QString megoldás() const;

private:
    Párhúzó párok_;
    Nyelvirány irány_ = Nyelvirány::magyarról;
    int pozíció_ = -1;
    int aktuális_ = -1;
    bool angolt_ = false;
};

} // namespace szótár
