#include "shared/windows/frm_szoveguzenet.h"

#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

namespace közös {

frm_szövegüzenet::frm_szövegüzenet(const windows::Profile& profile)
    : profile(profile), pic_üzenet(this), cmd_ok(this), timer_bezár(this)
{
    setWindowTitle(QStringLiteral("Üzenet"));
    windows::setupWindow(this, 4935, 1875, windows::BorderStyle::fixedDialog);
    windows::place(&pic_üzenet, 120, 120, 4695, 1215);
    windows::place(&cmd_ok, 1560, 1440, 1815, 375);
    cmd_ok.setText(QStringLiteral("Ok"));
    cmd_ok.setDefault(true);
    cmd_ok.setAutoDefault(true);
    connect(&cmd_ok, &QPushButton::clicked, this, &frm_szövegüzenet::cmd_ok_Click);
    // A coarse timer may end a short message a twentieth early: a child
    // reading it gets the whole of its time.
    timer_bezár.setTimerType(Qt::PreciseTimer);
    connect(&timer_bezár, &QTimer::timeout, this, &frm_szövegüzenet::timer_bezár_Timer);
    Form_Load();
}

void frm_szövegüzenet::Form_Load()
{
    Module_hasznos::ablak_méretezés(*this, 0.6, profile);
    Module_hasznos::ablak_formázás(*this, profile);
    windows::setBackColor(&pic_üzenet, windows::backColor(this));
    Module_hasznos::szöveg_illesztés(cmd_ok, QString(), profile);
}

void frm_szövegüzenet::setCloseInterval(int ms)
{
    timer_bezár.stop();
    timer_bezár.setInterval(ms);
    if (ms > 0)
        timer_bezár.start();
}

void frm_szövegüzenet::cmd_ok_Click()
{
    timer_bezár.stop();
    hide();
    windows::unload<frm_szövegüzenet>();
}

void frm_szövegüzenet::timer_bezár_Timer()
{
    cmd_ok_Click();
}

} // namespace közös

namespace Module_hasznos {

int záróidő_ms(int tized)
{
    // A longer time would overflow the 16-bit milliseconds; a negative one
    // cannot be waited for.
    return std::clamp(tized, 0, int(kLeghosszabbTized)) * 100;
}

void időzített_üzenet(const QString& szöveg, std::int16_t tized, const windows::Profile& profile)
{
    // A window still loaded from another look is loaded afresh in this one.
    if (windows::isLoaded<közös::frm_szövegüzenet>()
        && &windows::window<közös::frm_szövegüzenet>().profile != &profile)
        windows::unload<közös::frm_szövegüzenet>();
    közös::frm_szövegüzenet& ablak = windows::window<közös::frm_szövegüzenet>(profile);
    szöveg_illesztés(ablak.pic_üzenet, szöveg, profile);
    ablak.setCloseInterval(záróidő_ms(tized));
    ablak.exec();
}

} // namespace Module_hasznos
