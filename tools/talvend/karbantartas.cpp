/*
 * Builds the check file's text from `képtábla` and feeds the definition viewer from the same
 * table. The viewer names a picture by its index there; the entry is looked up afresh for each
 * request, then read, drawn or changed in place. A text saved in the viewer is therefore in the
 * next check file without reloading.
 */
#include "tools/talvend/karbantartas.h"

#include "platform/textfile.h"
#include "shared/editor_support/parbeszed.h"
#include "shared/windows/single_window.h"

namespace talvend {

namespace {

// Null for an index outside the table, -1 included. The pointer goes into the vector itself, so it
// must not be kept across a refill of the table.
képrekord* rekord(int index)
{
    if (index < 0 || std::size_t(index) >= képtábla.size())
        return nullptr;
    return &képtábla[std::size_t(index)];
}

} // namespace

QStringList ellenőr_blokk(const képrekord& r)
{
    using karbantartás::nagybetűvel;
    const QString pont = QStringLiteral(". ");
    // An entry with only a name gives two lines, a full one five.
    QStringList sorok{nagybetűvel(r.név) + pont};
    if (!r.meghatározás.isEmpty())
        sorok << nagybetűvel(r.meghatározás) + pont;
    if (!r.igaz.isEmpty())
        sorok << r.igaz;
    if (!r.hamis.isEmpty())
        sorok << r.hamis;
    sorok << QString(15, QLatin1Char('_'));
    return sorok;
}

bool ellenőrfájl_írás(const képkészlet::Haladásjelző& haladás, const QString& útvonal)
{
    const int összes = static_cast<int>(képtábla.size());
    if (haladás)
        haladás(0, összes);
    textfile::Writer író;
    for (int i = 0; i < összes; ++i) {
        for (const QString& sor : ellenőr_blokk(képtábla[std::size_t(i)]))
            író.line(sor);
        // Three pictures report 0, 1, 2 and 3 of 3; an empty table only 0 of 0.
        if (haladás)
            haladás(i + 1, összes);
    }
    return író.save(útvonal);
}

std::optional<karbantartás::meghatározás_szövegek> frm_meghatározásnézegető::szövegek(int index) const
{
    const képrekord* r = rekord(index);
    if (!r)
        return std::nullopt;
    // `mentés` unpacks the three texts in this same order.
    return karbantartás::meghatározás_szövegek{r->meghatározás, r->igaz, r->hamis};
}

void frm_meghatározásnézegető::kép_rajzolás(int index)
{
    // A picture that cannot be read leaves the box empty.
    if (const képrekord* r = rekord(index); !r || !kép.loadPicture(r->képútvonal))
        kép.clearPicture();
}

bool frm_meghatározásnézegető::mentés(int index, const karbantartás::meghatározás_szövegek& szövegek)
{
    képrekord* r = rekord(index);
    if (!r)
        return false;
    r->meghatározás = szövegek[0];
    r->igaz = szövegek[1];
    r->hamis = szövegek[2];
    if (!leírás_írás(*r)) {
        // The entry keeps the new texts in memory; the file is as it was.
        szerkesztő_párbeszéd::üzenet(QString(),
                                     QStringLiteral("A leírást nem sikerült menteni: ") + r->leírásútvonal);
        return false;
    }
    return true;
}

void frm_meghatározásnézegető::eltávolítás()
{
    // Unloading goes by type, not by `this`, so another instance only hides itself.
    if (windows::isLoaded<frm_meghatározásnézegető>() && &windows::window<frm_meghatározásnézegető>() == this)
        windows::unload<frm_meghatározásnézegető>();
    else
        hide();
}

} // namespace talvend
