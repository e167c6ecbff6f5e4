/*
 * Works out what the mini window searches for and where it stands. The functions keep no state
 * between calls: the caller supplies the look-up as a callback, steps the glide's index itself and
 * passes all sizes in.
 */
#include "dictionary/kisablak.h"

#include <QRegularExpression>
#include <cmath>

namespace szótár::kisablak {

QString keresett_szöveg(const QString& vágólap)
{
    static const QRegularExpression sorvég(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]"));
    // Only the lines up to the first one with text are looked at.
    qsizetype kezdet = 0;
    for (;;) {
        const qsizetype vég = vágólap.indexOf(sorvég, kezdet);
        const QString sor = vágólap.mid(kezdet, vég < 0 ? -1 : vég - kezdet).trimmed();
        // The second trim removes a blank left at the end by the cut. For a text starting with CR
        // LF, two empty lines are skipped before the first word is reached.
        if (!sor.isEmpty() || vég < 0)
            return sor.left(kLeghosszabbKeresés).trimmed().toLower();
        kezdet = vég + 1;
    }
}

qsizetype leghosszabb_talált_eleje(qsizetype hossz, const std::function<bool(qsizetype)>& talál)
{
    // lo always finds (the empty beginning counts as found), hi never does.
    qsizetype lo = 0;
    // The full length is never looked up. With 8 characters of which 3 match, the tries are 4, 2
    // and 3.
    qsizetype hi = hossz;
    while (hi - lo > 1) {
        const qsizetype közép = lo + (hi - lo) / 2;
        if (talál(közép))
            lo = közép;
        else
            hi = közép;
    }
    return lo;
}

QPointF siklás_helye(QPointF honnan, QPointF hová, int i)
{
    // The last index returns the target itself, free of rounding.
    if (i >= kSiklásHelyek - 1)
        return hová;
    return {honnan.x() - i * (honnan.x() - hová.x()) / 100, honnan.y() - i * (honnan.y() - hová.y()) / 100};
}

QPointF következő_sarok(QPointF hely, QSizeF ablak, QSizeF képernyő)
{
    const double R = képernyő.width() - ablak.width();
    const double B = std::round(képernyő.height() - ablak.height());
    const double L = hely.x();
    const double T = hely.y();
    if (L == R && T == B)
        return {0, B};
    if (L == 0 && T == B)
        return {0, 0};
    if (L == 0 && T == 0)
        return {R, 0};
    if (L == R && T == 0)
        return {R, B};
    return {R, 0};
}

QPointF látható_hely(QPointF mentett, QSizeF ablak, const QList<QRectF>& képernyők, QSizeF képernyő)
{
    const QRectF hely(mentett, ablak);
    for (const QRectF& k : képernyők)
        if (k.intersects(hely))
            return mentett;
    return {képernyő.width() - ablak.width(), 0};
}

} // namespace szótár::kisablak
