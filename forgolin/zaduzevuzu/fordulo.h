#pragma once

#include <QString>
#include <Qt>
#include <QtGlobal>

// The turns of "Zaduzevuzu" without a window: one card may wait face up for
// its partner; the second card of a turn makes a pair or a wrong pair; the
// waits that follow end by the formatted elapsed time.
namespace forgolin::zaduzevuzu {

// An elapsed time as "hh:mm:ss". A started second is not yet counted: the
// waits compare these texts, so 1.9 s reads "00:00:01".
QString időtartam(qint64 ezredmásodperc);

// A found pair stays until the elapsed time reads "00:00:01"; a wrong pair
// until it reads past the reveal time ("00:00:02" for 2 s, so 3 s on
// screen). The comparisons are on the texts, as the dialog shows the time.
bool pár_várakozás_vége(qint64 eltelt);
bool rossz_pár_várakozás_vége(qint64 eltelt, const QString& felfedési_idő);

enum class Lépés {
    semmi,      // the card waiting already, or no card there
    várakozik,  // the first card of a turn: it waits face up
    pár,        // the same picture as the waiting card
    rossz_pár,  // another picture
};

class Fordulás {
public:
    // Card `hely` of picture `tag` turned up.
    Lépés felfordítás(int hely, int tag);
    // The waiting card, -1 while none waits.
    int várakozó() const { return várakozó_; }
    // The turn is over (its pair gone or turned back), or a new deal.
    void vége() { várakozó_ = -1; }

private:
    int várakozó_ = -1;
    int várakozó_tag_ = -1;
};

// The left and the middle button turn a card; the right asks for help.
inline bool fordító_gomb(Qt::MouseButton gomb) { return gomb == Qt::LeftButton || gomb == Qt::MiddleButton; }

// Whether a right click on a card shows its picture: help on, and either
// not limited or the card waiting face up.
inline bool segítség_jár(bool engedélyezve, bool csak_felfedett, bool felfedve)
{
    return engedélyezve && (!csak_felfedett || felfedve);
}

} // namespace forgolin::zaduzevuzu
