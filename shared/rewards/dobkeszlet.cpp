#include "shared/rewards/dobkeszlet.h"

#include <vector>

namespace dobkészlet {

int dobkulcs(int billentyűkód)
{
    if (billentyűkód == kVesszőBillentyű)
        return kVessző;
    if (billentyűkód >= 'A' && billentyűkód <= 'Z')
        return billentyűkód;
    return 0;
}

const std::vector<int>& kulcssorrend()
{
    static const std::vector<int> sorrend = [] {
        std::vector<int> s{kVessző};
        for (int k = 'A'; k <= 'Z'; ++k)
            s.push_back(k);
        return s;
    }();
    return sorrend;
}

std::map<int, QString> dobhangok_kiosztása(const QString& mappa, const QStringList& fájlok)
{
    std::map<int, QString> hangok;
    const auto& kulcsok = kulcssorrend();
    for (qsizetype i = 0; i < fájlok.size() && std::size_t(i) < kulcsok.size(); ++i)
        hangok[kulcsok[std::size_t(i)]] = mappa + fájlok[i];
    return hangok;
}

QColor kiegészítő(const QColor& szín)
{
    return QColor(255 - szín.red(), 255 - szín.green(), 255 - szín.blue());
}

} // namespace dobkészlet
