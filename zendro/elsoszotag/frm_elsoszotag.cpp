/*
 * Runs the game window in which a child joins eight pictures to the eight syllables their names
 * begin with. beáll() gets a Feladat and fills the boxes from it; the event filter turns mouse
 * events on the boxes into presses, moves and releases, which keep the line under way in húzás_
 * and pontok_ and draw it through `vonalak`. vonal_vége() either records the link in the task or
 * has the line wiped, and the eighth link leads to ellenőrzés(), which starts a new task or the
 * same one again. Places and points are in twips of the container, read from the boxes as they
 * currently lie.
 */
#include "zendro/elsoszotag/frm_elsoszotag.h"

#include "platform/form.h"
#include "shared/audio/hang.h"
#include "shared/gamekit/gyujtemeny.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/frm_uzenet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/elsoszotag/frm_elsoszotag_beall.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <cmath>

namespace elsőszótag {

// A line and the frames at both its ends take the colour of the box it started from, picture or
// syllable. Lines begun at picture 3 and at syllable 3 therefore share a colour.
const std::array<QColor, kDarab> képszín = {
    QColor(255, 0, 0),   QColor(0, 0, 192),   QColor(255, 255, 0), QColor(0, 128, 0),
    QColor(0, 255, 0),   QColor(128, 128, 255), QColor(64, 64, 64), QColor(128, 0, 0),
};

namespace {

// Places of the boxes in the container, in twips: the pictures frame the
// left half, the syllables mirror them on the right, the middle stays free
// for the lines.
constexpr std::array<QPoint, kDarab> kKéphelyek = {{
    {120, 600}, {1440, 120}, {120, 1920}, {1440, 5040}, {120, 3240}, {120, 4560}, {2760, 120}, {2760, 5040},
}};
// The columns mirror those of the pictures, each pair adding up to 6840 (120 and 6720, 1440 and
// 5400, 2760 and 4080), but the indexes do not: syllable 0 lies across from picture 1.
constexpr std::array<QPoint, kDarab> kSzótaghelyek = {{
    {5400, 120}, {6720, 600}, {6720, 1920}, {6720, 3240}, {5400, 5040}, {6720, 4560}, {4080, 120}, {4080, 5040},
}};
// Neighbouring boxes stand 1320 apart, so this side leaves a gap of 105 between them, the room the
// frames are drawn in.
constexpr double kDobozméret = 1215;

const QString kFeladatszöveg =
    QStringLiteral("Kösd össze a képet azzal a szótaggal, amellyel a kép neve kezdődik!");

// The pointer of a line being drawn: an arrow holding a small syllable card.
QCursor húzómutató_rajza()
{
    QPixmap kép(32, 32);
    kép.fill(Qt::transparent);
    QPainter p(&kép);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF kártya(8, 13, 22, 15);
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    p.setBrush(QColor(255, 255, 224));
    p.drawRoundedRect(kártya, 2, 2);
    QFont betű;
    betű.setPixelSize(10);
    betű.setBold(true);
    p.setFont(betű);
    p.drawText(kártya, Qt::AlignCenter, QStringLiteral("ba"));
    // Drawn after the card, so the arrow lies on top where the two overlap. Its tip is at (0, 0),
    // which must agree with the hot spot given to the cursor below, or lines would start beside
    // the tip.
    const QPolygonF nyíl({{0, 0}, {0, 16}, {4, 12}, {7, 19}, {9, 18}, {6, 11}, {11, 11}});
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::black);
    p.drawPolygon(nyíl);
    return QCursor(kép, 0, 0);
}

void doboz_előkészítése(windows::PictureBox& doboz, QWidget& konténer, QPoint hely)
{
    doboz.setParent(&konténer);
    windows::place(&doboz, hely.x(), hely.y(), kDobozméret, kDobozméret);
    windows::setBackColor(&doboz, QGuiApplication::palette().color(QPalette::Base));
    doboz.ForeColor = QGuiApplication::palette().color(QPalette::Text);
}

// The reference points into the settings window, so it must not be kept beyond the unloading in
// bezárás().
const Beállítások& beállítások() { return windows::window<frm_elsoszotag_beáll>().beállítások; }

} // namespace

frm_elsoszotag::frm_elsoszotag()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this),
      label_feladat(&ügyfélterület), cmd_újrakezd(&ügyfélterület), Pic_konténer(&ügyfélterület),
      Label_alsófelirat(&ügyfélterület), vonalak(Pic_konténer), húzómutató_(húzómutató_rajza())
{
    setWindowTitle(QStringLiteral("Első szótag"));
    // 8220 by 7320 is the outer size; the frame is taken off to get the inner size that is passed
    // on.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 8220 - keret.width(), 7320 - keret.height(), windows::BorderStyle::fixedDialog);

    menüsor.addMenu(&mnu_fájl);
    menüpont(mnu_fájl, QStringLiteral("&Új játék"), Qt::Key_F2, [this] { beáll(); });
    menüpont(mnu_fájl, QStringLiteral("Újra kezdi &ezt a játékot"), {}, [this] { újrakezdés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3,
             [] { windows::window<frm_elsoszotag_beáll>().megjelenítés(); });
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_súgó, QStringLiteral("&Súgó"), Qt::Key_F1, [] { játékkészlet::súgó_megnyitás(kSúgóoldal); });

    windows::place(&label_feladat, 120, 0, 7095, 375);
    label_feladat.setAlignment(Qt::AlignCenter);
    label_feladat.setText(
        QStringLiteral("Kösd össze a képet azzal a szótaggal, amelyikkel a kép neve kezdődik!"));
    // A label has no click signal, so eventFilter() makes one out of its press and release.
    label_feladat.installEventFilter(this);
    windows::place(&cmd_újrakezd, 7200, 60, 975, 255);
    cmd_újrakezd.setText(QStringLiteral("&Újrakezd"));
    cmd_újrakezd.setFocusPolicy(Qt::NoFocus);
    connect(&cmd_újrakezd, &QPushButton::clicked, this, [this] { cmd_újrakezd_Click(); });
    windows::place(&Pic_konténer, 120, 360, 8055, 6375);
    // The boxes are watched from outside: without these filters no press, move or release would
    // reach the kép_ and szótag_ handlers.
    for (int i = 0; i < kDarab; ++i) {
        doboz_előkészítése(kép[std::size_t(i)], Pic_konténer, kKéphelyek[std::size_t(i)]);
        doboz_előkészítése(szótag[std::size_t(i)], Pic_konténer, kSzótaghelyek[std::size_t(i)]);
        kép[std::size_t(i)].installEventFilter(this);
        szótag[std::size_t(i)].installEventFilter(this);
    }
    windows::place(&Label_alsófelirat, 120, 6720, 7095, 255);
    Label_alsófelirat.setAlignment(Qt::AlignCenter);
    Label_alsófelirat.setText(QStringLiteral("Ha a képre kattintasz, segítséget kapsz."));

    // Comes last because it measures and fills the widgets placed above.
    Form_Load();
}

// The order matters: box places are read from the live widgets, so the window has to be scaled
// before `vonalak` is given the picture places and before the frame gap is worked out. beáll()
// comes last, since it fits the syllables to the final box size.
void frm_elsoszotag::Form_Load()
{
    Module_hasznos::ablak_méretezés(*this, 0.95, játékkészlet::profil());
    Module_hasznos::ablak_formázás(*this, játékkészlet::profil());
    menü_igazítás();
    vonalak.igazítás();
    vonalak.képhelyek(helyek(kép));
    ablak_előkészítés();
    beáll();
}

bool frm_elsoszotag::bezárás()
{
    windows::unload<frm_elsoszotag_beáll>();
    return true;
}

bool frm_elsoszotag::event(QEvent* event)
{
    // What the window does on every activation only fits texts again and
    // takes nothing from the task, so coming back from the help browser is
    // harmless.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        ablak_előkészítés();
    return Játékablak::event(event);
}

void frm_elsoszotag::ablak_előkészítés()
{
    const QRectF bal = doboz_helye(kép[0]);
    const QRectF jobb = doboz_helye(kép[1]);
    // Pictures 0 and 1 are neighbours in a row, so their distance is the gap between boxes. At the
    // design size it is 1440 - 1335 = 105, and a quarter of it, rounded, is 26; two frames facing
    // each other leave about half the gap open.
    keretköz = int(std::lround((jobb.left() - bal.right()) / 4));
    const windows::Profile& profil = játékkészlet::profil();
    for (QWidget* w : std::initializer_list<QWidget*>{&label_feladat, &Label_alsófelirat, &cmd_újrakezd})
        Module_hasznos::szöveg_illesztés(*w, QString(), profil);
}

// Empties the boxes and forgets the task, but leaves the lines on the container to the caller.
// Boxes that took a line were disabled, so they have to be enabled again here.
void frm_elsoszotag::feladat_törlése()
{
    for (windows::PictureBox& k : kép) {
        k.clearPicture();
        k.Cls();
        k.Tag = QStringLiteral("-1");
        k.setToolTip(QString());
        k.setEnabled(true);
        k.unsetCursor();
    }
    for (windows::PictureBox& s : szótag) {
        s.Cls();
        s.Tag = QString();
        s.setEnabled(true);
        s.unsetCursor();
    }
    // While there is no task, the press handlers and kép_Click() return at once, so the empty
    // boxes do nothing.
    feladat_.reset();
    húzás_ = {};
    pontok_.clear();
    Module_hasznos::szöveg_illesztés(label_feladat, kFeladatszöveg, játékkészlet::profil());
}

// Starts a new task with the current settings. Everything old goes first, so when fewer than eight
// suitable pictures exist the child gets the message over an empty board, and the window stays
// usable for changing the settings.
void frm_elsoszotag::beáll()
{
    feladat_törlése();
    Pic_konténer.Cls();
    vonalak.törlés();
    const Beállítások& b = beállítások();
    feladat_ = Feladat::új(b.legalább, b.legfeljebb);
    if (!feladat_) {
        játékkészlet::nincs_feladat();
        return;
    }
    for (int i = 0; i < kDarab; ++i) {
        const int r = feladat_->kép(i);
        const Module_hasznos::képadat& adat = Module_hasznos::képadatbázis[std::size_t(r)];
        windows::PictureBox& k = kép[std::size_t(i)];
        k.Tag = QString::number(r);
        // A picture that cannot be read leaves its box empty; its name is
        // still in the tooltip and the hint window.
        k.loadPicture(adat[Module_hasznos::mező_kép]);
        if (b.tooltip)
            k.setToolTip(b.tippszótagolva ? adat[Module_hasznos::mező_szótagolva] : adat[Module_hasznos::mező_név]);
    }
    // szótagok_kiírása() reads the syllables from the Tags, so they must be filled before it is
    // called.
    for (int s = 0; s < kDarab; ++s)
        szótag[std::size_t(s)].Tag = feladat_->szótag(s);
    szótagok_kiírása();
}

// Starts the same task over: pictures and syllables keep their boxes, and only the links and the
// drawing go. The pictures are not loaded again, so the boxes get Cls() and not clearPicture();
// the syllables were printed and have to be printed anew.
void frm_elsoszotag::újrakezdés()
{
    for (auto* dobozok : {&kép, &szótag})
        for (windows::PictureBox& d : *dobozok) {
            d.Cls();
            d.setEnabled(true);
        }
    if (feladat_)
        feladat_->bontás();
    húzás_ = {};
    pontok_.clear();
    Pic_konténer.Cls();
    vonalak.törlés();
    szótagok_kiírása();
}

void frm_elsoszotag::szótagok_kiírása()
{
    windows::FontMeasurer& mérő = windows::measurer();
    QFont betű(QStringLiteral("Times New Roman CE"));
    // The widest syllable at 10 points decides the one size of every box;
    // of equal widths the first.
    int legszélesebb = 0;
    // Starts below zero so that the first box counts even if its syllable has no width.
    double szélesség = -1;
    for (int s = 0; s < kDarab; ++s) {
        const double w = mérő.measure(betű, 10, szótag[std::size_t(s)].Tag.toString()).width;
        if (w > szélesség) {
            szélesség = w;
            legszélesebb = s;
        }
    }
    // All the boxes have the same size, so the first one stands for the rest.
    const double W = szótag[0].scaleWidth();
    const double H = szótag[0].scaleHeight();
    // From 10 points one point up at a time, until the first size that no
    // longer fits within nine tenths of the box.
    const int pont = windows::fitPoints(mérő, betű, szótag[std::size_t(legszélesebb)].Tag.toString(), 0.9 * W,
                                        0.9 * H, windows::FitRule{11, false});
    betű.setPointSize(pont);
    for (windows::PictureBox& d : szótag) {
        d.Cls();
        d.Font = betű;
        const QString szöveg = d.Tag.toString();
        if (szöveg.isEmpty())
            continue;
        const windows::TextSize méret = mérő.measure(betű, pont, szöveg);
        // Centres the text: in a box 1215 wide, a syllable 400 wide starts at 607.5 - 200 = 407.5.
        d.print(d.scaleWidth() / 2 - méret.width / 2, d.scaleHeight() / 2 - méret.height / 2, szöveg);
    }
}

QRectF frm_elsoszotag::doboz_helye(const QWidget& doboz)
{
    // The box as it lies on the screen, so that a point on its first pixel
    // is on its edge.
    const double twipben = form::kTwipsPerInch / form::screenDotsPerInch();
    // The geometry is in pixels relative to the container. At 96 dots per inch a pixel is 15
    // twips, so a box at pixel 8 and 81 pixels wide gives 120 and 1215.
    const QRect g = doboz.geometry();
    return QRectF(g.x() * twipben, g.y() * twipben, g.width() * twipben, g.height() * twipben);
}

// Turns a point of a box into one of the container, in whole twips. During a drag the box pressed
// goes on getting the mouse, so x and y may be negative or beyond its size: -200 in a box at 6720
// gives 6520.
QPoint frm_elsoszotag::konténerpont(const windows::PictureBox& doboz, double x, double y) const
{
    const QRectF t = doboz_helye(doboz);
    return QPoint(int(std::lround(x + t.left())), int(std::lround(y + t.top())));
}

// Drawing and wiping a frame both take their rectangle from here, so they match as long as
// `keretköz` and the box stay the same between them.
QRectF frm_elsoszotag::keret_helye(const windows::PictureBox& doboz) const
{
    return doboz_helye(doboz).adjusted(-keretköz, -keretköz, keretköz, keretköz);
}

std::array<QRectF, kDarab> frm_elsoszotag::helyek(const std::array<windows::PictureBox, kDarab>& dobozok)
{
    std::array<QRectF, kDarab> h;
    for (int i = 0; i < kDarab; ++i)
        h[std::size_t(i)] = doboz_helye(dobozok[std::size_t(i)]);
    return h;
}

// Begins a line at a picture without a link. A picture that began an earlier line is still
// enabled, so it is the test for a link that keeps it from getting a second one.
void frm_elsoszotag::kép_MouseDown(int index, Qt::MouseButton gomb, double x, double y)
{
    if (gomb != Qt::LeftButton || !feladat_ || feladat_->kép_kötött(index))
        return;
    const QPoint kezdet = konténerpont(kép[std::size_t(index)], x, y);
    húzás_ = {Kezdet::kép, index};
    pontok_ = {kezdet};
    kép[std::size_t(index)].setCursor(húzómutató_);
    const QColor& szín = képszín[std::size_t(index)];
    vonalak.pont(kezdet, szín, index);
    vonalak.keret(keret_helye(kép[std::size_t(index)]), szín);
}

void frm_elsoszotag::kép_MouseMove(int index, Qt::MouseButtons gombok, double x, double y)
{
    // Past this test the line was begun by kép_MouseDown() on this very picture, which also put
    // the first point into pontok_, so back() has something to return.
    if (!(gombok & Qt::LeftButton) || húzás_.honnan != Kezdet::kép || húzás_.index != index)
        return;
    const QPoint hova = konténerpont(kép[std::size_t(index)], x, y);
    vonalak.szakasz(pontok_.back(), hova, képszín[std::size_t(index)], index);
    pontok_.push_back(hova);
}

void frm_elsoszotag::kép_MouseUp(int index, Qt::MouseButton gomb, double x, double y)
{
    kép[std::size_t(index)].unsetCursor();
    if (gomb != Qt::LeftButton || húzás_.honnan != Kezdet::kép || húzás_.index != index)
        return;
    // The release point becomes the last point of the line, the one vonal_vége() looks at. The
    // button is passed by hand because a release event no longer lists it among the buttons held.
    kép_MouseMove(index, Qt::LeftButton, x, y);
    vonal_vége();
}

void frm_elsoszotag::kép_Click(int index)
{
    if (!feladat_)
        return;
    Module_hasznos::képüzenet(feladat_->kép(index), beállítások().szótagolva_a_segítőablakban);
}

void frm_elsoszotag::szótag_MouseDown(int index, Qt::MouseButton gomb, double x, double y)
{
    if (gomb != Qt::LeftButton || !feladat_)
        return;
    szótag[std::size_t(index)].setCursor(húzómutató_);
    húzás_ = {Kezdet::szótag, index};
    foglalt_szótag = feladat_->szótag_kötött(index);
    // This syllable already began a finished line. The drag is remembered but draws nothing and
    // has no points, so move and release must test `foglalt_szótag` before they touch pontok_.
    if (foglalt_szótag) {
        pontok_.clear();
        return;
    }
    const QPoint kezdet = konténerpont(szótag[std::size_t(index)], x, y);
    pontok_ = {kezdet};
    const QColor& szín = képszín[std::size_t(index)];
    vonalak.keret(keret_helye(szótag[std::size_t(index)]), szín);
    vonalak.pont(kezdet, szín);
}

void frm_elsoszotag::szótag_MouseMove(int index, Qt::MouseButtons gombok, double x, double y)
{
    if (!(gombok & Qt::LeftButton) || foglalt_szótag || húzás_.honnan != Kezdet::szótag
        || húzás_.index != index)
        return;
    const QPoint hova = konténerpont(szótag[std::size_t(index)], x, y);
    // Pictures are not drawn on: the end of this line hides behind them.
    vonalak.szakasz(pontok_.back(), hova, képszín[std::size_t(index)]);
    pontok_.push_back(hova);
}

void frm_elsoszotag::szótag_MouseUp(int index, Qt::MouseButton gomb, double x, double y)
{
    szótag[std::size_t(index)].unsetCursor();
    if (gomb != Qt::LeftButton || húzás_.honnan != Kezdet::szótag || húzás_.index != index)
        return;
    // Ends the empty drag without vonal_vége(), and the link the syllable already has stays.
    if (foglalt_szótag) {
        húzás_ = {};
        return;
    }
    szótag_MouseMove(index, Qt::LeftButton, x, y);
    vonal_vége();
}

// Decides what becomes of the finished line. Its last point is looked up among the boxes of the
// other kind that have no link yet; a hit is recorded, while a miss, or an end on a linked box,
// wipes the line.
void frm_elsoszotag::vonal_vége()
{
    const bool képről = húzás_.honnan == Kezdet::kép;
    const int index = húzás_.index;
    std::array<windows::PictureBox, kDarab>& célok = képről ? szótag : kép;
    const int cél = célpont(helyek(célok), pontok_.back(), [&](int i) {
        return képről ? !feladat_->szótag_kötött(i) : !feladat_->kép_kötött(i);
    });
    if (cél < 0) {
        // húzás_ is still set here because vonal_törlése() learns from it which box the line began
        // at.
        vonal_törlése();
        return;
    }
    húzás_ = {};
    // A disabled box has its mouse events swallowed by dobozesemény(), so no new line can start at
    // a box that took one.
    célok[std::size_t(cél)].setEnabled(false);
    vonalak.keret(keret_helye(célok[std::size_t(cél)]), képszín[std::size_t(index)]);
    // kötés() takes the picture first whichever way the line was drawn: from syllable 2 to picture
    // 5 it is kötés(5, 2).
    if (képről)
        feladat_->kötés(index, cél);
    else
        feladat_->kötés(cél, index);
    // Has to remain the last step, because the window may be gone when ellenőrzés() returns.
    if (feladat_->kész())
        ellenőrzés();
}

void frm_elsoszotag::vonal_törlése()
{
    // Wiping stands for painting the boxes' own colour over the path: it
    // takes with it whatever earlier line the path crossed, and the start
    // box loses its whole drawing.
    const Húzás kezdet = húzás_;
    húzás_ = {};
    windows::PictureBox& doboz =
        kezdet.honnan == Kezdet::kép ? kép[std::size_t(kezdet.index)] : szótag[std::size_t(kezdet.index)];
    doboz.Cls();
    if (kezdet.honnan == Kezdet::kép) {
        vonalak.kép_törlése(kezdet.index);
    } else {
        vonalak.terület_törlése(doboz_helye(doboz));
    }
    // The path is wiped by its points, so they can be cleared only afterwards.
    vonalak.út_törlése(pontok_);
    vonalak.keret_törlése(keret_helye(doboz));
    pontok_.clear();
    // Cls() took the text of a syllable box along with the line, so the syllables are printed
    // again.
    szótagok_kiírása();
}

// Judges the task once all eight pictures are linked: a right one is followed by a new task, a
// wrong one starts over with the same pictures. The window can be closed while the praise or the
// message is up, so `őr` is asked before any member is used again.
void frm_elsoszotag::ellenőrzés()
{
    const játékkészlet::Ablakőr őr(this);
    if (feladat_->helyes()) {
        Module_hasznos::sikerhang_lejátszás();
        játékkészlet::gratuláció()();
        if (őr)
            beáll();
        return;
    }
    Module_hasznos::hibahang_lejátszás();
    Module_hasznos::időzített_üzenet(QStringLiteral("Ez most nem sikerült.\nPróbáld újra!"), 0);
    if (őr)
        újrakezdés();
}

// Passes a mouse event on a picture or syllable box to its handler, with the point converted from
// pixels to twips of that box. True means the event is used up; false, for other events and other
// widgets, lets eventFilter() go on with it.
bool frm_elsoszotag::dobozesemény(QObject* watched, QEvent* event)
{
    const QEvent::Type fajta = event->type();
    if (fajta != QEvent::MouseButtonPress && fajta != QEvent::MouseButtonDblClick && fajta != QEvent::MouseMove
        && fajta != QEvent::MouseButtonRelease)
        return false;
    int index = -1;
    bool képé = false;
    for (int i = 0; i < kDarab; ++i) {
        if (watched == &kép[std::size_t(i)]) {
            index = i;
            képé = true;
        } else if (watched == &szótag[std::size_t(i)]) {
            index = i;
        }
    }
    if (index < 0)
        return false;
    auto* doboz = static_cast<windows::PictureBox*>(watched);
    // A box that took a line raises nothing.
    if (!doboz->isEnabled())
        return true;
    const auto* egér = static_cast<QMouseEvent*>(event);
    const double twipben = form::kTwipsPerInch / form::screenDotsPerInch();
    const double x = egér->position().x() * twipben;
    const double y = egér->position().y() * twipben;
    switch (fajta) {
    case QEvent::MouseButtonPress:
    // The second press of a double click starts a line like the first.
    case QEvent::MouseButtonDblClick:
        képé ? kép_MouseDown(index, egér->button(), x, y) : szótag_MouseDown(index, egér->button(), x, y);
        break;
    case QEvent::MouseMove:
        képé ? kép_MouseMove(index, egér->buttons(), x, y) : szótag_MouseMove(index, egér->buttons(), x, y);
        break;
    default: {
        // Releasing the mouse may complete the task and bring up windows during which this one
        // disappears, so `őr` is tested first, before the box is touched for the click.
        const játékkészlet::Ablakőr őr(this);
        if (!képé) {
            szótag_MouseUp(index, egér->button(), x, y);
            break;
        }
        // The drag is ended before the click is considered. On a picture that is already linked no
        // drag was begun, yet the release still counts as a click and brings up the hint.
        kép_MouseUp(index, egér->button(), x, y);
        // A release on the picture pressed is a click on it, after the drag
        // that found no target.
        if (őr && egér->button() == Qt::LeftButton && doboz->isEnabled()
            && doboz->rect().contains(egér->position().toPoint()))
            kép_Click(index);
        break;
    }
    }
    return true;
}

// Boxes are served first, then the task label, and the rest goes to the base class. The label's
// press and release are both used up here, but only a left release inside its area counts as a
// click.
bool frm_elsoszotag::eventFilter(QObject* watched, QEvent* event)
{
    if (dobozesemény(watched, event))
        return true;
    if (watched == &label_feladat) {
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* egér = static_cast<QMouseEvent*>(event);
            if (egér->button() == Qt::LeftButton && label_feladat.rect().contains(egér->position().toPoint()))
                label_feladat_Click();
            return true;
        }
    }
    return Játékablak::eventFilter(watched, event);
}

} // namespace elsőszótag
