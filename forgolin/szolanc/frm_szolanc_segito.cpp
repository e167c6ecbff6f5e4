/*
 * Shows the chain in a modal window and draws it lazily: lánc_beállítása stores seven picture
 * indexes and a drawing function, and the next showEvent calls that function for each box, then
 * drops it. Ok and reject only hide the window, so its pictures stay. The close event unloads it,
 * so a new window starts with no chain.
 */
#include "forgolin/szolanc/frm_szolanc_segito.h"

#include "forgolin/kozos/hasznos.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QCloseEvent>

namespace forgolin {

frm_szólánc_segítő::frm_szólánc_segítő() : frm_szólánc(this), cmd_ok(this)
{
    setWindowTitle(QStringLiteral("Forgolin - Szólánc - Segítő"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    windows::keepOutOfTaskbar(*this);
    setModal(true);
    windows::setupWindow(this, 9510, 2775, windows::BorderStyle::fixedSingle);
    windows::place(&frm_szólánc, 0, 0, 11055, 2055);
    frm_szólánc.setTitle(QStringLiteral("A szólánc"));
    for (std::size_t i = 0; i < pic_eredménykép.size(); ++i) {
        windows::PictureBox& p = pic_eredménykép[i];
        p.setParent(&frm_szólánc);
        // Boxes step by 1560, so the seventh starts at 9480 and ends at 10935, inside the frame's
        // 11055.
        windows::place(&p, 120 + 1560 * double(i), 360, 1455, 1455);
        // -1 stands for no picture, since 0 is a valid picture index.
        p.Tag = -1;
    }
    windows::place(&cmd_ok, 3960, 2160, 3375, 495);
    cmd_ok.setText(QStringLiteral("Ok"));
    cmd_ok.setDefault(true);
    connect(&cmd_ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });

    // The frame reaches beyond the designed width: the scaling fits the
    // window to it.
    ablak_méretezés(*this, 0.9);
    ablak_formázás(*this);
    szöveg_illesztés(cmd_ok, QString());
}

void frm_szólánc_segítő::lánc_beállítása(const std::array<int, 7>& lánc, Rajzoló rajzoló)
{
    lánc_ = lánc;
    rajzoló_ = std::move(rajzoló);
    if (rajzoló_)
        for (std::size_t i = 0; i < lánc.size(); ++i)
            pic_eredménykép[i].Tag = lánc[i];
}

void frm_szólánc_segítő::showEvent(QShowEvent* event)
{
    if (rajzoló_) {
        for (std::size_t i = 0; i < lánc_.size(); ++i)
            rajzoló_(pic_eredménykép[i], lánc_[i]);
        // Dropping the function makes a later showing reuse the drawn pictures instead of drawing
        // again.
        rajzoló_ = nullptr;
    }
    QDialog::showEvent(event);
}

void frm_szólánc_segítő::closeEvent(QCloseEvent* event)
{
    event->accept();
    windows::unload<frm_szólánc_segítő>();
}

} // namespace forgolin
