#pragma once

#include "forgolin/betukevero/keveres.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/picture_box.h"

#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <memory>
#include <vector>

namespace forgolin {

// "Forgolin - Betűkeveredő": a picture and a column of spellings of its
// name, all but one with inner letters exchanged. A click on the right one
// turns it red, and a second later the picture goes into the next of six
// boxes and a new task comes.
class frm_betűkeverő : public játékkészlet::Játékablak {
public:
    frm_betűkeverő();
    ~frm_betűkeverő() override;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel lbl_feladat;
    windows::PictureBox kép;
    std::vector<std::unique_ptr<játékkészlet::Kattintható<QLabel>>> lbl_szó;
    játékkészlet::Eredménysor eredmény;
    QTimer Timer1;

    // The choice labels for the number of choices the settings hold.
    void ablakbeállítás();
    // A new task.
    void beáll();
    void lbl_szó_Click(int index);
    void Timer1_Timer();

    // The picture of the task; 0 when the window is made, so the first
    // task never shows picture 0.
    int aktuális_kép = 0;
    bool van_feladat() const { return van_feladat_; }

    static inline const QString kFeladatszöveg = QStringLiteral("Kattints rá a kép helyesen leírt nevére!");

protected:
    bool bezárás() override;

private:
    bool van_feladat_ = false;
};

} // namespace forgolin
