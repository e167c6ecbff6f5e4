#include "shared/gamekit/indulas.h"

#include "platform/form.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/audio/frm_zenebeall.h"
#include "shared/audio/hang.h"
#include "shared/core/adatgyoker.h"
#include "shared/drawing/frm_rajz.h"
#include "shared/gamekit/inditas.h"
#include "shared/rewards/jutalom.h"
#include "shared/windows/caption_buttons.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/single_window.h"

#include <QFile>
#include <QFileInfo>

namespace játékkészlet {

void Indulás::adatgyökér_rögzítés() { adatgyökér_beállítás(paths::dataRoot()); }

void Indulás::véletlen_magozás() { rnd::randomize(); }

void Indulás::jutalom_kezdet() { jutalom_visszaszámláló = jutalom::kJutalomKezdet; }

void Indulás::hang(const QString& útvonal) { Module_hasznos::hang_lejátszás(útvonal); }

// The settings dialogs cost the start-up as much as Qt's own start: the
// switches are read from their files, and the dialogs are built once the
// first window has painted (or sooner, by whatever asks for them first).
bool Indulás::hang_a_főablakban()
{
    if (windows::isLoaded<közös::frm_hangbeáll>())
        return windows::window<közös::frm_hangbeáll>().chk_hang_a_főablakban.isChecked();
    form::afterFirstPaint([] { windows::window<közös::frm_hangbeáll>(); });
    return közös::frm_hangbeáll::hang_a_főablakban_beállítás();
}

void Indulás::zenebeállítás_betöltés()
{
    if (!windows::isLoaded<közös::frm_zenebeáll>())
        form::afterFirstPaint([] { windows::window<közös::frm_zenebeáll>(); });
}

bool Indulás::zene_engedélyezve()
{
    if (windows::isLoaded<közös::frm_zenebeáll>())
        return windows::window<közös::frm_zenebeáll>().chk_zene_enged.isChecked();
    return közös::frm_zenebeáll::zene_engedélyezve_beállítás();
}

void Indulás::zeneidőzítő(bool be)
{
    Module_hasznos::zene_időzítő_bekötése();
    QTimer& timer = windows::window<közös::frm_referencia>().Timer_zene;
    if (be)
        timer.start();
    else
        timer.stop();
}

void Indulás::zene(const QString& útvonal) { Module_hasznos::zene_lejátszás(útvonal); }

void Indulás::rajztábla_mentés_törlés()
{
    // Only a file goes: a folder that happens to carry the name is the
    // user's, not the drawing board's.
    const QString mentés = paths::local(frm_rajz::kMentés);
    if (!mentés.isEmpty() && QFileInfo(mentés).isFile())
        QFile::remove(mentés);
}

void Indulás::indító_újraindítás() { játékkészlet::indító_újraindítás(); }

void közös_indulás(Indulás& l)
{
    // No window of the collection can be lost by minimising it, main
    // windows and their dialogs included, whether or not a game is on.
    windows::keepWindowsWithinReach();
    l.adatgyökér_rögzítés();
    l.véletlen_magozás();
    l.jutalom_kezdet();
    l.hang(QStringLiteral("*"));
    if (l.hang_a_főablakban())
        l.hang(adatgyökér() + kIndulóhang);
    l.zenebeállítás_betöltés();
    l.zeneidőzítő(l.zene_engedélyezve());
}

void takarítás(Indulás& l)
{
    l.hang(QString());
    l.zene(QString());
    l.rajztábla_mentés_törlés();
}

void kilépés(Indulás& l)
{
    takarítás(l);
    l.indító_újraindítás();
}

} // namespace játékkészlet
