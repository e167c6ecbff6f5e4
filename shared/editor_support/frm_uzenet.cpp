/*
 * Builds a fixed-size, centred message window whose "Ok" button and close box both end in
 * cmd_ok_Click, which hides and unloads it.
 */
#include "shared/editor_support/frm_uzenet.h"

#include "shared/editor_support/frm_folyamat.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

namespace indító {

frm_üzenet::frm_üzenet() : Label_üzenet(this), cmd_ok(this)
{
    setWindowTitle(QStringLiteral("Kép- és szókészlet"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    windows::setBorder(this, windows::BorderStyle::fixedDialog);
    windows::setOuterSize(this, 4680, 3090);
    windows::setBackColor(this, QColor(255, 192, 128));

    windows::place(&Label_üzenet, 120, 120, 4455, 2175);
    Label_üzenet.setText(QStringLiteral("Label1"));
    // Markup characters in a message appear as typed instead of being read as rich text.
    Label_üzenet.setTextFormat(Qt::PlainText);
    Label_üzenet.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label_üzenet.setWordWrap(true);
    Label_üzenet.setAutoFillBackground(false);
    // Central European "Times New Roman": Qt's fonts carry every script.
    Label_üzenet.setFont(QFont(QStringLiteral("Times New Roman"), 12));

    // Centred across the outer width: (4680 - 1695) / 2 = 1492.5, rounded to 1493.
    windows::place(&cmd_ok, 1493, 2520, 1695, 495);
    cmd_ok.setText(QStringLiteral("Ok"));
    cmd_ok.setDefault(true);
    connect(&cmd_ok, &QPushButton::clicked, this, &frm_üzenet::cmd_ok_Click);
    // Runs after the outer size is set, which the centring needs.
    Form_Load();
}

void frm_üzenet::Form_Load()
{
    középre(*this);
}

void frm_üzenet::cmd_ok_Click()
{
    hide();
    // Kept as the last step, so no member is used once the window is unloaded.
    windows::unload<frm_üzenet>();
}

} // namespace indító
