/*
 * Builds the menu bar of a picture game from a `Játékmenü` description, and separately scales,
 * styles and fits the game's window when it opens.
 */
#include "forgolin/kozos/jatekkeret.h"

#include "forgolin/kozos/hasznos.h"

#include "shared/gamekit/inditas.h"

namespace forgolin {

void játékmenü(játékkészlet::Játékablak& ablak, QMenu& fájl, QMenu& súgó, const Játékmenü& menü,
               std::function<void()> új_játék)
{
    ablak.menüsor.addMenu(&fájl);
    ablak.menüsor.addMenu(&súgó);
    // Called at one of the two places below, which test the same flag in opposite ways, so the
    // settings item is added at most once.
    const auto beállítások = [&] {
        if (!menü.beállítások.isEmpty())
            ablak.menüpont(fájl, menü.beállítások, menü.beállítások_billentyű, menü.beállítások_kezelő);
    };
    if (!menü.beállítások_új_játék_után)
        beállítások();
    if (!menü.új_játék.isEmpty())
        ablak.menüpont(fájl, menü.új_játék, menü.új_játék_billentyű, std::move(új_játék));
    if (menü.beállítások_új_játék_után)
        beállítások();
    fájl.addSeparator();
    // The hook is copied because the description may be gone by the time the item is chosen; the
    // window is held by reference and must outlive its menu.
    ablak.menüpont(fájl, menü.kilép, {}, [&ablak, előtte = menü.kilépéskor] {
        if (előtte)
            előtte();
        ablak.close();
    });
    ablak.menüpont(súgó, QStringLiteral("&Súgó") + QString(menü.súgó_szóközök, QLatin1Char(' ')), Qt::Key_F1,
                   [oldal = menü.súgóoldal] { játékkészlet::súgó_megnyitás(oldal); });
}

void megnyitás(játékkészlet::Játékablak& ablak, QLabel& feladat, double arány)
{
    ablak.méretezés(arány);
    ablak_formázás(ablak);
    ablak.menü_igazítás();
    // An empty text makes the label's own caption the one that is fitted.
    szöveg_illesztés(feladat, QString());
}

} // namespace forgolin
