/*
 * Reads the language and the longest word from the command line, giving a usable value whatever
 * the text holds. szám_eleje takes the number off the front of a text, egészre rounds it into the
 * 16-bit range, and mobrit_parancssor maps the outcome to a permitted setting. The argument list
 * is joined first and then goes the same way.
 */
#include "tools/mobrit/parancssor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mobrit {

namespace {

bool üres_jel(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'); }

} // namespace

double szám_eleje(const QString& szöveg)
{
    // Blanks do not end a number, anywhere in it, as the reader of the
    // command line takes them: "1 2" is 12.
    QString jegyek;
    bool volt_jegy = false, volt_pont = false, volt_kitevő = false;
    for (qsizetype k = 0; k < szöveg.size(); ++k) {
        const QChar c = szöveg[k];
        if (üres_jel(c))
            continue;
        const QChar előző = jegyek.isEmpty() ? QChar() : jegyek.back();
        if (c.isDigit() && c.unicode() < 128) {
            jegyek += c;
            volt_jegy = true;
        } else if ((c == QLatin1Char('+') || c == QLatin1Char('-'))
                   && (jegyek.isEmpty() || előző == QLatin1Char('e'))) {
            jegyek += c;
        } else if (c == QLatin1Char('.') && !volt_pont && !volt_kitevő) {
            jegyek += c;
            volt_pont = true;
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E') || c == QLatin1Char('d') || c == QLatin1Char('D'))
                   && volt_jegy && !volt_kitevő) {
            jegyek += QLatin1Char('e');
            volt_kitevő = true;
        } else {
            break;
        }
    }
    // An exponent or a sign with no digits after it is not part of the number.
    while (!jegyek.isEmpty() && !jegyek.back().isDigit() && jegyek.back() != QLatin1Char('.'))
        jegyek.chop(1);
    // A point without digits survives the trimming, so "-." has to be caught here.
    if (!volt_jegy)
        return 0;
    bool jó = false;
    const double x = jegyek.toDouble(&jó);
    return jó ? x : 0;
}

bool egészre(double x, int& eredmény)
{
    if (!std::isfinite(x))
        return false;
    // 4.5 rounds to 4 and still selects English, while 3.5 rounds to 4 as well.
    const double k = std::nearbyint(x);   // the default rounding: halves to even
    if (k < std::numeric_limits<short>::min() || k > std::numeric_limits<short>::max())
        return false;
    eredmény = static_cast<int>(k);
    return true;
}

Parancssor mobrit_parancssor(const QString& sor)
{
    Parancssor p;
    if (sor.isEmpty())
        return p;
    int nyelv = 0;
    p.nyelv = egészre(szám_eleje(sor), nyelv) && nyelv == 4 ? 4 : 2;
    const qsizetype vessző = sor.indexOf(QLatin1Char(','));
    // Without a comma the one number serves both: "4" gives language 4 and a limit of 4 letters.
    const double betűk = szám_eleje(vessző < 0 ? sor : sor.mid(vessző + 1));
    int n = 0;
    if (egészre(betűk, n))
        p.betűszám = std::clamp(n, 3, 12);
    else
        p.betűszám = betűk < 0 ? 3 : 12;
    return p;
}

Parancssor mobrit_parancssor(const QStringList& argumentumok)
{
    return mobrit_parancssor(argumentumok.join(QLatin1Char(' ')));
}

} // namespace mobrit
