#pragma once

#include "shared/editor_support/karbantartas_kozos.h"
#include "shared/editor_support/nezegeto_ablak.h"
#include "tools/talvend/leiras.h"

// This editor's check file and missing-data rules over `képtábla`, and its
// definition viewer. The backup, the check file's run and the search's walk
// are the editors' shared ones.
namespace talvend {

// One picture's block of the check file: the name and the definition
// capitalised, each followed by ". ", the statements as stored, then
// fifteen underscores. Empty definitions and statements give no line.
QStringList ellenőr_blokk(const képrekord& r);

// The check file of the whole table, written whole; false when it could
// not be written.
bool ellenőrfájl_írás(const képkészlet::Haladásjelző& haladás = {},
                      const QString& útvonal = karbantartás::ellenőrfájl);

// The first empty field, as the launcher's editor finds it.
using karbantartás::első_hiányzó;

// The definition viewer "Képszerkesztő - Meghatározásnézegető" of this
// editor: every picture of the list in turn, the plain picture, and the
// eight-line description written on saving.
class frm_meghatározásnézegető : public meghatározás_nézegető {
protected:
    std::optional<karbantartás::meghatározás_szövegek> szövegek(int index) const override;
    void kép_rajzolás(int index) override;
    bool mentés(int index, const karbantartás::meghatározás_szövegek& szövegek) override;
    void eltávolítás() override;
};

} // namespace talvend
