/*
 * Edits the game's settings and keeps them for the game window to read. olvasás fills the settings
 * from the file, vezérlőkbe shows them in the controls, vezérlőkből collects them again, and
 * alkalmazás has an open game window start a new task by them. The help box and the language
 * buttons write to the settings as soon as they change, so filling the controls also runs their
 * handlers. Four number settings are handled by index, in one order shared by several arrays.
 */
#include "forgolin/lougras/frm_lougras_beall.h"

#include "forgolin/kozos/beallitogombok.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/sugooldalak.h"
#include "forgolin/lougras/frm_lougras.h"
#include "platform/paths.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QTimer>

namespace forgolin {

namespace {

using B = LóugrásBeállítások;
// Rows, columns, letters in a word, pictures: számok, the captions and the starting values in the
// constructor follow the same order. Changing it in one place would give a setting another one's
// limits.
constexpr int kAlja[4] = {B::kSorAlja, B::kOszlopAlja, B::kSzóAlja, B::kKépAlja};
constexpr int kTeteje[4] = {B::kSorTeteje, B::kOszlopTeteje, B::kSzóTeteje, B::kKépTeteje};

// Points into the struct it is given, so loops can read and write the named fields by index. The
// pointers hold as long as that struct does.
std::array<int*, 4> számok(B& b) { return {&b.udsorokszáma, &b.udoszlopokszáma, &b.udszóbetmaxszám, &b.udképekszáma}; }

} // namespace

// Connects the handlers before the settings are loaded, so that values put into the controls pass
// through them.
frm_lóugrás_beáll::frm_lóugrás_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::gyári_alappal(QStringLiteral("lóugrás.ini")), beállítás_súgó::lóugrás),
      Frame1(this), chktöltelékbetűk(&Frame1), Label2(&Frame1), txt_töltelékkarakter(&Frame1),
      chk_segítség_engedélyezése(&Frame1), frm_szabály(this), Frame3(this), chk_képekbemutatása(&Frame3),
      befejezés_után_olvasás(&Frame3), Frame2(this), OKButton(this), CancelButton(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Forgolin - Lóugrás - Beállítások"));
    windows::setupFixedDialogOutOfTaskbar(*this, 7695, 4905);

    windows::place(&Frame1, 120, 120, 3615, 3615);
    Frame1.setTitle(QStringLiteral("A játéktábla"));
    const QString feliratok[4] = {QStringLiteral("So&rok száma:"), QStringLiteral("&Oszlopok száma:"),
                                  QStringLiteral("Szó ma&ximális betűszáma:"), QStringLiteral("Megjelenő &képek száma:")};
    // These stand until the settings are loaded: eight rows, eight columns, twelve letters and
    // four pictures.
    const int design[4] = {8, 8, 12, 4};
    for (std::size_t i = 0; i < 4; ++i) {
        const double fent = 240 + 480 * double(i);
        Label1[i].setParent(&Frame1);
        windows::place(&Label1[i], 120, fent, 2520, 375);
        Label1[i].setText(feliratok[i]);
        Label1[i].setBuddy(&txt[i]);
        txt[i].setParent(&Frame1);
        windows::place(&txt[i], 2640, fent, 600, 375);
        txt[i].setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The boxes only show the spinners' values; Up and Down in a box
        // step its spinner.
        txt[i].setReadOnly(true);
        txt[i].installEventFilter(this);
        ud[i].setParent(&Frame1);
        windows::place(&ud[i], 3240, fent, 240, 375);
        // The limits go in before the value, so the spinner has its range when the value arrives.
        ud[i].setMin(kAlja[i]);
        ud[i].setMax(kTeteje[i]);
        ud[i].setValue(design[i]);
        // Hooked up after the first value was set, hence the call by hand below: without it the
        // box would stay empty until the spinner changed.
        ud[i].Change = [this, i] { txt[i].setText(QString::number(ud[i].Value())); };
        ud[i].Change();
    }
    windows::place(&chktöltelékbetűk, 120, 2280, 3135, 255);
    chktöltelékbetűk.setText(QStringLiteral("&Töltelék-betűk beszúrása"));
    // A click ticks a greyed box, and from then on it only ticks and clears.
    connect(&chktöltelékbetűk, &QCheckBox::clicked, this, [this] { chktöltelékbetűk.setTristate(false); });
    windows::place(&Label2, 120, 2640, 1335, 255);
    Label2.setText(QStringLiteral("Töltel&ékkarakter:"));
    Label2.setBuddy(&txt_töltelékkarakter);
    windows::place(&txt_töltelékkarakter, 2640, 2640, 855, 450);
    txt_töltelékkarakter.setAlignment(Qt::AlignCenter);
    txt_töltelékkarakter.setFont(QFont(QStringLiteral("Times New Roman"), 18, QFont::Bold));
    txt_töltelékkarakter.installEventFilter(this);
    connect(&txt_töltelékkarakter, &QLineEdit::textChanged, this, [this] { txt_töltelékkarakter_Change(); });
    windows::place(&chk_segítség_engedélyezése, 240, 3120, 2655, 375);
    chk_segítség_engedélyezése.setText(QStringLiteral("Segítség &engedélyezése"));
    // Reacts to toggled and not to clicked, so a value set by the program reaches the handler as
    // well.
    connect(&chk_segítség_engedélyezése, &QCheckBox::toggled, this, [this] { chk_segítség_engedélyezése_Click(); });

    windows::place(&frm_szabály, 120, 3840, 3615, 975);
    frm_szabály.setTitle(QStringLiteral("Szabály"));
    windows::place(&Frame3, 3840, 2400, 3615, 1335);
    Frame3.setTitle(QStringLiteral("Olvasás"));
    windows::place(&chk_képekbemutatása, 120, 240, 3375, 480);
    chk_képekbemutatása.setText(QStringLiteral("Képek &bemutatása játék előtt"));
    windows::place(&befejezés_után_olvasás, 120, 720, 3375, 495);
    befejezés_után_olvasás.setText(QStringLiteral("Befejezés &után olvasás"));
    windows::place(&Frame2, 3840, 3840, 3615, 975);
    Frame2.setTitle(QStringLiteral("Nyelv"));
    const QString szabályok[2] = {QStringLiteral("Lépés &lólépésben"), QStringLiteral("Lépés a &szomszédos mezőkre")};
    const QString nyelvek[2] = {QStringLiteral("&Magyar"), QStringLiteral("&Angol")};
    for (std::size_t i = 0; i < 2; ++i) {
        // Radio buttons exclude each other among those of one parent. With a frame for each pair,
        // choosing a rule leaves the language alone.
        optszabály[i].setParent(&frm_szabály);
        optnyelv[i].setParent(&Frame2);
        const double bal = i == 0 ? 120 : 2160, szél = i == 0 ? 1575 : 1335;
        // The rules' captions are too long for two columns: one under the other.
        windows::place(&optszabály[i], 120, 240 + 330 * double(i), 3375, 315);
        windows::place(&optnyelv[i], bal, 240, szél, 615);
        optszabály[i].setText(szabályok[i]);
        optnyelv[i].setText(nyelvek[i]);
        // A change of language fires this twice, for the button cleared and the one ticked; only
        // the ticked one may set the language.
        connect(&optnyelv[i], &QRadioButton::toggled, this, [this, i](bool be) {
            if (be)
                optnyelv_Click(i == 0 ? kNyelvMagyar : kNyelvAngol);
        });
    }
    optszabály[0].setChecked(true);
    // Already runs the language handler and so writes to the settings; it comes before the
    // loading, which can then replace the value.
    optnyelv[0].setChecked(true);

    gombsor(*this, OKButton, CancelButton, cmd_súgó,
        {.ok = {5160, 240}, .mégsem = {5160, 720}, .súgó = {5160, 1440},
         .súgófelirat = QStringLiteral("&Súgó")});
    OKButton.setDefault(true);
    // The new task is built while the dialog still stands, as OK always did.
    rejtés_az_alkalmazás_után(true);
    játékkészlet::kiürítő_bezárógomb(*this);

    ablak_formázás(*this);
    beállítások_betöltése();
    gombfeliratok_illesztése(*this);
}

// Replaces the text by what töltelékkarakter makes of it. setText fires this handler again, and
// the comparison ends that once the text matches. Selecting it all lets the next key replace the
// character.
void frm_lóugrás_beáll::txt_töltelékkarakter_Change()
{
    const QString egy = töltelékkarakter(txt_töltelékkarakter.text());
    if (txt_töltelékkarakter.text() != egy)
        txt_töltelékkarakter.setText(egy);
    txt_töltelékkarakter.selectAll();
}

// Takes effect at once on an open game window, without waiting for OK.
void frm_lóugrás_beáll::chk_segítség_engedélyezése_Click()
{
    beállítások.chk_segítség_engedélyezése = chk_segítség_engedélyezése.isChecked();
    if (windows::isLoaded<frm_lóugrás>())
        windows::window<frm_lóugrás>().cmd_súgó.setVisible(beállítások.chk_segítség_engedélyezése);
}

// Sets both language fields together so they stay in step: optnyelv is 1 for kNyelvAngol and 0 for
// any other value.
void frm_lóugrás_beáll::optnyelv_Click(int index)
{
    beállítások.nyelv = index;
    beállítások.optnyelv = index == kNyelvAngol ? 1 : 0;
}

// Ticking a button that is already ticked sends no signal, so the handler is called as well. If
// the signal did come, the second call writes the same value.
void frm_lóugrás_beáll::magyar_választása()
{
    optnyelv[0].setChecked(true);
    optnyelv_Click(kNyelvMagyar);
}

// Without a file the settings keep the values they have, apart from the language, and false is
// returned.
bool frm_lóugrás_beáll::olvasás()
{
    const QString fájl = hely().olvasandó();
    if (!QFileInfo::exists(paths::local(fájl))) {
        optnyelv_Click(kNyelvMagyar);
        return false;
    }
    return lóugrás_olvasás(beállítások, fájl);
}

// Shows the settings in the controls. Some controls write back as they change, so the order and
// the repeated calls below matter.
void frm_lóugrás_beáll::vezérlőkbe()
{
    const std::array<int*, 4> sz = számok(beállítások);
    for (std::size_t i = 0; i < 4; ++i)
        ud[i].setValue(*sz[i]);
    // A greyed box, which only a file can give, stays greyed until clicked.
    chktöltelékbetűk.setTristate(beállítások.chktöltelékbetűk == 2);
    // 2 gives the greyed state and 1 the tick; any other number clears the box.
    chktöltelékbetűk.setCheckState(beállítások.chktöltelékbetűk == 2   ? Qt::PartiallyChecked
                                   : beállítások.chktöltelékbetűk == 1 ? Qt::Checked
                                                                       : Qt::Unchecked);
    txt_töltelékkarakter.setText(beállítások.txt_töltelékkarakter);
    chk_képekbemutatása.setChecked(beállítások.chk_képekbemutatása);
    befejezés_után_olvasás.setChecked(beállítások.befejezés_után_olvasás);
    chk_segítség_engedélyezése.setChecked(beállítások.chk_segítség_engedélyezése);
    // Called outright, because a box that already had this value sends no signal and the game's
    // button might not match.
    chk_segítség_engedélyezése_Click();
    // Clearing the ticked button of an exclusive pair has no effect by itself; for the second rule
    // it is the next line that moves the tick.
    optszabály[0].setChecked(beállítások.optszabály == 0);
    optszabály[1].setChecked(beállítások.optszabály != 0);
    // Kept aside because ticking a button overwrites the field. A value that is neither language
    // ticks the first button, which would store kNyelvMagyar; the last call puts the kept value
    // back.
    const int nyelv = beállítások.nyelv;
    optnyelv[nyelv == kNyelvAngol ? 1 : 0].setChecked(true);
    optnyelv_Click(nyelv);
}

// The reverse of vezérlőkbe, but narrower: any rule other than the first is stored as 1, and the
// language becomes one of the two offered.
void frm_lóugrás_beáll::vezérlőkből()
{
    const std::array<int*, 4> sz = számok(beállítások);
    for (std::size_t i = 0; i < 4; ++i)
        *sz[i] = ud[i].Value();
    // The greyed state has to be tested first, since isChecked() is true for a greyed box too and
    // would turn 2 into 1.
    beállítások.chktöltelékbetűk = chktöltelékbetűk.checkState() == Qt::PartiallyChecked ? 2
                                   : chktöltelékbetűk.isChecked()                      ? 1
                                                                                       : 0;
    beállítások.txt_töltelékkarakter = töltelékkarakter(txt_töltelékkarakter.text());
    beállítások.chk_képekbemutatása = chk_képekbemutatása.isChecked();
    beállítások.befejezés_után_olvasás = befejezés_után_olvasás.isChecked();
    beállítások.chk_segítség_engedélyezése = chk_segítség_engedélyezése.isChecked();
    beállítások.optszabály = optszabály[0].isChecked() ? 0 : 1;
    beállítások.optnyelv = optnyelv[1].isChecked() ? 1 : 0;
    beállítások.nyelv = optnyelv[1].isChecked() ? kNyelvAngol : kNyelvMagyar;
}

// Does nothing unless the game window is loaded. The caption is renewed first, then beáll drops
// the task in play and lays one by the new settings.
void frm_lóugrás_beáll::alkalmazás()
{
    if (windows::isLoaded<frm_lóugrás>()) {
        frm_lóugrás& j = windows::window<frm_lóugrás>();
        j.iránybeolvasás();
        j.beáll();
    }
}

bool frm_lóugrás_beáll::eventFilter(QObject* watched, QEvent* event)
{
    // Coming into the box or clicking in it selects its character. The event itself still goes on
    // to the box, and the selection runs from the event loop afterwards. With the box as the
    // timer's context, the call is dropped if the box is gone.
    if (watched == &txt_töltelékkarakter && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease)) {
        // After the click has placed the cursor, so the selection stays.
        QTimer::singleShot(0, &txt_töltelékkarakter, [this] { txt_töltelékkarakter.selectAll(); });
        return Beállítóablak::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        for (std::size_t i = 0; i < 4; ++i) {
            if (watched != &txt[i])
                continue;
            const int k = static_cast<QKeyEvent*>(event)->key();
            // Up and Down step the spinner with the same index and are swallowed here; other keys
            // go on to the base class.
            if (k == Qt::Key_Up) {
                ud[i].stepUp();
                return true;
            }
            if (k == Qt::Key_Down) {
                ud[i].stepDown();
                return true;
            }
        }
    }
    return Beállítóablak::eventFilter(watched, event);
}

} // namespace forgolin
