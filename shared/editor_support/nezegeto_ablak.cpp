/*
 * Runs a modal dialog that steps through an editor's picture list and lets three texts of each
 * picture be corrected. kapcsolat supplies the list, képid holds the position in it, and each step
 * translates that position through lista_.indexe into the table index given to the overridden
 * szövegek, kép_rajzolás and mentés. List and position must be set before exec, because the show
 * event already loads the entry. Closing by Escape, the title bar or reject ends in
 * nézegető_bezárás, which selects the entry in the editor and hands over the saved indices.
 */
#include "shared/editor_support/nezegeto_ablak.h"

#include "platform/form.h"
#include "shared/editor_support/frm_folyamat.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

namespace {

const QColor háttér(255, 192, 128);

void szövegdoboz(QLineEdit& doboz)
{
    doboz.setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(15.75);
    doboz.setFont(f);
}

} // namespace

meghatározás_nézegető::meghatározás_nézegető()
    : kép(this), txt_meghatározás(this), txt_igaz(this), txt_hamis(this),
      frm_megjelenítés(QStringLiteral("Megjelenítés"), this),
      chk_meghatározás_megjelenítése(QStringLiteral("Meghatározás"), &frm_megjelenítés),
      chk_igaz_hamis_megjelenítése(QStringLiteral("Igaz-hamis állítások"), &frm_megjelenítés),
      frm_képváltás(QStringLiteral("Képváltás"), this),
      Command1(QStringLiteral("Előző képre ugrik"), &frm_képváltás),
      cmd_ment_és_előző(QStringLiteral("Ment és előző képre ugrik"), &frm_képváltás),
      Command2(QStringLiteral("Következő képre ugrik"), &frm_képváltás),
      cmd_ment_és_következő(QStringLiteral("Ment és következő képre ugrik"), &frm_képváltás)
{
    setWindowTitle(QStringLiteral("Képszerkesztő - Meghatározásnézegető"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    windows::setBorder(this, windows::BorderStyle::fixedDialog);
    windows::setOuterSize(this, 10410, 7695);
    windows::setBackColor(this, háttér);
    // The frames, check boxes and buttons are designed in the small dialog
    // font; their captions fit their boxes only in it.
    form::installFontSubstitutes();
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    windows::place(&kép, 120, 120, 5625, 5655);
    windows::place(&txt_meghatározás, 105, 5880, 10215, 495);
    // All three boxes end at the window's right edge, not past it.
    windows::place(&txt_igaz, 105, 6480, 10215, 495);
    windows::place(&txt_hamis, 105, 7080, 10215, 495);
    for (QLineEdit* doboz : {&txt_meghatározás, &txt_igaz, &txt_hamis})
        szövegdoboz(*doboz);

    windows::place(&frm_megjelenítés, 7440, 120, 2880, 1095);
    // As wide as the frame lets them: "Igaz-hamis állítások" is read whole.
    windows::place(&chk_meghatározás_megjelenítése, 240, 240, 2520, 375);
    windows::place(&chk_igaz_hamis_megjelenítése, 240, 600, 2520, 375);
    // Both are ticked before their handlers are connected, so neither handler runs during
    // construction.
    chk_meghatározás_megjelenítése.setChecked(true);
    chk_igaz_hamis_megjelenítése.setChecked(true);

    windows::place(&frm_képváltás, 7440, 2040, 2880, 3735);
    windows::place(&Command1, 120, 360, 2655, 615);
    windows::place(&cmd_ment_és_előző, 120, 1080, 2655, 615);
    windows::place(&Command2, 120, 2280, 2655, 615);
    windows::place(&cmd_ment_és_következő, 120, 3000, 2655, 615);
    // Enter typed in one of the text boxes presses this button, so it saves the texts and goes on.
    cmd_ment_és_következő.setDefault(true);

    for (QWidget* w : {static_cast<QWidget*>(&frm_megjelenítés), static_cast<QWidget*>(&frm_képváltás),
                       static_cast<QWidget*>(&chk_meghatározás_megjelenítése),
                       static_cast<QWidget*>(&chk_igaz_hamis_megjelenítése)})
    {
        windows::setBackColor(w, háttér);
        w->setBackgroundRole(QPalette::Window);  // a check box fills with its button colour otherwise
    }

    connect(&Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(&Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(&cmd_ment_és_előző, &QPushButton::clicked, this, [this] { cmd_ment_és_előző_Click(); });
    connect(&cmd_ment_és_következő, &QPushButton::clicked, this, [this] { cmd_ment_és_következő_Click(); });
    // A tick set by the other box's handler runs this box's handler too.
    connect(&chk_meghatározás_megjelenítése, &QCheckBox::toggled, this,
            [this] { chk_meghatározás_megjelenítése_Click(); });
    connect(&chk_igaz_hamis_megjelenítése, &QCheckBox::toggled, this,
            [this] { chk_igaz_hamis_megjelenítése_Click(); });

    // The window sees every key before its controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    indító::középre(*this);
}

void meghatározás_nézegető::kapcsolat(karbantartás::képlista lista, karbantartás::nézegető_bezárva bezárva)
{
    lista_ = std::move(lista);
    bezárva_ = std::move(bezárva);
}

int meghatározás_nézegető::elemszám() const
{
    // A list without this function counts as empty, and the range checks that rest on it then
    // refuse every position.
    return lista_.elemszám ? lista_.elemszám() : 0;
}

void meghatározás_nézegető::fókusz_szabály()
{
    // isHidden is asked rather than isVisible, since before the dialog is shown no control is
    // visible, though none was hidden on purpose. txt_igaz can stand in because the two check box
    // handlers never leave both groups of boxes hidden.
    QLineEdit& doboz = txt_meghatározás.isHidden() ? txt_igaz : txt_meghatározás;
    doboz.setFocus(Qt::OtherFocusReason);
}

void meghatározás_nézegető::nézegető_megjelenítés()
{
    if (képid < 0 || képid >= elemszám())
        return;
    // Set before the texts are looked up. If the entry has none, the boxes keep the former texts,
    // and nézegető_mentés, which looks them up again, then refuses to store them under this index.
    megjelenített_index = lista_.indexe(képid);
    const auto adat = szövegek(megjelenített_index);
    if (!adat)
        return;
    kép_rajzolás(megjelenített_index);
    txt_meghatározás.setText((*adat)[0]);
    txt_igaz.setText((*adat)[1]);
    txt_hamis.setText((*adat)[2]);
    fókusz_szabály();
    // The caret goes to the start: at once, and again by a Home keystroke
    // once the window has been shown and activated, which puts it at the end.
    QLineEdit& doboz = txt_meghatározás.isHidden() ? txt_igaz : txt_meghatározás;
    doboz.home(false);
    // The event queue takes ownership of the event. On its way to the box it passes eventFilter,
    // which lets Home through because Form_KeyDown does not handle it.
    QCoreApplication::postEvent(&doboz, new QKeyEvent(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier));
}

bool meghatározás_nézegető::nézegető_mentés()
{
    if (!szövegek(megjelenített_index))
        return false;
    if (!mentés(megjelenített_index, {txt_meghatározás.text(), txt_igaz.text(), txt_hamis.text()}))
        return false;
    // Saving entries 4, 7 and then 4 again leaves 4, 7: one mention per entry, in the order of
    // first saving. Only a successful mentés gets this far.
    if (std::find(mentett_.begin(), mentett_.end(), megjelenített_index) == mentett_.end())
        mentett_.push_back(megjelenített_index);
    return true;
}

bool meghatározás_nézegető::átlépendő(int) const { return false; }

void meghatározás_nézegető::eltávolítás() { hide(); }

void meghatározás_nézegető::nézegető_bezárás()
{
    // Closing can be asked for again while it is under way, for instance by a callback below, and
    // the editor must hear of it once. Nothing sets the flag back or empties mentett_, so one
    // viewer object serves one opening.
    if (bezárul_)
        return;
    bezárul_ = true;
    // The selection comes before bezárva_, so that the editor already stands on the last viewed
    // entry when it learns which texts were saved.
    if (lista_.kiválaszt && képid >= 0 && képid < elemszám())
        lista_.kiválaszt(képid);
    if (bezárva_)
        bezárva_(mentett_);
    // Last, because an override may unload the window, while the steps above still need its
    // members. Hiding a dialog also ends its exec.
    eltávolítás();
}

void meghatározás_nézegető::Command1_Click()
{
    // Going back stops at every entry: átlépendő is asked only when going forward.
    if (képid > 0) {
        --képid;
        nézegető_megjelenítés();
    }
}

void meghatározás_nézegető::Command2_Click()
{
    // An empty list gives -1 here, so the position 0 already counts as past the end and nothing
    // moves.
    const int utolsó = elemszám() - 1;
    if (képid >= utolsó)
        return;
    // The last entry is shown whatever the editor would pass over.
    do {
        // With five entries, position 1 and entries 2 and 3 to be passed over, képid runs 2, 3, 4
        // and stops there, as 4 is the last and átlépendő is no longer asked.
        ++képid;
    } while (képid < utolsó && átlépendő(lista_.indexe(képid)));
    nézegető_megjelenítés();
}

void meghatározás_nézegető::cmd_ment_és_előző_Click()
{
    // A failed save stays on the entry, since loading another one would overwrite the texts in the
    // boxes.
    if (nézegető_mentés())
        Command1_Click();
}

void meghatározás_nézegető::cmd_ment_és_következő_Click()
{
    // On the last entry the texts are saved but the viewer stays where it is, because
    // Command2_Click does nothing there.
    if (nézegető_mentés())
        Command2_Click();
}

void meghatározás_nézegető::chk_meghatározás_megjelenítése_Click()
{
    // If both boxes would end up unticked, the other is ticked again. Its handler then runs inside
    // setChecked and shows the statement boxes before fókusz_szabály picks one here. It cannot
    // bounce back, as it changes a tick only when its own is off. Setting a tick that is already
    // on emits no signal.
    const bool látszik = chk_meghatározás_megjelenítése.isChecked();
    txt_meghatározás.setVisible(látszik);
    if (!látszik)
        chk_igaz_hamis_megjelenítése.setChecked(true);
    fókusz_szabály();
}

void meghatározás_nézegető::chk_igaz_hamis_megjelenítése_Click()
{
    const bool látszik = chk_igaz_hamis_megjelenítése.isChecked();
    txt_igaz.setVisible(látszik);
    txt_hamis.setVisible(látszik);
    if (!látszik)
        chk_meghatározás_megjelenítése.setChecked(true);
    fókusz_szabály();
}

bool meghatározás_nézegető::Form_KeyDown(int kód)
{
    switch (kód) {
    case Qt::Key_Down:
        Command2_Click();
        return true;
    case Qt::Key_Up:
        Command1_Click();
        return true;
    case Qt::Key_Escape:
        nézegető_bezárás();
        return true;
    default:
        return false;
    }
}

bool meghatározás_nézegető::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* billentyű = static_cast<QKeyEvent*>(event);
        // The arrows of the numeric keypad carry KeypadModifier, so they count as plain keys. With
        // Shift, Ctrl or Alt the key goes on to the control.
        if (billentyű->modifiers() == Qt::NoModifier || billentyű->modifiers() == Qt::KeypadModifier) {
            if (Form_KeyDown(billentyű->key()))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void meghatározás_nézegető::keyPressEvent(QKeyEvent* event)
{
    // Takes the keys that arrive at the dialog itself, whatever their modifiers. The rest go to
    // QDialog, which lets Enter press the default button.
    if (!Form_KeyDown(event->key()))
        QDialog::keyPressEvent(event);
}

void meghatározás_nézegető::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shown once per opening: a later activation (coming back from another
    // program) must not throw away texts being typed.
    if (!event->spontaneous())
        nézegető_megjelenítés();
}

void meghatározás_nézegető::closeEvent(QCloseEvent* event)
{
    event->accept();
    nézegető_bezárás();
}

void meghatározás_nézegető::reject()
{
    // QDialog::reject is not called: QDialog's own way out must also select the entry and report
    // the saved ones, and nézegető_bezárás hides the window itself.
    nézegető_bezárás();
}

namespace karbantartás {

void nézegető_megnyitás(meghatározás_nézegető& ablak, const képlista& lista, const nézegető_bezárva& bezárva)
{
    const int n = lista.elemszám ? lista.elemszám() : 0;
    // indexe is required here because the viewer calls it without checking, unlike the other
    // functions of the list.
    if (n <= 0 || !lista.indexe)
        return;
    int kiválasztott = lista.kiválasztott ? lista.kiválasztott() : -1;
    // A position outside 0 to n-1 is treated like no selection. The viewer starts at 0 even if the
    // list has no kiválaszt.
    if (kiválasztott < 0 || kiválasztott >= n) {
        if (lista.kiválaszt)
            lista.kiválaszt(0);
        kiválasztott = 0;
    }
    ablak.kapcsolat(lista, bezárva);
    ablak.képid = kiválasztott;
    ablak.exec();
}

} // namespace karbantartás
