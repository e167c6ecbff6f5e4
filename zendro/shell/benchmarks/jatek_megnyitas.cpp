// Every game of the tile table opened as its tile opens it, until its window
// is painted, against an empty modal dialog of the same size in the same
// process, on the starter set with the collection's shared start-up done.
// With --elso_nyitas, over the main window, as a child's first opening.
#include "shared/gamekit/indulas.h"
#include "testsupport/megnyitas.h"
#include "zendro/shell/frm_foablak.h"
#include "zendro/shell/jatektabla.h"

namespace {

// The data root is the benchmark's scratch one, already in place.
class Indulás : public játékkészlet::Indulás {
public:
    void adatgyökér_rögzítés() override {}
};

} // namespace

int main(int argc, char** argv)
{
    return testsupport::megnyitás_program(argc, argv, Module_hasznos::Olvasásmód::első(), [] {
        Indulás lépések;
        játékkészlet::közös_indulás(lépések);
        std::vector<testsupport::Megnyitandó> játékok;
        for (const zendro::Csempe& c : zendro::csempék())
            if (c.játék)
                játékok.push_back({c.felirat, c.játék});
        return játékok;
    }, [] { return std::make_unique<zendro::frm_főablak>(); });
}
