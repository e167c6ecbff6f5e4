#pragma once

#include "shared/gamekit/indulas.h"

#include <QString>

// The first collection's start-up and shutdown.
namespace zendro {

// The steps of a run: those both collections share, and the first
// collection's own, one virtual function each, so that a test can watch
// their order or put a fake in place of any single step.
class Indulás : public játékkészlet::Indulás {
public:
    // The data root, and the main window's pictures decoded meanwhile.
    void adatgyökér_rögzítés() override;
    // Starts reading the picture table in the background.
    virtual void képadatbázis();
    virtual void kategóriák();
    // Shows the main tile window modally; returns when it has closed.
    virtual void főablak();
};

// The start-up in its fixed order, the life of the program inside the main
// window, and the shutdown.
void Main(Indulás& lépések);
// The same with the program's real steps.
void Main();

// The collection's own folder under the data root: its help pages and the
// main window's pictures.
inline const QString kGyűjteménymappa = QStringLiteral("zendro/");
inline const QString kSúgóKezdőlap = QStringLiteral("helpindex.mht");

} // namespace zendro
