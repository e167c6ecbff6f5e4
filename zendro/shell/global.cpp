#include "zendro/shell/global.h"

#include "platform/paths.h"
#include "platform/process.h"
#include "platform/rnd.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/audio/frm_zenebeall.h"
#include "shared/audio/hang.h"
#include "shared/core/adatgyoker.h"
#include "shared/drawing/frm_rajz.h"
#include "shared/gamekit/inditas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/rewards/jutalom.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/frmfolyamat.h"
#include "shared/windows/single_window.h"
#include "zendro/shell/frm_foablak.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QtDebug>
#include <cstdio>
#include <unistd.h>

namespace zendro {

namespace {

// For timing the start-up: ends the program the moment its main window has
// first been painted, with nothing of the shutdown.
class ShownThenExit : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            std::fflush(nullptr);
            ::_exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void Indulás::adatgyökér_rögzítés()
{
    adatgyökér_beállítás(paths::dataRoot());
    frm_főablak::képek_előkészítése();
}

void Indulás::véletlen_magozás() { rnd::randomize(); }

void Indulás::jutalom_kezdet() { jutalom_visszaszámláló = jutalom::kJutalomKezdet; }

void Indulás::hang(const QString& útvonal) { Module_hasznos::hang_lejátszás(útvonal); }

bool Indulás::hang_a_főablakban()
{
    return windows::window<közös::frm_hangbeáll>().chk_hang_a_főablakban.isChecked();
}

void Indulás::zenebeállítás_betöltés() { windows::window<közös::frm_zenebeáll>(); }

bool Indulás::zene_engedélyezve()
{
    return windows::window<közös::frm_zenebeáll>().chk_zene_enged.isChecked();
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

void Indulás::képadatbázis() { Module_hasznos::képadatbázis_betöltés_folyamatablakkal(adatgyökér()); }

void Indulás::kategóriák() { Module_hasznos::kategóriák_betöltés(adatgyökér()); }

void Indulás::főablak()
{
    frm_főablak ablak;
    process::applyRequestedState(&ablak);
    ShownThenExit timing;
    if (!qEnvironmentVariableIsEmpty("OZVEL_EXIT_WHEN_SHOWN"))
        ablak.installEventFilter(&timing);
    ablak.exec();
}

void Indulás::zene(const QString& útvonal) { Module_hasznos::zene_lejátszás(útvonal); }

void Indulás::rajztábla_mentés_törlés()
{
    const QString mentés = paths::local(frm_rajz::kMentés);
    if (!mentés.isEmpty() && QFile::exists(mentés))
        QFile::remove(mentés);
}

void Indulás::indító_újraindítás() { játékkészlet::indító_újraindítás(); }

void Main(Indulás& l)
{
    l.adatgyökér_rögzítés();
    l.véletlen_magozás();
    l.jutalom_kezdet();
    l.hang(QStringLiteral("*"));
    if (l.hang_a_főablakban())
        l.hang(adatgyökér() + QStringLiteral("forgol/clack 1.wav"));
    l.zenebeállítás_betöltés();
    l.zeneidőzítő(l.zene_engedélyezve());
    l.képadatbázis();
    l.kategóriák();
    l.főablak();

    l.hang(QString());
    l.zene(QString());
    l.rajztábla_mentés_törlés();
    l.indító_újraindítás();
}

void Main()
{
    Indulás lépések;
    Main(lépések);
}

} // namespace zendro
