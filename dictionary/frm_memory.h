#pragma once

#include "dictionary/frm_memory_beall.h"
#include "dictionary/memoria.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/windows/geometry.h"
#include "shared/windows/picture_box.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <memory>
#include <vector>

namespace szótár {

// The word-pair memory: the pairs of a deal lie face down, an English and a
// Hungarian card for each; two cards are turned at a time, and a pair that
// belongs together shrinks away.
class frm_memory : public QDialog {
public:
    explicit frm_memory(const Szószedet& szószedet);
    ~frm_memory() override;

    static inline const QString kNév = QStringLiteral("frm_memory");
    using Kártya = játékkészlet::Kattintható<windows::PictureBox>;

    QMenuBar menüsor;
    QMenu mnu_fájl;
    QAction* mnu_fájl_újjáték = nullptr;
    QAction* mnu_fájl_beáll = nullptr;
    QAction* mnu_fájl_kilép = nullptr;
    QWidget ügyfélterület;

    QLabel Label_feladat;
    // Element 0 is designed; the others are made when the board is laid.
    std::vector<std::unique_ptr<Kártya>> pic_kártya;
    windows::PictureBox Picture_minta;
    QLabel Label_info;
    QTimer Timer_lefed;
    QTimer Timer_várj;
    QTimer Timer_kiléptető;

    // The highest word index, which the settings dialog reads.
    int szószám() const { return játék_.szószám(); }
    const Memóriajáték& játék() const { return játék_; }
    // The settings dialog, loaded hidden on the first read of the size.
    frm_memory_beáll& beállítás();
    // Whether a found pair is vanishing now.
    bool eltüntetés_fut() const { return Timer_várj.isActive(); }

    // Lays the board out again if the size changed, and deals.
    void beáll();
    void pic_kártya_Click(int k);
    void Timer_lefed_Timer();
    void Timer_várj_Timer();
    void Timer_kiléptető_Timer();
    void mnu_fájl_beáll_Click();
    void mnu_fájl_kilép_Click() { bezárás(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override { bezárás(); }

private:
    void tábla_felrakás();
    void alaphelyzet();
    void ablak_igazítás();
    void kártya_lefordítás(int k);
    void kártya_felfordítás(int k);
    void kártyák_kirajzolása();
    void állás_kiírás();
    void eltüntetés_kezdete();
    void képkocka();
    void eltüntetés_vége();
    void bezárás();

    Memóriajáték játék_;
    // The cards vanishing, the one shrinking now first, and its frame.
    std::vector<int> eltűnők_;
    int kocka_ = 0;
    windows::Twips eredeti_;
    bool bezárva_ = false;
};

} // namespace szótár
