#pragma once

#include "shared/windows/picture_box.h"

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <array>

namespace forgolin {

// "Forgolin - Szólánc - Segítő": the chain the game built, in order. The
// game draws into it with each task, loading it hidden the first time; "Ok"
// hides it and it stays loaded; its close box unloads it, so the next
// opening shows empty pictures until a task draws them again.
class frm_szólánc_segítő : public QDialog {
public:
    frm_szólánc_segítő();

    QGroupBox frm_szólánc;
    std::array<windows::PictureBox, 7> pic_eredménykép;
    QPushButton cmd_ok;

    void cmd_ok_Click() { hide(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override { hide(); }
};

} // namespace forgolin
