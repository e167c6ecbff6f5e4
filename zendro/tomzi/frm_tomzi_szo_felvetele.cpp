/*
 * Puts a doubtful word before the player in a modal dialog and carries out the answer. The word
 * travels in the picture box's Tag; accepting it runs the insertion on `ms.skt`, reports the
 * outcome in a timed message and then calls the game window's own handler. Either answer ends with
 * the dialog unloaded.
 */
#include "zendro/tomzi/frm_tomzi_szo_felvetele.h"

#include "shared/core/adatgyoker.h"
#include "shared/gamekit/orok.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"
#include "zendro/tomzi/frm_tomzi.h"
#include "zendro/tomzi/szobeszuras.h"

#include <QtDebug>

namespace zendro {

frm_Tomzi_szó_felvétele::frm_Tomzi_szó_felvétele()
    : pic_szó(this), Label_felirat(QStringLiteral("Ez nem szó! Vagy mégis?"), this),
      cmd_szó(QStringLiteral("Szó"), this), cmd_nemszó(QStringLiteral("Nem szó"), this)
{
    setWindowTitle(QStringLiteral("Tomzi - Szó felvétele"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    windows::keepOutOfTaskbar(*this);
    setModal(true);
    // 6255 by 3675 includes the frame, so its width and height come off before the size is set.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 6255 - keret.width(), 3675 - keret.height());
    windows::place(&pic_szó, 120, 120, 6015, 1455);
    windows::place(&Label_felirat, 240, 1800, 5895, 855);
    windows::place(&cmd_szó, 240, 2880, 2415, 615);
    windows::place(&cmd_nemszó, 3480, 2880, 2535, 615);
    Label_felirat.setAlignment(Qt::AlignCenter);
    connect(&cmd_szó, &QPushButton::clicked, this, [this] { cmd_szó_Click(); });
    connect(&cmd_nemszó, &QPushButton::clicked, this, [this] { cmd_nemszó_Click(); });
    Module_hasznos::ablak_formázás(*this);
    for (QWidget* w : {static_cast<QWidget*>(&Label_felirat), static_cast<QWidget*>(&cmd_nemszó),
                       static_cast<QWidget*>(&cmd_szó)})
        Module_hasznos::szöveg_illesztés(*w, QString());
}

void frm_Tomzi_szó_felvétele::cmd_szó_Click()
{
    játékkészlet::Ablakőr őr(this);
    const QString szó = pic_szó.Tag.toString();
    const QString lista = adatgyökér() + QStringLiteral("ms.skt");
    // The same path is source and target. The result is one of three: added, already listed, or
    // neither, with the reason in `hiba`.
    const tomzi::Beszúrás b = tomzi::szó_beszúrása(szó, lista, lista);
    if (b.sikerült) {
        // A word placed after the last line has no next neighbour, so the text then ends in " - ".
        Module_hasznos::időzített_üzenet(kFelvéve + b.előző + QStringLiteral(" - ") + szó + QStringLiteral(" - ")
                                             + b.következő,
                                         15);
    } else if (!b.megvolt) {
        qWarning().noquote() << b.hiba;
        Module_hasznos::időzített_üzenet(b.hiba, 30);
    }
    // Tested after the messages and before anything else is done for this dialog.
    if (!őr)
        return;
    // A word found already listed counts too, though no message is shown for it; after a failed
    // insertion the game is not called.
    if ((b.sikerült || b.megvolt) && windows::isLoaded<frm_Tomzi>())
        windows::window<frm_Tomzi>().cmd_ez_egy_szó_Click();
    windows::unload<frm_Tomzi_szó_felvétele>();
}

void frm_Tomzi_szó_felvétele::cmd_nemszó_Click() { windows::unload<frm_Tomzi_szó_felvétele>(); }

} // namespace zendro
