// The services that read the table without touching files of their own:
// the missing-data search, the category list and the statistics.
#include "launcher/maintenance/karbantartas.h"

#include "shared/pictureset/kategorialista.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>

namespace karbantartás {

using képkészlet::szerkesztő_képtábla;

namespace {

const szerkesztő_képadat* rekord(int index)
{
    if (index < 0 || std::size_t(index) >= szerkesztő_képtábla.size())
        return nullptr;
    return &szerkesztő_képtábla[std::size_t(index)];
}

} // namespace

std::optional<hiányzó_találat> hiányzó_adat_keresés(const képlista& lista)
{
    // The lambda answers nullopt both for an index without a record and for a record with no gap,
    // so the search treats the two alike and moves on.
    return hiányzó_keresés(lista, [](int index) -> std::optional<hiányzó_mező> {
        const szerkesztő_képadat* adat = rekord(index);
        return adat ? első_hiányzó(*adat) : std::nullopt;
    });
}

void cmd_HiányzóAdatKeresése_Click(const képlista& lista,
                                   const std::function<QWidget*(hiányzó_mező)>& doboz,
                                   bool& kényszerített_kiválasztás,
                                   const std::function<bool(int index)>& megjelenítve)
{
    // An unset doboz is tested before the call, since calling an empty std::function throws; the
    // found entry is then shown with a null box. When nothing is found, the selection is left
    // alone.
    if (const auto találat = hiányzó_adat_keresés(lista))
        hiányzó_megjelenítése(lista, *találat, doboz ? doboz(találat->mező) : nullptr, megjelenítve);
    // Stands outside the condition so that the flag is cleared whether or not a gap was found, and
    // only after the found entry has been shown.
    kényszerített_kiválasztás = false;
}

QStringList kategóriák_a_táblából()
{
    QStringList lista;
    for (const szerkesztő_képadat& adat : szerkesztő_képtábla) {
        // Comparison is by exact text, so "állat" and "Állat" stay two categories, while five
        // pictures in "állat" and "gyümölcs" give a list of two.
        if (!adat.kategória.isEmpty() && !lista.contains(adat.kategória, Qt::CaseSensitive))
            lista.append(adat.kategória);
    }
    // Stable, so categories that kategória_előbb ranks as equal keep the order in which the table
    // first names them.
    std::stable_sort(lista.begin(), lista.end(), képkészlet::kategória_előbb);
    return lista;
}

QStringList kategórialista_újraépítés(const QString& mappa, bool* írva)
{
    const QStringList lista = kategóriák_a_táblából();
    const bool ok = képkészlet::kategórialista_írás(lista, mappa);
    if (írva)
        *írva = ok;
    // The list is returned even when the file could not be written; only írva tells the
    // difference, and a caller that passes null does not learn of it.
    return lista;
}

statisztika statisztika_számolás()
{
    statisztika s;
    s.kép = static_cast<int>(szerkesztő_képtábla.size());
    // Gives 0 or 1 so the results can be summed directly; a text of blanks alone is not empty and
    // counts as filled.
    const auto kitöltött = [](const QString& mező) { return mező.isEmpty() ? 0 : 1; };
    for (const szerkesztő_képadat& adat : szerkesztő_képtábla) {
        s.angol += kitöltött(adat.angolul);
        s.szótag += kitöltött(adat.szótagolva);
        s.meghat += kitöltött(adat.meghatározás);
        s.igaz += kitöltött(adat.igaz);
        s.hamis += kitöltött(adat.hamis);
        s.kapcsolódó += kitöltött(adat.kapcsolódó_szavak);
        s.nemkapcsolódó += kitöltött(adat.nem_kapcsolódó_szavak);
        // An exact comparison: "Egyéb" with a capital, or an empty category, is counted too.
        if (adat.kategória != QStringLiteral("egyéb"))
            ++s.főfogalom;
    }
    return s;
}

std::array<QString, 9> statisztika_feliratok(const statisztika& s)
{
    // The count carries the sign place of a printed number: a blank before it.
    const auto felirat = [](const char* szöveg, int szám) {
        return QString::fromUtf8(szöveg) + QLatin1Char(' ') + QString::number(szám);
    };
    // Positions matter here: statisztika_frissítés pairs caption and label by index alone, so a
    // reordered entry would put a count under the wrong label.
    return {felirat("Kép: ", s.kép),          felirat("Angol: ", s.angol),
            felirat("Szótag.: ", s.szótag),   felirat("Meghat.: ", s.meghat),
            felirat("Igaz: ", s.igaz),        felirat("Hamis: ", s.hamis),
            felirat("Főfog.: ", s.főfogalom), felirat("Kapcs.: ", s.kapcsolódó),
            felirat("Nem kapcs.: ", s.nemkapcsolódó)};
}

void statisztika_frissítés(const std::array<QLabel*, 9>& címkék)
{
    // Recounts the whole table on each call, so the labels show its present state and no running
    // totals need to be kept in step with edits.
    const auto feliratok = statisztika_feliratok(statisztika_számolás());
    for (std::size_t i = 0; i < címkék.size(); ++i) {
        if (címkék[i])
            címkék[i]->setText(feliratok[i]);
    }
}

} // namespace karbantartás
