/*
 * Lays out and runs the settings dialog of the falling-letter game. The constructor places and
 * connects the controls, fills the list of letter groups and then loads the stored settings.
 * vezérlőkbe() copies the beállítások record into the controls; vezérlők_értéke() reads the
 * controls into a copy, which vezérlőkből() makes the new record. Handlers that change which
 * letters a game would get end in ok_engedélyezés(), which judges the values on show, not the
 * saved ones. OK and Mégsem set Tag and then hand over to the base class.
 */
#include "zendro/betupotyogo/frm_betupotyogo_beall.h"

#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"

#include <QKeyEvent>

namespace betűpotyogó {

namespace {

const QString kBeállításSúgóoldal = QStringLiteral("Betpotyszabalyok.mht");

} // namespace

frm_betűpotyogó_beáll::frm_betűpotyogó_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("betpoty.ini"))),
                    kBeállításSúgóoldal),
      Label1(QStringLiteral("A játékban résztvevő betűcsoportok"), this), lst_betűpárok(this),
      cmd_mindentkijelöl{QPushButton(QStringLiteral("Mindet kijelöli"), this),
                         QPushButton(QStringLiteral("Kijelölés törlése"), this)},
      cmd_kijelölésmegfordítása(QStringLiteral("Kijelölés megfordítása"), this),
      chk_sajátbetűcsoport(QStringLiteral("Saját betűcsoport"), this),
      Frame_sajátbetűkészlet(QStringLiteral("Saját betűkészlet"), this),
      lbl_sajátbetű{QLabel(QStringLiteral("1. betű:"), &Frame_sajátbetűkészlet),
                    QLabel(QStringLiteral("2. betű:"), &Frame_sajátbetűkészlet),
                    QLabel(QStringLiteral("3. betű:"), &Frame_sajátbetűkészlet),
                    QLabel(QStringLiteral("4. betű:"), &Frame_sajátbetűkészlet)},
      txt_sajátbetű{QLineEdit(&Frame_sajátbetűkészlet), QLineEdit(&Frame_sajátbetűkészlet),
                    QLineEdit(&Frame_sajátbetűkészlet), QLineEdit(&Frame_sajátbetűkészlet)},
      Frame1(QStringLiteral("A játék kezdő fokozata"), this), Slider_fokozat(Qt::Horizontal, &Frame1),
      Label_fokozat(QStringLiteral("0"), &Frame1), Check_hangok(QStringLiteral("Hangok engedélyezve"), this),
      Frame_kisbetű_nagybetű(QStringLiteral("Kisbetű - nagybetű"), this),
      opt_kisbetű_nagybetű{QRadioButton(QStringLiteral("kisbetűkkel"), &Frame_kisbetű_nagybetű),
                           QRadioButton(QStringLiteral("NAGYBETŰKKEL"), &Frame_kisbetű_nagybetű)},
      cmd_ok(QStringLiteral("Ok"), this), cmd_cancel(QStringLiteral("Mégsem"), this),
      cmd_súgó(QStringLiteral("Súgó"), this)
{
    setWindowTitle(QStringLiteral("Betűpotyogó beállítások"));
    QFont betű(QStringLiteral("Times New Roman"));
    betű.setPointSizeF(9.75);
    setFont(betű);
    // The designed size taken as the inner area: less its border the
    // lowest frame or the buttons' right edge would fall outside.
    windows::setupWindow(this, 7695, 6510, windows::BorderStyle::fixedDialog);

    windows::place(&Label1, 120, 120, 5175, 255);
    windows::place(&lst_betűpárok, 120, 360, 6015, 1590);
    windows::place(&cmd_mindentkijelöl[0], 120, 2040, 1935, 375);
    windows::place(&cmd_mindentkijelöl[1], 2160, 2040, 1935, 375);
    windows::place(&cmd_kijelölésmegfordítása, 4200, 2040, 1935, 375);
    windows::place(&chk_sajátbetűcsoport, 120, 2520, 6015, 375);
    windows::place(&Frame_sajátbetűkészlet, 120, 2880, 6015, 1335);
    // Positions count from the frame, the parent of these controls. i = 3 gives bal 3120 and fent
    // 780, so its box runs from 4320 to 5775 across and ends at 1155, inside the frame's 6015 by
    // 1335.
    for (int i = 0; i < kSajátBetűk; ++i) {
        // Letters 1 and 2 in the left half, 3 and 4 in the right.
        const double bal = i < 2 ? 240 : 3120;
        const double fent = i % 2 == 0 ? 300 : 780;
        windows::place(&lbl_sajátbetű[std::size_t(i)], bal, fent + 60, 1095, 255);
        windows::place(&txt_sajátbetű[std::size_t(i)], bal + 1200, fent, 1455, 375);
    }
    windows::place(&Frame1, 120, 4320, 6015, 855);
    windows::place(&Slider_fokozat, 120, 240, 5055, 495);
    windows::place(&Label_fokozat, 5280, 240, 615, 495);
    windows::place(&Check_hangok, 120, 5280, 2295, 375);
    windows::place(&Frame_kisbetű_nagybetű, 120, 5760, 6015, 735);
    windows::place(&opt_kisbetű_nagybetű[0], 240, 300, 2655, 315);
    windows::place(&opt_kisbetű_nagybetű[1], 3120, 300, 2655, 315);
    windows::place(&cmd_ok, 6240, 360, 1335, 495);
    windows::place(&cmd_cancel, 6240, 960, 1335, 495);
    windows::place(&cmd_súgó, 6240, 1800, 1335, 495);

    // Three columns of five, filled from top to bottom as the list shows
    // them, each entry with its check box.
    lst_betűpárok.setFlow(QListView::TopToBottom);
    lst_betűpárok.setWrapping(true);
    lst_betűpárok.setUniformItemSizes(true);
    lst_betűpárok.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lst_betűpárok.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The border is taken off before dividing, so that three columns and five rows fit inside it;
    // a larger grid would push entries out of sight, with no scroll bar to reach them.
    const int belső = 2 * lst_betűpárok.frameWidth();
    lst_betűpárok.setGridSize(QSize((lst_betűpárok.width() - belső) / 3, (lst_betűpárok.height() - belső) / 5));
    Frame_sajátbetűkészlet.setEnabled(false);
    // A slider clamps its value to its range, so the range has to be set before a stored level is
    // loaded.
    Slider_fokozat.setRange(kLegkisebbFokozat, kLegnagyobbFokozat);
    Slider_fokozat.setSingleStep(1);
    Slider_fokozat.setPageStep(1);
    Slider_fokozat.setTickPosition(QSlider::TicksBelow);
    Label_fokozat.setAlignment(Qt::AlignCenter);
    opt_kisbetű_nagybetű[0].setChecked(true);

    connect(&lst_betűpárok, &QListWidget::itemClicked, this, [this](QListWidgetItem* elem) {
        bejelölés(elem, elem->checkState() != Qt::Checked);
    });
    for (int i = 0; i < 2; ++i)
        connect(&cmd_mindentkijelöl[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { cmd_mindentkijelöl_Click(i); });
    connect(&cmd_kijelölésmegfordítása, &QPushButton::clicked, this,
            [this] { cmd_kijelölésmegfordítása_Click(); });
    // setChecked() doesn't emit clicked, so a value set from code needs a direct call of this
    // handler, as vezérlőkbe() makes.
    connect(&chk_sajátbetűcsoport, &QCheckBox::clicked, this, [this] { chk_sajátbetűcsoport_Click(); });
    // textChanged also fires for setText(), so OK is judged while vezérlőkbe() is still filling
    // the boxes; its closing call gives the final answer.
    for (QLineEdit& t : txt_sajátbetű)
        connect(&t, &QLineEdit::textChanged, this, [this] { ok_engedélyezés(); });
    connect(&Slider_fokozat, &QSlider::valueChanged, this, [this] { Slider_fokozat_Change(); });
    for (int i = 0; i < 2; ++i)
        connect(&opt_kisbetű_nagybetű[std::size_t(i)], &QRadioButton::clicked, this,
                [this, i] { opt_kisbetű_nagybetű_Click(i); });
    connect(&cmd_ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    connect(&cmd_cancel, &QPushButton::clicked, this, [this] { cmd_cancel_Click(); });
    connect(&cmd_súgó, &QPushButton::clicked, this, [this] { cmd_súgó_Click(); });
    enter_gomb(&cmd_ok);
    esc_gomb(&cmd_cancel);

    Module_hasznos::ablak_formázás(*this);
    // valueChanged is silent when the value stays the same, so the label gets its first number
    // from this call.
    Slider_fokozat_Change();
    // The list must be filled before the settings are loaded, as vezérlőkbe() ticks existing
    // entries and adds none.
    betűcsoportok_feltöltése();
    beállítások_betöltése();
    Module_hasznos::gombfeliratok_illesztés(*this);
}

void frm_betűpotyogó_beáll::betűcsoportok_feltöltése()
{
    lst_betűpárok.clear();
    // Entry i of the list stands for kijelölt[i], so the entries must keep the order of
    // kBetűcsoportok. The list owns the items, and clear() deletes them.
    for (const QString& csoport : kBetűcsoportok) {
        auto* elem = new QListWidgetItem(csoport, &lst_betűpárok);
        // The check box is shown but turned by our own click handler, so
        // that a click anywhere on the entry turns it, as on its box.
        elem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        elem->setCheckState(Qt::Checked);
    }
}

void frm_betűpotyogó_beáll::bejelölés(QListWidgetItem* elem, bool be)
{
    if (!elem)
        return;
    elem->setCheckState(be ? Qt::Checked : Qt::Unchecked);
    ok_engedélyezés();
}

// Converts the text on show, not the constant groups, so csoportszöveg() may get a text that is
// already in the wanted case. The check states stay as they are.
void frm_betűpotyogó_beáll::listaszövegek(bool nagybetűs)
{
    for (int i = 0; i < lst_betűpárok.count(); ++i)
        lst_betűpárok.item(i)->setText(csoportszöveg(lst_betűpárok.item(i)->text(), nagybetűs));
}

Beállítások frm_betűpotyogó_beáll::vezérlők_értéke() const
{
    // Starting from a copy keeps the stored value of anything the loops don't reach, such as a
    // group without a list entry. The record itself isn't touched, so this can run at each
    // keystroke.
    Beállítások b = beállítások;
    for (int i = 0; i < kCsoportszám && i < lst_betűpárok.count(); ++i)
        b.kijelölt[std::size_t(i)] = lst_betűpárok.item(i)->checkState() == Qt::Checked;
    b.saját_csoport = chk_sajátbetűcsoport.isChecked();
    for (int i = 0; i < kSajátBetűk; ++i)
        b.saját_betűk[std::size_t(i)] = txt_sajátbetű[std::size_t(i)].text();
    b.kezdő_fokozat = Slider_fokozat.value();
    b.hangok = Check_hangok.isChecked();
    b.nagybetűs = opt_kisbetű_nagybetű[1].isChecked();
    return b;
}

void frm_betűpotyogó_beáll::vezérlőkbe()
{
    for (int i = 0; i < kCsoportszám && i < lst_betűpárok.count(); ++i)
        lst_betűpárok.item(i)->setCheckState(beállítások.kijelölt[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
    chk_sajátbetűcsoport.setChecked(beállítások.saját_csoport);
    for (int i = 0; i < kSajátBetűk; ++i)
        txt_sajátbetű[std::size_t(i)].setText(beállítások.saját_betűk[std::size_t(i)]);
    Slider_fokozat.setValue(beállítások.kezdő_fokozat);
    Check_hangok.setChecked(beállítások.hangok);
    opt_kisbetű_nagybetű[beállítások.nagybetűs ? 1 : 0].setChecked(true);
    // These two calls come after all the controls are filled: the first gives the groups the
    // loaded case, the second enables the list or the own letters and judges OK on the complete
    // values.
    listaszövegek(beállítások.nagybetűs);
    chk_sajátbetűcsoport_Click();
}

void frm_betűpotyogó_beáll::vezérlőkből() { beállítások = vezérlők_értéke(); }

void frm_betűpotyogó_beáll::alkalmazás()
{
    // Calling an empty std::function throws, so without a callback no countdown is started.
    if (visszaszámlálás)
        visszaszámlálás();
}

void frm_betűpotyogó_beáll::cmd_ok_Click()
{
    // Enter and a click need an enabled button; a call from code must not
    // save settings that give no letters either.
    if (!cmd_ok.isEnabled())
        return;
    // Set before the base handler, so that code reached from there already reads how the dialog is
    // being left. The class name in the next call is needed: the bare name would call this method
    // again.
    Tag = QStringLiteral("ok");
    BeállítóablakAlap::cmd_ok_Click();
}

void frm_betűpotyogó_beáll::cmd_cancel_Click()
{
    Tag = QStringLiteral("cancel");
    BeállítóablakAlap::cmd_mégsem_Click();
}

void frm_betűpotyogó_beáll::cmd_súgó_Click() { játékkészlet::súgó_megnyitás(súgóoldal()); }

void frm_betűpotyogó_beáll::cmd_mindentkijelöl_Click(int index)
{
    // The states are set directly and not through bejelölés(), which would judge OK anew for each
    // entry; one check after the loop is enough.
    for (int i = 0; i < lst_betűpárok.count(); ++i)
        lst_betűpárok.item(i)->setCheckState(index == 0 ? Qt::Checked : Qt::Unchecked);
    ok_engedélyezés();
}

void frm_betűpotyogó_beáll::cmd_kijelölésmegfordítása_Click()
{
    for (int i = 0; i < lst_betűpárok.count(); ++i) {
        QListWidgetItem* elem = lst_betűpárok.item(i);
        elem->setCheckState(elem->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    ok_engedélyezés();
}

void frm_betűpotyogó_beáll::chk_sajátbetűcsoport_Click()
{
    const bool saját = chk_sajátbetűcsoport.isChecked();
    // The list and the own letters are alternatives, so one side is dimmed while the other is
    // enabled. Dimming clears nothing: ticks and typed letters are there again after switching
    // back.
    lst_betűpárok.setEnabled(!saját);
    Frame_sajátbetűkészlet.setEnabled(saját);
    // Qt doesn't enable a child along with its parent once the child was disabled explicitly, so
    // this loop has to run for both values of saját.
    for (int i = 0; i < kSajátBetűk; ++i) {
        lbl_sajátbetű[std::size_t(i)].setEnabled(saját);
        txt_sajátbetű[std::size_t(i)].setEnabled(saját);
    }
    ok_engedélyezés();
}

void frm_betűpotyogó_beáll::opt_kisbetű_nagybetű_Click(int index) { listaszövegek(index == 1); }

void frm_betűpotyogó_beáll::Slider_fokozat_Change()
{
    Module_hasznos::szöveg_illesztés(Label_fokozat, QString::number(Slider_fokozat.value()));
}

void frm_betűpotyogó_beáll::ok_engedélyezés() { cmd_ok.setEnabled(ok_engedélyezhető(vezérlők_értéke())); }

bool frm_betűpotyogó_beáll::eventFilter(QObject* watched, QEvent* event)
{
    // Space turns the current entry's box, as a click does.
    if (watched == &lst_betűpárok && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        // With no current entry elem is null: the && gives false without reading it, and
        // bejelölés() returns at once. Returning true keeps the list from handling Space as well.
        QListWidgetItem* elem = lst_betűpárok.currentItem();
        bejelölés(elem, elem && elem->checkState() != Qt::Checked);
        return true;
    }
    return Beállítóablak::eventFilter(watched, event);
}

} // namespace betűpotyogó
