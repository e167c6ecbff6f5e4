#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/picture_box.h"
#include "zendro/mondatkieg/mondatkiegeszites.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace zendro {

// "Mondatkiegészítő": a picture and its true statement with one word left
// out. The child clicks the word that belongs in the blank (or steps to it
// with the arrows and takes it with Space), sees it in red in the sentence
// and presses "Kész"; six right sentences fill the column of three rows of
// two and bring the congratulation panel.
class frm_mondatkiegészítés : public játékkészlet::Játékablak {
public:
    frm_mondatkiegészítés();
    ~frm_mondatkiegészítés() override;

    static constexpr int kHelyek = 6;
    static inline const QColor kNormál{255, 255, 255};
    static inline const QColor kKiemelés{200, 200, 255};

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QGroupBox Frame_megoldva;
    std::array<windows::PictureBox, kHelyek> Pic_megoldva;
    std::array<QLabel, kHelyek> Label_megoldás;
    QLabel label_feladat;
    windows::PictureBox Pic_kép;
    // One box per offered word; box 0 is always there.
    std::vector<std::unique_ptr<játékkészlet::Kattintható<windows::PictureBox>>> Pic_szó;
    windows::PictureBox Pic_mondat;
    QPushButton cmd_kész;

    // A new task; the solved column stays.
    void beáll();

    void Pic_szó_Click(int index);
    void cmd_kész_Click();

    // The task on the screen, none while there is none.
    const std::optional<mondatkieg::Mondatfeladat>& feladat() const { return feladat_; }
    // The highlighted word box, -1 for none.
    int kurzor() const { return kurzor_; }
    int kitöltött_helyek() const { return oszlop_.kitöltve(); }

protected:
    bool bezárás() override;
    bool Form_KeyDown(QKeyEvent& event) override;

private:
    void elrendezés();
    void szódobozok_létrehozása(int n);
    void választék_kirakása();
    void szó_kiírása(int doboz);
    // The sentence fitted into its box, with the word of box `piros` (if
    // any) in red.
    void mondat_kiírása(const QString& szöveg, std::optional<int> piros);
    void kurzor_mozgatása(int lépés);
    void megoldás_felirat(int hely, const QString& mondat);
    void megoldások_törlése();

    std::optional<mondatkieg::Mondatfeladat> feladat_;
    int kurzor_ = -1;
    játékkészlet::MegoldottOszlop oszlop_{kHelyek};
};

} // namespace zendro
