#include "forgolin/ravodoz/kepellatas.h"

#include "platform/paths.h"
#include "shared/gamekit/huzas.h"
#include "shared/pictureset/leirasfajl.h"

#include <vector>

namespace ravodoz {

Képellátás::Képellátás(QString mappa) : mappa_(std::move(mappa)) {}

const QStringList& Képellátás::leírásfájlok()
{
    if (!leírásfájlok_)
        leírásfájlok_ = paths::listFiles(mappa_, {QStringLiteral("*.wms")});
    return *leírásfájlok_;
}

std::optional<QString> Képellátás::képnév_olvasás(const QString& fájl, int nyelvkód)
{
    const auto kulcs = std::make_pair(fájl, nyelvkód);
    if (const auto it = nevek_.find(kulcs); it != nevek_.end())
        return it->second;
    std::optional<QString> név;
    const auto sorok = képkészlet::leírás_sorai(képkészlet::útvonal_hozzá(mappa_, fájl), nyelvkód);
    if (sorok && sorok->size() >= nyelvkód)
        név = (*sorok)[nyelvkód - 1].toLower();
    nevek_.emplace(kulcs, név);
    return név;
}

std::optional<Húzott> Képellátás::húzás(const QString& láthatók, int maxhossz, int nyelvkód,
                                         const std::function<bool(const QString&)>& kép_jó)
{
    std::vector<Húzott> jelöltek;
    for (const QString& fájl : leírásfájlok()) {
        const std::optional<QString> név = képnév_olvasás(fájl, nyelvkód);
        // A blank is the board's empty cell: a name holding one would
        // drop a letter that reads as a hole.
        if (!név || név->isEmpty() || név->size() > maxhossz || név->contains(QLatin1Char(' ')) ||
            láthatók.contains(*név))
            continue;
        const QString alap = fájl.left(fájl.size() - 4);
        jelöltek.push_back({alap, *név, képkészlet::útvonal_hozzá(mappa_, alap + QStringLiteral(".wmf"))});
    }
    while (const std::optional<int> i = játékkészlet::egyenletes(int(jelöltek.size()))) {
        Húzott h = jelöltek[std::size_t(*i)];
        if (!kép_jó || kép_jó(h.képútvonal))
            return h;
        jelöltek.erase(jelöltek.begin() + *i);
    }
    return std::nullopt;
}

} // namespace ravodoz
