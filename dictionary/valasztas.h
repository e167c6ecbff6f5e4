#pragma once

#include "dictionary/valasztas_beall.h"
#include "dictionary/valasztasjatek.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/gamekit/vonszolas.h"
#include "shared/windows/picture_box.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

namespace szótár {

// Multiple choice: a word of a pair is shown, two to five words of the
// other language are offered, and the child puts one into the frame, by a
// click or by dragging it there as the settings say. 1.4 s later, or at
// "Ok", the choice is judged.
class választás : public QDialog {
public:
    explicit választás(const Szószedet& szószedet);
    ~választás() override;

    static inline const QString kNév = QStringLiteral("választás");
    using Doboz = játékkészlet::Kattintható<windows::PictureBox>;

    QMenuBar menüsor;
    QMenu mnu_fájl;
    QAction* mnu_fájl_újrakezd = nullptr;
    QAction* mnu_fájl_beáll = nullptr;
    QAction* mnu_fájl_kilép = nullptr;
    QWidget ügyfélterület;

    QLabel label_felirat;
    QLabel Label_info;
    windows::PictureBox pic_feladat;
    windows::PictureBox pic_kötőjel;
    Doboz pic_megoldás;
    // Element 0 is designed; the others are made at every restart.
    std::vector<std::unique_ptr<Doboz>> pic_kínálat;
    QPushButton cmd_ok;
    QPushButton cmd_kilép;
    QTimer Timer1;

    // The highest pair index, which the settings dialog reads.
    int szószám() const { return játék_.szószám(); }
    const Választásjáték& játék() const { return játék_; }
    // The settings dialog, loaded on the first need of the settings.
    választás_beáll& beállítás();

    void újrakezd();
    void cmd_ok_Click();
    void cmd_kilép_Click();
    void pic_kínálat_Click(int index);
    void pic_megoldás_Click();
    void pic_megoldás_Drop(QWidget* forrás);
    void Timer1_Timer();
    void mnu_fájl_beáll_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override { cmd_kilép_Click(); }

private:
    void feladat();
    void elhelyez(int index);
    void visszavesz();
    void bezárás();

    Választásjáték játék_;
    std::unique_ptr<választás_beáll> beállítás_;
    játékkészlet::Vonszoló vonszoló_;
    bool húzással_ = false;
    // The offered box whose word is in the frame; -1 while it is empty.
    // Two boxes may carry the same word: the one placed is the one that
    // comes back.
    int elhelyezett_ = -1;
    bool bezárva_ = false;
};

} // namespace szótár
