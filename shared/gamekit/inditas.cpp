/*
 * Builds help and sound paths from the data root and the current collection's folders at each
 * call, and starts sibling programs through the replaceable function in `indító()`. A failed start
 * is logged and returned as false, so the caller can carry on.
 */
#include "shared/gamekit/inditas.h"

#include "shared/audio/hang.h"
#include "shared/core/adatgyoker.h"
#include "shared/gamekit/gyujtemeny.h"

#include <QtDebug>

namespace játékkészlet {

Indító& indító()
{
    static Indító start = [](const QString& gyökér, const QString& program,
                             const QStringList& argumentumok, const process::WindowState& állapot) {
        return process::startSibling(gyökér, program, argumentumok, állapot);
    };
    return start;
}

// Plain joining adds no separator, so the data root and the folder must each end in a slash, as
// the default `zendro/help/` does.
QString súgócím(const QString& oldal) { return adatgyökér() + gyűjtemény().súgómappa + oldal; }

bool súgó_megnyitás(const QString& oldal) { return súgó_megnyitás(oldal, gyűjtemény().súgóablak); }

bool súgó_megnyitás(const QString& oldal, const process::WindowState& állapot)
{
    const bool ok = indító()(adatgyökér(), QStringLiteral("lomirkabrowser.exe"), {súgócím(oldal)}, állapot);
    // A missing browser is said once while it stays missing, not at every
    // press of a help button; once it starts again, a later loss is news.
    static bool jelezve = false;
    if (!ok && !jelezve) {
        qInfo().noquote() << "A súgóböngésző (lomirkabrowser) nem indítható; a súgóoldal:"
                          << súgócím(oldal);
    }
    // Both overloads end here and share this flag: fail, fail, success, fail logs the first and
    // the fourth.
    jelezve = !ok;
    return ok;
}

bool indító_újraindítás()
{
    const bool ok = indító()(adatgyökér(), QStringLiteral("zizava.exe"), {QStringLiteral("klki")},
                             {process::Show::Normal, true});
    // Logged at each failure; `Indulás::indító_újraindítás` drops the result, so leaving goes on
    // regardless.
    if (!ok)
        qInfo().noquote() << "Az indító (zizava) nem indítható, a program így is véget ér.";
    return ok;
}

void hatáshang(const QString& fájlnév)
{
    Module_hasznos::hang_lejátszás(adatgyökér() + gyűjtemény().hangmappa + fájlnév);
}

} // namespace játékkészlet
