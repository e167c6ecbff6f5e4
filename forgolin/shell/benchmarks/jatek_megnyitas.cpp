// Every game of the collection opened as its picture on the map opens it,
// until its window is painted, against an empty modal dialog of the same
// size in the same process, on the starter set with the collection
// installed and its start-up done. With --elso_nyitas, over the picture map,
// as a child's first opening.
#include "forgolin/shell/frm_grafikus_foablak.h"
#include "forgolin/shell/global.h"
#include "forgolin/shell/jatektabla.h"
#include "forgolin/zaduzevuzu/beallitasok.h"
#include "shared/gamekit/beallitasfajl.h"
#include "testsupport/megnyitas.h"

namespace {

// The data root is the benchmark's scratch one, already in place.
class Indulás : public forgolin::Indulás {
public:
    void adatgyökér_rögzítés() override {}
};

} // namespace

int main(int argc, char** argv)
{
    return testsupport::megnyitás_program(argc, argv, Module_hasznos::Olvasásmód::második(), [] {
        Indulás lépések;
        lépések.gyűjtemény_beállítás();
        // Zaduzevuzu, on its defaults, shows each pair to the child before
        // its first paint. Timed is the opening, so it plays without the
        // pairs shown.
        forgolin::zaduzevuzu::Beállítások párok;
        párok.bemutatás = false;
        játékkészlet::írás(párok, játékkészlet::beállításfájl(QStringLiteral("móbrit.ini")));
        játékkészlet::közös_indulás(lépések);
        lépések.referencia_betűtípus();
        std::vector<testsupport::Megnyitandó> játékok;
        for (const forgolin::Feladat& f : forgolin::feladatok())
            if (f.játék)
                játékok.push_back({f.felirat, f.játék});
        return játékok;
    }, [] { return std::make_unique<forgolin::frm_grafikus_főablak>(); });
}
