#pragma once

#include "shared/gamekit/jatek.h"
#include "shared/pictureset/kepadatbazis.h"

#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// What a benchmark of opening games measures: a game opened the way its tile
// or button opens it, and, as the yardstick, an empty modal dialog of the
// game window's size opened in the same process, each until its window has
// been painted for the first time.
namespace testsupport {

struct Megnyitás {
    double másodperc = 0;  // from the load until the first paint was handled
    double szál_másodperc = 0;  // the window thread's processor time meanwhile
    double betöltés_másodperc = 0;  // of which the load, before the window shows
    double rendszer_másodperc = 0;  // of the thread's time, what the kernel worked
    long laphibák = 0;     // pages the thread touched for the first time
    QSize méret;           // the window's size when it was painted
    QString hiba;          // empty when the window was painted
};

// Loads the game and shows it modally over the backdrop, as the collections'
// main windows do; hides it once its first paint has been handled and
// unloads it, the closing not timed.
Megnyitás játék_megnyitása(const játékkészlet::Játék& játék);

// An empty modal dialog of `méret`, made, shown and painted.
Megnyitás üres_párbeszéd_megnyitása(QSize méret);

// One row of a collection's table, as the benchmark names it.
struct Megnyitandó {
    QString név;
    játékkészlet::Játék játék;
};

// Registers two benchmarks per game, "jatek/<n>" and "ures/<n>" (n its row),
// each labelled with the game's name and timed by hand: `n` interleaved
// repetitions of single opens give the medians the ratio is taken of.
void megnyitás_benchmarkok(const std::vector<Megnyitandó>& játékok);

// The body of a collection's benchmark program: the application made as the
// programs make it, drive C and the settings store in a scratch folder
// unless the caller set them, a data root with the starter set whose picture
// table is read the way `mód` says; then `indulás` takes the collection's
// start-up steps and gives its games, and the benchmarks run.
//
// Two options of its own time a child's first opening, one a process:
//   --elso_nyitas   before the benchmark, `főablak` makes the collection's
//                   main window, which is shown and painted and stays shown,
//                   as a child sees it before the first click;
//   --meret=WxH     the size of the empty dialog ("ures/<n>"), so that the
//                   yardstick need not open the game first to learn it.
// With a filter that picks one benchmark, the process opens that one window
// once, the first window it opens after the main window.
int megnyitás_program(int argc, char** argv, const Module_hasznos::Olvasásmód& mód,
                      const std::function<std::vector<Megnyitandó>()>& indulás,
                      const std::function<std::unique_ptr<QWidget>()>& főablak = {});

} // namespace testsupport
