#include "shared/rewards/dobkeszlet.h"

#include <QKeyEvent>
#include <vector>

namespace dobkészlet {

namespace {

// The Linux keyboard's scan code of the comma key: with Shift held, the
// toolkit reports the shifted character ("?" or "<") instead of the key.
constexpr quint32 kVesszőScanCode = 59;

} // namespace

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

int billentyűkód(const QKeyEvent& e)
{
    const int k = e.key();
    if (k == Qt::Key_Escape)
        return kEsc;
    if (k == Qt::Key_Comma || e.nativeScanCode() == kVesszőScanCode)
        return kVesszőBillentyű;
    // Letters and digits carry their character code; any other key has no
    // drum, and its code must not be taken for a letter's.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k;
    return 0;
}

} // namespace dobkészlet
