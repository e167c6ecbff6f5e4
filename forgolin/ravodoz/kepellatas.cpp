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

const std::vector<Képellátás::Alkalmas>& Képellátás::alkalmasak(int nyelvkód, int maxhossz)
{
    const auto [hely, új] = alkalmasak_.try_emplace({nyelvkód, maxhossz});
    if (új) {
        const QStringList& fájlok = leírásfájlok();
        for (int f = 0; f < fájlok.size(); ++f) {
            const std::optional<QString>& név = képnév_olvasás(f, nyelvkód);
            // A blank is the board's empty cell: a name holding one would
            // drop a letter that reads as a hole.
            if (név && !név->isEmpty() && név->size() <= maxhossz && !név->contains(QLatin1Char(' ')))
                hely->second.push_back({f, *név, név->contains(QLatin1Char(','))});
        }
    }
    return hely->second;
}

std::optional<Húzott> Képellátás::húzás(const QString& láthatók, int maxhossz, int nyelvkód,
                                         const std::function<bool(const QString&)>& kép_jó)
{
    // Every starting picture of a game is drawn among all the files: only
    // the drawn one gets its paths made.
    const std::vector<Alkalmas>& alkalmas = alkalmasak(nyelvkód, maxhossz);
    // A name without a comma stands in the on-show list only inside one of
    // the list's pieces between commas; what each piece holds is found once
    // for the run, as the same names come on show game after game.
    auto& részei = részei_[{nyelvkód, maxhossz}];
    std::vector<char> látszik(alkalmas.size(), 0);
    for (const QStringView darab : QStringView(láthatók).split(u',', Qt::SkipEmptyParts)) {
        auto rész = részei.constFind(darab.toString());
        if (rész == részei.cend()) {
            std::vector<int> benne;
            for (std::size_t i = 0; i < alkalmas.size(); ++i)
                if (!alkalmas[i].vesszős && short_search::contains(darab, alkalmas[i].név))
                    benne.push_back(int(i));
            rész = részei.insert(darab.toString(), std::move(benne));
        }
        for (const int i : *rész)
            látszik[std::size_t(i)] = 1;
    }
    std::vector<const Alkalmas*> jelöltek;
    for (std::size_t i = 0; i < alkalmas.size(); ++i)
        if (alkalmas[i].vesszős ? !short_search::contains(láthatók, alkalmas[i].név) : !látszik[i])
            jelöltek.push_back(&alkalmas[i]);
    const QStringList& fájlok = leírásfájlok();
    while (const std::optional<int> i = játékkészlet::egyenletes(int(jelöltek.size()))) {
        const Alkalmas& a = *jelöltek[std::size_t(*i)];
        const QString alap = fájlok[a.fájl].left(fájlok[a.fájl].size() - 4);
        Húzott h{alap, a.név, képkészlet::útvonal_hozzá(mappa_, alap + QStringLiteral(".wmf"))};
        if (!kép_jó || kép_jó(h.képútvonal))
            return h;
        jelöltek.erase(jelöltek.begin() + *i);
    }
    return std::nullopt;
}

} // namespace ravodoz
