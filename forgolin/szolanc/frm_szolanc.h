#pragma once

#include "forgolin/szolanc/frm_szolanc_beallitasok.h"
#include "forgolin/szolanc/szolanc.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/vonszolas.h"
#include "shared/windows/picture_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>

namespace forgolin {

// "Forgolin - Szólánc": 7 to 28 picture cards in rows of seven; the child
// drags them into seven chain slots so that each name links to the next by
// the rule of the settings. A correct row brings the congratulation panel
// and a new task; a wrong one gives no signal. Each card and slot keeps its
// picture's index in its Tag, -1 for none; a card whose picture lies in a
// slot is hidden. No praise or error sound.
class frm_szólánc : public játékkészlet::Játékablak {
public:
    frm_szólánc();

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel lbl_feladat;
    QGroupBox frm_rejtvény;
    std::array<windows::PictureBox, szólánc::kLegtöbbKártya> kép;
    // In place of the cards while no chain can be built: why, and what to
    // change. It stays until a task is built.
    QLabel lbl_nincs_lánc;
    // The frame "A szólánc", which bears the window's own name in the design.
    QGroupBox frm_szólánc_keret;
    std::array<windows::PictureBox, szólánc::kLáncszavak> pic_eredménykép;
    std::array<QPushButton, 2> cmd_elcsúsztat;
    QPushButton cmd_kérdőjel;

    void kép_MouseDown(int Index, Qt::MouseButton Button);
    void pic_eredménykép_DragDrop(int Index, int kártya);
    void pic_eredménykép_MouseDown(int Index, Qt::MouseButton Button);
    void cmd_elcsúsztat_Click(int Index);
    void cmd_kérdőjel_Click();
    void mnu_fájl_beállítások_Click();
    void mnu_fájl_újjáték_Click();

    // The picture index a card or slot holds, -1 for none.
    static int tag(const windows::PictureBox& doboz);
    // Whether a task stands: none while no chain could be built.
    bool van_feladat() const { return van_feladat_; }

protected:
    bool bezárás() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static SzóláncBeállítások beáll();
    bool láncellenőrzés() const;
    bool szótagolt_felirat() const;
    void visszaadás(int hely);
    void rajzolás(windows::PictureBox& doboz, int index) const;
    void tábla_törlés();
    void új_feladat();
    void elrendezés(int kártyák);
    void nincs_lánc_kiírás(const QString& szöveg);

    játékkészlet::Vonszoló vonszoló_;
    bool van_feladat_ = false;
    // The link rule the task was built with. "Mégsem" without a settings
    // file keeps a rule changed in the dialog, and the cards dealt for the
    // old rule seldom hold a chain under the new one: the task is judged,
    // captioned and hinted by its own rule until the next task.
    szólánc::Kapcsolás feladat_kapcsolás_ = szólánc::Kapcsolás::szótag;
};

} // namespace forgolin
