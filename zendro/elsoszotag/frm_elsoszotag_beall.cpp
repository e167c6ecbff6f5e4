/*
 * Builds the settings dialog of the syllable game and carries its values between the controls and
 * `beállítások`. The constructor lays out the controls, connects their signals and loads the
 * settings; `vezérlőkbe` and `vezérlőkből` then copy them in each direction. The two sliders limit
 * each other through their change handlers, so the least syllable count can't pass the most. OK
 * stores the values and has a loaded game window start a new task.
 */
#include "zendro/elsoszotag/frm_elsoszotag_beall.h"

#include "shared/gamekit/gyujtemeny.h"
#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/elsoszotag/frm_elsoszotag.h"

namespace elsőszótag {

namespace {

const QString kLegalábbTipp = QStringLiteral(
    "Itt adhatja meg, hogy leglegalább hány szótagból kell állniuk a feladatban szereplő szavaknak. "
    "Mozgassa a csúszkát a kívánt értékre.");
const QString kLegfeljebbTipp = QStringLiteral(
    "Itt adhatja meg, hogy legfeljebb hány szótagból állhatnak a feladatban szereplő szavak. "
    "Mozgassa a csúszkát a kívánt értékre.");

// The range is set before the value because QSlider clamps a value to its current range. With a
// page step of 5, Page Up crosses the whole 1 to 3 scale at once, while on 2 to 8 it goes from 2
// to 7 and then to 8.
void csúszka(QSlider& s, int legkisebb, int legnagyobb, int érték)
{
    s.setOrientation(Qt::Horizontal);
    s.setRange(legkisebb, legnagyobb);
    s.setValue(érték);
    s.setSingleStep(1);
    s.setPageStep(5);
    s.setTickPosition(QSlider::TicksBelow);
    s.setTickInterval(1);
}

// Makes the box a pure display of its slider: it can't be typed in or reached with Tab, so the
// number is read back from the slider, never from this text.
void számmező(QLineEdit& m)
{
    m.setReadOnly(true);
    m.setAlignment(Qt::AlignCenter);
    m.setFocusPolicy(Qt::NoFocus);
}

} // namespace

// Members are built in declaration order, so each group box must stay declared before the controls
// that take it as parent. Destruction runs the other way, which removes the children before their
// parent would try to delete them.
frm_elsoszotag_beáll::frm_elsoszotag_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(kBeállításfájl)), kSúgóoldal),
      Frame_szótagszám(this), Label_szótagszámlegalább(&Frame_szótagszám),
      txt_szótagszámlegalább(&Frame_szótagszám), Slider_szótagszámlegalább(&Frame_szótagszám),
      Label_szótagszámlegfeljebbb(&Frame_szótagszám), Txt_szótagszámlegfeljebb(&Frame_szótagszám),
      Slider_szótagszámlegfeljebb(&Frame_szótagszám), Frame1(this), Check_tooltip(&Frame1),
      Check_tippszótagolva(&Frame1), Check_szótagolva_a_segítőablakban(&Frame1), cmd_ok(this), cmd_cancel(this),
      cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Első szótag - Beállítások"));
    // The design's font; the styling gives it the family's face.
    QFont betű(QStringLiteral("Times New Roman"));
    betű.setPointSizeF(8.25);
    setFont(betű);
    // The 5520 by 4440 size includes the window frame, so the frame is taken off before the call.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 5520 - keret.width(), 4440 - keret.height(), windows::BorderStyle::fixedDialog);

    windows::place(&Frame_szótagszám, 120, 120, 3855, 2295);
    Frame_szótagszám.setTitle(QStringLiteral("Szótagszám"));
    windows::place(&Label_szótagszámlegalább, 240, 360, 2535, 255);
    Label_szótagszámlegalább.setText(QStringLiteral("Legalább"));
    windows::place(&txt_szótagszámlegalább, 3000, 360, 615, 285);
    windows::place(&Slider_szótagszámlegalább, 240, 720, 3375, 375);
    csúszka(Slider_szótagszámlegalább, 1, 3, 1);
    windows::place(&Label_szótagszámlegfeljebbb, 240, 1440, 2535, 255);
    Label_szótagszámlegfeljebbb.setText(QStringLiteral("Legfeljebb"));
    windows::place(&Txt_szótagszámlegfeljebb, 3000, 1440, 615, 285);
    windows::place(&Slider_szótagszámlegfeljebb, 240, 1800, 3375, 375);
    csúszka(Slider_szótagszámlegfeljebb, 2, 8, 8);
    for (QLineEdit* m : {&txt_szótagszámlegalább, &Txt_szótagszámlegfeljebb})
        számmező(*m);
    // The list type is spelled out because the three pointers have different types and a plain
    // braced list couldn't deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{&Label_szótagszámlegalább, &txt_szótagszámlegalább,
                                                      &Slider_szótagszámlegalább})
        w->setToolTip(kLegalábbTipp);
    for (QWidget* w : std::initializer_list<QWidget*>{&Label_szótagszámlegfeljebbb, &Txt_szótagszámlegfeljebb,
                                                      &Slider_szótagszámlegfeljebb})
        w->setToolTip(kLegfeljebbTipp);

    windows::place(&Frame1, 120, 2520, 3855, 1815);
    Frame1.setTitle(QStringLiteral("Megjelenítés"));
    windows::place(&Check_tooltip, 120, 240, 3615, 255);
    Check_tooltip.setText(QStringLiteral("Kép nevének megjelenítése tippként"));
    Check_tooltip.setToolTip(QStringLiteral("Ha bejelöli ezt a pontot, akkor az  egérmutató kép fölé mozgatásakor "
                                            "a mutató mellett megjelenik a kép neve."));
    // Indented under `Check_tooltip`, which enables and disables it.
    windows::place(&Check_tippszótagolva, 600, 480, 3135, 255);
    Check_tippszótagolva.setText(QStringLiteral("Szótagolva"));
    Check_tippszótagolva.setToolTip(QStringLiteral(
        "Eldöntheti, hogy az egérmutató mellett szótagolva vagy szótagolás nélkül jelenjen meg a kép neve."));
    windows::place(&Check_szótagolva_a_segítőablakban, 120, 1200, 3615, 495);
    Check_szótagolva_a_segítőablakban.setText(QStringLiteral("Név megjelenítése szótagolva a segítőablakban"));
    Check_szótagolva_a_segítőablakban.setToolTip(
        QStringLiteral("Ha a képre kattint, megjelenik a segítőablak, melyben a kép nevét láthatja. "
                       "E pontban eldöntheti, hogy hogyan jelenjen meg a kép neve."));

    windows::place(&cmd_ok, 4080, 240, 1335, 495);
    cmd_ok.setText(QStringLiteral("Ok"));
    windows::place(&cmd_cancel, 4080, 840, 1335, 495);
    cmd_cancel.setText(QStringLiteral("Mégsem"));
    windows::place(&cmd_súgó, 4080, 1680, 1335, 495);
    cmd_súgó.setText(QStringLiteral("Súgó"));
    enter_gomb(&cmd_ok);
    esc_gomb(&cmd_cancel);

    // `valueChanged` and `toggled` also fire when code changes a control, so the handlers run for
    // loaded values as well as for the user's. The starting values set above came before these
    // connections and reached no handler.
    connect(&Slider_szótagszámlegalább, &QSlider::valueChanged, this,
            [this] { Slider_szótagszámlegalább_Click(); });
    connect(&Slider_szótagszámlegfeljebb, &QSlider::valueChanged, this,
            [this] { Slider_szótagszámlegfeljebb_Click(); });
    connect(&Check_tooltip, &QCheckBox::toggled, this, [this] { Check_tooltip_Click(); });
    connect(&cmd_ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    connect(&cmd_cancel, &QPushButton::clicked, this, [this] { cmd_cancel_Click(); });
    connect(&cmd_súgó, &QPushButton::clicked, this, [this] { cmd_súgó_Click(); });

    Module_hasznos::ablak_formázás(*this, játékkészlet::profil());
    beállítások_betöltése();
}

// A least value of 1 gives the other slider a minimum of 2, and 3 gives it 3. If that lifts the
// most value, its handler runs in turn, but the maximum it sets is not below the current least
// value, so the chain ends there.
void frm_elsoszotag_beáll::Slider_szótagszámlegalább_Click()
{
    const int n = Slider_szótagszámlegalább.value();
    txt_szótagszámlegalább.setText(QString::number(n));
    // The most value never falls below the least one.
    Slider_szótagszámlegfeljebb.setMinimum(std::max(2, n));
}

// The other half of the limit: a most value of 2 stops the least slider at 2, while 5 leaves it
// the full 1 to 3.
void frm_elsoszotag_beáll::Slider_szótagszámlegfeljebb_Click()
{
    const int n = Slider_szótagszámlegfeljebb.value();
    Txt_szótagszámlegfeljebb.setText(QString::number(n));
    Slider_szótagszámlegalább.setMaximum(std::min(3, n));
}

void frm_elsoszotag_beáll::Check_tooltip_Click()
{
    // The syllabified tooltip keeps its value while there is no tooltip.
    Check_tippszótagolva.setEnabled(Check_tooltip.isChecked());
}

void frm_elsoszotag_beáll::vezérlőkbe()
{
    // Bounds left by the previous values would clamp the new ones: after a least value of 3, a
    // most value of 2 couldn't be set. Both ranges are therefore widened before either value is
    // written.
    Slider_szótagszámlegalább.setRange(1, 3);
    Slider_szótagszámlegfeljebb.setRange(2, 8);
    // Expects `legfeljebb` to be at least `legalább`. With a reversed pair, the outcome would
    // depend on what the sliders held before.
    Slider_szótagszámlegalább.setValue(beállítások.legalább);
    Slider_szótagszámlegfeljebb.setValue(beállítások.legfeljebb);
    Check_tooltip.setChecked(beállítások.tooltip);
    Check_tippszótagolva.setChecked(beállítások.tippszótagolva);
    Check_szótagolva_a_segítőablakban.setChecked(beállítások.szótagolva_a_segítőablakban);
    // The number boxes, both bounds and "Szótagolva", also where no value
    // changed.
    Slider_szótagszámlegalább_Click();
    Slider_szótagszámlegfeljebb_Click();
    Check_tooltip_Click();
}

// Needs no check between the two counts, as the slider bounds already keep them in order. A
// disabled `Check_tippszótagolva` is read too, so its choice survives while tooltips are off.
void frm_elsoszotag_beáll::vezérlőkből()
{
    beállítások.legalább = Slider_szótagszámlegalább.value();
    beállítások.legfeljebb = Slider_szótagszámlegfeljebb.value();
    beállítások.tooltip = Check_tooltip.isChecked();
    beállítások.tippszótagolva = Check_tippszótagolva.isChecked();
    beállítások.szótagolva_a_segítőablakban = Check_szótagolva_a_segítőablakban.isChecked();
}

void frm_elsoszotag_beáll::cmd_ok_Click()
{
    // Until this runs, the user's changes exist only in the controls, so it has to come before
    // saving and applying.
    vezérlőkből();
    beállítások_mentése();
    alkalmazás();
    hide();
}

// Does nothing unless the game window is loaded. Otherwise the task on the board is replaced, even
// when OK was pressed with no setting changed.
void frm_elsoszotag_beáll::alkalmazás()
{
    if (windows::isLoaded<frm_elsoszotag>())
        windows::window<frm_elsoszotag>().beáll();
}

void frm_elsoszotag_beáll::cmd_súgó_Click() { játékkészlet::súgó_megnyitás(kSúgóoldal); }

} // namespace elsőszótag
