#pragma once

#include <QString>
#include <QStringList>

// Colouring pages: pictures kept as "<n>.kif" in one folder, which the
// drawing board writes and the picker lists. The board and the picker must
// agree on that folder, or a saved page silently never shows up.
namespace színezőlap {

// The data root's "forgol\kifest\" when it exists or can be made and is
// writable, as in a normal installation under drive C; otherwise
// "c:\ozvel\forgol\kifest\", made when missing. Empty when neither can be
// used. Ends in a separator.
QString mappa(const QString& adatgyökér);

// "0.kif", "1.kif", ...: the first name from 0 upwards not in the folder.
QString első_szabad_név(const QString& mappa);

// The pages of the folder in listing order: 10.kif before 2.kif.
QStringList lapok(const QString& mappa);

} // namespace színezőlap
