/*
 * Runs the music settings dialog: a switch, the .mid files of the data root's zunkar folder, and a
 * playlist put together from them. The constructor builds the window and ends with Form_Load,
 * which reads the settings and then the folder. Choosing an entry in either list leads to indítás,
 * which shows a notice, starts the file unless it is already under way, and refreshes the buttons.
 * Ok writes the switch and the playlist, while Mégsem and closing the window return to the stored
 * ones.
 */
#include "shared/audio/frm_zenebeall.h"

#include "platform/paths.h"
#include "shared/audio/hang.h"
#include "shared/audio/hangfajlok.h"
#include "shared/audio/lista_kattintas.h"
#include "shared/audio/valtozat.h"
#include "shared/core/adatgyoker.h"
#include "shared/windows/geometry.h"
#include "shared/windows/mentesi_hiba.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/standard_icons.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

namespace közös {

frm_zenebeáll::frm_zenebeáll()
    : chk_zene_enged(QStringLiteral("Zene engedélyezése"), this),
      lab_türelem(this),
      Label2(QStringLiteral("A rendelkezésre álló zenei fájlok:"), this),
      filelist_zene(this),
      cmd_add(QStringLiteral("Zene hozzáadása a listához"), this),
      cmd_törl(QStringLiteral("Zene törlése a listából"), this),
      Label1(QStringLiteral("A lejátszásra kerülő zenei fájlok:"), this),
      list_playlist(this),
      cmd_áthelyez_0(this),
      cmd_áthelyez_2(this),
      cmd_ok(QStringLiteral("Ok"), this),
      cmd_mégsem(QStringLiteral("Mégsem"), this)
{
    const bool második = beállítóablak_változat().második_gyűjtemény;
    setWindowFlags(beállítóablak_keret());
    setWindowTitle(második ? QStringLiteral("Forgolin - Zenei beállítások")
                           : QStringLiteral("Zenei beállítások"));
    windows::setupWindow(this, 9255, 6240, windows::BorderStyle::fixedDialog);

    windows::place(&chk_zene_enged, 120, 240, 2535, 375);
    windows::place(&lab_türelem, 2880, 120, 6255, 615);
    windows::place(&Label2, 120, 840, 2775, 375);
    windows::place(&filelist_zene, 120, 1200, 2775, 3990);
    windows::place(&cmd_add, 3000, 1560, 2535, 1215);
    windows::place(&cmd_törl, 3000, 3600, 2535, 1215);
    windows::place(&Label1, 5640, 840, 2775, 375);
    windows::place(&list_playlist, 5640, 1200, 2775, 3960);
    windows::place(&cmd_áthelyez_0, 8520, 1920, 615, 615);
    windows::place(&cmd_áthelyez_2, 8520, 3960, 615, 615);
    windows::place(&cmd_ok, 1560, 5400, 2895, 735);
    windows::place(&cmd_mégsem, 4800, 5400, 2895, 735);
    lab_türelem.setAlignment(Qt::AlignCenter);
    // Only the family of this font lasts: türelem_mutatás takes it over and works out the size for
    // each caption.
    QFont türelem_betű(QStringLiteral("Times New Roman"));
    türelem_betű.setPointSizeF(8.25);
    lab_türelem.setFont(türelem_betű);
    lab_türelem.hide();
    cmd_áthelyez_0.setIcon(windows::standardIcon(QStyle::SP_ArrowUp));
    cmd_áthelyez_2.setIcon(windows::standardIcon(QStyle::SP_ArrowDown));
    cmd_ok.setDefault(true);
    if (második) {
        cmd_add.setIcon(windows::standardIcon(QStyle::SP_ArrowRight));
        cmd_törl.setIcon(windows::standardIcon(QStyle::SP_ArrowLeft));
    }

    kattintás_bekötése(filelist_zene, [this] { filelist_zene_Click(); });
    kattintás_bekötése(list_playlist, [this] { list_playlist_Click(); });
    connect(&cmd_add, &QPushButton::clicked, this, [this] { cmd_add_Click(); });
    connect(&cmd_törl, &QPushButton::clicked, this, [this] { cmd_törl_Click(); });
    // The arguments 0 and 2 are turned into a step of -1 or +1 in cmd_áthelyez_Click.
    connect(&cmd_áthelyez_0, &QPushButton::clicked, this, [this] { cmd_áthelyez_Click(0); });
    connect(&cmd_áthelyez_2, &QPushButton::clicked, this, [this] { cmd_áthelyez_Click(2); });
    connect(&cmd_ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    connect(&cmd_mégsem, &QPushButton::clicked, this, [this] { cmd_mégsem_Click(); });

    Form_Load();
}

// Meant to run once for each dialog: filelist_zene is filled without being cleared, so a second
// run would list the files twice.
void frm_zenebeáll::Form_Load()
{
    zenebeállítás_beolvasása();
    // Taken after the reading, so it holds the stored value, or the unticked box if none is
    // stored.
    elfogadott_zene_enged = chk_zene_enged.isChecked();
    filelist_zene_Path = adatgyökér() + QStringLiteral("zunkar/");
    {
        const QSignalBlocker csend(filelist_zene);
        for (const QString& név : paths::listFiles(filelist_zene_Path, {QStringLiteral("*.mid")})) {
            if (biztonságos_fájlnév(név))
                filelist_zene.addItem(név);
        }
    }
    beállítóablak_formázás(*this);
    zenegombok_állítása();
    // Only the first collection has its captions fitted. The constructor calls this method before
    // the dialog is shown, so the fitting waits for setVisible.
    feliratok_illesztésre_várnak = !beállítóablak_változat().második_gyűjtemény;
    if (isVisible())
        gombfeliratok_illesztése();
}

void frm_zenebeáll::gombfeliratok_illesztése()
{
    if (!feliratok_illesztésre_várnak)
        return;
    feliratok_illesztésre_várnak = false;
    Module_hasznos::gombfeliratok_illesztés(*this);
}

// show() and exec() both come through here, so the captions are fitted before the dialog first
// appears, whichever way it is opened.
void frm_zenebeáll::setVisible(bool visible)
{
    if (visible)
        gombfeliratok_illesztése();
    QDialog::setVisible(visible);
}

bool frm_zenebeáll::zene_engedélyezve_beállítás()
{
    // The switch is off until the file turns it on.
    return zenebeállítás_olvasása(adatgyökér()).zene_enged.value_or(false);
}

// Empties the playlist in any case, but changes the switch only if a value is stored. Without a
// file the list is therefore empty and the box stays as it was.
void frm_zenebeáll::zenebeállítás_beolvasása()
{
    const Zenebeállítás_olvasás olvasott = zenebeállítás_olvasása(adatgyökér());
    const QSignalBlocker csend(list_playlist);
    list_playlist.clear();
    list_playlist.setCurrentRow(-1);
    if (!olvasott.van_fájl)
        return;
    if (olvasott.zene_enged)
        chk_zene_enged.setChecked(*olvasott.zene_enged);
    list_playlist.addItems(olvasott.lejátszólista);
}

// With 5 entries, row 0 can only move down and row 4 only up; a sole entry can do neither. At -1
// the removal button and both arrows are off.
void frm_zenebeáll::zenegombok_állítása()
{
    const int p = list_playlist.currentRow();
    cmd_add.setEnabled(filelist_zene.currentRow() >= 0);
    cmd_törl.setEnabled(p >= 0);
    cmd_áthelyez_0.setEnabled(p > 0);
    cmd_áthelyez_2.setEnabled(p >= 0 && p < list_playlist.count() - 1);
}

void frm_zenebeáll::türelem_mutatás(const QString& név)
{
    // Starts afresh from 8 points each time, so the size found for the previous caption has no
    // influence.
    QFont betű = font();
    betű.setFamily(lab_türelem.font().family());
    betű.setPointSize(8);
    const QString felirat = név + QStringLiteral(" fájl lejátszása");
    lab_türelem.setText(felirat);
    const double határ = 0.9 * lab_türelem.width();
    // The first size at which the caption is wider than the limit; a bound
    // keeps a degenerate font from running forever. Each size measured is
    // a font engine of its own, and growing a point at a time made some
    // fifteen of them, a stall of the window as each piece of music began.
    // A caption's width grows with its size almost in proportion, so the
    // size is guessed from the first one's width and then checked, with
    // the size below it, against the same measure.
    const auto szélesség = [&betű, &felirat](int pont) {
        QFont f = betű;
        f.setPointSize(pont);
        return QFontMetricsF(f).horizontalAdvance(felirat);
    };
    constexpr int kLegnagyobb = 400;
    const int kezdő = betű.pointSize();
    const double kezdőszélesség = szélesség(kezdő);
    int pont = kezdő;
    if (kezdőszélesség <= határ) {
        // If the caption is 100 wide at 8 points and the limit is 360, the guess is 8 * 360 / 100
        // + 1 = 29.8, cut to 29. In strict proportion 28 points give 350 and 29 give 362.5, so 29
        // stands after three measurements. A width of zero takes the upper bound instead of
        // dividing by it.
        const double becslés = kezdőszélesség > 0 ? kezdő * határ / kezdőszélesség + 1 : kLegnagyobb;
        pont = int(std::clamp(becslés, double(kezdő + 1), double(kLegnagyobb)));
        // Goes down while the size below is also too wide; the next loop goes up while the guess
        // still fits. Between them they correct a guess that is off in either direction.
        while (pont > kezdő + 1 && szélesség(pont - 1) > határ)
            --pont;
        while (pont < kLegnagyobb && szélesség(pont) <= határ)
            ++pont;
    }
    betű.setPointSize(pont);
    lab_türelem.setFont(betű);
    // Only the height follows the font. The width stays, because the next call derives its limit
    // from it.
    lab_türelem.resize(lab_türelem.width(), qCeil(QFontMetricsF(betű).height()));
    lab_türelem.move(lab_türelem.x(), 0);
    setCursor(Qt::WaitCursor);
    lab_türelem.show();
    lab_türelem.raise();
    // Draws at once: the caller goes straight on to start the music, without returning to the
    // event loop that would otherwise paint the notice.
    repaint();
}

void frm_zenebeáll::türelem_elrejtés()
{
    unsetCursor();
    lab_türelem.hide();
}

void frm_zenebeáll::indítás(const QString& név)
{
    türelem_mutatás(név);
    const QString útvonal = filelist_zene_Path + név;
    // The same file is not started again while it still plays or stands
    // paused; once it has ended or was stopped, choosing it plays it again,
    // so a one-entry playlist repeats and stopped music comes back.
    if (útvonal != utolsó_indított_zene || !Module_hasznos::zene_szól_vagy_szünetel())
        Module_hasznos::zene_lejátszás(útvonal);
    utolsó_indított_zene = útvonal;
    zenegombok_állítása();
    türelem_elrejtés();
}

void frm_zenebeáll::filelist_zene_Click()
{
    if (QListWidgetItem* fájl = filelist_zene.currentItem())
        indítás(fájl->text());
}

void frm_zenebeáll::list_playlist_Click()
{
    if (QListWidgetItem* elem = list_playlist.currentItem())
        indítás(elem->text());
}

void frm_zenebeáll::lejátszólista_választás(int sor)
{
    kiválasztás(list_playlist, sor, [this] { list_playlist_Click(); });
}

// A name already in the playlist is not added twice; its existing entry is chosen instead.
void frm_zenebeáll::cmd_add_Click()
{
    QListWidgetItem* fájl = filelist_zene.currentItem();
    if (!fájl)
        return;
    const QString név = fájl->text();
    if (const int meglévő = keresés(list_playlist, név); meglévő >= 0) {
        lejátszólista_választás(meglévő);
        return;
    }
    {
        const QSignalBlocker csend(list_playlist);
        list_playlist.addItem(név);
    }
    lejátszólista_választás(list_playlist.count() - 1);
    zenegombok_állítása();
}

void frm_zenebeáll::cmd_törl_Click()
{
    const int p = list_playlist.currentRow();
    if (p < 0)
        return;
    {
        const QSignalBlocker csend(list_playlist);
        delete list_playlist.takeItem(p);
        list_playlist.setCurrentRow(-1);
    }
    // The entry that moved up into row p is chosen. If the last one was removed, row 3 of 4 for
    // example, nothing is selected, and the call below turns the removal and move buttons off.
    if (p < list_playlist.count())
        lejátszólista_választás(p);
    zenegombok_állítása();
}

void frm_zenebeáll::cmd_áthelyez_Click(int Index)
{
    const int p = list_playlist.currentRow();
    const int q = p + (Index - 1);
    // The test of p is needed by itself: with no selection, p = -1 and Index 2 give q = 0, which
    // would pass the other two.
    if (p < 0 || q < 0 || q >= list_playlist.count())
        return;
    {
        // The two entries swap their texts and stay in place, so the current row is still p until
        // the selection is moved to q.
        const QSignalBlocker csend(list_playlist);
        const QString ide = list_playlist.item(p)->text();
        list_playlist.item(p)->setText(list_playlist.item(q)->text());
        list_playlist.item(q)->setText(ide);
    }
    // The selection follows the moved name. indítás then gets the same path as before, so music
    // that is still playing goes on without a restart.
    lejátszólista_választás(q);
    zenegombok_állítása();
}

void frm_zenebeáll::zeneablak_elrejtés()
{
    Module_hasznos::zene_lejátszás(QString());
    hide();
}

void frm_zenebeáll::cmd_ok_Click()
{
    // A failed write is only reported; the switch still counts as accepted and the dialog is
    // hidden.
    if (!zenebeállítás_írása(chk_zene_enged.isChecked(), bejegyzések(list_playlist)))
        windows::beállítás_nem_menthető(this, zenebeállítás_fájl());
    elfogadott_zene_enged = chk_zene_enged.isChecked();
    zeneablak_elrejtés();
}

void frm_zenebeáll::cmd_mégsem_Click()
{
    // Put back before the reading, which leaves the box alone when no value is stored.
    chk_zene_enged.setChecked(elfogadott_zene_enged);
    zenebeállítás_beolvasása();
    elfogadott_zene_enged = chk_zene_enged.isChecked();
    zeneablak_elrejtés();
}

void frm_zenebeáll::reject() { cmd_mégsem_Click(); }

// Closing through the window system discards the changes, as Esc does; the sound settings dialog
// saves them in the same case.
void frm_zenebeáll::Form_QueryUnload()
{
    cmd_mégsem_Click();
    windows::unload<frm_zenebeáll>();
}

void frm_zenebeáll::closeEvent(QCloseEvent* e)
{
    Form_QueryUnload();
    e->accept();
}

} // namespace közös
