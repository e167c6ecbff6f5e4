/*
 * Lays out a data root for a test from the starter data and loads it. The chosen descriptions and
 * pictures are copied into the root's own picture folder, some sets get a reduced folder of
 * direction pictures, and what is still absent is linked from the starter data. Only then is the
 * root made current and its tables loaded, so the order of these steps matters. Paths are joined
 * by plain concatenation, so a root has to end with a slash.
 */
#include "testsupport/data_roots.h"

#include "platform/textfile.h"
#include "shared/core/adatgyoker.h"
#include "shared/pictureset/kepadatbazis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

struct Leírás {
    QString alapnév;
    QString kategória;
    QString igaz;
};

std::vector<Leírás> kezdőleírások()
{
    std::vector<Leírás> leírások;
    const QDir kepek(forrásadatok() + QStringLiteral("kepek"));
    // Sorted by name, so that the first picture, and the picks that start from it, do not depend
    // on the order of the file system.
    for (const QFileInfo& f : kepek.entryInfoList({QStringLiteral("*.wms")}, QDir::Files, QDir::Name)) {
        const auto sorok = textfile::readLines(f.filePath());
        if (!sorok)
            continue;
        // A file with fewer than nine lines still gets an entry, since value() gives an empty
        // string past the end.
        leírások.push_back({f.completeBaseName(), sorok->value(8).trimmed(), sorok->value(6)});
    }
    return leírások;
}

void másol(const QString& honnan, const QString& hova)
{
    // QFile::copy refuses to overwrite, so an earlier file has to go first. A failed ASSERT
    // returns from just this function; the caller carries on.
    QFile::remove(hova);
    ASSERT_TRUE(QFile::copy(honnan, hova)) << honnan.toStdString();
}

// A real folder, with real subfolders, whose files are links: a test that
// deletes or replaces a file there touches its link, never the starter file.
void linkmappa(const QString& honnan, const QString& hova)
{
    QDir().mkpath(hova);
    for (const QFileInfo& f : QDir(honnan).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString cél = hova + QLatin1Char('/') + f.fileName();
        if (f.isDir())
            linkmappa(f.filePath(), cél);
        else
            QFile::link(f.filePath(), cél);
    }
}

// The starter data beside the pictures: links, so that nothing large is
// copied for every test. Folders are real folders of links, since games write
// their settings and records into them and tests take files away.
void többi_adat(const QString& gyökér)
{
    const QDir forrás(forrásadatok());
    for (const QFileInfo& f : forrás.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString név = f.fileName();
        // A name already in the root is left alone, which keeps a reduced irkep folder, even an
        // empty one, from being filled up again.
        if (név == QLatin1String("kepek") || QFileInfo::exists(gyökér + név))
            continue;
        if (f.isDir()) {
            linkmappa(f.filePath(), gyökér + név);
            continue;
        }
        QFile::link(f.filePath(), gyökér + név);
    }
}

// A description that ends after its fifth line (the syllabified name): no
// definition, no statements, no category; its picture beside it.
void csonka_leírás(const QString& honnan, const QString& hova)
{
    const auto sorok = textfile::readLines(honnan + QStringLiteral(".wms"));
    ASSERT_TRUE(sorok && sorok->size() >= 5) << honnan.toStdString();
    // Indexes 0 to 4 stay, so the statement at index 6 and the category at index 8 are gone.
    textfile::writeLines(hova + QStringLiteral(".wms"), sorok->mid(0, 5));
    másol(honnan + QStringLiteral(".wmf"), hova + QStringLiteral(".wmf"));
}

// The first `darab` direction sets of the starter data, each its list and
// its pictures, in a real folder; none leaves the folder empty.
void irányképek(const QString& hova, int darab)
{
    QDir(hova).removeRecursively();
    QDir().mkpath(hova);
    const QDir forrás(forrásadatok() + QStringLiteral("irkep"));
    const QFileInfoList készletek = forrás.entryInfoList({QStringLiteral("*.swm")}, QDir::Files, QDir::Name);
    for (int i = 0; i < darab && i < készletek.size(); ++i) {
        const QString név = készletek[i].completeBaseName();
        for (const QFileInfo& f : forrás.entryInfoList({név + QStringLiteral(".swm"), név + QStringLiteral("_*")},
                                                       QDir::Files))
            QFile::link(f.filePath(), hova + f.fileName());
    }
}

} // namespace

const char* név(Képkészlet k)
{
    switch (k) {
    case Képkészlet::üres: return "0 kép";
    case Képkészlet::egy: return "1 kép";
    case Képkészlet::négy: return "4 kép";
    case Képkészlet::vékony: return "vékony készlet";
    case Képkészlet::kezdő: return "kezdő készlet";
    }
    return "";
}

std::string készletnév(const ::testing::TestParamInfo<Képkészlet>& info)
{
    // Indexed by the enum's value, so the order has to match Képkészlet: egy is 1 and gives "egy".
    // GoogleTest accepts only ASCII letters, digits and underscores in these names.
    const char* nevek[] = {"ures", "egy", "negy", "vekony", "kezdo"};
    return nevek[int(info.param)];
}

QString forrásadatok() { return QStringLiteral(OZVEL_SOURCE_DATA); }

void adatgyökér_készítés(const QString& gyökér, Képkészlet készlet, const Module_hasznos::Olvasásmód& mód)
{
    const QString kepek = gyökér + QStringLiteral("kepek/");
    QDir(kepek).removeRecursively();
    QDir().mkpath(kepek);
    const QString forrás = forrásadatok() + QStringLiteral("kepek/");
    const std::vector<Leírás> mind = kezdőleírások();

    std::vector<Leírás> választott;
    QString kategórialista = forrás + QStringLiteral("categ.kat");
    switch (készlet) {
    case Képkészlet::üres:
        break;
    case Képkészlet::egy:
        // front() needs at least one readable starter description; on an empty vector it is
        // undefined.
        választott.push_back(mind.front());
        break;
    case Képkészlet::négy: {
        QSet<QString> kategóriák;
        // Takes the first picture of each category until four are held: with categories A, A, B
        // the first and third go in. Fewer categories give fewer pictures.
        for (const Leírás& l : mind)
            if (választott.size() < 4 && !kategóriák.contains(l.kategória)) {
                kategóriák.insert(l.kategória);
                választott.push_back(l);
            }
        break;
    }
    case Képkészlet::vékony: {
        const QString kategória = mind.front().kategória;
        for (const Leírás& l : mind)
            if (l.kategória == kategória && !l.igaz.contains(QLatin1String("dz"), Qt::CaseInsensitive))
                választott.push_back(l);
        // The category list is written here with its one line, and clearing kategórialista keeps
        // the copy further down from replacing it.
        textfile::writeLines(kepek + QStringLiteral("categ.kat"), {kategória});
        kategórialista.clear();
        break;
    }
    case Képkészlet::kezdő:
        választott = mind;
        break;
    }
    for (const Leírás& l : választott)
        for (const char* kiterjesztés : {".wms", ".wmf", ".jpg"})
            if (QFileInfo::exists(forrás + l.alapnév + QLatin1String(kiterjesztés)))
                másol(forrás + l.alapnév + QLatin1String(kiterjesztés), kepek + l.alapnév + QLatin1String(kiterjesztés));
    if (!kategórialista.isEmpty())
        másol(kategórialista, kepek + QStringLiteral("categ.kat"));
    // The shortened copies get names of their own, csonka1 and csonka2, so the whole descriptions
    // they are made from stay in the set beside them.
    if (készlet == Képkészlet::vékony)
        for (int i = 0; i < 2 && i < int(választott.size()); ++i)
            csonka_leírás(forrás + választott[std::size_t(i)].alapnév, kepek + QStringLiteral("csonka%1").arg(i + 1));
    // Has to run before többi_adat, which would otherwise link the full irkep folder.
    if (készlet == Képkészlet::üres || készlet == Képkészlet::egy)
        irányképek(gyökér + QStringLiteral("irkep/"), készlet == Képkészlet::üres ? 0 : 2);
    többi_adat(gyökér);

    adatgyökér_beállítás(gyökér);
    Module_hasznos::képadatbázis_betöltés(gyökér, {}, mód);
    Module_hasznos::kategóriák_betöltés(gyökér);
}

} // namespace testsupport
