/*
 * Decides what a turned card means for the turn, and when the wait after a second card is over.
 */
#include "forgolin/zaduzevuzu/fordulo.h"

#include <QTime>

namespace forgolin::zaduzevuzu {

QString időtartam(qint64 ezredmásodperc)
{
    // A clock set back gives a negative time, which reads as zero.
    const qint64 mp = std::max<qint64>(0, ezredmásodperc) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(mp / 3600 % 100, 2, 10, QLatin1Char('0'))
        .arg(mp / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(mp % 60, 2, 10, QLatin1Char('0'));
}

bool pár_várakozás_vége(qint64 eltelt) { return !(időtartam(eltelt) < QStringLiteral("00:00:01")); }

bool rossz_pár_várakozás_vége(qint64 eltelt, const QString& felfedési_idő)
{
    // With a reveal time of 2 s, 2999 ms still reads "00:00:02" and waits; 3000 ms ends it.
    return !(időtartam(eltelt) <= felfedési_idő);
}

Lépés Fordulás::felfordítás(int hely, int tag)
{
    if (hely < 0 || tag < 0 || hely == várakozó_)
        return Lépés::semmi;
    if (várakozó_ < 0) {
        várakozó_ = hely;
        várakozó_tag_ = tag;
        return Lépés::várakozik;
    }
    // The waiting card stays recorded until vége() is called.
    return tag == várakozó_tag_ ? Lépés::pár : Lépés::rossz_pár;
}

} // namespace forgolin::zaduzevuzu
