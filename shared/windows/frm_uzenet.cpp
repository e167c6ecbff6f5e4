/*
 * Shows one row of the picture table in a modal dialog. képüzenet() checks the index, fetches the
 * window, fills in picture and name and waits in exec(). cmd_ok_Click() ends that wait by hiding
 * and unloading the window, so nothing here uses it afterwards.
 */
#include "shared/windows/frm_uzenet.h"

#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

namespace közös {

frm_üzenet::frm_üzenet() : kép(this), név(this), cmd_ok(this)
{
    setWindowTitle(QStringLiteral("Üzenet"));
    windows::setupWindow(this, 1785, 2595, windows::BorderStyle::fixedDialog);
    windows::place(&kép, 120, 120, 1575, 1575);
    windows::place(&név, 120, 1800, 1575, 375);
    név.setAlignment(Qt::AlignCenter);
    windows::place(&cmd_ok, 360, 2280, 1095, 255);
    cmd_ok.setText(QStringLiteral("Ok"));
    cmd_ok.setDefault(true);
    connect(&cmd_ok, &QPushButton::clicked, this, &frm_üzenet::cmd_ok_Click);
    Form_Load();
}

void frm_üzenet::Form_Load()
{
    Module_hasznos::ablak_méretezés(*this, 0.9);
    Module_hasznos::szöveg_illesztés(cmd_ok, QString());
    Module_hasznos::ablak_formázás(*this);
}

void frm_üzenet::cmd_ok_Click()
{
    hide();
    windows::unload<frm_üzenet>();
}

} // namespace közös

namespace Module_hasznos {

void képüzenet(std::int32_t index, bool szótagolva)
{
    // The sign is tested before the cast, which would make a huge number of -1. The size test also
    // covers a table with fewer rows than utolsó_képindex allows, such as an empty one.
    if (index < 0 || index > utolsó_képindex || std::size_t(index) >= képadatbázis.size())
        return;
    const képadat& adat = képadatbázis[std::size_t(index)];
    közös::frm_üzenet& ablak = windows::window<közös::frm_üzenet>();
    ablak.kép.loadPicture(adat[mező_kép]);
    QString név = szótagolva ? adat[mező_szótagolva] : adat[mező_név];
    szöveg_illesztés(ablak.név, név);
    ablak.exec();
}

} // namespace Module_hasznos
