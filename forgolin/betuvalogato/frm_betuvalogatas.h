#pragma once

#include "forgolin/betuvalogato/betuvalogatas.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/windows/geometry.h"
#include "shared/windows/picture_box.h"

#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <array>
#include <vector>

namespace forgolin {

// "Forgolin - Betűválogató": the two letters of a pair in the top corners,
// a picture with its name in the middle. The child answers with the letter
// the name holds, by a click, an arrow key or, in direction practice, in the
// direction chooser; a right answer flies the picture into the next free
// slot under that letter. Twelve pictures make a series.
class frm_betűválogatás : public játékkészlet::Játékablak {
public:
    frm_betűválogatás();
    ~frm_betűválogatás() override;

    QMenu mnufőbeáll;
    QMenu mnu_súgó;
    std::array<játékkészlet::Kattintható<QLabel>, 2> betű;
    QLabel Label1;
    windows::PictureBox kép;
    QLabel középsőképnév;
    std::array<windows::PictureBox, kRésszám> eredménykép;
    std::array<QLabel, kRésszám> eredményképnév;
    // One step of a flight every 10 ms.
    QTimer repülés;

    void betű_Click(int index);
    void mnu_beall_ujjatek_Click();
    void mnubeállítások_Click();
    void mnu_súgó_súgó_Click();
    void repülés_Timer();

    const Betűválogatás& válogatás() const { return válogatás_; }
    // A right answer is being carried out: answers do nothing meanwhile.
    bool foglalt() const { return foglalt_; }

    static inline const QString kFeladatszöveg =
        QStringLiteral("Kattints arra a betűre, amelyik benne van az alábbi szóban!");
    static inline const QString kIránykérés = QStringLiteral("Kattints a jó irány nevére az irányválasztás panelen!");

protected:
    bool bezárás() override;
    bool Form_KeyDown(QKeyEvent& event) override;

private:
    void következő_kép();
    void új_sorozat();
    void irány_kérdés();
    void sorozat_kirakása();
    void betűméret();
    // The end of a right answer: the picture in its slot, the next one in
    // the middle.
    void elhelyezés();

    Betűválogatás válogatás_;
    bool foglalt_ = false;
    bool irány_kérdés_fut_ = false;
    std::vector<QRect> kockák_;
    std::size_t kocka_ = 0;
    windows::Twips kép_helye_;
};

} // namespace forgolin
