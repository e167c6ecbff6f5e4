/*
 * Keeps the glossary's pairs in one ordered list and carries them to and from text files. A file's
 * lines pass from beolvas through sorból into an Olvasás and reach a glossary only when the caller
 * appends them, so a refused file leaves it untouched; ment goes the opposite way through sorrá.
 * Pairs are addressed by position, so removing one shifts the indices of those behind it. For
 * saving, javasolt_név, kiterjesztéssel and névhiba build and judge the name without touching the
 * disk.
 */
#include "dictionary/szoszedet.h"

#include "platform/paths.h"
#include "platform/textfile.h"

#include <QFileInfo>

namespace szótár {

int Szószedet::hozzáad(const QString& angol, const QString& magyar)
{
    for (std::size_t i = 0; i < párok_.size(); ++i) {
        Pár& p = párok_[i];
        if (p.angol != angol)
            continue;
        // Whole meanings only: "cica" is not in "macska, cicamica".
        const QString jelentések = QStringLiteral(", ") + p.magyar + QLatin1Char(',');
        // The 2 is the ", " put between: a side of 990 letters still takes a meaning of 8, but not
        // one of 9.
        if (!jelentések.contains(QStringLiteral(", ") + magyar + QLatin1Char(','))
            && p.magyar.size() + 2 + magyar.size() <= kLeghosszabbOldal)
            p.magyar += QStringLiteral(", ") + magyar;
        // The index comes back even when nothing was added, so it does not tell the caller whether
        // the pair changed.
        return int(i);
    }
    párok_.push_back({angol.left(kLeghosszabbOldal), magyar.left(kLeghosszabbOldal)});
    return darab() - 1;
}

void Szószedet::hozzáfűz(const std::vector<Pár>& párok)
{
    // The source must not be this glossary's own párok(): a vector cannot insert a range of
    // itself.
    párok_.insert(párok_.end(), párok.begin(), párok.end());
}

void Szószedet::módosít(int i, const Pár& pár)
{
    // An index outside the list is ignored. Lengths are not checked here; módosítható is where the
    // limit is applied.
    if (i >= 0 && i < darab())
        párok_[std::size_t(i)] = pár;
}

std::optional<int> Szószedet::töröl(int i)
{
    if (i < 0 || i >= darab())
        return std::nullopt;
    párok_.erase(párok_.begin() + i);
    // The follower has moved into the gap: of three pairs, removing index 1 gives 1 again, while
    // removing index 2 leaves two pairs and gives none.
    if (i < darab())
        return i;
    return std::nullopt;
}

bool Szószedet::módosítható(const QString& angol, const QString& magyar, const Pár* kijelölt)
{
    if (!kijelölt || angol.isEmpty() || magyar.isEmpty() || angol.size() > kLeghosszabbOldal
        || magyar.size() > kLeghosszabbOldal)
        return false;
    return angol != kijelölt->angol || magyar != kijelölt->magyar;
}

QString Szószedet::túl_hosszú(const QString& angol, const QString& magyar)
{
    QStringList okok;
    const auto hossz = [&okok](const QString& oldal, const QString& mi) {
        if (oldal.size() > kLeghosszabbOldal)
            okok << QStringLiteral("Túl hosszú %1: legfeljebb %2 betűs lehet, ez %3 betűs.")
                        .arg(mi)
                        .arg(kLeghosszabbOldal)
                        .arg(oldal.size());
    };
    hossz(angol, QStringLiteral("a szó"));
    hossz(magyar, QStringLiteral("a fordítás"));
    return okok.join(QLatin1Char('\n'));
}

namespace szószedetfájl {

namespace {
const QString kKiterjesztés = QStringLiteral(".szs");
constexpr int kLeghosszabbJavaslat = 64;
} // namespace

Szószedet::Pár sorból(const QString& sor)
{
    // "a:b:c" gives "a" and "b:c".
    const qsizetype kettőspont = sor.indexOf(QLatin1Char(':'));
    if (kettőspont < 0)
        return {sor, QString()};
    return {sor.left(kettőspont), sor.mid(kettőspont + 1)};
}

QString sorrá(const Szószedet::Pár& pár)
{
    return pár.angol + QLatin1Char(':') + pár.magyar;
}

Olvasás beolvas(const QString& útvonal)
{
    Olvasás o;
    const QFileInfo fájl(paths::local(útvonal));
    if (!fájl.isFile()) {
        o.hiba = QStringLiteral("A szószedet fájl nem található:\n%1").arg(útvonal);
        return o;
    }
    // Asked before reading, so that an oversized file gets its own message and not the general
    // unreadable one.
    if (fájl.size() > kLegnagyobbMéret) {
        o.hiba = QStringLiteral("A fájl túl nagy ahhoz, hogy szószedet legyen:\n%1").arg(útvonal);
        return o;
    }
    const std::optional<QStringList> sorok = textfile::readLines(fájl.filePath(), kLegnagyobbMéret);
    if (!sorok) {
        o.hiba = QStringLiteral("A szószedet fájl nem olvasható:\n%1").arg(útvonal);
        return o;
    }
    for (qsizetype i = 0; i < sorok->size(); ++i) {
        const QString& sor = sorok->at(i);
        if (sor.trimmed().isEmpty())
            continue;
        Szószedet::Pár pár = sorból(sor);
        if (pár.angol.size() > Szószedet::kLeghosszabbOldal || pár.magyar.size() > Szószedet::kLeghosszabbOldal) {
            // The pairs gathered so far are dropped, so a result with a reason never carries half
            // a file. The number counts blank lines too and so matches what a text editor shows.
            // The path is filled in last, because a "%1" within it would be replaced by a later
            // arg.
            o.párok.clear();
            o.hiba = QStringLiteral("A szószedet fájl %1. sorában túl hosszú a szó vagy a fordítás: "
                                    "legfeljebb %2 betűs lehet.\n%3")
                         .arg(i + 1)
                         .arg(Szószedet::kLeghosszabbOldal)
                         .arg(útvonal);
            return o;
        }
        o.párok.push_back(std::move(pár));
    }
    return o;
}

bool ment(const QString& útvonal, const Szószedet& szószedet)
{
    QStringList sorok;
    sorok.reserve(szószedet.darab());
    for (const Szószedet::Pár& p : szószedet.párok())
        sorok << sorrá(p);
    return textfile::writeLines(útvonal, sorok);
}

QString javasolt_név(const QString& első_angol)
{
    QString név;
    for (const QChar c : első_angol) {
        // Separators would lead the name into another folder, dots give it
        // a second extension (which the prompt refuses), control characters
        // cannot stand in a file name; the rest of Windows' forbidden
        // characters go too, since the files travel between both.
        if (c.category() == QChar::Other_Control || c == QLatin1Char('.')
            || QStringLiteral("/\\:*?\"<>|").contains(c))
            continue;
        név += c;
    }
    // The first trim keeps leading blanks from using up the 64 characters, the second removes a
    // blank left where the cut fell.
    név = név.trimmed().left(kLeghosszabbJavaslat).trimmed();
    if (név.isEmpty())
        név = QStringLiteral("szószedet");
    return név + kKiterjesztés;
}

QString kiterjesztéssel(const QString& útvonal)
{
    // "szavak.SZS" stays as it is; "szavak.txt" becomes "szavak.txt.szs", which névhiba then
    // refuses for its inner dot.
    if (QFileInfo(útvonal).fileName().endsWith(kKiterjesztés, Qt::CaseInsensitive))
        return útvonal;
    return útvonal + kKiterjesztés;
}

QString névhiba(const QString& útvonal)
{
    // Cut at both kinds of separator, so a dot in a folder's name does not count:
    // "C:\a.b\szavak.szs" is judged as "szavak.szs".
    QString név = útvonal.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    if (!név.endsWith(kKiterjesztés, Qt::CaseInsensitive))
        return QStringLiteral("A szószedet fájl nevének .szs-re kell végződnie.");
    // Chopping by length works in whatever case the extension was typed, but only once the check
    // above has found it there.
    név.chop(kKiterjesztés.size());
    if (név.trimmed().isEmpty())
        return QStringLiteral("A fájlnak nevet is kell adni, nem csak kiterjesztést.");
    if (név.contains(QLatin1Char('.')))
        return QStringLiteral("A fájlnévben a .szs előtt nem állhat pont: \"%1\"").arg(név + kKiterjesztés);
    return {};
}

} // namespace szószedetfájl

} // namespace szótár
