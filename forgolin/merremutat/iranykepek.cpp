/*
 * Finds the picture sets on disk, draws tasks from them and deals the answer words.
 * képkészletek_betöltés() yields the list that irányfeladat() draws from, and the task it returns
 * holds indices: a direction and a place in that list. One numbering of directions, 0 to 3, ties
 * together irányok(), the képfájlok of a set, the options and the deals of szóosztás().
 */
#include "forgolin/merremutat/iranykepek.h"

#include "platform/paths.h"
#include "platform/textfile.h"
#include "shared/gamekit/huzas.h"

#include <QFileInfo>
#include <algorithm>

namespace forgolin {

const std::array<Irány, kIrányszám>& irányok()
{
    // The order is fixed: engedett_irányok() counts on 0 and 2 being left and right, 1 and 3 up
    // and down. The table is static, so references to its words stay valid between tasks.
    static const std::array<Irány, kIrányszám> t = {{
        {QStringLiteral("bal"), QStringLiteral("balra")},
        {QStringLiteral("fel"), QStringLiteral("fel")},
        {QStringLiteral("jobb"), QStringLiteral("jobbra")},
        {QStringLiteral("le"), QStringLiteral("le")},
    }};
    return t;
}

namespace {

// The question's line ends at CR LF, LF or a lone CR, as the word lists'
// lines do: a file saved with lone CRs would otherwise show them, and the
// lines after, in the question.
QString első_sor(const QByteArray& bájtok)
{
    // The bytes "ab\r\ncd" stop the count at 2 and give "ab"; without a line end the whole content
    // is the question.
    qsizetype vég = 0;
    while (vég < bájtok.size() && bájtok[vég] != '\r' && bájtok[vég] != '\n')
        ++vég;
    return textfile::decode(bájtok.left(vég));
}

} // namespace

std::vector<Irányképkészlet> képkészletek_betöltés(const QString& adatgyökér)
{
    std::vector<Irányképkészlet> készletek;
    const QString mappa = paths::local(paths::withSeparator(adatgyökér) + QStringLiteral("irkep"));
    if (mappa.isEmpty())
        return készletek;
    for (const QString& név : paths::listFiles(mappa, {QStringLiteral("*.swm")})) {
        const QString kérdésfájl = mappa + QLatin1Char('/') + név;
        if (!QFileInfo(kérdésfájl).isFile())
            continue;
        // The first ".swm" ends the base name: "nyil.SWM" gives 4 and leads to "nyil_bal.wmf". A
        // result of 0 means an empty base name, which is skipped below.
        const qsizetype vég = név.indexOf(QLatin1String(".swm"), 0, Qt::CaseInsensitive);
        const std::optional<QByteArray> bájtok = textfile::readBytes(kérdésfájl, 64 * 1024);
        if (vég <= 0 || !bájtok)
            continue;
        const QString kérdés = első_sor(*bájtok);
        // Trimming serves only this test; the question keeps its outer spaces.
        if (kérdés.trimmed().isEmpty())
            continue;
        Irányképkészlet k;
        k.kérdés = kérdés;
        bool van = false;
        for (int d = 0; d < kIrányszám; ++d) {
            const QString kép = paths::local(mappa + QLatin1Char('/') + név.left(vég) + QLatin1Char('_')
                                             + irányok()[std::size_t(d)].utótag + QStringLiteral(".wmf"));
            // A missing picture leaves its entry empty, which is how van() later tells that the
            // set cannot show this direction. One picture is enough to keep the set.
            if (!kép.isEmpty() && QFileInfo(kép).isFile()) {
                k.képfájlok[std::size_t(d)] = kép;
                van = true;
            }
        }
        if (van)
            készletek.push_back(k);
    }
    return készletek;
}

void MerremutatBeállítások::mezők(játékkészlet::Beállításmezők& m)
{
    // One field is listed with its three values in file order, so 0 is written as "True", "False",
    // "False".
    m.opció(opt_irány, 0).opció(opt_irány, 1).opció(opt_irány, 2);
}

void MerremutatBeállítások::kapcsolatok()
{
    if (opt_irány < 0 || opt_irány > 2)
        opt_irány = 2;
}

std::vector<int> engedett_irányok(int opt_irány)
{
    switch (opt_irány) {
    case 0:
        return {0, 2};
    case 1:
        return {1, 3};
    default:
        return {0, 1, 2, 3};
    }
}

std::optional<Irányfeladat> irányfeladat(const std::vector<Irányképkészlet>& készletek, int opt_irány)
{
    // Drawing the direction first keeps the number of sets from weighing on it: with five sets
    // that show only left and one that shows only right, each direction is still one candidate.
    std::vector<int> irányjelöltek;
    for (int d : engedett_irányok(opt_irány))
        if (std::any_of(készletek.begin(), készletek.end(), [d](const Irányképkészlet& k) { return k.van(d); }))
            irányjelöltek.push_back(d);
    const std::optional<int> irány = játékkészlet::választás(irányjelöltek);
    if (!irány)
        return std::nullopt;
    // The chosen direction passed the test above, so at least one set lands here; the dereference
    // in the return relies on that.
    std::vector<int> készletjelöltek;
    for (int i = 0; i < int(készletek.size()); ++i)
        if (készletek[std::size_t(i)].van(*irány))
            készletjelöltek.push_back(i);
    return Irányfeladat{*irány, *játékkészlet::választás(készletjelöltek)};
}

std::array<int, kIrányszám> szóosztás(const std::array<QString, kIrányszám>& előző)
{
    // next_permutation() reaches all 24 orders only from the sorted one. If the buttons read
    // "balra", "fel", "jobbra", "le", then {1, 0, 3, 2} is kept, while {0, 2, 3, 1} falls out
    // because button 0 would repeat "balra".
    std::array<int, kIrányszám> osztás = {0, 1, 2, 3};
    std::vector<std::array<int, kIrányszám>> jók;
    do {
        bool jó = true;
        for (int b = 0; b < kIrányszám; ++b)
            jó = jó && irányok()[std::size_t(osztás[std::size_t(b)])].szó != előző[std::size_t(b)];
        if (jó)
            jók.push_back(osztás);
    } while (std::next_permutation(osztás.begin(), osztás.end()));
    // After a deal of four different words nine deals are left; captions of
    // any other kind leave at least one.
    return játékkészlet::választás(jók).value_or(std::array<int, kIrányszám>{0, 1, 2, 3});
}

} // namespace forgolin
