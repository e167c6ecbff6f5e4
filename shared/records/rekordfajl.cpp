/*
 * Turns a high-score list into lines of text and back, and finds the place of a new score in it. A
 * load maps the path to a local file, reads its lines and hands them to olvasás, which takes the
 * scores through szám_eleje; a save goes through sorok, which cleans the names with egysoros. For
 * a new score, helyezés gives the index that beszúrás then takes.
 */
#include "shared/records/rekordfajl.h"

#include "platform/paths.h"
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <limits>

namespace rekordok {

std::optional<QString> útvonal(const QString& fájlnév)
{
    // Trimmed for this test only: the path is built from the name as given, outer blanks included.
    const QString név = fájlnév.trimmed();
    if (név.isEmpty() || név == QLatin1String(".") || név == QLatin1String(".."))
        return std::nullopt;
    // A list is saved beside its file under the name and seven characters
    // more first, and a name holds at most 255 bytes: a longer one could be
    // read but never saved.
    if (QFile::encodeName(fájlnév).size() > 255 - 7)
        return std::nullopt;
    for (const QChar c : fájlnév) {
        // Separators of either system, a drive colon and control characters
        // would take the file out of its folder or make it unopenable.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c.unicode() < 32 || c == QChar(0x7f))
            return std::nullopt;
    }
    return kMappa + fájlnév;
}

std::int32_t szám_eleje(const QString& szöveg)
{
    qsizetype i = 0;
    while (i < szöveg.size() && (szöveg[i] == QLatin1Char(' ') || szöveg[i] == QLatin1Char('\t')))
        ++i;
    bool negatív = false;
    if (i < szöveg.size() && (szöveg[i] == QLatin1Char('-') || szöveg[i] == QLatin1Char('+'))) {
        negatív = szöveg[i] == QLatin1Char('-');
        ++i;
    }
    qint64 érték = 0;
    for (; i < szöveg.size() && szöveg[i] >= QLatin1Char('0') && szöveg[i] <= QLatin1Char('9'); ++i) {
        érték = érték * 10 + (szöveg[i].unicode() - '0');
        // Stopping only above 2147483648 keeps that value for the negative end, and the 64-bit
        // number cannot overflow however many digits follow.
        if (érték > qint64(std::numeric_limits<std::int32_t>::max()) + 1)
            break;
    }
    if (negatív)
        érték = -érték;
    if (érték > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (érték < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(érték);
}

QString egysoros(const QString& név)
{
    QString sor = név;
    for (QChar& c : sor) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return sor;
}

Lista olvasás(const QStringList& sorok)
{
    Lista lista;
    for (int i = 0; i < kHelyek; ++i) {
        const qsizetype n = 2 * qsizetype(i);
        if (n < sorok.size())
            lista[std::size_t(i)].név = sorok[n];
        if (n + 1 < sorok.size())
            lista[std::size_t(i)].pont = szám_eleje(sorok[n + 1]);
    }
    return lista;
}

QStringList sorok(const Lista& lista)
{
    QStringList s;
    for (const Bejegyzés& b : lista) {
        s << egysoros(b.név);
        s << textfile::formatNumber(b.pont);
    }
    return s;
}

std::optional<int> helyezés(const Lista& lista, std::int32_t pont)
{
    for (int i = 0; i < kHelyek; ++i) {
        // Strictly less: in 100, 80, 80, 50 a score of 80 gets index 3. On a blank list 1 gets
        // index 0, and 0 gets none.
        if (lista[std::size_t(i)].pont < pont)
            return i;
    }
    return std::nullopt;
}

void beszúrás(Lista& lista, int hely, const Bejegyzés& új)
{
    if (hely < 0 || hely >= kHelyek)
        return;
    // From the bottom up, so that each entry is copied before it is overwritten; at the last place
    // nothing moves.
    for (int c = kHelyek - 1; c > hely; --c)
        lista[std::size_t(c)] = lista[std::size_t(c - 1)];
    lista[std::size_t(hely)] = új;
}

std::optional<Lista> betöltés(const QString& út)
{
    const QString helyi = paths::local(út);
    if (helyi.isEmpty() || !QFileInfo::exists(helyi))
        return Lista{};
    const std::optional<QStringList> s = textfile::readLines(helyi, 1024 * 1024);
    if (!s)
        return std::nullopt;
    return olvasás(*s);
}

bool mentés(const QString& út, const Lista& lista)
{
    paths::makeFolder(paths::local(kMappa));
    return textfile::writeLines(paths::local(út), sorok(lista));
}

bool törlés(const QString& út)
{
    const QString helyi = paths::local(út);
    if (helyi.isEmpty())
        return true;
    const QFileInfo fájl(helyi);
    // exists() follows a link, so a link whose target is gone looks missing; isSymLink() still
    // finds it, and it is removed too.
    if (!fájl.exists() && !fájl.isSymLink())
        return true;
    return QFile::remove(helyi);
}

} // namespace rekordok
