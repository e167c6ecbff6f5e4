/*
 * Builds the dialog that chooses which letters the hunt may use and keeps its check boxes in step
 * with the stored settings. The constructor lays out the controls, fills the list and then loads
 * the settings, whose flags share the list's row order. Clicks, Space and the selection buttons
 * change check states through one setter and then re-evaluate the OK button. Accepted settings
 * reach the game only if its window is already loaded.
 */
#include "zendro/betuvadasz/frm_betuvadasz_beall.h"

#include "shared/gamekit/beallitasfajl.h"
#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/betuvadasz/frm_betuvadasz.h"

#include <QKeyEvent>

namespace zendro {

namespace {

constexpr int kOszlopok = 8;

} // namespace

// The widgets are members and Qt children at once. The frame is declared before the controls
// inside it, so those are destroyed first and detach themselves, and Qt does not delete them a
// second time.
frm_betűvadász_beáll::frm_betűvadász_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("vadász.ini"))),
                    QStringLiteral("vadász.mht")),
      Frame_játszóbetűk(this), List_betűk(&Frame_játszóbetűk), cmd_megfordít(&Frame_játszóbetűk),
      OKButton(this), CancelButton(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Betűvadász - Beállítások"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 7920 - keret.width(), 3570 - keret.height());

    windows::place(&Frame_játszóbetűk, 120, 0, 6375, 3495);
    Frame_játszóbetűk.setTitle(QStringLiteral("A játékban használt betűk"));
    windows::place(&List_betűk, 240, 360, 6015, 2535);
    const QStringList feliratok{QStringLiteral("Mindent kijelöl"), QStringLiteral("Kijelölés törlése")};
    for (int i = 0; i < 2; ++i) {
        QPushButton& gomb = cmd_kijelölés[std::size_t(i)];
        // Array elements are built without a parent, so they get the frame here, before they are
        // placed in its coordinates.
        gomb.setParent(&Frame_játszóbetűk);
        windows::place(&gomb, 240 + 2040 * i, 3000, 1935, 375);
        gomb.setText(feliratok[i]);
        connect(&gomb, &QPushButton::clicked, this, [this, i] { cmd_kijelölés_Click(i); });
    }
    // Continues the 2040 step of the two buttons above: 240, 2280, 4320.
    windows::place(&cmd_megfordít, 4320, 3000, 1935, 375);
    cmd_megfordít.setText(QStringLiteral("Kijelölés megfordítása"));
    connect(&cmd_megfordít, &QPushButton::clicked, this, [this] { cmd_megfordít_Click(); });
    windows::place(&OKButton, 6600, 240, 1215, 375);
    OKButton.setText(QStringLiteral("OK"));
    connect(&OKButton, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    windows::place(&CancelButton, 6600, 720, 1215, 375);
    CancelButton.setText(QStringLiteral("Mégsem"));
    connect(&CancelButton, &QPushButton::clicked, this, [this] { cmd_mégsem_Click(); });
    esc_gomb(&CancelButton);
    windows::place(&cmd_súgó, 6600, 1680, 1215, 375);
    cmd_súgó.setText(QStringLiteral("Súgó     (F1)"));
    connect(&cmd_súgó, &QPushButton::clicked, this, [this] { cmd_súgó_Click(); });

    // Eight columns that the letters fill from top to bottom, as many rows
    // as it takes, with no scrolling.
    List_betűk.setFlow(QListView::TopToBottom);
    List_betűk.setWrapping(true);
    List_betűk.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List_betűk.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rounds up: (39 + 7) / 8 gives 5 rows.
    const int sorok = (kVadászbetűszám + kOszlopok - 1) / kOszlopok;
    const int belső = 2 * List_betűk.frameWidth();
    // The frame is taken off both sides and the division rounds down, so five cells fit in the
    // height. Taller cells would wrap after four rows, and 39 letters would then need ten columns
    // with no scroll bar to reach them.
    List_betűk.setGridSize(QSize((List_betűk.width() - belső) / kOszlopok, (List_betűk.height() - belső) / sorok));
    // A click anywhere on a letter, not only on its little box, checks it;
    // so the dialog toggles the items, and the list's own toggling is off.
    connect(&List_betűk, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { List_betűk_Click(e); });

    Module_hasznos::ablak_formázás(*this);
    // The rows must exist before the settings are loaded, because jelölés() silently skips a row
    // that is not there.
    betűlista_feltöltése();
    beállítások_betöltése();
}

void frm_betűvadász_beáll::betűlista_feltöltése()
{
    List_betűk.clear();
    for (const QString& betű : vadászbetűk()) {
        // The list given as parent appends the item and owns it; clear() deletes it.
        auto* elem = new QListWidgetItem(betű, &List_betűk);
        // ItemIsUserCheckable is left out on purpose: with it a click on the box would be toggled
        // by the list and again by List_betűk_Click, ending unchanged.
        elem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        elem->setCheckState(Qt::Checked);
    }
}

bool frm_betűvadász_beáll::bejelölt(int sor) const
{
    const QListWidgetItem* elem = List_betűk.item(sor);
    // A row outside the list counts as unchecked.
    return elem && elem->checkState() == Qt::Checked;
}

void frm_betűvadász_beáll::jelölés(int sor, bool be)
{
    if (QListWidgetItem* elem = List_betűk.item(sor))
        elem->setCheckState(be ? Qt::Checked : Qt::Unchecked);
}

// Nothing listens for changed check states, so whatever changes them has to call this afterwards,
// once for a whole batch.
void frm_betűvadász_beáll::ok_engedélyezése()
{
    bool van = false;
    for (int i = 0; i < List_betűk.count(); ++i)
        van = van || bejelölt(i);
    OKButton.setEnabled(van);
}

void frm_betűvadász_beáll::List_betűk_Click(QListWidgetItem* elem)
{
    // Null arrives when Space is pressed while the list has no current letter.
    if (elem) {
        const int sor = List_betűk.row(elem);
        jelölés(sor, !bejelölt(sor));
    }
    ok_engedélyezése();
}

void frm_betűvadász_beáll::cmd_kijelölés_Click(int index)
{
    for (int i = 0; i < List_betűk.count(); ++i)
        jelölés(i, index == 0);
    ok_engedélyezése();
}

void frm_betűvadász_beáll::cmd_megfordít_Click()
{
    for (int i = 0; i < List_betűk.count(); ++i)
        jelölés(i, !bejelölt(i));
    ok_engedélyezése();
}

void frm_betűvadász_beáll::cmd_súgó_Click() { játékkészlet::súgó_megnyitás(súgóoldal()); }

void frm_betűvadász_beáll::vezérlőkbe()
{
    for (int i = 0; i < kVadászbetűszám; ++i)
        jelölés(i, beállítások.bejelölve[std::size_t(i)]);
    ok_engedélyezése();
}

void frm_betűvadász_beáll::vezérlőkből()
{
    // Flag i belongs to row i, so the list must keep the order of vadászbetűk().
    for (int i = 0; i < kVadászbetűszám; ++i)
        beállítások.bejelölve[std::size_t(i)] = bejelölt(i);
}

void frm_betűvadász_beáll::alkalmazás()
{
    // Asking for the window would load the game, so settings accepted without a running game stop
    // here.
    if (!windows::isLoaded<frm_betűvadász>())
        return;
    frm_betűvadász& játék = windows::window<frm_betűvadász>();
    // The column is emptied separately because beáll() leaves it as it is.
    játék.ablakbeállítás();
    játék.beáll();
}

bool frm_betűvadász_beáll::eventFilter(QObject* watched, QEvent* event)
{
    // Space on the list checks the current letter, as a click would.
    if (watched == &List_betűk && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        List_betűk_Click(List_betűk.currentItem());
        // Swallows the key so that the list does not handle it as well.
        return true;
    }
    return Beállítóablak::eventFilter(watched, event);
}

} // namespace zendro
