/*
 * Builds and runs a game in which words are dragged from a bank of tiles to the slots beside their
 * pictures, small letters on the left and capitals on the right. beáll deals a task into the
 * boxes; mouse and keyboard both end in Pic_kisbetű_DragDrop or Pic_kisbetű_Click, and ellenőrzés
 * judges the full board. The Tag of a box holds its word, or the table row for a picture. A tile
 * whose word has been placed is hidden but keeps its word, so the visible tiles are the words
 * still to be placed.
 */
#include "zendro/kisesnagy/frm_kisesnagy.h"

#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/kisesnagy/frm_kisesnagy_beall.h"

#include <QKeyEvent>
#include <cmath>

namespace zendro {

using namespace kisésnagy;

namespace {

// Blue marks the chosen slot and green the chosen tile when the game is played from the keyboard.
const QColor kHelyszín(0, 0, 192);
const QColor kSzószín(0, 128, 0);

const KisésnagyBeállítások& beállítások() { return windows::window<frm_kisésnagy_beáll>().beállítások; }

// An empty result means that the box holds no word; the drop and the click both rely on this.
QString szava(const windows::PictureBox& doboz) { return doboz.Tag.toString(); }

// Clears the drawing and the Tag together. With the Tag left in place a blank slot would still
// count as filled.
void ürítés(windows::PictureBox& doboz)
{
    doboz.Cls();
    doboz.Tag = QString();
}

// Bottom edge in twips, in the same coordinates as windows::placeOf.
double alja(const QWidget& w)
{
    const windows::Twips t = windows::placeOf(&w);
    return t.top + t.height;
}

} // namespace

Frm_kisésnagy::Frm_kisésnagy()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this),
      Label_feladat(&ügyfélterület), cmd_kész(&ügyfélterület), Line_Elválasztó(&ügyfélterület),
      vonszoló_(*this)
{
    setWindowTitle(QStringLiteral("Kis és nagy"));
    // The frame is taken off because 8385 by 7455 is the outer size of the window.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 8385 - keret.width(), 7455 - keret.height(), windows::BorderStyle::fixedDialog);

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    mnu_új_játék = menüpont(mnu_fájl, QStringLiteral("&Új játék"), Qt::Key_F2, [this] { beáll(); });
    mnu_beállítások = menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3,
                               [] { windows::window<frm_kisésnagy_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    // The collection's other games close on "Kilép"; this one does too, and
    // its settings dialog stays loaded all the same.
    mnu_kilép = menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    mnu_súgó_súgó = menüpont(mnu_súgó, QStringLiteral("Súgó"), Qt::Key_F1,
                             [] { játékkészlet::súgó_megnyitás(QStringLiteral("kisesnagy.mht")); });

    windows::place(&Label_feladat, 5460, 60, 2295, 375);
    Label_feladat.setText(QStringLiteral("Tedd a képek mellé a nevüket!"));
    const QString felirat[2][2] = {{QStringLiteral("Ide tedd a"), QStringLiteral("kisbetűs szavakat!")},
                                   {QStringLiteral("Ide tedd a"), QStringLiteral("nagybetűs szavakat!")}};
    for (std::size_t n = 0; n < 2; ++n) {
        QLabel& kis = Label_kisbetűk[n];
        QLabel& nagy = Label_nagybetűk[n];
        kis.setParent(&ügyfélterület);
        nagy.setParent(&ügyfélterület);
        windows::place(&kis, 120, 60 + 300 * double(n), 2055, 300);
        windows::place(&nagy, 3360, 60 + 300 * double(n), 2055, 300);
        kis.setText(felirat[0][n]);
        nagy.setText(felirat[1][n]);
    }
    for (QLabel* l : {&Label_feladat, &Label_kisbetűk[0], &Label_kisbetűk[1], &Label_nagybetűk[0],
                      &Label_nagybetűk[1]})
        l->setAlignment(Qt::AlignCenter);

    // All rows get the same top here; elrendezés spreads them out later. Slot n takes the small
    // letters and slot n + kSorok the capitals of the same picture, a pairing the rest of the code
    // counts on.
    for (int i = 0; i < kSorok; ++i) {
        const std::size_t n = std::size_t(i);
        Pic_kép[n].setParent(&ügyfélterület);
        windows::place(&Pic_kép[n], 2280, 480, 975, 975);
        Pic_kisbetű[n].setParent(&ügyfélterület);
        windows::place(&Pic_kisbetű[n], 120, 480, 2055, 495);
        Pic_kisbetű[n + kSorok].setParent(&ügyfélterület);
        windows::place(&Pic_kisbetű[n + kSorok], 3360, 480, 2055, 495);
    }
    for (int t = 0; t < kCsempék; ++t) {
        windows::PictureBox& csempe = Pic_feladvány[std::size_t(t)];
        csempe.setParent(&ügyfélterület);
        windows::place(&csempe, 5640, 480, 1935, 375);
        csempe.setCursor(Qt::OpenHandCursor);
        vonszoló_.húzható(&csempe);
    }
    for (int k = 0; k < kHelyek; ++k) {
        windows::PictureBox& hely = Pic_kisbetű[std::size_t(k)];
        windows::setBackColor(&hely, Qt::white);
        vonszoló_.célpont(&hely);
        // k is captured by value, since the loop variable is gone by the time of a click.
        new Kattintás(hely, [this, k] { Pic_kisbetű_Click(k); });
    }
    for (windows::PictureBox& csempe : Pic_feladvány)
        windows::setBackColor(&csempe, Qt::white);
    windows::place(&cmd_kész, 1440, 6690, 2655, 375);
    cmd_kész.setText(QStringLiteral("Kész"));
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { ellenőrzés(); });
    for (Alakzat& a : Shape_helyjelölő) {
        a.setParent(&ügyfélterület);
        a.FillColor = kHelyszín;
    }
    for (Alakzat& a : Shape_szójelölő) {
        a.setParent(&ügyfélterület);
        a.FillColor = kSzószín;
    }

    // The drop reports widgets, so their places in the arrays are found by comparing addresses. If
    // either is not one of ours its index stays -1 and nothing happens.
    vonszoló_.ejtéskor = [this](QWidget* cél, QWidget* forrás, QPoint) {
        int k = -1;
        int t = -1;
        for (int i = 0; i < kHelyek; ++i)
            if (cél == &Pic_kisbetű[std::size_t(i)])
                k = i;
        for (int i = 0; i < kCsempék; ++i)
            if (forrás == &Pic_feladvány[std::size_t(i)])
                t = i;
        if (k >= 0 && t >= 0)
            Pic_kisbetű_DragDrop(k, t);
    };
    billentyűelőnézet();

    // elrendezés reckons with the full sizes given above, so it runs before the reduction to 0.99.
    // The dividing line is placed after both, because it is measured from the final positions.
    méretezés(1.0);
    elrendezés();
    méretezés(0.99);
    Module_hasznos::ablak_formázás(*this);
    // The line stands halfway between the capital slots and the bank, as
    // tall as the bank.
    const windows::Twips nagy = windows::placeOf(&Pic_kisbetű[kSorok]);
    const windows::Twips első = windows::placeOf(&Pic_feladvány[0]);
    // Middle of the gap; the line is 30 wide, so it starts 15 to the left. At full scale the slots
    // end at 3360 + 2055 = 5415 and the tiles begin at 5640, which gives 5527.5.
    const double x = (nagy.left + nagy.width + első.left) / 2;
    windows::place(&Line_Elválasztó, x - 15, első.top, 30, alja(Pic_feladvány[kCsempék - 1]) - első.top);
    menü_igazítás();
    // Comes last, since it fills boxes that must already have their final places.
    beáll();
}

// Turns the common starting positions into the real layout. The order matters: the pictures set
// the place of the button, both together set the height of the bank, the slots follow the
// pictures, and the markers are measured from the finished slots and tiles.
void Frm_kisésnagy::elrendezés()
{
    // The first picture stays where it is and each later one is hung 60 twips below the one
    // already moved: 480, 1515, 2550 and so on.
    for (int i = 1; i < kSorok; ++i) {
        windows::Twips t = windows::placeOf(&Pic_kép[std::size_t(i)]);
        t.top = alja(Pic_kép[std::size_t(i - 1)]) + 60;
        windows::place(&Pic_kép[std::size_t(i)], t);
    }
    windows::Twips kész = windows::placeOf(&cmd_kész);
    kész.top = alja(Pic_kép[kSorok - 1]) + 60;
    windows::place(&cmd_kész, kész);

    for (QWidget* w : std::initializer_list<QWidget*>{&Label_kisbetűk[0], &Label_kisbetűk[1], &Label_nagybetűk[0],
                                                      &Label_nagybetűk[1], &cmd_kész, &Label_feladat})
        Module_hasznos::szöveg_illesztés(*w, QString());

    // The bank reaches from the first picture's top to the bottom of "Kész".
    const double tető = windows::placeOf(&Pic_kép[0]).top;
    const double csempemagas = windows::placeOf(&Pic_feladvány[0]).height;
    // What the tiles leave free, shared among the gaps between them. With the sizes from the
    // constructor and twelve tiles it is (7065 - 480 - 4500) / 11 = 189.5, cut to 189. Rounding
    // down keeps the last tile from reaching below the button.
    const double köz = std::trunc((alja(cmd_kész) - tető - kCsempék * csempemagas) / (kCsempék - 1));
    for (int t = 0; t < kCsempék; ++t) {
        windows::Twips hely = windows::placeOf(&Pic_feladvány[std::size_t(t)]);
        hely.top = t == 0 ? tető : alja(Pic_feladvány[std::size_t(t - 1)]) + köz;
        windows::place(&Pic_feladvány[std::size_t(t)], hely);
    }

    for (int i = 0; i < kSorok; ++i) {
        const windows::Twips kép = windows::placeOf(&Pic_kép[std::size_t(i)]);
        for (windows::PictureBox* hely : {&Pic_kisbetű[std::size_t(i)], &Pic_kisbetű[std::size_t(i + kSorok)]}) {
            windows::Twips t = windows::placeOf(hely);
            // Centres the slot on its picture: for the first row 480 + 487.5 - 247.5 = 720.
            t.top = kép.top + kép.height / 2 - t.height / 2;
            windows::place(hely, t);
        }
    }

    // A marker stands out a little all round its control, and lies behind it.
    const auto körbe = [](Alakzat& jelölő, const QWidget& vezérlő, double vízszintes) {
        const windows::Twips v = windows::placeOf(&vezérlő);
        // The marker is a fifth higher and a twentieth wider than its control. The factors just
        // under one half shift it a little right and down: round a slot of 2055 by 495 it shows
        // about 41 twips on the left, 62 on the right, 32 above and 67 below.
        const double magas = 1.2 * v.height;
        const double széles = 1.05 * v.width;
        windows::place(&jelölő, v.left + v.width / 2 - vízszintes * széles, v.top + v.height / 2 - 0.47 * magas,
                       széles, magas);
        jelölő.lower();
        jelölő.hide();
    };
    // One loop serves both sets of markers, so there must be at least as many tiles as slots.
    for (int k = 0; k < kHelyek; ++k) {
        körbe(Shape_helyjelölő[std::size_t(k)], Pic_kisbetű[std::size_t(k)], 0.495);
        körbe(Shape_szójelölő[std::size_t(k)], Pic_feladvány[std::size_t(k)], 0.49);
    }
}

// Starts a new round. The old board is cleared before the draw, so that a draw without result
// leaves no words or pictures of the last round behind.
void Frm_kisésnagy::beáll()
{
    for (windows::PictureBox& csempe : Pic_feladvány) {
        ürítés(csempe);
        // Tiles placed in the last round are still hidden.
        csempe.show();
    }
    for (windows::PictureBox& kép : Pic_kép) {
        kép.clearPicture();
        kép.Tag = 0;
    }
    for (windows::PictureBox& hely : Pic_kisbetű)
        ürítés(hely);

    const kisésnagy::Korlátok korlátok = beállítások().korlátok();
    const std::optional<Feladat> f = feladat(korlátok);
    van_feladat_ = bool(f);
    // Kept for ellenőrzés, which has to build the expected words in the same form as those dealt
    // here.
    feladat_szótagolva_ = korlátok.szótagolva;
    if (!f) {
        // Nothing to place: an empty bank, until new settings or a new game
        // find six pictures.
        for (windows::PictureBox& csempe : Pic_feladvány)
            csempe.hide();
        // A marker left showing would still be taken by jelölt_szó as the chosen tile, although
        // the tile is gone.
        for (Alakzat& a : Shape_szójelölő)
            a.hide();
        játékkészlet::nincs_feladat();
        return;
    }
    for (int i = 0; i < kSorok; ++i) {
        const int r = f->képek[std::size_t(i)];
        windows::PictureBox& kép = Pic_kép[std::size_t(i)];
        kép.loadPicture(Module_hasznos::képadatbázis[std::size_t(r)][Module_hasznos::mező_kép]);
        // The row is the only link from the box back to the table; ellenőrzés gets the right word
        // through it.
        kép.Tag = r;
    }
    for (int t = 0; t < kCsempék; ++t)
        Module_hasznos::szöveg_illesztés(Pic_feladvány[std::size_t(t)], f->csempék[std::size_t(t)]);
}

// Puts a word back into the bank by showing its tile again. The choice of tile is left to
// visszatétel_csempéje, which gets the words and the visibility of all tiles and answers with a
// negative number if none fits.
void Frm_kisésnagy::szó_visszatétele(const QString& szó)
{
    Csempeszavak csempék;
    Láthatóság látható;
    for (int t = 0; t < kCsempék; ++t) {
        csempék[std::size_t(t)] = szava(Pic_feladvány[std::size_t(t)]);
        // isVisibleTo asks whether the tile would show if the window did, so the answer is right
        // even while the window itself is not on the screen.
        látható[std::size_t(t)] = Pic_feladvány[std::size_t(t)].isVisibleTo(this);
    }
    const int t = visszatétel_csempéje(csempék, látható, szó);
    if (t >= 0)
        Pic_feladvány[std::size_t(t)].show();
}

void Frm_kisésnagy::Pic_kisbetű_DragDrop(int Index, int forrás)
{
    windows::PictureBox& hely = Pic_kisbetű[std::size_t(Index)];
    windows::PictureBox& csempe = Pic_feladvány[std::size_t(forrás)];
    // A hidden tile has its word in a slot already; taking it again would put the same word on the
    // board twice.
    if (!csempe.isVisibleTo(this) || szava(csempe).isEmpty())
        return;
    // A word already in the slot goes back to the bank first, because the new one overwrites it.
    if (!szava(hely).isEmpty())
        szó_visszatétele(szava(hely));
    Module_hasznos::szöveg_illesztés(hely, szava(csempe));
    csempe.hide();
    // The marker goes with its tile, or the keyboard would go on from a word that is no longer
    // there.
    Shape_szójelölő[std::size_t(forrás)].hide();
}

void Frm_kisésnagy::Pic_kisbetű_Click(int Index)
{
    windows::PictureBox& hely = Pic_kisbetű[std::size_t(Index)];
    if (szava(hely).isEmpty())
        return;
    // The word has to be returned before the slot is emptied, since the slot's Tag is where it is
    // read from.
    szó_visszatétele(szava(hely));
    ürítés(hely);
}

// Judges the board when "Kész" is pressed, but only once every tile has been placed; until then
// the press has no effect and makes no sound.
void Frm_kisésnagy::ellenőrzés()
{
    // Has to come before the look at the tiles: without a task they are all hidden, which would
    // pass for a full board.
    if (!van_feladat_)
        return;
    for (const windows::PictureBox& csempe : Pic_feladvány)
        if (csempe.isVisibleTo(this))
            return;
    // The words as they were dealt: a switch turned since then without OK
    // must not make a right board wrong.
    const bool szótagolva = feladat_szótagolva_;
    Helyszavak helyek;
    for (int k = 0; k < kHelyek; ++k)
        helyek[std::size_t(k)] = szava(Pic_kisbetű[std::size_t(k)]);
    std::array<QString, kSorok> szavak;
    for (int i = 0; i < kSorok; ++i)
        szavak[std::size_t(i)] = sorszó(Pic_kép[std::size_t(i)].Tag.toInt(), szótagolva);
    if (!helyes(helyek, szavak)) {
        Module_hasznos::hibahang_lejátszás();
        // The words stay in their slots, so the player can go on from the same board.
        return;
    }
    // The window may be gone by the time the congratulation is over; őr tells whether it is still
    // there, and only then may beáll touch its members.
    const játékkészlet::Ablakőr őr(this);
    játékkészlet::gratuláció()();
    if (őr)
        beáll();
}

// The choice is not stored anywhere else: the visible marker is the state. With none showing the
// answer is -1.
int Frm_kisésnagy::jelölt_hely() const
{
    for (int k = 0; k < kHelyek; ++k)
        if (Shape_helyjelölő[std::size_t(k)].isVisibleTo(this))
            return k;
    return -1;
}

int Frm_kisésnagy::jelölt_szó() const
{
    for (int t = 0; t < kCsempék; ++t)
        if (Shape_szójelölő[std::size_t(t)].isVisibleTo(this))
            return t;
    return -1;
}

// Shows at most one marker of each kind. Passing -1 hides the whole set, as no index equals it.
void Frm_kisésnagy::jelölők_mutatása(int hely, int szó)
{
    for (int k = 0; k < kHelyek; ++k)
        Shape_helyjelölő[std::size_t(k)].setVisible(k == hely);
    for (int t = 0; t < kCsempék; ++t)
        Shape_szójelölő[std::size_t(t)].setVisible(t == szó);
}

// Gathers the state of the board, lets billentyű decide, and then carries out the result. True
// means that the key was used up here.
bool Frm_kisésnagy::Form_KeyDown(QKeyEvent& event)
{
    Láthatóság látható;
    for (int t = 0; t < kCsempék; ++t)
        látható[std::size_t(t)] = Pic_feladvány[std::size_t(t)].isVisibleTo(this);
    // Any one of Shift, Ctrl or Alt turns the direction round.
    const bool visszafelé =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int hely = jelölt_hely();
    const int szó = jelölt_szó();
    const Billentyűhatás h = billentyű(event.key(), visszafelé, hely, szó, látható);
    // A key that is not ours leaves the markers as they were.
    if (!h.kezelve)
        return false;
    // Must come before the action: a drop hides the marker of the tile it uses, and setting the
    // markers afterwards would bring it back over a hidden tile.
    jelölők_mutatása(h.hely, h.szó);
    switch (h.teendő) {
    case Teendő::ejtés:
        // The same way as a drop by mouse, so the checks there also cover a missing word or a tile
        // already used.
        Pic_kisbetű_DragDrop(h.hely, h.szó);
        break;
    case Teendő::visszavétel:
        Pic_kisbetű_Click(h.hely);
        break;
    case Teendő::semmi:
        break;
    }
    return true;
}

} // namespace zendro
