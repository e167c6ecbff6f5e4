/*
 * Runs the window in which twelve pictures are sorted into two groups by mouse or keyboard. Drops
 * into a group and the arrow keys both end in csoportba_helyezés(), which asks állás_ to make the
 * move and repaints the two boxes concerned only if it was made. The member állás_ decides where
 * each picture lies and the boxes only show it, so a change to it must be followed by a repaint.
 * beáll() starts a task on opening, after a right solution, from the menu and when the settings
 * are applied. Names and backgrounds are drawn as the settings window has them at that moment.
 */
#include "zendro/csoportosito/frm_csoportosito.h"

#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/orok.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/csoportosito/frm_csoportosito_beall.h"

#include <QKeyEvent>

namespace zendro {

using csoportosító::Forrás;

namespace {

const QString kSúgóoldal = QStringLiteral("csoportosito.mht");
const QString kMozgás = QStringLiteral("Drums021.wav");
constexpr double kKöz = 60;

// The places of the slots inside their group box: the left group fills
// from the top left, the right one from the bottom right.
constexpr std::array<std::array<int, 2>, 12> kHelyek = {{{60, 60},
                                                          {840, 60},
                                                          {60, 840},
                                                          {840, 840},
                                                          {60, 1620},
                                                          {840, 1620},
                                                          {840, 1620},
                                                          {60, 1620},
                                                          {840, 840},
                                                          {60, 840},
                                                          {840, 60},
                                                          {60, 60}}};

const CsoportosítóBeállítások& beállítások() { return windows::window<frm_csoportosító_beáll>().beállítások; }

} // namespace

frm_csoportosító::frm_csoportosító()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this),
      Label_feladat(&ügyfélterület), kijelölőkeret(&ügyfélterület), cmd_kész(&ügyfélterület), vonszoló_(*this)
{
    setWindowTitle(QStringLiteral("Csoportosító"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 5640 - keret.width(), 3585 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Új játék"), Qt::Key_F2, [this] { beáll(); });
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3,
             [] { windows::window<frm_csoportosító_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó"), Qt::Key_F1, [] { játékkészlet::súgó_megnyitás(kSúgóoldal); });

    windows::place(&Label_feladat, 120, 60, 5415, 255);
    Label_feladat.setText(QStringLiteral("Tegyél minden szót abba a csoportba, melybe tartozik!"));
    Label_feladat.setAlignment(Qt::AlignCenter);
    for (int g = 0; g < 2; ++g) {
        const auto k = std::size_t(g);
        Pic_csoport[k].setParent(&ügyfélterület);
        windows::place(&Pic_csoport[k], 120 + 3780 * g, 360, 1650, 2420);
        Pic_csoportnév[k].setParent(&ügyfélterület);
        windows::place(&Pic_csoportnév[k], 120 + 3780 * g, 2760, 1650, 375);
        Pic_csoportnév[k].setFocusPolicy(Qt::StrongFocus);
        vonszoló_.célpont(&Pic_csoport[k]);
        vonszoló_.célpont(&Pic_csoportnév[k]);
    }
    for (int j = 0; j < kKépek; ++j) {
        windows::PictureBox& hely = Pic_kép[std::size_t(j)];
        // Each slot is a child of its group box, so the places in kHelyek count from that box's
        // corner: slots 0 to 5 go into the left box, 6 to 11 into the right one.
        hely.setParent(&Pic_csoport[std::size_t(csoportosító::Csoportosítás::csoportja(j))]);
        windows::place(&hely, kHelyek[std::size_t(j)][0], kHelyek[std::size_t(j)][1], 735, 735);
        vonszoló_.húzható(&hely);
        vonszoló_.célpont(&hely);
        Pic_soron_következő[std::size_t(j)].setParent(&ügyfélterület);
        // The grid is laid out after scaling.
        windows::place(&Pic_soron_következő[std::size_t(j)], 1830, 360, 630, 630);
        vonszoló_.húzható(&Pic_soron_következő[std::size_t(j)]);
        vonszoló_.célpont(&Pic_soron_következő[std::size_t(j)]);
    }
    vonszoló_.célpont(&ügyfélterület);
    vonszoló_.ejtéskor = [this](QWidget* cél, QWidget* forrás, QPoint) { ejtés(cél, forrás); };
    windows::place(&cmd_kész, 120, 3180, 5415, 375);
    cmd_kész.setText(QStringLiteral("Kész"));
    cmd_kész.setDefault(true);
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });
    kijelölőkeret.setAutoFillBackground(true);
    QPalette p = kijelölőkeret.palette();
    p.setColor(QPalette::Window, kKiválasztott);
    kijelölőkeret.setPalette(p);
    kijelölőkeret.hide();

    // The coordinates above are design values that are scaled here. kezdeti_elrendezés() measures
    // the placed controls, so it has to follow the scaling, and beáll() comes last because it
    // draws into the finished boxes.
    méretezés(0.99);
    Module_hasznos::ablak_formázás(*this);
    menü_igazítás();
    billentyűelőnézet();
    kezdeti_elrendezés();
    beáll();
}

frm_csoportosító::~frm_csoportosító() = default;

void frm_csoportosító::kezdeti_elrendezés()
{
    const windows::Twips bal = windows::placeOf(&Pic_csoport[0]);
    const windows::Twips jobb = windows::placeOf(&Pic_csoport[1]);
    const windows::Twips kész = windows::placeOf(&cmd_kész);
    const double szélesség = jobb.left + jobb.width - kész.left;
    windows::place(&cmd_kész, kész.left, kész.top, szélesség, kész.height);
    const windows::Twips feladat = windows::placeOf(&Label_feladat);
    windows::place(&Label_feladat, feladat.left, feladat.top, szélesség, feladat.height);
    Module_hasznos::szöveg_illesztés(cmd_kész, QString());
    Module_hasznos::szöveg_illesztés(Label_feladat, QString());

    // The space between the group boxes holds three columns and four gaps. With the unscaled
    // places it is 3900 - 120 - 1650 = 2130, less 4 * 60 = 240 leaves 1890, so a side is 630, and
    // the columns start at 1830, 2520 and 3210.
    const double oldal = (jobb.left - bal.left - bal.width - 4 * kKöz) / 3;
    for (int i = 0; i < kKépek; ++i) {
        const double x = bal.left + bal.width + kKöz + (i % 3) * (oldal + kKöz);
        const double y = bal.top + (i / 3) * (oldal + kKöz);
        windows::place(&Pic_soron_következő[std::size_t(i)], x, y, oldal, oldal);
    }
}

void frm_csoportosító::alaphelyzet()
{
    // Must run before állás_ is reset, since it asks állás_ which box carries the selection
    // colour.
    kijelölés_törlése();
    állás_.alaphelyzet();
    for (windows::PictureBox& hely : Pic_kép) {
        doboz_rajza(hely, csoportosító::kÜres);
        hely.hide();
    }
    for (windows::PictureBox& doboz : Pic_soron_következő) {
        doboz_rajza(doboz, csoportosító::kÜres);
        windows::setBackColor(&doboz, kFehér);
        doboz.show();
    }
}

void frm_csoportosító::beáll()
{
    alaphelyzet();
    const std::optional<csoportosító::Feladat> f = csoportosító::feladat_készítés();
    van_feladat_ = bool(f);
    if (!f) {
        for (windows::PictureBox& doboz : Pic_soron_következő)
            doboz.hide();
        for (windows::PictureBox& név : Pic_csoportnév)
            név.Cls();
        // The window stays open without a task; "Új játék" tries again.
        játékkészlet::nincs_feladat();
        return;
    }
    állás_ = csoportosító::Csoportosítás(*f);
    for (int g = 0; g < 2; ++g)
        Module_hasznos::szöveg_illesztés(Pic_csoportnév[std::size_t(g)], f->kategóriák[std::size_t(g)]);
    for (int i = 0; i < kKépek; ++i)
        doboz_rajza(Pic_soron_következő[std::size_t(i)], állás_.következő(i));
}

void frm_csoportosító::doboz_rajza(windows::PictureBox& doboz, int kép)
{
    if (kép == csoportosító::kÜres) {
        doboz.clearPicture();
        doboz.Cls();
        doboz.Tag = csoportosító::kÜres;
        return;
    }
    const CsoportosítóBeállítások& b = beállítások();
    Module_hasznos::kép_felirattal(doboz, std::int16_t(kép), b.glória(), b.szótagolt());
}

// Finds the picture's place by comparing addresses with the two box arrays, both indexed 0 to 11;
// any other widget gives none.
std::optional<Forrás> frm_csoportosító::forrása(QWidget* w) const
{
    for (int i = 0; i < kKépek; ++i) {
        if (w == &Pic_soron_következő[std::size_t(i)])
            return Forrás{false, i};
        if (w == &Pic_kép[std::size_t(i)])
            return Forrás{true, i};
    }
    return std::nullopt;
}

// Sorts a drop by its target. A drop on a group box first clears the selection, while one on a
// group's name or on a picture already placed leaves it, unless the dragged picture came from the
// selected box.
void frm_csoportosító::ejtés(QWidget* cél, QWidget* forrás)
{
    const std::optional<Forrás> honnan = forrása(forrás);
    if (!honnan || !van_feladat_)
        return;
    for (int g = 0; g < 2; ++g) {
        if (cél == &Pic_csoport[std::size_t(g)]) {
            kijelölés_törlése();
            állás_.kijelölés(-1);
            csoportba_helyezés(*honnan, g);
            return;
        }
        if (cél == &Pic_csoportnév[std::size_t(g)]) {
            csoportba_helyezés(*honnan, g);
            return;
        }
    }
    if (const std::optional<Forrás> hely = forrása(cél); hely && hely->hely) {
        // The slot dropped on only names the group: a drop on slot 8 gives 8 / 6 = 1, and the
        // picture can go only to that group's first empty slot.
        csoportba_helyezés(*honnan, csoportosító::Csoportosítás::csoportja(hely->index));
        return;
    }
    // The free surface or a next-up box.
    Form_DragDrop(honnan);
}

void frm_csoportosító::csoportba_helyezés(Forrás forrás, int csoport)
{
    // Picture and selection are read before the move, because csoportba() empties the source and
    // may clear the selection.
    const int kép = forrás.hely ? állás_.hely(forrás.index) : állás_.következő(forrás.index);
    const bool kijelöltet_visz = !forrás.hely && forrás.index == állás_.kijelölt();
    const auto eredmény = állás_.csoportba(forrás, csoport, beállítások().minden_elhelyezéskor());
    switch (eredmény.eredmény) {
    case csoportosító::Csoportosítás::Eredmény::semmi:
        return;
    case csoportosító::Csoportosítás::Eredmény::elutasítva:
        Module_hasznos::hibahang_lejátszás();
        return;
    case csoportosító::Csoportosítás::Eredmény::áthelyezve:
        break;
    }
    windows::PictureBox& cél = Pic_kép[std::size_t(eredmény.cél)];
    doboz_rajza(cél, kép);
    cél.show();
    windows::PictureBox& honnan =
        forrás.hely ? Pic_kép[std::size_t(forrás.index)] : Pic_soron_következő[std::size_t(forrás.index)];
    doboz_rajza(honnan, csoportosító::kÜres);
    honnan.hide();
    // A selected box that empties is no longer selected (the rules have
    // let it go): the arrows would otherwise send a picture that is gone.
    if (kijelöltet_visz) {
        kijelölőkeret.hide();
        windows::setBackColor(&honnan, kFehér);
    }
    játékkészlet::hatáshang(kMozgás);
}

// Handles a drop outside the groups. A picture from a slot returns to the middle; one from a
// next-up box stays where it is, and only the selection is lost.
void frm_csoportosító::Form_DragDrop(std::optional<Forrás> forrás)
{
    kijelölés_törlése();
    állás_.kijelölés(-1);
    if (forrás && forrás->hely)
        középre(forrás->index);
}

// Puts the picture in the first empty box, which need not be the one it came from or the one it
// was dropped on. The picture is read before the move empties the slot.
void frm_csoportosító::középre(int hely)
{
    const int kép = állás_.hely(hely);
    const auto eredmény = állás_.középre(hely);
    if (eredmény.eredmény != csoportosító::Csoportosítás::Eredmény::áthelyezve)
        return;
    windows::PictureBox& doboz = Pic_soron_következő[std::size_t(eredmény.cél)];
    doboz_rajza(doboz, kép);
    doboz.show();
    doboz_rajza(Pic_kép[std::size_t(hely)], csoportosító::kÜres);
    Pic_kép[std::size_t(hely)].hide();
    játékkészlet::hatáshang(kMozgás);
}

// Only the colour and the frame go; állás_ keeps its selection. szóköz() relies on this to search
// on from the old box, and callers that want no selection must reset it in állás_ afterwards.
void frm_csoportosító::kijelölés_törlése()
{
    kijelölőkeret.hide();
    const int i = állás_.kijelölt();
    if (i < 0)
        return;
    windows::PictureBox& doboz = Pic_soron_következő[std::size_t(i)];
    windows::setBackColor(&doboz, kFehér);
    doboz_rajza(doboz, állás_.következő(i));
}

void frm_csoportosító::kijelölés_rajza()
{
    const int i = állás_.kijelölt();
    if (i < 0)
        return;
    windows::PictureBox& doboz = Pic_soron_következő[std::size_t(i)];
    windows::setBackColor(&doboz, kKiválasztott);
    const windows::Twips t = windows::placeOf(&doboz);
    // The frame is 60 larger on each side: a box at 1830, 360 with side 630 gets one at 1770, 300
    // with side 750. It lies under the box, so only the rim shows.
    windows::place(&kijelölőkeret, t.left - kKöz, t.top - kKöz, t.width + 2 * kKöz, t.height + 2 * kKöz);
    kijelölőkeret.stackUnder(&doboz);
    kijelölőkeret.show();
    doboz_rajza(doboz, állás_.következő(i));
}

// Erase, step, draw: the old box has to be repainted while állás_ still points to it, and the new
// one after the step.
void frm_csoportosító::szóköz()
{
    kijelölés_törlése();
    állás_.következő_kijelölés(állás_.kijelölt());
    kijelölés_rajza();
    játékkészlet::hatáshang(QStringLiteral("adbildep.wav"));
}

bool frm_csoportosító::Form_KeyDown(QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Space:
        szóköz();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int kijelölt = állás_.kijelölt();
        if (kijelölt < 0)
            return true;
        // A move that is refused or finds the group full also goes on to the next box; the picture
        // just stays behind.
        csoportba_helyezés(Forrás{false, kijelölt}, event.key() == Qt::Key_Left ? 0 : 1);
        // The search goes on from the box that was selected, emptied or not.
        állás_.kijelölés(kijelölt);
        // With box 4 emptied the search starts at 5; from the -1 that csoportba() left it would
        // start at box 0.
        szóköz();
        return true;
    }
    case Qt::Key_Escape:
        // Each placed picture goes back to the middle, and the selection is cleared on the way, so
        // szóköz() then selects box 0. With no picture placed the selection just moves on by one
        // box.
        for (int j = 0; j < kKépek; ++j)
            if (állás_.hely(j) != csoportosító::kÜres)
                Form_DragDrop(Forrás{true, j});
        szóköz();
        return true;
    default:
        return false;
    }
}

void frm_csoportosító::cmd_kész_Click()
{
    if (!van_feladat_)
        return;
    // The guard is asked after each message, before any member is touched; if it no longer holds,
    // the method leaves at once.
    játékkészlet::Ablakőr őr(this);
    if (állás_.helyes()) {
        játékkészlet::gratuláció()();
        if (!őr)
            return;
        beáll();
    } else {
        Module_hasznos::hibahang_lejátszás();
        Module_hasznos::időzített_üzenet(kHibaüzenet, 0);
        if (!őr)
            return;
    }
    Pic_csoportnév[0].setFocus();
}

bool frm_csoportosító::bezárás()
{
    // The settings window goes with the game, whose drawing reads its settings from there.
    windows::unload<frm_csoportosító_beáll>();
    return true;
}

} // namespace zendro
