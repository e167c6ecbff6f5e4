// The editor's controls: places in twips as designed, captions, fonts,
// colours and the wiring of their events to the handlers.
#include "tools/talvend/frm_ozvel_kepek.h"

#include "shared/editor_support/elrendezes.h"
#include "shared/editor_support/kapcsolas.h"
#include "shared/windows/geometry.h"


namespace talvend {

namespace {

using szerkesztő_elrendezés::betű;
using szerkesztő_elrendezés::gomb;

// Shared by the whole layout, the two frames built by the shared helpers included, so a change
// here reaches more than the controls placed below. It is built during static initialisation, so
// its arguments must not need a running application; a plain RGB colour does not.
const szerkesztő_elrendezés::Elrendező terv(QColor(128, 128, 0), 2200,
                                           szerkesztő_elrendezés::Elrendező::Jelölőháttér::paletta);
// Outer size in twips, 1440 to the inch: at 96 dpi 15 twips make a pixel, so 11505 by 11490 is 767
// by 766 pixels.
constexpr double kTervSzélesség = 11505;
constexpr double kTervMagasság = 11490;

} // namespace

// Has to run before kapcsolás: while nothing is connected, a text set here cannot raise változott
// or start a handler.
void frm_ozvel_képek::vezérlők_elhelyezése()
{
    setWindowTitle(QStringLiteral("Kvarda Programcsalád Képkészlet-szerkesztő"));
    terv.háttér(*this);
    // The design size is the outer size; the frame comes off the client area.
    const QSizeF keret_méret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, kTervSzélesség - keret_méret.width(), kTervMagasság - keret_méret.height(),
                         windows::BorderStyle::fixedDialog);

    // ---- The picture and its fields ----
    terv.keret(frame_kép, *this, QStringLiteral("A kép"), 120, 0, 4935, 10935);
    // The controls are members of the window, not heap objects. They are declared after their
    // frame and so destroyed before it, each leaving its parent in time; a frame declared after
    // its controls would try to delete them itself.
    pic_kép.setParent(&frame_kép);
    // 4695 is the full row: the frame's 4935 less 120 on each side. Half rows are 2295 wide, the
    // second starting at 2520 and ending at the same 4815.
    windows::place(&pic_kép, 120, 240, 4695, 4695);
    terv.címke(Label1[0], frame_kép, QStringLiteral("A kép &neve:"), 120, 5040, 2100);
    terv.jelölő(chk_képnévátvétel, frame_kép, QStringLiteral("Képnév &átvétele"), 2280, 5040, 2535);
    terv.mező(txt_képnév, frame_kép, 120, 5280, 4695);
    terv.címke(Label1[1], frame_kép, QStringLiteral("&Tárgyeset:"), 120, 5700);
    terv.címke(Label1[2], frame_kép, QStringLiteral("-&ból, -ből:"), 2520, 5700);
    terv.mező(txt_tárgyeset, frame_kép, 120, 5940, 2295);
    terv.mező(txt_bólből, frame_kép, 2520, 5940, 2295);
    terv.címke(Label1[3], frame_kép, QStringLiteral("&Angolul:"), 120, 6360, 1000);
    terv.jelölő(chk_angolátvétel, frame_kép, QStringLiteral("An&gol név átvétele"), 1200, 6360, 2295);
    terv.jelölő(chk_zivera, frame_kép, QStringLiteral("Szótá&r"), 3600, 6360, 1215);
    terv.mező(txt_angolul, frame_kép, 120, 6600, 4695);
    // Takes the whole row because szótagolva_jelölés swaps in a much longer caption for a computed
    // value.
    terv.címke(Label_szótagolva, frame_kép, QStringLiteral("&Szótagolva:"), 120, 7020, 4695);
    terv.mező(Txt_szótagolva, frame_kép, 120, 7260, 4695);
    terv.címke(Label2, frame_kép, QStringLiteral("&Meghatározás"), 120, 7680);
    terv.mező(Txt_meghatározás, frame_kép, 120, 7920, 4695);
    terv.címke(Label3, frame_kép,
          QStringLiteral("&Igaz állítás (több állítás esetén ;-vel válassza el a mondatokat):"), 120, 8340, 4695,
          435);
    terv.mező(txt_igaz, frame_kép, 120, 8820, 4695);
    terv.címke(Label4, frame_kép,
          QStringLiteral("&Hamis állítás (több állítás esetén ;-vel válassza el a mondatokat)"), 120, 9240, 4695,
          435);
    terv.mező(txt_hamis, frame_kép, 120, 9720, 4695);
    // Without wrapping, these long captions would be cut off at 4695; the height of 435 ends the
    // first at 8775, just above its box at 8820.
    for (QLabel* c : {&Label3, &Label4})
        c->setWordWrap(true);
    for (QPushButton* b : {&cmd_képetfelvesz, &cmd_képmódosítás, &cmd_képbeillesztésevágólapról})
        betű(*b, 8.25);
    gomb(cmd_képetfelvesz, frame_kép, QStringLiteral("Képet &felvesz"), 120, 10260, 1335, 495);
    gomb(cmd_képmódosítás, frame_kép, QStringLiteral("Képet &módosít"), 1560, 10260, 1335, 495);
    gomb(cmd_képbeillesztésevágólapról, frame_kép, QStringLiteral("Képet &beszúr\na vágólapról"), 3000, 10260,
         1815, 495);

    // ---- The new-picture browser ----
    szerkesztő_elrendezés::böngészőkeret(*this, terv, 2520, QRectF(5520, 720, 615, 255));

    // ---- The set's pictures ----
    szerkesztő_elrendezés::képlistakeret(*this, terv, QRectF(5160, 3480, 6255, 7455), 4935, 2760);
    // Starts empty; mezők_betöltése writes the shown entry's picture path here, and browsing or
    // deleting clears it.
    terv.címke(Label_filenév, Frame_sajátképek, QString(), 120, 5280, 6015);
    Label_filenév.setAlignment(Qt::AlignCenter);
    terv.címke(Label_képszám, Frame_sajátképek, QString(), 120, 5520, 6015);
    Label_képszám.setAlignment(Qt::AlignCenter);
    // Two buttons in this row and three in the next both end at 6135, which leaves 120 to the
    // frame's edge.
    gomb(cmd_biztonsági_mentés, Frame_sajátképek, QStringLiteral("Biztonsági mentés"), 120, 5880, 2895, 375);
    gomb(Command2, Frame_sajátképek, QStringLiteral("Meghatározásnézegető"), 3240, 5880, 2895, 375);
    gomb(cmd_képet_töröl, Frame_sajátképek, QStringLiteral("Képet töröl"), 120, 6360, 1935, 495);
    gomb(cmd_HiányzóAdatKeresése, Frame_sajátképek, QStringLiteral("&Hiányzó adat\nkeresése"), 2160, 6360,
         1935, 495);
    // Only tells the user of the key; Form_KeyUp handles it, so the two must change together.
    cmd_HiányzóAdatKeresése.setToolTip(QStringLiteral("F2"));
    gomb(Command1, Frame_sajátképek, QStringLiteral("Ellenőr"), 4200, 6360, 1935, 495);

    szerkesztő_elrendezés::hozzáférés_és_sorrend(*this, {}, {});
}

void frm_ozvel_képek::kapcsolás()
{
    // textChanged also fires when the program sets a text, so code that fills the boxes must reset
    // változott afterwards, as mezők_betöltése does in its last line.
    for (QLineEdit* m : {&txt_képnév, &txt_tárgyeset, &txt_bólből, &txt_angolul, &Txt_szótagolva,
                         &Txt_meghatározás, &txt_igaz, &txt_hamis})
        connect(m, &QLineEdit::textChanged, this, [this] { változott = true; });
    // Qt calls slots in the order they were connected, so a textChanged handler added here already
    // finds változott true.
    szerkesztő_segéd::közös_kapcsolás(*this);
}

} // namespace talvend
