#pragma once

#include "shared/windows/picture_box.h"

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <array>
#include <functional>

namespace forgolin {

// "Forgolin - Szólánc - Segítő": the chain the game built, in order. The
// game gives it each task's chain, loading it hidden the first time; "Ok"
// hides it and it stays loaded; its close box unloads it, so the next
// opening shows empty pictures until a task gives them again.
class frm_szólánc_segítő : public QDialog {
public:
    frm_szólánc_segítő();

    QGroupBox frm_szólánc;
    std::array<windows::PictureBox, 7> pic_eredménykép;
    QPushButton cmd_ok;

    void cmd_ok_Click() { hide(); }

    using Rajzoló = std::function<void(windows::PictureBox&, int)>;
    // The chain's picture indexes go into the boxes' Tags now; `rajzoló`
    // draws them when the window is next shown, since most tasks are
    // solved without a look at it. An empty one drops a drawing still due.
    void lánc_beállítása(const std::array<int, 7>& lánc, Rajzoló rajzoló);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override { hide(); }

private:
    std::array<int, 7> lánc_{};
    Rajzoló rajzoló_;
};

} // namespace forgolin
