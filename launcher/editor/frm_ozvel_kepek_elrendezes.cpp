// The editor's controls: places in twips as designed, captions, fonts,
// colours and the wiring of their events to the handlers.
#include "launcher/editor/frm_ozvel_kepek.h"

#include "shared/editor_support/elrendezes.h"
#include "shared/editor_support/kapcsolas.h"
#include "shared/pictureset/leirasfajl.h"
#include "shared/windows/geometry.h"

#include <QPalette>

namespace {

using szerkesztő_elrendezés::betű;
using szerkesztő_elrendezés::gomb;

const szerkesztő_elrendezés::Elrendező terv(QColor(0x80, 0x80, 0x00), // &H00008080&
                                           2000, szerkesztő_elrendezés::Elrendező::Jelölőháttér::stíluslap);

} // namespace

void frm_ozvel_képek::vezérlők_elhelyezése()
{
    setWindowTitle(QStringLiteral("Kvarda Programcsalád Képkészlet-szerkesztő"));
    terv.háttér(*this);
    windows::setupWindow(this, 11505, 11490, windows::BorderStyle::fixedDialog);

    // ---- The picture and its fields ----
    terv.keret(frame_kép, *this, QStringLiteral("A kép"), 120, 0, 4935, 11475);
    pic_kép.setParent(&frame_kép);
    windows::place(&pic_kép, 120, 240, 3735, 3615);
    terv.jelölő(chk_zivera, frame_kép, QStringLiteral("Szótá&r"), 3960, 360, 855, 260);
    // Designed to wrap onto two lines; Qt buttons do not wrap by themselves.
    terv.jelölő(chk_angolátvétel, frame_kép, QStringLiteral("An&gol név\nátvétele"), 3915, 840, 990, 735);
    gomb(cmd_új, frame_kép, QStringLiteral("&Új"), 3960, 3360, 855, 495);
    terv.címke(Label1[0], frame_kép, QStringLiteral("A kép &neve:"), 120, 3840, 2100);
    terv.jelölő(chk_képnévátvétel, frame_kép, QStringLiteral("Képnév &átvétele"), 2280, 3840, 2535, 260);
    terv.mező(txt_képnév, frame_kép, 120, 4080, 4695, 375);
    terv.címke(Label1[1], frame_kép, QStringLiteral("&Tárgyeset:"), 240, 4440);
    terv.mező(txt_tárgyeset, frame_kép, 120, 4680, 2295, 375);
    terv.címke(Label1[2], frame_kép, QStringLiteral("-&ból, -ből:"), 2520, 4440);
    terv.mező(txt_bólből, frame_kép, 2520, 4680, 2295, 375);
    terv.címke(Label1[3], frame_kép, QStringLiteral("&Angolul:"), 240, 5040, 1680);
    terv.mező(txt_angolul, frame_kép, 120, 5280, 2295, 375);
    // Reaches left over the short "Angolul:" row, so that the proposal's
    // long caption "Szótagolva (a beírt adat számított):" is read whole.
    terv.címke(Label_szótagolva, frame_kép, QStringLiteral("&Szótagolva:"), 2040, 5040, 2775);
    terv.mező(Txt_szótagolva, frame_kép, 2520, 5280, 2295, 375);
    terv.címke(Label2, frame_kép, QStringLiteral("&Meghatározás"), 240, 5640);
    terv.mező(Txt_meghatározás, frame_kép, 120, 5880, 4695, 375);
    terv.címke(Label3, frame_kép, QStringLiteral("&Igaz állítás"), 240, 6240);
    terv.mező(txt_igaz, frame_kép, 120, 6480, 4695, 375);
    terv.címke(Label4, frame_kép, QStringLiteral("&Hamis állítás "), 240, 6840);
    terv.mező(txt_hamis, frame_kép, 120, 7080, 4695, 375);
    terv.címke(Label5, frame_kép, QStringLiteral("&Főfogalom"), 120, 7500, 840);
    gomb(cmd_következőazonos, frame_kép, QStringLiteral("Következő azonos"), 960, 7500, 1575, 255);
    betű(cmd_következőazonos, 8.25);
    terv.címke(label_azonos, frame_kép, QString(), 2640, 7500, 2175, 255);
    label_azonos.setFrameShape(QFrame::Box);
    label_azonos.setAlignment(Qt::AlignCenter);
    list_kateg.setParent(&frame_kép);
    betű(list_kateg.szövegmező, 9.75);
    // The category list keeps no longer a line; a longer name typed or
    // pasted here would be saved one way and read back another.
    list_kateg.szövegmező.setMaxLength(képkészlet::leírás_max_sorhossz);
    windows::place(&list_kateg, 120, 7800, 2295, 1935);
    List_társak.setParent(&frame_kép);
    List_társak.setSortingEnabled(true);
    windows::place(&List_társak, 2640, 7800, 2175, 2010);
    terv.címke(Label6, frame_kép, QStringLiteral("Kapcsolódó szavak:"), 240, 9720);
    terv.mező(txt_kapcsolódó_szavak, frame_kép, 120, 9960, 4695, 375);
    // Takes the row's width, which nothing beside it needs: on the smaller
    // screen its caption keeps its size.
    terv.címke(Label7, frame_kép, QStringLiteral("Nem kapcsolódó szavak:"), 240, 10320, 4575);
    terv.mező(txt_nem_kapcsolódó_szavak, frame_kép, 120, 10560, 4695, 375);
    gomb(cmd_képetfelvesz, frame_kép, QStringLiteral("Képet &felvesz"), 120, 11040, 1095, 375);
    gomb(cmd_képmódosítás, frame_kép, QStringLiteral("Képet &módosít"), 1320, 11040, 1215, 375);
    gomb(cmd_képbeillesztésevágólapról, frame_kép, QStringLiteral("Képet &beszúr a vágólapról"), 2640,
         11040, 2175, 375);

    // ---- The new-picture browser ----
    szerkesztő_elrendezés::böngészőkeret(*this, terv, 2000, QRectF(5040, 720, 1035, 195));

    // ---- Statistics ----
    // Three rows of three, each wide enough for a grown set's four-digit
    // counts ("Nem kapcs.: 2128").
    terv.keret(Statisztika, *this, QStringLiteral("Statisztika"), 5160, 3480, 6255, 1195);
    const struct {
        QLabel* c;
        const char* felirat;
    } statisztika[] = {
        {&Label_kép, "Kép:"},           {&label_angol, "Angol:"},       {&label_szótag, "Szótagolt:"},
        {&label_meghat, "Meghatározás:"}, {&label_igaz, "Igaz:"},         {&label_hamis, "Hamis:"},
        {&label_főfogalom, "Főfogalom:"}, {&label_kapcsolódó, "Kapcsolódó:"},
        {&label_nemkapcsolódó, "Nem kapcsolódó:"},
    };
    for (int i = 0; i < 9; ++i) {
        QLabel& c = *statisztika[i].c;
        terv.címke(c, Statisztika, QString::fromUtf8(statisztika[i].felirat), 120 + (i % 3) * 2010,
                   240 + (i / 3) * 300, 1980, 255);
        c.setFrameShape(QFrame::Box);
        szerkesztő_elrendezés::háttér(c, palette().color(QPalette::Base));
    }

    // ---- The set's pictures ----
    // The list gives the statistics' third row its room.
    szerkesztő_elrendezés::képlistakeret(*this, terv, QRectF(5160, 4740, 6255, 6675), 4905, 2820);
    terv.címke(Label_filenév, Frame_sajátképek, QString(), 120, 5220, 3375, 255);
    Label_filenév.setAlignment(Qt::AlignCenter);
    // Ends before the delete button beside it.
    terv.címke(Label_képszám, Frame_sajátképek, QString(), 120, 5460, 3135, 255);
    Label_képszám.setAlignment(Qt::AlignCenter);
    gomb(cmd_képet_töröl, Frame_sajátképek, QStringLiteral("Képet töröl"), 3360, 5460, 1335, 615);
    gomb(cmd_HiányzóAdatKeresése, Frame_sajátképek, QStringLiteral("&Hiányzó adat\nkeresése"), 4800, 5460,
         1335, 615);
    cmd_HiányzóAdatKeresése.setToolTip(QStringLiteral("F2"));
    gomb(cmd_biztonsági_mentés, Frame_sajátképek, QStringLiteral("Biztonsági mentés"), 120, 5700, 3015, 375);
    gomb(Command2, Frame_sajátképek, QStringLiteral("Meghatározásnézegető"), 120, 6180, 3015, 375);
    gomb(Command1, Frame_sajátképek, QStringLiteral("Ellenőr"), 3360, 6180, 2775, 375);

    szerkesztő_elrendezés::hozzáférés_és_sorrend(*this, {{&Label5, &list_kateg.szövegmező}},
                                                 {&list_kateg, &cmd_következőazonos, &txt_kapcsolódó_szavak,
                                                  &txt_nem_kapcsolódó_szavak, &List_társak, &cmd_új});
}

void frm_ozvel_képek::kapcsolás()
{
    list_kateg.kattintás = [this] { list_kateg_Click(); };
    list_kateg.változás = [this] { változott = true; };
    connect(&cmd_új, &QPushButton::clicked, this, [this] { cmd_új_Click(); });
    connect(&cmd_következőazonos, &QPushButton::clicked, this, [this] { cmd_következőazonos_Click(); });
    // Every typed text is a change to save; the name and the syllables are
    // marked by their own handlers.
    for (QLineEdit* m : {&txt_tárgyeset, &txt_bólből, &txt_angolul, &Txt_meghatározás, &txt_igaz, &txt_hamis,
                         &txt_kapcsolódó_szavak, &txt_nem_kapcsolódó_szavak})
        connect(m, &QLineEdit::textChanged, this, [this] { változott = true; });
    szerkesztő_segéd::közös_kapcsolás(*this);
}
