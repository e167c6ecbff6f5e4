// The backup and the check file: both walk the whole table behind the
// launcher's progress window while the editor waits.
#include "launcher/maintenance/karbantartas.h"

#include "platform/textfile.h"

namespace karbantartás {

using képkészlet::szerkesztő_képtábla;

mentés_eredmény biztonsági_mentés(const képkészlet::Haladásjelző& haladás, const QDate& nap,
                                  const QString& gyökér)
{
    QStringList leírások;
    for (const szerkesztő_képadat& adat : szerkesztő_képtábla)
        leírások.append(adat.leírásútvonal);
    return leírások_mentése(leírások, haladás, nap, gyökér);
}

void cmd_biztonsági_mentés_Click(QWidget* szerkesztő)
{
    // Gathers the paths just as biztonsági_mentés does but passes them to mentés_Click, so a
    // change in which records are backed up has to be made in both places.
    QStringList leírások;
    for (const szerkesztő_képadat& adat : szerkesztő_képtábla)
        leírások.append(adat.leírásútvonal);
    mentés_Click(szerkesztő, leírások);
}

// A record with only a name and a category gives three lines: name, category and separator. The
// name line is written even when the name is empty.
QStringList ellenőr_blokk(const szerkesztő_képadat& adat)
{
    QStringList sorok;
    const QString pont = QStringLiteral(". ");
    sorok << nagybetűvel(adat.név) + pont;
    if (!adat.meghatározás.isEmpty())
        sorok << nagybetűvel(adat.meghatározás) + pont;
    // The two statements go in as stored, with no full stop added, unlike the name, definition and
    // category lines.
    if (!adat.igaz.isEmpty())
        sorok << adat.igaz;
    if (!adat.hamis.isEmpty())
        sorok << adat.hamis;
    if (!adat.kategória.isEmpty())
        sorok << nagybetűvel(adat.kategória) + pont;
    if (!adat.kapcsolódó_szavak.isEmpty())
        sorok << nagybetűvel(adat.kapcsolódó_szavak) + pont;
    if (!adat.nem_kapcsolódó_szavak.isEmpty())
        sorok << nagybetűvel(adat.nem_kapcsolódó_szavak) + pont;
    sorok << QString(15, QLatin1Char('_'));
    return sorok;
}

bool ellenőrfájl_írás(const képkészlet::Haladásjelző& haladás, const QString& útvonal)
{
    const int összes = static_cast<int>(szerkesztő_képtábla.size());
    // Progress is optional, and an unset function must not be called. Five pictures report 0 of 5
    // first, then 1 to 5 of 5; an empty table reports 0 of 0 once.
    if (haladás)
        haladás(0, összes);
    textfile::Writer író;
    for (int i = 0; i < összes; ++i) {
        for (const QString& sor : ellenőr_blokk(szerkesztő_képtábla[std::size_t(i)]))
            író.line(sor);
        if (haladás)
            haladás(i + 1, összes);
    }
    // The path is used only here, after every block has been collected, so the result covers the
    // whole table or reports failure.
    return író.save(útvonal);
}

void ellenőr_Click(QWidget* szerkesztő)
{
    // The lambda passes on the progress function alone, so the file goes to the default path,
    // ellenőrfájl.
    ellenőrfájl_Click(szerkesztő, [](const képkészlet::Haladásjelző& haladás) { return ellenőrfájl_írás(haladás); });
}

} // namespace karbantartás
