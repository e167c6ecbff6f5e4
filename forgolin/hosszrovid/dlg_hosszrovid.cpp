/*
 * Builds the settings dialog of the short-long game and moves values between its controls and the
 * beállítások record. The two spinners limit each other through their Change handlers, and the
 * ticks in the pair list decide whether OK can be pressed. Row i of the list stands for element i
 * of the párok array, and the group buttons address the same row numbers, so the order of the rows
 * must not change. Applying the settings asks the game window, if it is loaded, for a new word.
 */
#include "forgolin/hosszrovid/dlg_hosszrovid.h"

#include "forgolin/hosszrovid/frm_hosszrovid.h"
#include "forgolin/kozos/beallitogombok.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/sugooldalak.h"
#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

#include <QKeyEvent>

namespace forgolin {

namespace {

// Used both for the number of rows and for the cell width, so the two stay in step.
constexpr int kOszlopok = 4;

} // namespace

dlg_hosszrövid::dlg_hosszrövid()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("hosszrövid.ini"))),
                    beállítás_súgó::rövid_hosszú),
      Frame1(this), txt_minbetűszám(&Frame1), ud_minbetűszám(&Frame1), txt_maxbetűszám(&Frame1),
      ud_maxbetűszám(&Frame1), chk_szótagolva(this), cmd_súgó(this), OKButton(this), CancelButton(this),
      Label2(this), lst_betűpár(this), cmd_rövid_hosszú(this), cmd_hangváltoó_ékezet(this),
      cmd_mássalhangzó(this), cmd_kijelöléstörlés(this)
{
    setWindowTitle(QStringLiteral("Forgolin - Rövid-hosszú"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 8895 - keret.width(), 6195 - keret.height());

    windows::place(&Frame1, 120, 120, 4020, 1335);
    Frame1.setTitle(QStringLiteral("Szavak"));
    const QString feliratok[2] = {QStringLiteral("Maximális betűszám"), QStringLiteral("Minimális betűszám")};
    const double felső[2] = {840, 360};
    for (std::size_t i = 0; i < 2; ++i) {
        Label1[i].setParent(&Frame1);
        windows::place(&Label1[i], 120, felső[i], 2655, 285);
        Label1[i].setText(feliratok[i]);
    }
    windows::place(&txt_minbetűszám, 2880, 240, 480, 285);
    windows::place(&ud_minbetűszám, 3360, 240, 255, 285);
    windows::place(&txt_maxbetűszám, 2880, 720, 480, 285);
    windows::place(&ud_maxbetűszám, 3360, 720, 255, 285);
    // The boxes only show what the spinners hold.
    for (QLineEdit* t : {&txt_minbetűszám, &txt_maxbetűszám}) {
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignCenter);
    }
    ud_minbetűszám.setMin(HosszrövidBeállítások::kMaxAlsó);
    ud_minbetűszám.setMax(10);
    ud_minbetűszám.setValue(4);
    ud_maxbetűszám.setMin(4);
    ud_maxbetűszám.setMax(HosszrövidBeállítások::kMaxFelső);
    ud_maxbetűszám.setValue(10);
    // The handlers are attached after the starting bounds and values, so none of the calls above
    // can run them.
    ud_minbetűszám.Change = [this] { ud_minbetűszám_Change(); };
    ud_maxbetűszám.Change = [this] { ud_maxbetűszám_Change(); };

    windows::place(&chk_szótagolva, 4440, 1080, 3975, 375);
    chk_szótagolva.setText(QStringLiteral("Szavak megjelenítése szótagolva"));
    játékkészlet::beállítógombok(*this, OKButton, CancelButton, cmd_súgó,
        {.ok = {7440, 120, 1230}, .mégsem = {7440, 600}, .súgó = {5880, 360}});
    OKButton.setDefault(true);
    // The file first, then the game's new word, then the dialog hides.
    rejtés_az_alkalmazás_után(true);
    // Closing it any other way than by OK throws the changes away.
    bezárógomb(true);

    windows::place(&Label2, 120, 1560, 4095, 255);
    Label2.setText(QStringLiteral("A játékban használt betűpárok:"));
    windows::place(&lst_betűpár, 120, 1800, 8535, 2895);
    lst_betűpár.setFont(QFont(QStringLiteral("Times New Roman"), 12));
    // Four columns that the pairs fill from top to bottom, without scrolling.
    lst_betűpár.setFlow(QListView::TopToBottom);
    lst_betűpár.setWrapping(true);
    lst_betűpár.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lst_betűpár.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Division rounded up, so that a last, partly filled column still gets its cells: 17 pairs,
    // for example, would give (17 + 3) / 4 = 5 rows.
    const int sorok = (kPárszám + kOszlopok - 1) / kOszlopok;
    // The frame takes its width from both edges. Without subtracting it the cells would be larger
    // than the visible area, and with the scroll bars off the last column or row would be cut.
    const int belső = 2 * lst_betűpár.frameWidth();
    lst_betűpár.setGridSize(
        QSize((lst_betűpár.width() - belső) / kOszlopok, (lst_betűpár.height() - belső) / sorok));
    for (const QString& pár : betűpárok()) {
        // Naming the list as parent appends the entry and hands its ownership to the list.
        auto* elem = new QListWidgetItem(pár, &lst_betűpár);
        // The dialog toggles the ticks itself, so that a click anywhere on
        // an entry counts, not only on its little box.
        elem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // An entry without a check state is drawn without a box, so the state is set even though
        // it is unticked.
        elem->setCheckState(Qt::Unchecked);
    }
    connect(&lst_betűpár, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { lst_betűpár_ItemCheck(e); });
    // Key presses go to the list while it has the focus; the filter lets the dialog see Space
    // before the list does.
    lst_betűpár.installEventFilter(this);

    // The buttons are tall for captions of several lines; on one line the
    // fitting would shrink the long ones to an unreadable size.
    const std::pair<QPushButton*, QString> gombok[] = {
        {&cmd_rövid_hosszú, QStringLiteral("Rövid-hosszú\nmagánhangzópárok\nkijelölése")},
        {&cmd_hangváltoó_ékezet, QStringLiteral("Hangváltó ékezetes\nmagánhangzópárok\nkijelölése")},
        {&cmd_mássalhangzó, QStringLiteral("Mássalhangzópárok\nkijelölése")},
        {&cmd_kijelöléstörlés, QStringLiteral("Minden kijelölés\ntörlése")},
    };
    // The left edges are 120, 2280, 4440 and 6600. The last button ends at 6600 + 2055 = 8655,
    // level with the right edge of the list at 120 + 8535.
    for (int i = 0; i < 4; ++i) {
        QPushButton* g = gombok[i].first;
        windows::place(g, 120 + 2160 * i, 4800, 2055, 855);
        g->setText(gombok[i].second);
    }
    connect(&cmd_rövid_hosszú, &QPushButton::clicked, this, [this] { cmd_rövid_hosszú_Click(); });
    connect(&cmd_hangváltoó_ékezet, &QPushButton::clicked, this, [this] { cmd_hangváltoó_ékezet_Click(); });
    connect(&cmd_mássalhangzó, &QPushButton::clicked, this, [this] { cmd_mássalhangzó_Click(); });
    connect(&cmd_kijelöléstörlés, &QPushButton::clicked, this, [this] { cmd_kijelöléstörlés_Click(); });

    // Must come after the list is filled: vezérlőkbe addresses rows 0 to kPárszám - 1 without a
    // null check.
    beállítások_betöltése();
    ablak_formázás(*this);
    gombfeliratok_illesztése(*this);
}

// The shortest word may not be set above the longest, nor above its own fixed limit. With the
// longest at 7 the upper bound becomes 7, or kMinFelső if that is smaller.
void dlg_hosszrövid::ud_maxbetűszám_Change()
{
    ud_minbetűszám.setMax(std::min(ud_maxbetűszám.Value(), HosszrövidBeállítások::kMinFelső));
    txt_maxbetűszám.setText(QString::number(ud_maxbetűszám.Value()));
}

// The other half of the coupling: the longest cannot go below the shortest.
void dlg_hosszrövid::ud_minbetűszám_Change()
{
    ud_maxbetűszám.setMin(ud_minbetűszám.Value());
    txt_minbetűszám.setText(QString::number(ud_minbetűszám.Value()));
}

// A row number outside the list gives a null item and counts as not ticked.
bool dlg_hosszrövid::bejelölt(int sor) const
{
    const QListWidgetItem* e = lst_betűpár.item(sor);
    return e && e->checkState() == Qt::Checked;
}

// The item may be null, since Space passes on the current item and a list need not have one. Then
// no tick changes and just the OK button is brought up to date.
void dlg_hosszrövid::lst_betűpár_ItemCheck(QListWidgetItem* elem)
{
    if (elem)
        elem->setCheckState(elem->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    ok_engedélyezése();
}

// Both ends of the group are included, and the rows must exist, as the items are used without a
// check.
void dlg_hosszrövid::csoport(Párcsoport cs)
{
    for (int i = cs.első; i <= cs.utolsó; ++i)
        lst_betűpár.item(i)->setCheckState(Qt::Checked);
    ok_engedélyezése();
}

void dlg_hosszrövid::cmd_kijelöléstörlés_Click()
{
    for (int i = 0; i < lst_betűpár.count(); ++i)
        lst_betűpár.item(i)->setCheckState(Qt::Unchecked);
    ok_engedélyezése();
}

// Called after each change of ticks in this class, because ticks set from code do not go through
// the click handler. One ticked row is enough to enable OK.
void dlg_hosszrövid::ok_engedélyezése()
{
    bool van = false;
    for (int i = 0; i < lst_betűpár.count(); ++i)
        van = van || bejelölt(i);
    OKButton.setEnabled(van);
}


// With the spinners at 8 and 12 and settings of 4 and 6, the longest is set first and would run
// into its lower bound of 8.
void dlg_hosszrövid::vezérlőkbe()
{
    // The values hold the couplings already; the bounds are opened first
    // so that neither spinner stops the other on its way.
    ud_maxbetűszám.setMin(HosszrövidBeállítások::kMaxAlsó);
    ud_minbetűszám.setMax(HosszrövidBeállítások::kMinFelső);
    ud_maxbetűszám.setValue(beállítások.maxbetűszám);
    ud_minbetűszám.setValue(beállítások.minbetűszám);
    // Run by hand after both values are in: they narrow the opened bounds again and write the text
    // boxes, even where a value did not change.
    ud_maxbetűszám_Change();
    ud_minbetűszám_Change();
    chk_szótagolva.setChecked(beállítások.szótagolva);
    for (int i = 0; i < kPárszám; ++i)
        lst_betűpár.item(i)->setCheckState(beállítások.párok[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
    ok_engedélyezése();
}

// The reverse of vezérlőkbe: it copies the controls as they stand, relying on the spinner bounds
// for the order of the two lengths.
void dlg_hosszrövid::vezérlőkből()
{
    beállítások.maxbetűszám = ud_maxbetűszám.Value();
    beállítások.minbetűszám = ud_minbetűszám.Value();
    beállítások.szótagolva = chk_szótagolva.isChecked();
    for (int i = 0; i < kPárszám; ++i)
        beállítások.párok[std::size_t(i)] = bejelölt(i);
}

void dlg_hosszrövid::alkalmazás()
{
    // With no game window loaded there is no word to replace, so nothing is done.
    if (windows::isLoaded<frm_hosszrövid>())
        windows::window<frm_hosszrövid>().beáll();
}

bool dlg_hosszrövid::eventFilter(QObject* watched, QEvent* event)
{
    // Space on the list ticks the current pair, as a click would.
    if (watched == &lst_betűpár && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        // Returning true afterwards keeps the key from the list, so the list's own handling of
        // Space does not run as well.
        lst_betűpár_ItemCheck(lst_betűpár.currentItem());
        return true;
    }
    return Beállítóablak::eventFilter(watched, event);
}

} // namespace forgolin
