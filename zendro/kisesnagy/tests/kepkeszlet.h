#pragma once

#include "shared/pictureset/kepadatbazis.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Small picture tables for the tests, record by record as their description
// files would give them: the name on line 2, the syllabified name on line 5.
namespace kisesnagy_teszt {

struct Kép {
    QString név;
    QString szótagolva;
};

inline void képtábla(const std::vector<Kép>& képek)
{
    Module_hasznos::képadatbázis.clear();
    int n = 0;
    for (const Kép& k : képek) {
        const QString út = QStringLiteral("/nincs/kepek/%1.wms").arg(++n);
        Module_hasznos::képadatbázis.push_back(Module_hasznos::képadat_sorokból(
            út, {k.név + QStringLiteral("t"), k.név, k.név + QStringLiteral("ból"), QStringLiteral("-"),
                 k.szótagolva, QStringLiteral("Meghatározás."), QStringLiteral("Igaz."),
                 QStringLiteral("Hamis."), QStringLiteral("állat")}));
    }
    Module_hasznos::utolsó_képindex = std::int16_t(int(képek.size()) - 1);
}

// Six four-letter names and the ones the limits at 4 and 4 keep out.
inline std::vector<Kép> négybetűsek()
{
    return {{"alma", "al-ma"}, {"kutya", "ku-tya"}, {"sas", "sas"},     {"gyík", "gyík"},
            {"teve", "te-ve"}, {"zebra", "zeb-ra"}, {"kacsa", "ka-csa"}, {"hajó", "ha-jó"},
            {"eper", "e-per"}, {"ló", "ló"},        {"krokodil", "kro-ko-dil"}};
}

} // namespace kisesnagy_teszt
