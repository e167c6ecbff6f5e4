#pragma once

#include "shared/windows/picture_box.h"

#include "shared/windows/dialogs.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <cstdint>

namespace közös {

// The picture message of the first collection: a picture of the picture
// table shown large with its name under it, closed by "Ok" or the close box.
// Loaded afresh for every message (windows::window), unloaded on closing.
class frm_üzenet : public windows::ClosesAsOkDialog {
public:
    frm_üzenet();

    windows::PictureBox kép;
    QLabel név;
    QPushButton cmd_ok;

    void Form_Load();
    void cmd_ok_Click();

protected:
    void closeAsOk() override { cmd_ok_Click(); }
};

} // namespace közös

namespace Module_hasznos {

// Shows picture `index` of `képadatbázis` with its name (its syllabified name
// when `szótagolva`) and returns when the window is closed. An index outside
// the table shows nothing; a picture that cannot be read shows the name alone.
void képüzenet(std::int32_t index, bool szótagolva);

} // namespace Module_hasznos
