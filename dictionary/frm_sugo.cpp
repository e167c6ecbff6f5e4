#include "dictionary/frm_sugo.h"

#include "shared/about/keszito.h"
#include "shared/windows/caption_buttons.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

namespace szótár {

frm_súgó::frm_súgó() : frmBrowser(Elrendezés::címsorral)
{
    setObjectName(QStringLiteral("frm_súgó"));
    setWindowTitle(QStringLiteral("Forgolin - Súgó"));
    // No minimise and no maximise button; closing unloads the window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // And closing it never ends the program, which ends from its main
    // window or the mini window's close box: in the mini window's mode the
    // main window is hidden and the mini window, a tool window, counts for
    // nothing, so this one would be taken for the program's last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    const QSizeF képernyő = windows::screenTwips();
    setGeometry(windows::toPixels(képernyő.width() / 2 - 12360 / 2.0),
                windows::toPixels(képernyő.height() / 2 - 8235 / 2.0), windows::toPixels(12360),
                windows::toPixels(8235));
    Form_Resize();
    const windows::Twips címke = windows::placeOf(&lblAddress);
    const windows::Twips doboz = windows::placeOf(&cboAddress);
    windows::place(&cboAddress, 50, címke.top + címke.height + 15, doboz.width, doboz.height);
    setWindowState(Qt::WindowMaximized);
    show();
}

void frm_súgó::megnyitás()
{
    frm_súgó& ablak = windows::window<frm_súgó>();
    const QString cím = névjegy::készítő_címe();
    ablak.cboAddress.setEditText(cím);
    ablak.timTimer.start();
    ablak.Navigate(cím);
    // Opened again while it stands behind the dictionary, it comes forward.
    windows::bringForward(ablak);
}

} // namespace szótár
