#pragma once

#include "forgolin/szovillam/szovillam.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/orok.h"
#include "shared/windows/picture_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <optional>

namespace forgolin {

// "Forgolin - SzóVillám": six pictures around an empty word box. After a
// countdown the name of one of them flashes in the box; the child clicks
// its picture. Six right answers fill the row at the bottom and bring the
// congratulation panel. The timers run on under the dialog and the panel.
class frm_szóvillám : public játékkészlet::Játékablak, private Villámóra::Óra {
public:
    frm_szóvillám();
    ~frm_szóvillám() override;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel lbl_feladat;
    std::array<játékkészlet::Kattintható<windows::PictureBox>, kFeladatképek> pic_feladványkép;
    windows::PictureBox lbl_feladvány;
    QPushButton cmd_újra;
    QGroupBox Frame1;
    // The six result slots: a slot shows its picture with the name on it,
    // its Tag the record, "-1" while free.
    játékkészlet::Eredménysor eredménysor;
    QTimer Timer_visszaszámláló;
    QTimer Timer_villám;
    QTimer Timer_kérdőjelmegjelenítő;

    // A new task with the settings in force; the result row stays.
    void beáll();
    // Empties the result row.
    void nagytakarítás();

    void pic_feladványkép_Click(int index);
    void cmd_újra_Click() { óra_.újra(); }
    void Timer_visszaszámláló_Timer() { óra_.visszaszámláló_tick(); }
    void Timer_villám_Timer() { óra_.villám_tick(); }
    void Timer_kérdőjelmegjelenítő_Timer() { óra_.kérdőjel_tick(); }

    const std::optional<SzóvillámFeladat>& feladat() const { return feladat_; }
    const Villámóra& villámóra() const { return óra_; }

protected:
    bool bezárás() override;

private:
    bool fut(Villámóra::Időzítő i) const override { return időzítő(i).isActive(); }
    void indít(Villámóra::Időzítő i, int ms) override { időzítő(i).start(ms); }
    void bekapcsol(Villámóra::Időzítő i) override { játékkészlet::bekapcsolás(időzítő(i)); }
    void leállít(Villámóra::Időzítő i) override { időzítő(i).stop(); }
    QTimer& időzítő(Villámóra::Időzítő i);
    const QTimer& időzítő(Villámóra::Időzítő i) const;

    void tábla_törlés();
    void kijelzés();
    bool angol() const;

    Villámóra óra_{*this};
    std::optional<SzóvillámFeladat> feladat_;
};

} // namespace forgolin
