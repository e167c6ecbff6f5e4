#pragma once

#include "shared/windows/dialogs.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace indító {

// The launcher's message window "Kép- és szókészlet": a text and "Ok". Only
// centred, neither scaled nor styled. Unloaded by "Ok" or the close box, so
// the next use starts from the design caption and font size.
class frm_üzenet : public windows::ClosesAsOkDialog {
public:
    frm_üzenet();

    QLabel Label_üzenet;
    QPushButton cmd_ok;

    void Form_Load();
    void cmd_ok_Click();

protected:
    void closeAsOk() override { cmd_ok_Click(); }
};

} // namespace indító
