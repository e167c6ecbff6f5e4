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

const std::vector<std::pair<int, QString>>& Képellátás::alkalmasak(int nyelvkód, int maxhossz)
{
    const auto [hely, új] = alkalmasak_.try_emplace({nyelvkód, maxhossz});
    if (új) {
        const QStringList& fájlok = leírásfájlok();
        for (int f = 0; f < fájlok.size(); ++f) {
            const std::optional<QString>& név = képnév_olvasás(f, nyelvkód);
            // A blank is the board's empty cell: a name holding one would
            // drop a letter that reads as a hole.
            if (név && !név->isEmpty() && név->size() <= maxhossz && !név->contains(QLatin1Char(' ')))
                hely->second.emplace_back(f, *név);
        }
    }
    return hely->second;
}

std::optional<Húzott> Képellátás::húzás(const QString& láthatók, int maxhossz, int nyelvkód,
                                         const std::function<bool(const QString&)>& kép_jó)
{
    // Every starting picture of a game is drawn among all the files: only
    // the drawn one gets its paths made.
    std::vector<const std::pair<int, QString>*> jelöltek;
    for (const auto& fájl_és_név : alkalmasak(nyelvkód, maxhossz))
        if (!short_search::contains(láthatók, fájl_és_név.second))
            jelöltek.push_back(&fájl_és_név);
    const QStringList& fájlok = leírásfájlok();
    while (const std::optional<int> i = játékkészlet::egyenletes(int(jelöltek.size()))) {
        const auto& [f, név] = *jelöltek[std::size_t(*i)];
        const QString alap = fájlok[f].left(fájlok[f].size() - 4);
        Húzott h{alap, név, képkészlet::útvonal_hozzá(mappa_, alap + QStringLiteral(".wmf"))};
        if (!kép_jó || kép_jó(h.képútvonal))
            return h;
        jelöltek.erase(jelöltek.begin() + *i);
    }
    return std::nullopt;
}

} // namespace ravodoz
