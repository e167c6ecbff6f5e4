#include "launcher/maintenance/frm_meghatarozasnezegeto.h"

#include "platform/form.h"
#include "shared/editor_support/frm_folyamat.h"
#include "shared/editor_support/module1.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

using képkészlet::szerkesztő_képtábla;

namespace {

const QColor háttér(255, 192, 128);

const képkészlet::szerkesztő_képadat* rekord(int index)
{
    if (index < 0 || std::size_t(index) >= szerkesztő_képtábla.size())
        return nullptr;
    return &szerkesztő_képtábla[std::size_t(index)];
}

void szövegdoboz(QLineEdit& doboz)
{
    doboz.setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(15.75);
    doboz.setFont(f);
}

} // namespace

frm_meghatározásnézegető::frm_meghatározásnézegető()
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
    windows::place(&txt_igaz, 120, 6480, 10215, 495);
    windows::place(&txt_hamis, 120, 7080, 10215, 495);
    for (QLineEdit* doboz : {&txt_meghatározás, &txt_igaz, &txt_hamis})
        szövegdoboz(*doboz);

    windows::place(&frm_megjelenítés, 7440, 120, 2895, 1095);
    windows::place(&chk_meghatározás_megjelenítése, 240, 240, 1455, 375);
    windows::place(&chk_igaz_hamis_megjelenítése, 240, 600, 1695, 375);
    chk_meghatározás_megjelenítése.setChecked(true);
    chk_igaz_hamis_megjelenítése.setChecked(true);

    windows::place(&frm_képváltás, 7440, 2040, 2895, 3735);
    windows::place(&Command1, 120, 360, 2655, 615);
    windows::place(&cmd_ment_és_előző, 120, 1080, 2655, 615);
    windows::place(&Command2, 120, 2280, 2655, 615);
    windows::place(&cmd_ment_és_következő, 120, 3000, 2655, 615);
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

void frm_meghatározásnézegető::kapcsolat(karbantartás::képlista lista, karbantartás::nézegető_bezárva bezárva)
{
    lista_ = std::move(lista);
    bezárva_ = std::move(bezárva);
}

int frm_meghatározásnézegető::elemszám() const
{
    return lista_.elemszám ? lista_.elemszám() : 0;
}

void frm_meghatározásnézegető::névbeírás(windows::PictureBox& box, int index, bool glória, bool szótagolva)
{
    const képkészlet::szerkesztő_képadat* adat = rekord(index);
    if (!adat)
        return;
    // Forty-one copies round a circle of a hundredth of the box's width,
    // whatever the box's height.
    windows::Profile profil = windows::Profile::launcher();
    profil.haloRadiusDivisor = 100;
    profil.haloStepHalfTurn = 3.141594;
    profil.haloStepHeight = windows::placeOf(&box).height / 20;
    profil.haloTurn = 6.283188;
    windows::drawCaptionedPicture(box, adat->képútvonal, szótagolva ? adat->szótagolva : adat->név, glória,
                                  profil);
    box.Tag = index;
}

void frm_meghatározásnézegető::fókusz_szabály()
{
    QLineEdit& doboz = txt_meghatározás.isHidden() ? txt_igaz : txt_meghatározás;
    doboz.setFocus(Qt::OtherFocusReason);
}

void frm_meghatározásnézegető::nézegető_megjelenítés()
{
    if (képid < 0 || képid >= elemszám())
        return;
    megjelenített_index = lista_.indexe(képid);
    const képkészlet::szerkesztő_képadat* adat = rekord(megjelenített_index);
    if (!adat)
        return;
    névbeírás(kép, megjelenített_index, true, false);
    txt_meghatározás.setText(adat->meghatározás);
    txt_igaz.setText(adat->igaz);
    txt_hamis.setText(adat->hamis);
    fókusz_szabály();
    // The caret goes to the start: at once, and again by a Home keystroke
    // once the window has been shown and activated, which puts it at the end.
    QLineEdit& doboz = txt_meghatározás.isHidden() ? txt_igaz : txt_meghatározás;
    doboz.home(false);
    QCoreApplication::postEvent(&doboz, new QKeyEvent(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier));
}

bool frm_meghatározásnézegető::nézegető_mentés()
{
    if (!rekord(megjelenített_index))
        return false;
    képkészlet::szerkesztő_képadat& adat = szerkesztő_képtábla[std::size_t(megjelenített_index)];
    const képkészlet::szerkesztő_képadat régi = adat;
    adat.meghatározás = txt_meghatározás.text();
    adat.igaz = txt_igaz.text();
    adat.hamis = txt_hamis.text();
    if (!képkészlet::képleírás_írás(adat)) {
        // The table stays as the file is, so nothing claims a save that did
        // not happen; the typed texts stay in the boxes for another try.
        adat = régi;
        Module1::üzenet_kiírás(QStringLiteral("Képkészlet"),
                               QStringLiteral("A leírást nem sikerült menteni: ") + adat.leírásútvonal, 0);
        return false;
    }
    if (std::find(mentett_.begin(), mentett_.end(), megjelenített_index) == mentett_.end())
        mentett_.push_back(megjelenített_index);
    return true;
}

void frm_meghatározásnézegető::nézegető_bezárás()
{
    if (bezárul_)
        return;
    bezárul_ = true;
    if (lista_.kiválaszt && képid >= 0 && képid < elemszám())
        lista_.kiválaszt(képid);
    if (bezárva_)
        bezárva_(mentett_);
    if (windows::isLoaded<frm_meghatározásnézegető>() && &windows::window<frm_meghatározásnézegető>() == this)
        windows::unload<frm_meghatározásnézegető>();
    else
        hide();
}

void frm_meghatározásnézegető::Command1_Click()
{
    if (képid > 0) {
        --képid;
        nézegető_megjelenítés();
    }
}

void frm_meghatározásnézegető::Command2_Click()
{
    const int utolsó = elemszám() - 1;
    if (képid >= utolsó)
        return;
    // Pictures without a true statement are passed over going forward; the
    // last entry is shown whatever it holds.
    do {
        ++képid;
        const auto* adat = rekord(lista_.indexe(képid));
        if (!adat || !adat->igaz.isEmpty())
            break;
    } while (képid < utolsó);
    nézegető_megjelenítés();
}

void frm_meghatározásnézegető::cmd_ment_és_előző_Click()
{
    if (nézegető_mentés())
        Command1_Click();
}

void frm_meghatározásnézegető::cmd_ment_és_következő_Click()
{
    if (nézegető_mentés())
        Command2_Click();
}

void frm_meghatározásnézegető::chk_meghatározás_megjelenítése_Click()
{
    const bool látszik = chk_meghatározás_megjelenítése.isChecked();
    txt_meghatározás.setVisible(látszik);
    if (!látszik)
        chk_igaz_hamis_megjelenítése.setChecked(true);
    fókusz_szabály();
}

void frm_meghatározásnézegető::chk_igaz_hamis_megjelenítése_Click()
{
    const bool látszik = chk_igaz_hamis_megjelenítése.isChecked();
    txt_igaz.setVisible(látszik);
    txt_hamis.setVisible(látszik);
    if (!látszik)
        chk_meghatározás_megjelenítése.setChecked(true);
    fókusz_szabály();
}

bool frm_meghatározásnézegető::Form_KeyDown(int kód)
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

bool frm_meghatározásnézegető::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* billentyű = static_cast<QKeyEvent*>(event);
        if (billentyű->modifiers() == Qt::NoModifier || billentyű->modifiers() == Qt::KeypadModifier) {
            if (Form_KeyDown(billentyű->key()))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frm_meghatározásnézegető::keyPressEvent(QKeyEvent* event)
{
    if (!Form_KeyDown(event->key()))
        QDialog::keyPressEvent(event);
}

void frm_meghatározásnézegető::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shown once per opening: a later activation (coming back from another
    // program) must not throw away texts being typed.
    if (!event->spontaneous())
        nézegető_megjelenítés();
}

void frm_meghatározásnézegető::closeEvent(QCloseEvent* event)
{
    event->accept();
    nézegető_bezárás();
}

void frm_meghatározásnézegető::reject()
{
    nézegető_bezárás();
}

namespace karbantartás {

void meghatározásnézegető_megnyitás(const képlista& lista, const nézegető_bezárva& bezárva)
{
    const int n = lista.elemszám ? lista.elemszám() : 0;
    if (n <= 0 || !lista.indexe)
        return;
    int kiválasztott = lista.kiválasztott ? lista.kiválasztott() : -1;
    if (kiválasztott < 0 || kiválasztott >= n) {
        if (lista.kiválaszt)
            lista.kiválaszt(0);
        kiválasztott = 0;
    }
    frm_meghatározásnézegető& ablak = windows::window<frm_meghatározásnézegető>();
    ablak.kapcsolat(lista, bezárva);
    ablak.képid = kiválasztott;
    ablak.exec();
}

} // namespace karbantartás
