/*
 * Keeps two process-wide settings in function-local statics, each filled at first use and
 * replaceable through its setter; a data root that is still empty is looked up again at the next
 * read.
 */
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

namespace {

bool& karbantartás()
{
    static bool k = qEnvironmentVariable("OZVEL_KARBANTARTO_MOD") == QLatin1String("1");
    return k;
}

} // namespace

bool karbantartó_mód() { return karbantartás(); }

void karbantartó_mód_beállítás(bool be) { karbantartás() = be; }
