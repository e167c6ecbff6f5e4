/*
 * Converts a saved game to bytes and back. Both readers cut their input into items with the same
 * splitter and look for the "-" items: the full reader checks every part before it returns a game,
 * while the letters-only reader stops at the first "-". One size limit holds for the file loader
 * and both readers.
 */
#include "zendro/tomzi/jatekmentes.h"

#include "platform/regular_file.h"
#include "platform/textfile.h"
#include "zendro/tomzi/tomzi.h"

#include <QFile>
#include <cstdint>

namespace tomzi {

namespace {

// The items of a saved game as it is read back: each line one item, a
// comma ending one too, blanks around an item dropped.
QStringList tételek(const QByteArray& bájtok)
{
    // "a, b" on one line gives the items "a" and "b". Empty items at the end are dropped, so a
    // final line break adds none; those in the middle stay and count.
    QStringList t;
    for (const QString& sor : textfile::splitLines(textfile::decode(bájtok)))
        for (const QString& rész : sor.split(QLatin1Char(',')))
            t.push_back(rész.trimmed());
    while (!t.isEmpty() && t.back().isEmpty())
        t.pop_back();
    return t;
}

// True for an empty string, so the caller tests for that itself.
bool nyomtatható(const QString& s)
{
    for (QChar c : s)
        if (!c.isPrint())
            return false;
    return true;
}

const QString kVonal = QStringLiteral("-");

} // namespace

// Nothing is checked here: an item must hold no comma and must not be "-", or reading would split
// the game elsewhere. With no words the two "-" lines follow each other.
QByteArray bájtok(const Játékmentés& m)
{
    textfile::Writer w;
    for (const QString& b : m.betűk)
        w.line(b);
    w.line(kVonal);
    for (const QString& s : m.szavak)
        w.line(s);
    w.line(kVonal);
    w.line(QString::number(m.pont));
    return w.bytes();
}

std::optional<Játékmentés> olvasás(const QByteArray& bájtok, QString* hiba)
{
    const auto rossz = [hiba](const QString& miért) -> std::optional<Játékmentés> {
        if (hiba)
            *hiba = miért;
        return std::nullopt;
    };
    if (bájtok.size() > kLegnagyobbFájl)
        return rossz(QStringLiteral("A fájl túl nagy ahhoz, hogy játékmentés legyen."));
    const QStringList t = tételek(bájtok);
    const qsizetype első = t.indexOf(kVonal);
    // For the items a, b, -, alma, -, 12 the separators are at 2 and 4: the letters are the first
    // two items, the words the single item at 3.
    const qsizetype második = első < 0 ? -1 : t.indexOf(kVonal, első + 1);
    if (második < 0)
        return rossz(QStringLiteral("A fájl nem Tomzi-játékmentés: hiányzik belőle a \"-\" elválasztó."));
    Játékmentés m;
    m.betűk = t.mid(0, első);
    m.szavak = t.mid(első + 1, második - első - 1);
    if (m.betűk.isEmpty() || m.betűk.size() > kLegtöbbBetű)
        return rossz(QStringLiteral("A játékmentésben 1 és 40 közötti számú betűnek kell lennie."));
    if (!betűsor_érvényes(m.betűk.join(QLatin1Char(','))))
        return rossz(QStringLiteral("A játékmentés betűi között olyan is van, amely nem magyar kisbetű, vagy "
                                    "nincs köztük magánhangzó és mássalhangzó is."));
    if (m.szavak.size() > kLegtöbbSzó)
        return rossz(QStringLiteral("A játékmentésben túl sok szó van."));
    for (const QString& s : m.szavak)
        if (s.isEmpty() || s.size() > kLeghosszabbSzó || !nyomtatható(s))
            return rossz(QStringLiteral("A játékmentés egyik szava hibás."));
    // Exactly one item may follow the second "-", here 6 = 4 + 2. This also ensures that
    // `t.back()` below is the points and not the separator.
    if (t.size() != második + 2)
        return rossz(QStringLiteral("A játékmentés végén egyetlen pontszámnak kell állnia."));
    const std::optional<qint64> pont = textfile::parseNumber(t.back());
    // The field is 64 bits wide, but only 32-bit values pass: 2147483648 is refused, negative
    // points are accepted.
    if (!pont || *pont < INT32_MIN || *pont > INT32_MAX)
        return rossz(QStringLiteral("A játékmentés pontszáma nem egész szám."));
    m.pont = *pont;
    return m;
}

// The letters are not validated here. "a", "b", "-" gives "a,b,", and a "-" in first place gives
// an empty string, not none.
std::optional<QString> betűsor_mentésből(const QByteArray& bájtok)
{
    if (bájtok.size() > kLegnagyobbFájl)
        return std::nullopt;
    const QStringList t = tételek(bájtok);
    const qsizetype vonal = t.indexOf(kVonal);
    if (vonal < 0)
        return std::nullopt;
    QString sor;
    for (qsizetype i = 0; i < vonal; ++i)
        sor += t[i] + QLatin1Char(',');
    return sor;
}

std::optional<QByteArray> fájl_bájtjai(const QString& útvonal)
{
    QFile f;
    if (!regular_file::open(f, útvonal) || f.size() > kLegnagyobbFájl)
        return std::nullopt;
    // Asks for one byte more than the limit, so a file that yields more than its reported size is
    // still caught; exactly 1048576 bytes pass.
    QByteArray b = f.read(kLegnagyobbFájl + 1);
    if (b.size() > kLegnagyobbFájl)
        return std::nullopt;
    return b;
}

} // namespace tomzi
