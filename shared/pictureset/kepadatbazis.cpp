#include "shared/pictureset/kepadatbazis.h"

#include "platform/parallel.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "shared/pictureset/kategorialista.h"

#include <QDir>
#include <QThreadPool>
#include <algorithm>
#include <future>
#include <limits>
#include <optional>

namespace Module_hasznos {

std::vector<képadat> képadatbázis;
std::int16_t utolsó_képindex = -1;
QStringList kategóriák{QString()};

namespace {

// Related-word lists are typed by hand and often end in ", " or ",,".
QString végéről_vesszők_le(QString szöveg)
{
    qsizetype n = szöveg.size();
    while (n > 0 && (szöveg[n - 1] == ' ' || szöveg[n - 1] == ','))
        --n;
    szöveg.truncate(n);
    return szöveg;
}

QString képmappa(const QString& adatgyökér) { return képkészlet::útvonal_hozzá(adatgyökér, QStringLiteral("kepek")); }

} // namespace

képadat képadat_sorokból(const QString& leírásútvonal, const QStringList& sorok)
{
    képadat adat;
    adat[mező_leírás] = leírásútvonal;
    adat[mező_kép] = leírásútvonal.left(leírásútvonal.size() - 3) + QStringLiteral("wmf");

    const auto sor = [&](int szám) { return szám <= sorok.size() ? sorok[szám - 1] : QString(); };
    const auto van = [&](int szám) { return szám <= sorok.size(); };

    adat[mező_név] = sor(képkészlet::sor_név);
    adat[mező_angol] = sor(képkészlet::sor_angol);
    adat[mező_szótagolva] = sor(képkészlet::sor_szótagolva);
    adat[mező_meghatározás] = sor(képkészlet::sor_meghatározás);
    adat[mező_igaz] = sor(képkészlet::sor_igaz);
    adat[mező_hamis] = sor(képkészlet::sor_hamis);
    // A file of the older editor ends after line 8: its picture belongs to no
    // category, not even "egyéb".
    if (van(képkészlet::sor_kategória)) {
        const QString kategória = sor(képkészlet::sor_kategória).trimmed();
        adat[mező_kategória] = kategória.isEmpty() ? egyéb : kategória;
    }
    if (van(képkészlet::sor_kapcsolódó)) {
        adat[mező_kapcsolódó] = végéről_vesszők_le(sor(képkészlet::sor_kapcsolódó));
        adat[mező_nem_kapcsolódó] = végéről_vesszők_le(sor(képkészlet::sor_nem_kapcsolódó));
    }
    return adat;
}

std::vector<képadat> képadatbázis_olvasás(const QString& adatgyökér, const képkészlet::Haladásjelző& haladás,
                                          const Olvasásmód& mód)
{
    const QString mappa = képmappa(adatgyökér);
    QStringList nevek = paths::listFiles(mappa, {QStringLiteral("*.wms")});
    if (nevek.size() > max_képszám)
        nevek = nevek.mid(0, max_képszám);

    // The folder is resolved once, as mapping every path anew would search
    // the folders again for each file. A local data root gets the resolved
    // paths in its records, so the games open them as they stand; a
    // Windows-style root keeps its own spelling for the drive mapping.
    const QString helyimappa = paths::withSeparator(paths::local(mappa));
    const QString rekordmappa =
        adatgyökér.startsWith('/') ? helyimappa : képkészlet::útvonal_hozzá(mappa, QString());

    const int összes = static_cast<int>(nevek.size());
    if (haladás)
        haladás(0, összes);
    std::vector<képadat> tábla;
    tábla.reserve(static_cast<size_t>(összes));
    // The descriptions are read side by side, a batch at a time: hundreds of
    // small files cost more in their opening and reading than in anything
    // done with them. The table and the progress follow in order.
    constexpr int kAdag = 128;
    std::vector<std::optional<QStringList>> adag(kAdag);
    for (int eleje = 0; eleje < összes; eleje += kAdag) {
        const int darab = std::min(kAdag, összes - eleje);
        parallel::forIndices(darab, [&](int k) {
            adag[static_cast<size_t>(k)] = képkészlet::leírás_sorai(helyimappa + nevek[eleje + k], mód.sorok);
        }, *QThreadPool::globalInstance());
        for (int k = 0; k < darab; ++k) {
            const QString& név = nevek[eleje + k];
            if (const auto& sorok = adag[static_cast<size_t>(k)])
                tábla.push_back(képadat_sorokból(rekordmappa + név, *sorok));
            else if (mód.olvashatatlan_üresen)
                tábla.push_back(képadat_sorokból(rekordmappa + név, {}));
            if (haladás)
                haladás(eleje + k + 1, összes);
        }
    }
    return tábla;
}

namespace {

std::future<std::vector<képadat>>& háttértábla()
{
    static std::future<std::vector<képadat>> tábla;
    return tábla;
}

void tábla_beállítás(std::vector<képadat> tábla)
{
    képadatbázis = std::move(tábla);
    utolsó_képindex = static_cast<std::int16_t>(static_cast<int>(képadatbázis.size()) - 1);
}

} // namespace

void képadatbázis_betöltés(const QString& adatgyökér, const képkészlet::Haladásjelző& haladás,
                           const Olvasásmód& mód)
{
    // A background reading finishing later must not put an older table back.
    képadatbázis_átvétel();
    tábla_beállítás(képadatbázis_olvasás(adatgyökér, haladás, mód));
}

void képadatbázis_háttérbetöltés(const QString& adatgyökér, const Olvasásmód& mód)
{
    // A reading still under way is taken in first, so that two never race.
    képadatbázis_átvétel();
    háttértábla() = std::async(std::launch::async, [adatgyökér, mód] {
        return képadatbázis_olvasás(adatgyökér, {}, mód);
    });
}

void képadatbázis_átvétel()
{
    if (!háttértábla().valid())
        return;
    tábla_beállítás(háttértábla().get());
}

void kategóriák_betöltés(const QString& adatgyökér)
{
    kategóriák = képkészlet::kategórialista_olvasás(
        képkészlet::útvonal_hozzá(képmappa(adatgyökér), képkészlet::kategórialista_név));
    if (kategóriák.isEmpty())
        kategóriák.append(QString());
}

QString véletlen_kategória()
{
    rnd::randomize();
    // Drawing among the candidates rather than drawing again until one fits:
    // a list of "egyéb" alone would otherwise never end the loop.
    QStringList jelöltek;
    for (const QString& k : std::as_const(kategóriák)) {
        if (k != egyéb && !k.isEmpty())
            jelöltek.append(k);
    }
    if (jelöltek.isEmpty())
        return {};
    return jelöltek[rnd::below(static_cast<int>(jelöltek.size()))];
}

std::int16_t kategória_képszám(const QString& kategória)
{
    // The empty text is what `véletlen_kategória` answers when it has nothing
    // to offer; it must not count the older editor's pictures, which carry no
    // category at all.
    if (kategória.isEmpty())
        return 0;
    const auto n = std::count_if(képadatbázis.begin(), képadatbázis.end(),
                                 [&](const képadat& a) { return a[mező_kategória] == kategória; });
    return static_cast<std::int16_t>(std::min<std::ptrdiff_t>(n, std::numeric_limits<std::int16_t>::max()));
}

std::uint8_t szótagszám(const QString& szó)
{
    const auto n = 1 + szó.count(QLatin1Char('-'));
    return static_cast<std::uint8_t>(std::min<qsizetype>(n, std::numeric_limits<std::uint8_t>::max()));
}

void mappa_biztosítás(QString& útvonal)
{
    if (!útvonal.endsWith('\\') && !útvonal.endsWith('/'))
        útvonal += '\\';
    const bool meghajtós = útvonal.contains(QLatin1String(":\\")) || útvonal.contains(QLatin1String(":/"));
    if (!meghajtós && !paths::isOnDriveC(útvonal))
        return;
    // Maps onto drive C; other drive letters map to nothing and are skipped.
    paths::makeFolder(útvonal);
}

} // namespace Module_hasznos
