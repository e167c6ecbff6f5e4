#pragma once

#include <QString>
#include <QStringList>

// The help pages of the collection's settings dialogs, under the names the
// dialogs open them with. The browser is handed a literal path, so letter
// case and blanks count, doubled blanks and all; the games' own pages are in
// the game table (jatektabla.h). Dialogs whose help button opens their game's
// page have no entry here.
namespace forgolin::beállítás_súgó {

inline const QString forgolin = QStringLiteral("Forgolin - Beállítási lehetőségek.mht");
inline const QString rövid_hosszú = QStringLiteral("Rövid-hosszú - beállítások.mht");
inline const QString betűválogató = QStringLiteral("Betűválogató - a beállítások.mht");
inline const QString betűfelesleg = QStringLiteral("Betűfelesleg - beállítások.mht");
inline const QString betűhiány = QStringLiteral("Betűhiány - beállítások.mht");
inline const QString betűkeverő = QStringLiteral("Bteűkeverő - beállítások.mht");
inline const QString szótagoló = QStringLiteral("szótagoló - beállítások.mht");
inline const QString képhatározó = QStringLiteral("képhatározó - beállítások.mht");
inline const QString mondatpárosító = QStringLiteral("Mondatpárosító - beállítások.mht");
inline const QString szólánc = QStringLiteral("Szólánc  - Beállítások.mht");
inline const QString zaduzevuzu = QStringLiteral("Zaduzevuzu - Beállítások.mht");
inline const QString szóvillám = QStringLiteral("Szóvillám - beállítások.mht");
inline const QString hol_van = QStringLiteral("hol van - beállítások.mht");
inline const QString ravodoz = QStringLiteral("Ravodoz  - Beállítások.mht");
inline const QString lóugrás = QStringLiteral("Lóugrás  - Beállítások.mht");

} // namespace forgolin::beállítás_súgó
