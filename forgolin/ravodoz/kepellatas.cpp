#include "forgolin/ravodoz/kepellatas.h"

#include "platform/paths.h"
#include "shared/gamekit/huzas.h"
#include "shared/pictureset/leirasfajl.h"
#include "shared/text/short_search.h"

#include <vector>

namespace ravodoz {

Képellátás::Képellátás(QString mappa) : mappa_(std::move(mappa)) {}

const QStringList& Képellátás::leírásfájlok()
{
    if (!leírásfájlok_)
        leírásfájlok_ = paths::listFiles(mappa_, {QStringLiteral("*.wms")});
    return *leírásfájlok_;
}

const std::optional<QString>& Képellátás::képnév_olvasás(int fájl, int nyelvkód)
{
    auto& nevek = nevek_[nyelvkód];
    nevek.resize(std::size_t(leírásfájlok().size()));
    auto& név = nevek[std::size_t(fájl)];
    if (!név) {
        név.emplace();
        const auto sorok = képkészlet::leírás_sorai(
            képkészlet::útvonal_hozzá(mappa_, leírásfájlok()[fájl]), nyelvkód);
        if (sorok && sorok->size() >= nyelvkód)
            *név = (*sorok)[nyelvkód - 1].toLower();
    }
    return *név;
}

std::optional<Húzott> Képellátás::húzás(const QString& láthatók, int maxhossz, int nyelvkód,
                                         const std::function<bool(const QString&)>& kép_jó)
{
    // Every starting picture of a game is drawn among all the files: only
    // the drawn one gets its paths made.
    std::vector<int> jelöltek;
    const QStringList& fájlok = leírásfájlok();
    for (int f = 0; f < fájlok.size(); ++f) {
        const std::optional<QString>& név = képnév_olvasás(f, nyelvkód);
        // A blank is the board's empty cell: a name holding one would
        // drop a letter that reads as a hole.
        if (!név || név->isEmpty() || név->size() > maxhossz || név->contains(QLatin1Char(' ')) ||
            short_search::contains(láthatók, *név))
            continue;
        jelöltek.push_back(f);
    }
    while (const std::optional<int> i = játékkészlet::egyenletes(int(jelöltek.size()))) {
        const int f = jelöltek[std::size_t(*i)];
        const QString alap = fájlok[f].left(fájlok[f].size() - 4);
        Húzott h{alap, *képnév_olvasás(f, nyelvkód), képkészlet::útvonal_hozzá(mappa_, alap + QStringLiteral(".wmf"))};
        if (!kép_jó || kép_jó(h.képútvonal))
            return h;
        jelöltek.erase(jelöltek.begin() + *i);
    }
    return std::nullopt;
}

} // namespace ravodoz
