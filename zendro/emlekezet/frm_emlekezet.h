#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/vonszolas.h"
#include "shared/windows/picture_box.h"
#include "zendro/emlekezet/elrendezes.h"
#include "zendro/emlekezet/kirakas.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

namespace zendro {

// "Emlékező": after a short instruction, a few pictures come one after the
// other in the middle of the window; then the child drags them from a pool
// (the shown ones among a few others) into a row of slots in the order they
// came, and presses "Kész". "?" shows the same pictures again. Every right
// answer brings the congratulation panel and a new task.
class frm_emlekezet : public játékkészlet::Játékablak {
public:
    frm_emlekezet();
    ~frm_emlekezet() override;

    static inline const QString kMegjegyzés =
        QStringLiteral("Jegyezd meg az ablak közepén megjelenő képek sorrendjét!");
    static inline const QString kRendezés = QStringLiteral("Állítsd sorrendbe a képeket!");

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel label_feladat;
    QGroupBox Frame_megoldás;
    QGroupBox Frame_feladvány;
    // The slots and the pool; element 0 of each always exists.
    std::vector<std::unique_ptr<windows::PictureBox>> Pic_megoldás;
    std::vector<std::unique_ptr<windows::PictureBox>> Pic_feladvány;
    windows::PictureBox Pic_bemutató;
    QPushButton cmd_kész;
    QPushButton cmd_súgó;
    QTimer Timer;

    // Applies the settings and starts a new task from its instruction.
    void beáll();
    void Timer_Timer();
    void cmd_kész_Click();
    // "?": the same pictures again, from the instruction on.
    void cmd_súgó_Click();
    void mnu_beállítások_Click();

    // In the instruction or the showing phase, which a cancelled settings
    // dialog lets go on.
    bool bemutatás_folyik() const;
    bool van_feladat() const { return van_feladat_; }
    const emlékező::Kirakás& kirakás() const { return kirakás_; }
    // How many pictures of the sequence have come up so far.
    int bemutatott() const { return bemutatott_; }
    // How many times the window was laid out.
    int elrendezések() const { return elrendezések_; }

protected:
    bool bezárás() override;

private:
    void elrendezés(int helyek, int választék);
    void tervezési_méretek();
    void képdobozok_eltávolítása();
    void képválaszték_törlés();
    void bemutatás_indítás();
    void alaphelyzet();
    void rendezés_kezdete();
    void ejtés(QWidget* cél, QWidget* forrás);
    std::optional<emlékező::Forrás> forrása(QWidget* w) const;
    // The boxes show what the rules hold, and "Kész" is enabled as they say.
    void kirakás_rajza();
    void doboz_rajza(windows::PictureBox& doboz, int kép);
    std::unique_ptr<windows::PictureBox> új_doboz(QWidget* szülő);

    emlékező::Kirakás kirakás_;
    bool van_feladat_ = false;
    int bemutatott_ = 0;
    int elrendezések_ = 0;
    játékkészlet::Vonszoló vonszoló_;
};

} // namespace zendro
