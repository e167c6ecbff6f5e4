/*
 * Turns a list of bound variables into a settings file or into values of the settings store, and
 * back. Each registering method appends a key and a pair of functions, one that parses a text into
 * the variable and one that formats it; reading and writing walk the same list, so the order of
 * registration is the layout of the file. The functions hold references, so the bound variables
 * must outlive the list. In the store the key finds the value and the order decides only which is
 * applied first.
 */
#include "shared/gamekit/beallitasfajl.h"

#include "platform/settings_store.h"
#include "platform/textfile.h"
#include "shared/core/adatgyoker.h"
#include "shared/gamekit/gyujtemeny.h"
#include "shared/pictureset/kepadatbazis.h"

#include <QtDebug>
#include <algorithm>

namespace játékkészlet {

namespace {

// "True" and "False" in any case; a number is no option value.
std::optional<bool> szóként(const QString& sor)
{
    // Blanks around the word are ignored, so " true " reads as on; the stored kinds further down
    // compare exactly instead.
    const QString s = sor.trimmed();
    if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

QString mappája(const QString& útvonal)
{
    // The later of the two separators wins, so paths mixing both kinds work. It stays on the
    // result, and a bare file name gives an empty text, since both searches then return -1.
    const qsizetype vége = std::max(útvonal.lastIndexOf(QLatin1Char('\\')), útvonal.lastIndexOf(QLatin1Char('/')));
    return vége < 0 ? QString() : útvonal.left(vége + 1);
}

} // namespace

Beállításmezők& Beállításmezők::hozzáad(const QString& kulcs, std::function<bool(const QString&)> olvas,
                                         std::function<QString()> ír)
{
    // Appending fixes the field's line number in the file: inserting or reordering registrations
    // shifts every later value in files already written.
    mezők_.push_back({kulcs, std::move(olvas), std::move(ír)});
    return *this;
}

Beállításmezők& Beállításmezők::szám(int& érték, int legkisebb, int legnagyobb, const QString& kulcs)
{
    return hozzáad(
        kulcs,
        [&érték, legkisebb, legnagyobb](const QString& sor) {
            const std::optional<qint64> n = textfile::parseNumber(sor);
            if (!n)
                return false;
            // Clamped while still 64 bits wide, so a huge number cannot wrap when narrowed: with a
            // range of 1 to 5, 3000000000 becomes 5. The lower bound must not exceed the upper
            // one.
            érték = int(std::clamp<qint64>(*n, legkisebb, legnagyobb));
            return true;
        },
        [&érték] { return textfile::formatNumber(érték); });
}

Beállításmezők& Beállításmezők::szám_ha_tartományban(int& érték, int legkisebb, int legnagyobb,
                                                     const QString& kulcs)
{
    return hozzáad(
        kulcs,
        [&érték, legkisebb, legnagyobb](const QString& sor) {
            const std::optional<qint64> n = textfile::parseNumber(sor);
            // Unlike `szám`, 9 in a range of 1 to 5 is refused and the old value stays; it also
            // counts as an error for the reading that stops at the first one.
            if (!n || *n < legkisebb || *n > legnagyobb)
                return false;
            érték = int(*n);
            return true;
        },
        [&érték] { return textfile::formatNumber(érték); });
}

Beállításmezők& Beállításmezők::számjelző(bool& érték, int igaz, const QString& kulcs)
{
    return hozzáad(
        kulcs,
        [&érték](const QString& sor) {
            const std::optional<qint64> n = textfile::parseNumber(sor);
            if (!n)
                return false;
            // The value written for "on" plays no part in reading: 1, -1 and 2 all switch on, and
            // the next write brings them to the field's own form.
            érték = *n != 0;
            return true;
        },
        [&érték, igaz] { return textfile::formatNumber(érték ? igaz : 0); });
}

Beállításmezők& Beállításmezők::jelölő(bool& érték, const QString& kulcs) { return számjelző(érték, 1, kulcs); }

Beállításmezők& Beállításmezők::igaz_hamis(bool& érték, const QString& kulcs)
{
    return hozzáad(
        kulcs,
        [&érték](const QString& sor) {
            const std::optional<bool> b = szóként(sor);
            if (!b)
                return false;
            érték = *b;
            return true;
        },
        [&érték] { return textfile::formatBool(érték); });
}

Beállításmezők& Beállításmezők::mínusz_egy(bool& érték, const QString& kulcs)
{
    return számjelző(érték, -1, kulcs);
}

Beállításmezők& Beállításmezők::opció(int& választott, int sorszám, const QString& kulcs)
{
    return hozzáad(
        kulcs,
        [&választott, sorszám](const QString& sor) {
            const std::optional<bool> b = szóként(sor);
            if (!b)
                return false;
            // Lines act one after the other on the shared variable. With button 0 chosen, the
            // lines False, True, False for buttons 0, 1 and 2 take it to -1, then to 1, and leave
            // it at 1. If two lines say True, the later one wins.
            if (*b)
                választott = sorszám;
            else if (választott == sorszám)
                választott = -1;
            return true;
        },
        [&választott, sorszám] { return textfile::formatBool(választott == sorszám); });
}

Beállításmezők& Beállításmezők::szöveg(QString& érték, const QString& kulcs)
{
    return hozzáad(
        kulcs,
        [&érték](const QString& sor) {
            // Taken untrimmed, and no text is refused: an empty line empties the value.
            érték = sor;
            return true;
        },
        [&érték] { return érték; });
}

Beállításmezők& Beállításmezők::tárolt_szám(int& érték, int legkisebb, int legnagyobb, int alap,
                                            const QString& kulcs)
{
    return hozzáad(
        kulcs,
        [&érték, legkisebb, legnagyobb, alap](const QString& sor) {
            bool ok = false;
            const int n = sor.toInt(&ok);
            // Out of range means the default, not the nearest bound: with 1 to 5 and a default of
            // 3, "9" gives 3 where `szám` would give 5. The function reports success even then, so
            // a bad text replaces the old value and never counts as an error.
            érték = ok && n >= legkisebb && n <= legnagyobb ? n : alap;
            return true;
        },
        [&érték] { return QString::number(érték); });
}

Beállításmezők& Beállításmezők::tárolt_jelölő(bool& érték, bool alap, const QString& kulcs)
{
    return hozzáad(
        kulcs,
        [&érték, alap](const QString& sor) {
            // An exact match is required: " 1 " with blanks falls to the default.
            érték = sor == QLatin1String("1") ? true : sor == QLatin1String("0") ? false : alap;
            return true;
        },
        [&érték] { return érték ? QStringLiteral("1") : QStringLiteral("0"); });
}

Beállításmezők& Beállításmezők::tárolt_igaz_hamis(bool& érték, bool alap, const QString& kulcs)
{
    return hozzáad(
        kulcs,
        [&érték, alap](const QString& sor) {
            // Case matters here, so "true" gives the default, whereas `igaz_hamis` accepts it.
            érték = sor == QLatin1String("True") ? true : sor == QLatin1String("False") ? false : alap;
            return true;
        },
        [&érték] { return textfile::formatBool(érték); });
}

bool Beállításmezők::olvasás(const QString& útvonal) { return olvasás(útvonal, false); }

bool Beállításmezők::olvasás_első_hibáig(const QString& útvonal) { return olvasás(útvonal, true); }

bool Beállításmezők::olvasás(const QString& útvonal, bool első_hibáig)
{
    const std::optional<QStringList> sorok = textfile::readLines(útvonal, textfile::kSettingsMaxBytes);
    if (!sorok)
        return false;
    // The result tells only that the file's lines were obtained; refused lines, or a reading that
    // ended early, still return true.
    olvasás(*sorok, első_hibáig);
    return true;
}

void Beállításmezők::sorokból(const QStringList& sorok) { olvasás(sorok, false); }

void Beállításmezők::olvasás(const QStringList& sorok, bool első_hibáig)
{
    textfile::Reader olvasó(sorok);
    for (Mező& m : mezők_) {
        if (olvasó.atEnd())
            break;
        // The line is consumed before it is judged, so a refused one does not shift the fields
        // after it. When the lines run out, the remaining fields keep their values.
        if (!m.olvas(olvasó.line()) && első_hibáig)
            break;
    }
}

QByteArray Beállításmezők::bájtok() const
{
    textfile::Writer író;
    // Every field yields exactly one line, with or without a key, which keeps the output aligned
    // with what reading expects.
    for (const Mező& m : mezők_)
        író.line(m.ír());
    return író.bytes();
}

bool Beállításmezők::írás(const QString& útvonal) const
{
    QString mappa = mappája(útvonal);
    // A bare file name has no folder part, so there is nothing to make sure of.
    if (!mappa.isEmpty())
        Module_hasznos::mappa_biztosítás(mappa);
    const bool ok = textfile::writeBytes(útvonal, bájtok());
    // `noquote` prints the path as it is, without quotes or doubled backslashes.
    if (!ok)
        qWarning().noquote() << "A beállítások nem írhatók ide:" << útvonal
                             << "- a mostani értékek a program végéig érvényesek.";
    return ok;
}

bool Beállításmezők::tárolóból(const QString& alkalmazás, const QString& szakasz)
{
    bool volt = false;
    for (Mező& m : mezők_)
        if (!m.kulcs.isEmpty() && settings_store::contains(alkalmazás, szakasz, m.kulcs)) {
            // The parser's answer is ignored on purpose of the result: a key that exists counts as
            // found even if its text is refused and the value stays.
            m.olvas(settings_store::value(alkalmazás, szakasz, m.kulcs));
            volt = true;
        }
    return volt;
}

bool Beállításmezők::tárolóba(const QString& alkalmazás, const QString& szakasz) const
{
    QList<std::pair<QString, QString>> értékek;
    // All pairs are gathered first so that the store gets them in a single call.
    for (const Mező& m : mezők_)
        if (!m.kulcs.isEmpty())
            értékek.append({m.kulcs, m.ír()});
    return settings_store::setValues(alkalmazás, szakasz, értékek);
}

// The parts are joined as they stand, with no separator added, so the collection's folder must end
// in one.
QString beállításfájl(const QString& név) { return gyűjtemény().beállításmappa + név; }

QString adatfájl(const QString& név) { return adatgyökér() + gyűjtemény().adatmappa + név; }

} // namespace játékkészlet
