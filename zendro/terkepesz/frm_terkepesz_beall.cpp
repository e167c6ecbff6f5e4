/*
 * Lays out the settings dialog and carries values between its controls and `beállítások`, the
 * settings in force. The way in is `vezérlőkbe`, the way out `vezérlőkből`, and clicks stay in the
 * controls until OK takes them over. OK and Mégsem bring the settings to their final state first,
 * then hide the dialog and tell the game window, if it is loaded. A rise or a fresh reading goes
 * the other way: the settings change first and the controls follow.
 */
#include "zendro/terkepesz/frm_terkepesz_beall.h"

#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/terkepesz/frm_terkepesz.h"

#include <QFrame>

namespace térképész {

// The controls are members and also children of their frames. Members are destroyed in reverse
// order of declaration, so each frame must be declared before what stands in it: a child then
// leaves its frame before the frame goes. In the other order the frame would delete a member
// itself.
frm_térképész_beáll::frm_térképész_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(kTérképIni)), kTérképSúgó),
      frame_térkép(QStringLiteral("A térkép"), this), Label1(QStringLiteral("A térkép mérete:"), &frame_térkép),
      ud_térképméret(&frame_térkép), label_térkép_mérete(QStringLiteral("5"), &frame_térkép),
      Frame_üldözés(QStringLiteral("Üldözők"), this),
      Chk_üldöző_engedélyezése(QStringLiteral("Üldözés engedélyezése"), &Frame_üldözés),
      Label3(QStringLiteral("Üldözők száma:"), &Frame_üldözés), ud_üldözők_száma(&Frame_üldözés),
      label_üldözők_száma(QStringLiteral("5"), &Frame_üldözés),
      Label4(QStringLiteral("Üldözők sebessége:"), &Frame_üldözés), ud_sebesség(&Frame_üldözés),
      Label_sebesség(QStringLiteral("5"), &Frame_üldözés), Frame_hangok(QStringLiteral("Hangok"), this),
      Chk_kocsihangengedélyezve(QStringLiteral("Kocsi hangja engedélyezve"), &Frame_hangok),
      Chk_üldözőhangengedély(QStringLiteral("Üldözők hangja engedélyezve"), &Frame_hangok),
      Frame_vezérlés(QStringLiteral("Vezérlés"), this),
      Chk_ismétlés(QStringLiteral("Ismétlődő lépés a gomb nyomva tartása alatt"), &Frame_vezérlés),
      Label2(QStringLiteral("Ismétlés sebessége:"), &Frame_vezérlés), ud_ismétlés(&Frame_vezérlés),
      Label_ismétlés(QStringLiteral("5"), &Frame_vezérlés),
      Chk_billentyűzetvezérlés(QStringLiteral("Billentyűzetről történő vezérlés engedélyezése"), &Frame_vezérlés),
      OKButton(QStringLiteral("OK"), this), CancelButton(QStringLiteral("Mégsem"), this),
      Command1(QStringLiteral("Súgó   (F1)"), this)
{
    using windows::place;
    setWindowTitle(QStringLiteral("Térképész - Beállítások"));
    // The designed size taken as the inner area: less its border the
    // lowest frame or the buttons' right edge would fall outside.
    windows::setupWindow(this, 5940, 5715, windows::BorderStyle::fixedDialog);

    // A frame's first check box stands below the frame's line, which the
    // style draws under the frame's title: higher, its background cut the
    // line.
    place(&frame_térkép, 120, 120, 4455, 975);
    // Positions inside a frame count from the frame's own corner, since the frame is the parent:
    // this label at 360 stands at 480 in the window, as its frame begins at 120.
    place(&Label1, 120, 360, 1695, 255);
    place(&ud_térképméret, 3720, 240, 255, 495);
    place(&label_térkép_mérete, 3120, 240, 615, 495);
    // Each frame begins 15 units above the end of the one before it: the first ends at 120 + 975 =
    // 1095 and this one starts at 1080. Changing one height means moving every frame below it.
    place(&Frame_üldözés, 120, 1080, 4455, 1815);
    place(&Chk_üldöző_engedélyezése, 120, 300, 3015, 255);
    place(&Label3, 120, 720, 1695, 255);
    place(&ud_üldözők_száma, 3720, 600, 255, 495);
    place(&label_üldözők_száma, 3120, 600, 615, 495);
    place(&Label4, 120, 1320, 1695, 255);
    place(&ud_sebesség, 3720, 1200, 255, 495);
    place(&Label_sebesség, 3120, 1200, 615, 495);
    place(&Frame_hangok, 120, 2880, 4455, 1215);
    place(&Chk_kocsihangengedélyezve, 240, 300, 3615, 375);
    place(&Chk_üldözőhangengedély, 240, 690, 3615, 375);
    place(&Frame_vezérlés, 120, 4080, 4455, 1575);
    place(&Chk_ismétlés, 120, 300, 3735, 255);
    place(&Label2, 120, 720, 1695, 255);
    place(&ud_ismétlés, 3720, 600, 255, 495);
    place(&Label_ismétlés, 3120, 600, 615, 495);
    place(&Chk_billentyűzetvezérlés, 120, 1200, 3735, 255);
    place(&OKButton, 4680, 240, 1215, 375);
    place(&CancelButton, 4680, 720, 1215, 375);
    place(&Command1, 4680, 1560, 1215, 375);

    ud_térképméret.setMax(TérképBeállítások::kLegnagyobbMéret);
    ud_térképméret.setMin(1);
    ud_üldözők_száma.setMax(TérképBeállítások::kLegtöbbÜldöző);
    ud_üldözők_száma.setMin(1);
    ud_sebesség.setMax(TérképBeállítások::kLeggyorsabb);
    ud_sebesség.setMin(1);
    ud_ismétlés.setMax(TérképBeállítások::kLeggyorsabb);
    ud_ismétlés.setMin(1);
    // The handlers must be set before `vezérlőkbe` first runs, because it calls `Change` on all
    // four controls itself.
    ud_térképméret.Change = [this] { értékcímke(label_térkép_mérete, ud_térképméret); };
    ud_üldözők_száma.Change = [this] { értékcímke(label_üldözők_száma, ud_üldözők_száma); };
    ud_sebesség.Change = [this] { értékcímke(Label_sebesség, ud_sebesség); };
    ud_ismétlés.Change = [this] { értékcímke(Label_ismétlés, ud_ismétlés); };
    // Changed by a click or by the cash desk's rise alike.
    connect(&Chk_üldöző_engedélyezése, &QCheckBox::toggled, this, [this] { Chk_üldöző_engedélyezése_Click(); });
    connect(&OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(&CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    connect(&Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    enter_gomb(&OKButton);
    esc_gomb(&CancelButton);

    Module_hasznos::ablak_formázás(*this);
    for (QLabel* l : {&label_térkép_mérete, &label_üldözők_száma, &Label_sebesség, &Label_ismétlés}) {
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setAlignment(Qt::AlignCenter);
        windows::setBackColor(l, QColor(255, 255, 255));
    }
    // Loading belongs at the end of this constructor: `vezérlőkbe` is virtual and fills controls
    // that must exist and have their limits by then. From the base's constructor the override
    // could not be reached.
    beállítások_betöltése();
    // Until the first OK, Mégsem therefore switches the keyboard control off, even if the box was
    // ticked meanwhile.
    billentyűvezérlés_emlék = false;
}

// Takes the number from the control and not from the settings, so the label follows clicks that OK
// has not accepted yet.
void frm_térképész_beáll::értékcímke(QLabel& címke, const játékkészlet::UpDown& ud)
{
    Module_hasznos::szöveg_illesztés(címke, QString::number(ud.Value()));
}

// Greys the trucks' controls out while the chase is off. Their values stay, and `vezérlőkből`
// still reads them: a count of 3 is kept through a run without trucks.
void frm_térképész_beáll::Chk_üldöző_engedélyezése_Click()
{
    const bool be = Chk_üldöző_engedélyezése.isChecked();
    // The element type is spelled out because the list mixes labels and up-down controls, from
    // which no common pointer type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{&Label3, &ud_üldözők_száma, &label_üldözők_száma, &Label4,
                                                      &ud_sebesség, &Label_sebesség})
        w->setEnabled(be);
}

void frm_térképész_beáll::vezérlőkbe()
{
    ud_térképméret.setValue(beállítások.térképméret);
    Chk_üldöző_engedélyezése.setChecked(beállítások.üldözés);
    ud_üldözők_száma.setValue(beállítások.üldözők_száma);
    ud_sebesség.setValue(beállítások.sebesség);
    Chk_kocsihangengedélyezve.setChecked(beállítások.kocsihang);
    Chk_üldözőhangengedély.setChecked(beállítások.üldözőhang);
    Chk_ismétlés.setChecked(beállítások.ismétlés);
    ud_ismétlés.setValue(beállítások.ismétlés_sebessége);
    Chk_billentyűzetvezérlés.setChecked(beállítások.billentyűzetvezérlés);
    // The labels show their values even when a value did not change.
    for (játékkészlet::UpDown* ud : {&ud_térképméret, &ud_üldözők_száma, &ud_sebesség, &ud_ismétlés})
        ud->Change();
    // `toggled` comes only when the tick changes. The box starts unticked, so settings with the
    // chase off would send no signal, and without this call the trucks' controls would stay
    // enabled.
    Chk_üldöző_engedélyezése_Click();
}

// The mirror of `vezérlőkbe`: both name the same nine settings. A new setting has to go into both,
// or OK would not take it over or the dialog would not show it.
void frm_térképész_beáll::vezérlőkből()
{
    beállítások.térképméret = ud_térképméret.Value();
    beállítások.üldözés = Chk_üldöző_engedélyezése.isChecked();
    beállítások.üldözők_száma = ud_üldözők_száma.Value();
    beállítások.sebesség = ud_sebesség.Value();
    beállítások.kocsihang = Chk_kocsihangengedélyezve.isChecked();
    beállítások.üldözőhang = Chk_üldözőhangengedély.isChecked();
    beállítások.ismétlés = Chk_ismétlés.isChecked();
    beállítások.ismétlés_sebessége = ud_ismétlés.Value();
    beállítások.billentyűzetvezérlés = Chk_billentyűzetvezérlés.isChecked();
}

// A successful reading overwrites clicks not yet accepted; a failed one leaves the controls as
// they stand.
void frm_térképész_beáll::beállításbeolvasás()
{
    if (olvasás())
        vezérlőkbe();
}

bool frm_térképész_beáll::emelés()
{
    if (!beállítások.emelés())
        return false;
    // The controls have to follow the rise: the next OK copies them back into the settings and
    // would otherwise undo it.
    vezérlőkbe();
    return true;
}

// The game is told last, when the new values are already in force, since `beállítások_ok` starts a
// new run from them.
void frm_térképész_beáll::OKButton_Click()
{
    vezérlőkből();
    beállítások_mentése();
    billentyűvezérlés_emlék = beállítások.billentyűzetvezérlés;
    hide();
    if (windows::isLoaded<frm_térképész>())
        windows::window<frm_térképész>().beállítások_ok();
}

void frm_térképész_beáll::CancelButton_Click()
{
    // The file's values, or without a file those the dialog opened with;
    // the keyboard switch, which a file may lack, goes back to what the
    // last OK made it.
    mégsem_értékei();
    beállítások.billentyűzetvezérlés = billentyűvezérlés_emlék;
    // Settings and box are set together, so that a later OK does not bring back the tick just
    // cancelled.
    Chk_billentyűzetvezérlés.setChecked(billentyűvezérlés_emlék);
    hide();
    if (windows::isLoaded<frm_térképész>())
        windows::window<frm_térképész>().beállítások_mégsem();
}

void frm_térképész_beáll::Command1_Click() { játékkészlet::súgó_megnyitás(súgóoldal()); }

} // namespace térképész
