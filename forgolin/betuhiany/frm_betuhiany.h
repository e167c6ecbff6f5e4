#pragma once

#include "forgolin/betuhiany/hiany.h"
#include "forgolin/kozos/betusor.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/picture_box.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <optional>

namespace forgolin {

// "Forgolin - Betűhiány": a picture and its name with one letter taken out
// and the row closed up. The child pulls the letter after the gap to the
// right to put the missing letter back, to the left to take it out again,
// and checks with "Kész"; six solved words bring the panel. A click on the
// picture shows the answer.
class frm_betűhiány : public játékkészlet::Játékablak {
public:
    frm_betűhiány();
    ~frm_betűhiány() override;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel lbl_feladat;
    játékkészlet::Kattintható<windows::PictureBox> kép;
    QPushButton cmd_kész;
    játékkészlet::Eredménysor eredmény;
    Húzósor betű;

    // A new word with the settings of the moment; the result row stays.
    void beáll();
    void cmd_kész_Click();
    void kép_Click();

    const std::optional<Hiány>& feladat() const { return feladat_; }
    // The picture of the task; -1 before the first and when none fits.
    int aktuális_kép() const { return aktuális_kép_; }

    static inline const QString kFeladatszöveg = QStringLiteral(
        "A szóból hiányzik egy betű! Keresd meg a helyét és húzd jobbra az utána következő betűt!");

private:
    QString név() const;

    std::optional<Hiány> feladat_;
    int aktuális_kép_ = -1;
};

} // namespace forgolin
