#include "shared/pictureset/szerkeszto_kepkeszlet.h"

#include "platform/paths.h"
#include "platform/textfile.h"

namespace képkészlet {

std::vector<szerkesztő_képadat> szerkesztő_képtábla;
std::int32_t szerkesztő_utolsó_index = -1;

namespace {

const QString kép_minta = QStringLiteral("*.wmf");

// The editor's rule for lines 10 and 11: only a final comma is taken off,
// and only then are the blanks around the list trimmed.
QString lista_sor(QString sor)
{
    if (sor.endsWith(QLatin1Char(','))) {
        sor.chop(1);
        sor = sor.trimmed();
    }
    return sor;
}

// The inverse of `lista_sor` for what it can give: a list that ends in a
// comma gets one more, which the reader takes off again. Written as it
// stands, every save would lose one of its final commas.
QString lista_sor_írásra(const QString& lista)
{
    QString sor = egy_sorba(lista);
    if (sor.endsWith(QLatin1Char(',')))
        sor += QLatin1Char(',');
    return sor;
}

} // namespace

QString új_képútvonal(const QString& mappa)
{
    const QStringList nevek = paths::listFiles(mappa, {kép_minta});
    // Every name blocks at most as many numbers as it has characters, so the
    // search ends after that many steps.
    for (qint64 n = 1;; ++n) {
        const QString számjegyek = QString::number(n);
        const bool foglalt = std::any_of(nevek.begin(), nevek.end(),
                                         [&](const QString& név) { return név.startsWith(számjegyek); });
        if (!foglalt)
            return útvonal_hozzá(mappa, számjegyek);
    }
}

bool képleírás_írás(const szerkesztő_képadat& adat)
{
    QString kategória = egy_sorba(adat.kategória).trimmed();
    if (kategória.isEmpty())
        kategória = QStringLiteral("egyéb");
    textfile::Writer író;
    for (const QString& sor : első_nyolc_sor_írásra(adat))
        író.line(sor);
    író.line(kategória)
        .line(lista_sor_írásra(adat.kapcsolódó_szavak))
        .line(lista_sor_írásra(adat.nem_kapcsolódó_szavak));
    return író.save(adat.leírásútvonal);
}

szerkesztő_képadat képleírás_sorokból(const QStringList& sorok)
{
    const auto sor = [&](int szám) { return szám <= sorok.size() ? sorok[szám - 1] : QString(); };
    // "End of file" after line n: the file has no line n + 1.
    const auto vége_után = [&](int szám) { return sorok.size() <= szám; };

    szerkesztő_képadat adat;
    első_nyolc_sor(adat, sorok);
    adat.kategória = QStringLiteral("egyéb");
    if (!vége_után(sor_hamis)) {
        const QString kategória = sor(sor_kategória);
        const QString vágott = kategória.trimmed();
        if (vágott == QStringLiteral("főttétel"))
            adat.kategória = QStringLiteral("főtt étel");
        else if (!vágott.isEmpty())
            adat.kategória = kategória;
    }
    if (!vége_után(sor_kategória)) {
        adat.kapcsolódó_szavak = lista_sor(sor(sor_kapcsolódó));
        adat.nem_kapcsolódó_szavak = lista_sor(sor(sor_nem_kapcsolódó));
    }
    return adat;
}

std::optional<szerkesztő_képadat> képleírás_olvasás(const QString& leírásútvonal)
{
    const auto sorok = leírás_sorai(leírásútvonal);
    if (!sorok)
        return std::nullopt;
    return képleírás_sorokból(*sorok);
}

std::int32_t képfájl_számlálás(const QString& mappa)
{
    return static_cast<std::int32_t>(paths::listFiles(mappa, {kép_minta}).size()) - 1;
}

void képkészlet_betöltés(const Haladásjelző& haladás,
                         const std::function<void(const QString& név, int index)>& listába,
                         const QString& mappa)
{
    const QStringList nevek = paths::listFiles(mappa, {kép_minta});
    const QString rekordmappa = útvonal_hozzá(mappa, QString());
    // Resolved once; a name whose description differs in letter case falls
    // back to the drive mapping inside `leírás_sorai`.
    const QString helyimappa = paths::withSeparator(paths::local(mappa));

    szerkesztő_képtábla.clear();
    szerkesztő_képtábla.reserve(static_cast<size_t>(nevek.size()));
    const int összes = static_cast<int>(nevek.size());
    if (haladás)
        haladás(0, összes);
    for (int i = 0; i < összes; ++i) {
        const QString& kép = nevek[i];
        const QString leírás = kép.left(kép.size() - 4) + QStringLiteral(".wms");
        const auto adat = leírás_sorai(helyimappa + leírás);
        if (adat) {
            szerkesztő_képadat rekord = képleírás_sorokból(*adat);
            rekord.képútvonal = rekordmappa + kép;
            rekord.leírásútvonal = rekordmappa + leírás;
            szerkesztő_képtábla.push_back(std::move(rekord));
            if (listába)
                listába(szerkesztő_képtábla.back().név, static_cast<int>(szerkesztő_képtábla.size()) - 1);
        }
        if (haladás)
            haladás(i + 1, összes);
    }
    szerkesztő_utolsó_index = static_cast<std::int32_t>(szerkesztő_képtábla.size()) - 1;
}

} // namespace képkészlet
