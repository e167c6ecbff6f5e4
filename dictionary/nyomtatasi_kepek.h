#pragma once

#include "dictionary/szoszedet.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <vector>

class QPainter;
class QPrinter;

// The three ways the glossary is printed, as pages of placed texts: the
// list in columns under its title, one pair a page, and word cards. The
// layouts only measure and place; a painter puts the pages on a printer.
// Places and sizes are twips of the printable area.
namespace szótár::nyomtatás {

struct Betű {
    QString név;
    int pont = 14;
    bool félkövér = false;
    bool dőlt = false;
    bool operator==(const Betű&) const = default;
};

// How large a text is set in a font, and the height of one line of it.
class Szövegmérő {
public:
    virtual ~Szövegmérő() = default;
    virtual QSizeF méret(const QString& szöveg, const Betű& betű) = 0;
};

struct Szöveg {
    QPointF hely;  // top-left corner
    QString szöveg;
    Betű betű;
};

struct Lap {
    std::vector<Szöveg> szövegek;
};

struct Nyomat {
    bool fekvő = false;
    std::vector<Lap> lapok;
};

// The text between the two sides of a pair.
inline const QString kKötőjel = QStringLiteral("  -  ");

// The list: the title "<path> szószedet" in 12 points at a twentieth of the
// area from its top-left corner, then the pairs `oszlopok` to a row, each
// hyphen on the line at c / (oszlopok + 1) of the width; a row that would
// reach below 95 % of the height starts a new page at 5 %.
Nyomat szószedet(const Szószedet& párok, const QString& fájlnév, const Betű& betű, int oszlopok,
                 QSizeF terület, Szövegmérő& mérő);
// One pair a page, centred, all in one size fitted to the widest.
Nyomat szópárok(const Szószedet& párok, const Betű& betű, QSizeF terület, Szövegmérő& mérő);
// One side a page: English, Hungarian, English, ... in one fitted size.
Nyomat szókártyák(const Szószedet& párok, const Betű& betű, QSizeF terület, Szövegmérő& mérő);

// The size every page of a pair or card print takes: from 10 points up,
// one below the first size at which the widest text is higher than 90 % of
// the height or at least 90 % of the width wide; never below 10. A font that
// stops growing (a bitmap font, a capped size) ends it at its last size,
// and so does the largest size there is.
inline constexpr int kLegnagyobbPont = 1638;
int illesztett_méret(const QString& legszélesebb, const Betű& betű, QSizeF terület, Szövegmérő& mérő);

// Measures with the fonts a printer draws with.
class NyomtatóMérő : public Szövegmérő {
public:
    explicit NyomtatóMérő(QPrinter& nyomtató) : nyomtató_(nyomtató) {}
    QSizeF méret(const QString& szöveg, const Betű& betű) override;

private:
    QPrinter& nyomtató_;
};

// Draws a page with the painter, `képpont` device pixels to a twip.
void lap_rajzolása(QPainter& festő, const Lap& lap, double képpont);
// The printable area of the printer in twips, in its present orientation.
QSizeF nyomtatási_terület(const QPrinter& nyomtató);
// Puts the pages on the printer in the orientation of the print; false
// when the job could not be started.
bool kinyomtat(QPrinter& nyomtató, const Nyomat& nyomat);

} // namespace szótár::nyomtatás
