#pragma once

#include "shared/gamekit/beallitasfajl.h"

#include <QString>

namespace térképész {

// `terkep.ini`, eight lines: map size, chase switch, truck count, truck
// speed, the car's and the trucks' sound switches, step repeat and its
// speed. The keyboard switch lives only while the game window is open.
struct TérképBeállítások {
    static constexpr int kLegnagyobbMéret = 6;
    static constexpr int kLegtöbbÜldöző = 6;
    static constexpr int kLeggyorsabb = 9;

    int térképméret = 3;
    bool üldözés = true;
    int üldözők_száma = 2;
    int sebesség = 4;
    bool kocsihang = true;
    bool üldözőhang = true;
    bool ismétlés = true;
    int ismétlés_sebessége = 5;
    bool billentyűzetvezérlés = false;

    void mezők(játékkészlet::Beállításmezők& m);

    // The trucks' step, and the held button's repeat, in milliseconds.
    int üldözőidő() const { return 2000 - 200 * sebesség; }
    int ismétlésidő() const { return 1000 - 100 * ismétlés_sebessége; }

    // One step harder after a cash desk: the chase comes on with one truck,
    // then trucks are added up to six, then they get faster up to nine.
    // False when everything is at its top already.
    bool emelés();
};

// The settings part of the high-score file's name: the keyboard switch, a
// blank, then size, truck count and speed ("0 324" by default). Each such
// combination keeps a table of its own.
QString rekordnév_kód(const TérképBeállítások& b);

inline const QString kTérképSúgó = QStringLiteral("terkep.mht");
inline const QString kTérképIni = QStringLiteral("terkep.ini");

} // namespace térképész
