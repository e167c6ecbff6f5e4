/*
 * Keeps the game's settings and lets the user change them. Values go from the store through olvas
 * into the controls, and the running game reads them from the controls, not from the store. "Ok"
 * caps the word count, stores the controls' state, calls the restart and hides the dialog;
 * "Mégsem" reloads the controls from the store. The dialog object therefore holds live settings
 * even while it is hidden.
 */
#include "dictionary/valasztas_beall.h"

#include "dictionary/global.h"
#include "platform/textfile.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/taskbar.h"

namespace szótár {

namespace {

const std::array<const char*, 2> kMegoldástípusok{"Megoldás a szóra való kattintással",
                                                  "Megoldás a szó keretbe helyezésével"};

} // namespace

Választásbeállítások Választásbeállítások::olvas(const QWidget& ablak)
{
    Választásbeállítások b;
    b.nyelv = nyelvirány(beállítás_olvasás(ablak, QStringLiteral("nyelv"), 1));
    const std::optional<qint64> szám = textfile::parseNumber(beállítás_olvasás(ablak, QStringLiteral("valasztekszam"), 5));
    // Text that is no number and numbers outside the range both give 5: "7" reads as 5, "2" stays
    // 2.
    b.választékszám = szám && *szám >= 2 && *szám <= 5 ? int(*szám) : 5;
    const QString katt = beállítás_olvasás(ablak, QStringLiteral("katt"), false);
    b.katt = katt.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
    return b;
}

void Választásbeállítások::ír(QWidget& ablak) const
{
    beállítások_mentése(ablak, {{QStringLiteral("nyelv"), int(nyelv)},
                                {QStringLiteral("valasztekszam"), választékszám},
                                {QStringLiteral("katt"), katt}});
}

választás_beáll::választás_beáll(int szószám)
    : Frame1(this), Frame2(this), Label1(&Frame2), Label_választék_száma(&Frame2),
      Slider_választékszám(Qt::Horizontal, &Frame2), cmd_ok(this), cmd_mégsem(this), szószám_(szószám)
{
    setObjectName(kNév);
    setWindowTitle(QStringLiteral("Választás Beállítások"));
    windows::setupFixedDialogOutOfTaskbar(*this, 6600, 4680);
    windows::setBackColor(this, kHáttérszín);
    windows::place(&Frame1, 120, 120, 6240, 855);
    Frame1.setTitle(QStringLiteral("A kikérdezés nyelve"));
    for (int i = 0; i < 3; ++i) {
        QRadioButton& gomb = nyelvoptb[std::size_t(i)];
        // Radio buttons with the same parent exclude one another, so the frame makes these three a
        // group apart from the two below. As members declared after their frame they are destroyed
        // before it, and the frame does not delete them as its children.
        gomb.setParent(&Frame1);
        gomb.setText(kIránygombok[std::size_t(i)]);
        windows::place(&gomb, 120 + i * 2040, 360, 2000, 375);
    }
    windows::place(&Frame2, 120, 1080, 6240, 2280);
    Frame2.setTitle(QStringLiteral("Egyéb beállítások"));
    windows::place(&Label1, 120, 360, 3135, 375);
    Label1.setText(QStringLiteral("A kiválasztható szavak száma:"));
    windows::place(&Label_választék_száma, 3360, 360, 495, 375);
    Label_választék_száma.setText(QStringLiteral("3"));
    windows::place(&Slider_választékszám, 120, 840, 6000, 495);
    Slider_választékszám.setRange(2, 5);
    Slider_választékszám.setSingleStep(1);
    // Wider than the whole range, so a page step from 3 goes straight to an end, 2 or 5.
    Slider_választékszám.setPageStep(5);
    Slider_választékszám.setTickPosition(QSlider::TicksBelow);
    // The number beside the caption follows the slider, so that it never
    // shows a count the game does not offer.
    connect(&Slider_választékszám, &QSlider::valueChanged, this,
            [this](int érték) { Label_választék_száma.setText(QString::number(érték)); });
    for (int i = 0; i < 2; ++i) {
        QRadioButton& gomb = Opt_megoldástípus[std::size_t(i)];
        gomb.setParent(&Frame2);
        gomb.setText(QString::fromUtf8(kMegoldástípusok[std::size_t(i)]));
        windows::place(&gomb, 120, 1440 + i * 375, 6000, 375);
    }
    Opt_megoldástípus[0].setChecked(true);
    windows::place(&cmd_ok, 1200, 3600, 1935, 495);
    cmd_ok.setText(QStringLiteral("Ok"));
    cmd_ok.setDefault(true);
    windows::place(&cmd_mégsem, 3480, 3600, 1935, 495);
    cmd_mégsem.setText(QStringLiteral("Mégsem"));
    cmd_mégsem.setAutoDefault(false);
    connect(&cmd_ok, &QPushButton::clicked, this, &választás_beáll::cmd_ok_Click);
    connect(&cmd_mégsem, &QPushButton::clicked, this, &választás_beáll::cmd_mégsem_Click);

    ablak_formázás(*this);
    kitöltés();
}

// Lowers the slider to the number of pairs: with a highest index of 2, a 5 becomes 3. For a single
// pair the slider stops at its minimum of 2, and the game's own clamp brings that down to 1.
void választás_beáll::csúszka_korlát()
{
    if (Slider_választékszám.value() > szószám_ + 1)
        Slider_választékszám.setValue(szószám_ + 1);
}

void választás_beáll::kitöltés()
{
    const Választásbeállítások b = Választásbeállítások::olvas(*this);
    nyelvoptb[std::size_t(b.nyelv)].setChecked(true);
    Slider_választékszám.setValue(b.választékszám);
    // A value the slider already holds raises no change: the label is set
    // here as well.
    Label_választék_száma.setText(QString::number(Slider_választékszám.value()));
    csúszka_korlát();
    Opt_megoldástípus[b.katt ? 1 : 0].setChecked(true);
}

Választásbeállítások választás_beáll::beállítások() const
{
    Választásbeállítások b;
    b.nyelv = Nyelvirány::angolról;
    // The button's position is the Nyelvirány value, the same mapping kitöltés uses, so the order
    // of the buttons must follow the enum.
    for (std::size_t i = 0; i < nyelvoptb.size(); ++i)
        if (nyelvoptb[i].isChecked())
            b.nyelv = Nyelvirány(i);
    b.választékszám = Slider_választékszám.value();
    b.katt = Opt_megoldástípus[1].isChecked();
    return b;
}

void választás_beáll::cmd_ok_Click()
{
    // The cap comes first because both the store and the restart take the slider's value. An unset
    // újrakezdés is skipped, since calling an empty std::function throws.
    csúszka_korlát();
    beállítások().ír(*this);
    if (újrakezdés)
        újrakezdés();
    hide();
}

void választás_beáll::cmd_mégsem_Click()
{
    // Without the reload, discarded changes would stay in the controls and take effect at the
    // game's next restart.
    kitöltés();
    hide();
}

} // namespace szótár
