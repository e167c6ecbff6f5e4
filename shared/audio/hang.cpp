/*
 * Plays sound effects and music by sending text commands to the media device, with one alias for
 * each kind. A new sound or tune first closes its alias, then opens and plays, and the flags below
 * remember whether a close is due. Praise and error sounds take their switch and their list from
 * the live sound settings window. The playlist moves on through the timer handler, which hears no
 * tick until zene_időzítő_bekötése has connected it.
 */
#include "shared/audio/hang.h"

#include "platform/mci/mci.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/core/adatgyoker.h"
#include "shared/audio/frm_zenebeall.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/single_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace Module_hasznos {

namespace {

// An open was sent under the alias and no close since (0: "hang", 1: "midi").
bool mci_nyitva[2] = {false, false};
// Music was started and its alias not closed since.
bool zene_szól = false;

// The quotes keep a path with spaces in one piece, as in open "…/hangok/béka.wav" type waveaudio
// alias hang. The result code is dropped, so a refused open passes without a message.
void idézett_megnyitás(const QString& útvonal, const char* típus, const char* álnév)
{
    mci::sendString(QStringLiteral("open \"") + útvonal + QStringLiteral("\" type ")
                    + QLatin1String(típus) + QStringLiteral(" alias ") + QLatin1String(álnév));
}

void listából_lejátszás(const QListWidget& lista)
{
    const int n = lista.count();
    // With 4 entries a draw of 0.6 gives 2.4, which is cut to row 2.
    const int i = static_cast<int>(rnd::Int(n * rnd::next()));
    const QString név = (n > 0 && i < n) ? lista.item(i)->text() : QString();
    // An empty list still opens the bare folder, which the device refuses:
    // the previous sound is cut off and nothing is heard.
    hang_lejátszás(::adatgyökér() + QStringLiteral("hangok/") + név);
}

} // namespace

void hang_lejátszás(QString& útvonal)
{
    // An alias can name only one open device, so without this close the next open would be refused
    // and the old sound would play on.
    if (mci_nyitva[0])
        mci::sendString(QStringLiteral("close hang"));
    if (útvonal.isEmpty()) {
        mci_nyitva[0] = false;
        return;
    }
    if (útvonal == QLatin1String("*"))
        útvonal = ::adatgyökér() + QStringLiteral("null.wav");
    idézett_megnyitás(útvonal, "waveaudio", "hang");
    mci::sendString(QStringLiteral("play hang "));
    mci_nyitva[0] = true;
}

void hang_lejátszás(const QString& útvonal)
{
    // The copy receives the path put in place of "*", so the caller's text stays as it was.
    QString másolat = útvonal;
    hang_lejátszás(másolat);
}

void sikerhang_lejátszás()
{
    rnd::randomize();
    auto& beáll = windows::window<közös::frm_hangbeáll>();
    if (!beáll.chk_hang_a_feladatokban_helyes.isChecked())
        return;
    listából_lejátszás(beáll.lst_helyeshang);
}

void hibahang_lejátszás()
{
    rnd::randomize();
    auto& beáll = windows::window<közös::frm_hangbeáll>();
    if (!beáll.chk_hang_a_feladatokban_hiba.isChecked()) {
        mci::beep();
        return;
    }
    listából_lejátszás(beáll.Lst_hibahang);
}

void zene_lejátszás(const QString& útvonal)
{
    if (mci_nyitva[1]) {
        mci::sendString(QStringLiteral("close midi"));
        zene_szól = false;
    }
    if (útvonal.isEmpty()) {
        mci_nyitva[1] = false;
        return;
    }
    idézett_megnyitás(útvonal, "sequencer", "midi");
    mci::sendString(QStringLiteral("play midi "));
    mci_nyitva[1] = true;
    zene_szól = true;
}

QString zene_állapot()
{
    QString válasz;
    mci::sendString(QStringLiteral("Status midi mode"), &válasz);
    return válasz;
}

bool zene_szól_vagy_szünetel()
{
    const QString mód = zene_állapot();
    return mód.startsWith(QLatin1String("playing")) || mód.startsWith(QLatin1String("paused"));
}

void zene_szünet_váltás()
{
    // When no music was started there is nothing to pause, and the device is not even asked.
    if (!zene_szól)
        return;
    QString parancs;
    if (zene_állapot().startsWith(QLatin1String("playing")))
        parancs = QStringLiteral("pause midi");
    else if (zene_állapot().startsWith(QLatin1String("paused")))
        parancs = QStringLiteral("play midi");
    else
        return;
    QString válasz;
    const unsigned kód = mci::sendString(parancs, &válasz);
    if (kód != 0)
        QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                             mci::errorString(kód), QMessageBox::Ok);
}

void Timer_zene_Timer()
{
    auto& zene = windows::window<közös::frm_zenebeáll>();
    if (!zene.chk_zene_enged.isChecked())
        return;
    QListWidget& lista = zene.list_playlist;
    // A paused tune counts as busy, or the next tick would replace it with another entry.
    if (zene_szól_vagy_szünetel() || lista.count() == 0)
        return;
    // With 3 entries row 1 leads to 2 and row 2 wraps to 0; no selection (-1) also leads to 0.
    const int következő = lista.currentRow() + 1 < lista.count() ? lista.currentRow() + 1 : 0;
    zene.lejátszólista_választás(következő);
    windows::window<közös::frm_referencia>().setWindowTitle(lista.item(következő)->text());
}

void zene_időzítő_bekötése()
{
    // The pointer becomes null when the window is destroyed, so a new window is connected even at
    // the same address. A second connection to the same window would run the handler twice at each
    // tick.
    static QPointer<közös::frm_referencia> bekötve;
    auto& ref = windows::window<közös::frm_referencia>();
    if (bekötve == &ref)
        return;
    QObject::connect(&ref.Timer_zene, &QTimer::timeout, &ref, &Timer_zene_Timer);
    bekötve = &ref;
}

void zenebeállítás_megnyitása()
{
    // The timer stops before the music does; a tick during the dialog would find the sequencer
    // idle and start the next entry.
    windows::window<közös::frm_referencia>().Timer_zene.stop();
    zene_lejátszás(QString());
    windows::window<közös::frm_zenebeáll>().exec();
    // A dialog closed through the window system is unloaded by now; asking
    // for its switch loads it again from the file, as it was left.
    const bool enged = windows::window<közös::frm_zenebeáll>().chk_zene_enged.isChecked();
    QTimer& időzítő = windows::window<közös::frm_referencia>().Timer_zene;
    if (enged)
        időzítő.start();
    else
        időzítő.stop();
}

} // namespace Module_hasznos
