/*
 * Carries the game's settings to and from their file and turns them into the letters of a new
 * game. mezők binds the fields in file order, and kapcsolatok has to follow a read to settle the
 * letter case and trim the own letters. betűcsoport_választás then takes either the own letters or
 * one drawn group, which it cases and cuts with the two helpers.
 */
#include "zendro/betupotyogo/betucsoportok.h"

namespace betűpotyogó {

void Beállítások::mezők(játékkészlet::Beállításmezők& m)
{
    // The order of these calls is the order of the lines in the file: 15 groups, 1 switch, 4
    // letters, 1 level, 1 sound and 2 options make 24.
    for (bool& k : kijelölt)
        m.mínusz_egy(k);
    m.jelölő(saját_csoport);
    for (QString& b : saját_betűk)
        m.szöveg(b);
    m.szám(kezdő_fokozat, kLegkisebbFokozat, kLegnagyobbFokozat);
    m.jelölő(hangok);
    // Writing shows the chosen option; reading starts from it, so a file
    // that chooses neither option leaves the case as it was.
    kisbetű_opció_ = !nagybetűs;
    nagybetű_opció_ = nagybetűs;
    m.mínusz_egy(kisbetű_opció_).mínusz_egy(nagybetű_opció_);
}

void Beállítások::kapcsolatok()
{
    for (QString& b : saját_betűk)
        b = b.trimmed();
    // Choosing one option unchooses the other, so of two chosen in the file
    // the later line wins.
    if (nagybetű_opció_)
        nagybetűs = true;
    else if (kisbetű_opció_)
        nagybetűs = false;
}

QString csoportszöveg(const QString& szöveg, bool nagybetűs)
{
    QString s = szöveg.toLower();
    if (!nagybetűs)
        return s;
    for (qsizetype i = 0; i < s.size(); ++i)
        if (i == 0 || s[i - 1] == QLatin1Char(' '))
            s[i] = s[i].toUpper();
    return s;
}

QString csoportszöveg(int csoport, bool nagybetűs)
{
    return csoportszöveg(kBetűcsoportok[std::size_t(csoport)], nagybetűs);
}

QStringList darabolás(const QString& csoportszöveg)
{
    // The added separator closes the last letter too: "a - á" becomes "a - á - ", which splits
    // into "a", "á" and an empty rest.
    QStringList darabok = (csoportszöveg + QStringLiteral(" - ")).split(QStringLiteral(" - "));
    darabok.removeLast();  // what follows the last " - "
    return darabok;
}

bool ok_engedélyezhető(const Beállítások& b)
{
    if (b.saját_csoport) {
        for (const QString& betű : b.saját_betűk)
            if (betű.isEmpty() || betű == QLatin1String(" "))
                return false;
        return true;
    }
    for (bool k : b.kijelölt)
        if (k)
            return true;
    return false;
}

std::optional<std::vector<QString>> betűcsoport_választás(const Beállítások& b, int (*sorsoló)(int))
{
    std::vector<QString> betűk;
    if (b.saját_csoport) {
        for (const QString& betű : b.saját_betűk)
            if (!betű.trimmed().isEmpty())
                betűk.push_back(betű);
    } else {
        std::vector<int> jelöltek;
        for (int i = 0; i < kCsoportszám; ++i)
            if (b.kijelölt[std::size_t(i)])
                jelöltek.push_back(i);
        if (!jelöltek.empty()) {
            // The draw picks a place among the chosen groups, not a group number: with groups 2
            // and 7 chosen, a draw of 1 gives group 7.
            const int csoport = jelöltek[std::size_t(sorsoló(int(jelöltek.size())))];
            for (const QString& betű : darabolás(csoportszöveg(csoport, b.nagybetűs)))
                if (!betű.trimmed().isEmpty())
                    betűk.push_back(betű);
        }
    }
    if (betűk.empty())
        return std::nullopt;
    return betűk;
}

} // namespace betűpotyogó
