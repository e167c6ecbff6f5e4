/*
 * Holds the settings dialog of the flashing-word game: the language, the shortest and longest
 * word, and the flash time as seconds, tenths and hundredths. Each number is a locked box fed by a
 * spinner, whose Change handler writes the box and then runs a follow-up step. The two length
 * spinners limit each other this way, and the three time spinners renew the total and lock OK at
 * zero. vezérlőkbe and vezérlőkből copy between controls and settings, and alkalmazás restarts a
 * loaded game with an empty result row.
 */
#include "forgolin/szovillam/frm_szovillam_beall.h"

#include "forgolin/kozos/beallitogombok.h"
#include "forgolin/kozos/nyelvopciok.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/sugooldalak.h"
#include "forgolin/szovillam/frm_szovillam.h"
#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

namespace forgolin {

namespace {

using B = SzóvillámBeállítások;

// A locked box beside its spinner, always showing the spinner's value.
void számmező(QLineEdit& mező, játékkészlet::UpDown& ud, int alsó, int felső, std::function<void()> változás)
{
    mező.setReadOnly(true);
    mező.setAlignment(Qt::AlignCenter);
    ud.setMin(alsó);
    ud.setMax(felső);
    // The box is written before the follow-up runs, because idő_kijelzés reads the texts of the
    // boxes and would otherwise show the previous value. The handler keeps references to both
    // controls, so they have to live as long as it may be called; here they are members of the
    // same dialog.
    ud.Change = [&mező, &ud, változás = std::move(változás)] {
        mező.setText(QString::number(ud.Value()));
        if (változás)
            változás();
    };
}

} // namespace

frm_szóvillám_beáll::frm_szóvillám_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("szóvillám.ini"))),
                    beállítás_súgó::szóvillám),
      frame_nyelv(this), Frame1(this), lbl_betszám_min(&Frame1), txt_betszámmin(&Frame1), ud_betszámmin(&Frame1),
      lbl_betszámmax(&Frame1), txt_betszámmax(&Frame1), ud_betszámmax(&Frame1), Frame2(this),
      lbl_Másodperc(&Frame2), txt_mp(&Frame2), ud_mp(&Frame2), Label1(&Frame2), txt_tizedmp(&Frame2),
      ud_tizedmp(&Frame2), Label2(&Frame2), txt_századmp(&Frame2), ud_századmp(&Frame2), Label3(&Frame2),
      lbl_idő(&Frame2), Label4(&Frame2), OKButton(this), CancelButton(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Forgolin - Szóvillám Beállítások"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 5400 - keret.width(), 4410 - keret.height());

    windows::place(&frame_nyelv, 120, 120, 3855, 735);
    nyelvopciók(frame_nyelv, opt_nyelv, {{{120, 240, 1215}, {2280, 240, 1335}}});

    windows::place(&Frame1, 120, 960, 3855, 1215);
    Frame1.setTitle(QStringLiteral("A szavak hossza"));
    windows::place(&lbl_betszám_min, 120, 360, 2535, 375);
    lbl_betszám_min.setText(QStringLiteral("A szó betűinek száma legalább:"));
    windows::place(&txt_betszámmin, 2760, 360, 480, 285);
    windows::place(&ud_betszámmin, 3240, 360, 255, 285);
    windows::place(&lbl_betszámmax, 120, 720, 2535, 375);
    lbl_betszámmax.setText(QStringLiteral("A szó betűinek száma legfeljebb:"));
    windows::place(&txt_betszámmax, 2760, 720, 480, 285);
    windows::place(&ud_betszámmax, 3240, 720, 255, 285);

    // Ends above the dialog's lower edge, its note still whole inside it.
    windows::place(&Frame2, 120, 2280, 5175, 2055);
    Frame2.setTitle(QStringLiteral("A szó felvillanásának ideje"));
    const std::pair<QLabel*, QString> címkék[] = {
        {&lbl_Másodperc, QStringLiteral("Másodperc:")},
        {&Label1, QStringLiteral("Tizedmásodperc:")},
        {&Label2, QStringLiteral("Századmásodperc:")},
    };
    QLineEdit* mezők[3] = {&txt_mp, &txt_tizedmp, &txt_századmp};
    játékkészlet::UpDown* spinnerek[3] = {&ud_mp, &ud_tizedmp, &ud_századmp};
    // The rows stand 360 apart, at 240, 600 and 960, and the label, box and spinner of a row share
    // its top.
    for (int i = 0; i < 3; ++i) {
        windows::place(címkék[i].first, 120, 240 + 360 * i, i == 0 ? 855 : 1335, 255);
        címkék[i].first->setText(címkék[i].second);
        windows::place(mezők[i], 1680, 240 + 360 * i, 480, 285);
        windows::place(spinnerek[i], 2160, 240 + 360 * i, 255, 285);
    }
    windows::place(&Label3, 2640, 240, 2295, 495);
    Label3.setText(QStringLiteral("A szó felvillanásának ideje másodpercben:"));
    Label3.setWordWrap(true);
    windows::place(&lbl_idő, 2640, 720, 2295, 495);
    lbl_idő.setAlignment(Qt::AlignCenter);
    lbl_idő.setText(QStringLiteral("00.00"));
    windows::place(&Label4, 120, 1320, 4935, 615);
    Label4.setWordWrap(true);
    Label4.setText(QStringLiteral("A számítógép teljesítményétől függően előfordulhat, hogy a különösen rövid "
                                  "idejű felvillanások nem láthatóak. Ebben az esetben, kérem, növelje a "
                                  "villanás időtartamát!"));

    játékkészlet::beállítógombok(*this, OKButton, CancelButton, cmd_súgó,
        {.ok = {4080, 240}, .mégsem = {4080, 720}, .súgó = {4080, 1440},
         .súgófelirat = QStringLiteral("&Súgó"),
         .enter_és_esc = false, .autoDefault = false});
    // The file first, then the game's emptied row and new task, then the
    // dialog hides.
    rejtés_az_alkalmazás_után(true);
    // Its close box unloads it: no new task, and the next use reads the
    // file again.
    játékkészlet::kiürítő_bezárógomb(*this);

    // These handlers must be set before the settings are loaded below, since vezérlőkbe calls each
    // spinner's Change directly. Both length spinners begin at kMinAlsó; their handlers then
    // narrow the ranges to fit each other.
    számmező(txt_betszámmin, ud_betszámmin, B::kMinAlsó, B::kMinFelső, [this] { ud_betszámmin_Change(); });
    számmező(txt_betszámmax, ud_betszámmax, B::kMinAlsó, B::kMaxFelső, [this] { ud_betszámmax_Change(); });
    számmező(txt_mp, ud_mp, 0, B::kMpFelső, [this] { idő_kijelzés(); });
    számmező(txt_tizedmp, ud_tizedmp, 0, 9, [this] { idő_kijelzés(); });
    számmező(txt_századmp, ud_századmp, 0, 9, [this] { idő_kijelzés(); });

    ablak_formázás(*this);
    // Set after ablak_formázás, so that the total's larger font is the last one given to the
    // label.
    lbl_idő.setFont(QFont(QStringLiteral("Times New Roman"), 20));
    beállítások_betöltése();
    gombfeliratok_illesztése(*this);
}

// Keeps the longest length from going below the shortest: if the shortest is 5, the other spinner
// cannot be turned under 5.
void frm_szóvillám_beáll::ud_betszámmin_Change() { ud_betszámmax.setMin(ud_betszámmin.Value()); }

// The other half of the coupling: the shortest length may not pass the longest. The smaller of the
// two bounds is taken, so a large longest length does not lift the shortest above its own ceiling,
// kMinFelső.
void frm_szóvillám_beáll::ud_betszámmax_Change()
{
    ud_betszámmin.setMax(std::min(ud_betszámmax.Value(), B::kMinFelső));
}

void frm_szóvillám_beáll::idő_kijelzés()
{
    // Tenths and hundredths are single digits set side by side, so 1, 2 and 5 read "1.25" with no
    // arithmetic.
    lbl_idő.setText(txt_mp.text().trimmed() + QLatin1Char('.') + txt_tizedmp.text().trimmed()
                    + txt_századmp.text().trimmed());
    // Three zeros give exactly "0.00", and a flash of no length cannot be accepted with OK. The
    // comparison depends on the format put together above, so the two have to change together.
    OKButton.setEnabled(lbl_idő.text() != QLatin1String("0.00"));
}


void frm_szóvillám_beáll::vezérlőkbe()
{
    // The values hold the couplings already; the bounds are opened first
    // so that neither spinner stops the other on its way.
    ud_betszámmax.setMin(B::kMinAlsó);
    ud_betszámmin.setMax(B::kMinFelső);
    ud_betszámmin.setValue(beállítások.betszámmin);
    ud_betszámmax.setValue(beállítások.betszámmax);
    // Both values are in place now, so the bounds opened above are narrowed again, each from the
    // other spinner's final value.
    ud_betszámmax_Change();
    ud_betszámmin_Change();
    ud_mp.setValue(beállítások.mp);
    ud_tizedmp.setValue(beállítások.tizedmp);
    ud_századmp.setValue(beállítások.századmp);
    // Called by hand, because a spinner that already held its value reports no change and its box
    // would stay as it was. After the last one all three time boxes are filled, so the total and
    // the state of OK are right.
    for (játékkészlet::UpDown* ud : {&ud_betszámmin, &ud_betszámmax, &ud_mp, &ud_tizedmp, &ud_századmp})
        ud->Change();
    // Index 1 is the angol choice, here and in vezérlőkből; index 0 is the other language.
    opt_nyelv[beállítások.angol ? 1 : 0].setChecked(true);
}

void frm_szóvillám_beáll::vezérlőkből()
{
    beállítások.betszámmin = ud_betszámmin.Value();
    beállítások.betszámmax = ud_betszámmax.Value();
    beállítások.mp = ud_mp.Value();
    beállítások.tizedmp = ud_tizedmp.Value();
    beállítások.századmp = ud_századmp.Value();
    beállítások.angol = opt_nyelv[1].isChecked();
    // Derived and not read from the other button, so that exactly one of the two flags is set.
    beállítások.magyar = !beállítások.angol;
}

void frm_szóvillám_beáll::alkalmazás()
{
    // A game that is not loaded needs nothing, as its constructor calls beáll itself and takes the
    // settings then.
    if (!windows::isLoaded<frm_szóvillám>())
        return;
    frm_szóvillám& játék = windows::window<frm_szóvillám>();
    // Needed beside beáll, which gives a new task but leaves the result row standing.
    játék.nagytakarítás();
    játék.beáll();
}

} // namespace forgolin
