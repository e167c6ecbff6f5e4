#pragma once

#include "launcher/maintenance/karbantartas.h"
#include "shared/editor_support/nezegeto_ablak.h"

// The launcher editor's definition viewer: each picture large with its name
// on a halo, and going forward it passes over pictures without a true
// statement. Writes the eleven-line description.
class frm_meghatározásnézegető : public meghatározás_nézegető {
public:
    // Draws record `index` of the editor's table into `box` with its name
    // (its syllabified name when `szótagolva`) across the bottom, on a white
    // halo or a white block. -1 or an index outside the table does nothing.
    static void névbeírás(windows::PictureBox& box, int index, bool glória, bool szótagolva);

protected:
    std::optional<karbantartás::meghatározás_szövegek> szövegek(int index) const override;
    void kép_rajzolás(int index) override;
    bool mentés(int index, const karbantartás::meghatározás_szövegek& szövegek) override;
    bool átlépendő(int index) const override;
    void eltávolítás() override;
};
