#pragma once

#include "forgolin/kozos/betusor.h"
#include "forgolin/szotagolo/szotagolas.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/picture_box.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <optional>

namespace forgolin {

// "Szótagoló": a picture and its name's letters in a row. Dragging a
// letter to the right puts a hyphen in front of it, to the left takes it
// away; "Kész" compares the row with the syllabified name. Six solved words
// bring the panel.
class frm_szótagoló : public játékkészlet::Játékablak {
public:
    frm_szótagoló();
    ~frm_szótagoló() override;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel lbl_feladat;
    windows::PictureBox kép;
    QPushButton cmd_kész;
    játékkészlet::Eredménysor eredmény;
    Húzósor betű;

    // A new word with the settings of the moment; the result row stays.
    void beáll();
    void cmd_kész_Click();

    const std::optional<Szótagolás>& feladat() const { return feladat_; }
    // The picture of the task; -1 before the first and when none fits.
    int képindex() const { return képindex_; }

    static inline const QString kFeladatszöveg = QStringLiteral("Szótagold a szót!");

private:
    std::optional<Szótagolás> feladat_;
    int képindex_ = -1;
};

} // namespace forgolin
