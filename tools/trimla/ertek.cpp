/*
 * Reads the stored variant as a text or a number, converting between its kinds. Null throws in
 * both conversions, whereas nothing becomes an empty text or 0.
 */
#include "tools/trimla/ertek.h"

#include "shared/text/variant.h"
#include "tools/trimla/hiba.h"

#include <cmath>
#include <limits>

namespace szövegosztály_szerver {

QString Érték::szövegként() const
{
    if (null())
        throw Hiba(Hibafajta::null_használata);
    if (szám())
        return QString::number(std::get<qint32>(érték_));
    if (logikai())
        return std::get<Logikai>(érték_).igaz ? QStringLiteral("True") : QStringLiteral("False");
    if (szöveg())
        return std::get<QString>(érték_);
    return {};
}

qint32 Érték::számként() const
{
    if (null())
        throw Hiba(Hibafajta::null_használata);
    if (szám())
        return std::get<qint32>(érték_);
    // True counts as -1, not 1.
    if (logikai())
        return std::get<Logikai>(érték_).igaz ? -1 : 0;
    if (semmi())
        return 0;
    const std::optional<double> olvasott = Variant(std::get<QString>(érték_)).numeric();
    if (!olvasott)
        throw Hiba(Hibafajta::típuseltérés);
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4. The
    // range is checked after rounding, so 2147483647.5 is too large.
    const double kerekítve = std::nearbyint(*olvasott);
    if (kerekítve < std::numeric_limits<qint32>::min() || kerekítve > std::numeric_limits<qint32>::max())
        throw Hiba(Hibafajta::túl_nagy);
    return static_cast<qint32>(kerekítve);
}

// Unlike számként(), this converts nothing and does not throw: other kinds give 0.
qint32 Érték::számérték() const { return szám() ? std::get<qint32>(érték_) : 0; }

bool Érték::logikai_érték() const { return logikai() && std::get<Logikai>(érték_).igaz; }

// GoogleTest finds this by name for its failure messages. Quotes tell the text "12" from the
// number 12.
void PrintTo(const Érték& érték, std::ostream* os)
{
    if (érték.semmi())
        *os << "<semmi>";
    else if (érték.null())
        *os << "<null>";
    else if (érték.logikai())
        *os << (érték.logikai_érték() ? "<igaz>" : "<hamis>");
    else if (érték.szám())
        *os << érték.számérték();
    else
        *os << '"' << érték.szövegként().toStdString() << '"';
}

} // namespace szövegosztály_szerver
