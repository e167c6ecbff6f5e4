#include "shared/core/adatgyoker.h"

#include "platform/paths.h"

namespace {

QString& gyökér()
{
    static QString g;
    return g;
}

} // namespace

const QString& adatgyökér()
{
    if (gyökér().isEmpty())
        gyökér() = paths::dataRoot();
    return gyökér();
}

void adatgyökér_beállítás(const QString& g) { gyökér() = paths::withSeparator(g); }
