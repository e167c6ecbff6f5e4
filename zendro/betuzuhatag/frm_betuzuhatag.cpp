/*
 * Runs the letter cascade's window: it builds and lays out the controls, starts games from the
 * live settings and passes the field's hovers and clicks to the rules in zuhatag_. beáll starts
 * every game, and kijelzés copies the state of the rules into the labels and the field. A click
 * that ends the game goes on to játékvég, which enters the score and calls beáll again. The layout
 * has an order: scaling, then the fixed part of the column and the field, then at each game the
 * part of the column that depends on the field's bottom edge.
 */
#include "zendro/betuzuhatag/frm_betuzuhatag.h"

#include "platform/form.h"
#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/orok.h"
#include "shared/records/frm_rekord.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/betuzuhatag/frm_betuzuhatag_beall.h"

#include <QFontMetrics>
#include <QMouseEvent>

namespace zendro {

namespace {

const QString kPontcím = QStringLiteral("Érj el minél több pontot!");
const QString kEltüntetéscím = QStringLiteral("Tüntesd el az összes betűt!");
const QString kPontfeladat = QStringLiteral(
    "Tüntesse el az egymás melletti azonos betűket! Minél több azonos betű van a mezőben, annál több pontot "
    "kaphat. Mozgassa az egeret a betűk felett, és a program pirossal kiemeli az összefüggő mezőt. Kattintson "
    "rá a mező egy betűjére, és a mező eltűnik, Ön pedig megkapja az érte járó pontot.");
const QString kEltüntetésfeladat = QStringLiteral(
    "Tüntesse el a lehető legtöbb betűt! A cél az, hogy ne maradjon egy sem. Minden eltüntetett kockáért egy "
    "pont jár. Mozgassa az egeret a betűk felett, és a program pirossal kiemeli az összefüggő mezőt. "
    "Kattintson rá a mező egy betűjére, és a mező eltűnik, Ön pedig megkapja az érte járó pontot.");

// Gaps of the left column, in twips of the scaled window: the column is
// laid out after scaling with these as they are.
constexpr double kKeretköz = 120;
constexpr double kCímkealj = 30;

// Fetched at each use and not stored, so no reference into the settings window is kept beyond its
// unloading in bezárás.
const ZuhatagBeállítások& beállítások() { return windows::window<frm_betűzuhatag_beáll>().beállítások; }

void tető(QWidget* w, double top)
{
    windows::Twips t = windows::placeOf(w);
    t.top = top;
    windows::place(w, t);
}

void magasság(QWidget* w, double height)
{
    windows::Twips t = windows::placeOf(w);
    t.height = height;
    windows::place(w, t);
}

double alja(const QWidget* w)
{
    const windows::Twips t = windows::placeOf(w);
    return t.top + t.height;
}

// A label shows a number fitted into it; the same number is not fitted
// again on every move of the pointer.
void szám_illesztés(QLabel& címke, std::int32_t érték)
{
    const QString szöveg = QString::number(érték);
    if (címke.text() != szöveg)
        Module_hasznos::szöveg_illesztés(címke, szöveg);
}

} // namespace

// Each goal has its own file, so scores of the two goals are not ranked against each other. Both
// the end of a game and the menu take the table from here and therefore agree on it.
Zuhatagrekord zuhatagrekord(Zuhatagcél cél)
{
    if (cél == Zuhatagcél::pontszám)
        return {QStringLiteral("zuhatag.rec"), QStringLiteral("Zuhatag: A legtöbb pontot szerző játékosok")};
    return {QStringLiteral("zuhatag1.rec"), QStringLiteral("Zuhatag: A legtöbbet eltüntető játékosok")};
}

// The controls are members with Qt parents. Each frame is declared before its labels, so in
// destruction the labels go first and leave the frame before it could delete them as its children.
// Keep that order when adding a control.
frm_betűzuhatag::frm_betűzuhatag()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this),
      Label_főcím(&ügyfélterület), pic_mező(zuhatag_, &ügyfélterület), Frame_pontok(&ügyfélterület),
      Label_pontszám(&Frame_pontok), Frame_várható(&ügyfélterület), Label_várható(&Frame_várható),
      Frame_maradék(&ügyfélterület), Label_összfelirat(&Frame_maradék), Label_össz(&Frame_maradék),
      Frame_feladat(&ügyfélterület), Label_feladatleírás(&Frame_feladat), Label_súgó(&Frame_feladat)
{
    setWindowTitle(QStringLiteral("Betűzuhatag"));
    // 5385 by 4650 twips is the outer size; the frame is taken off to get the inner one.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 5385 - keret.width(), 4650 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Új játék"), Qt::Key_F2, [this] { beáll(); });
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3,
             [] { windows::window<frm_betűzuhatag_beáll>().megjelenítés(); });
    menüpont(mnu_fájl, QStringLiteral("&Sikerlista"), {}, [this] { mnu_sikerlista_Click(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó"), Qt::Key_F1, [] { játékkészlet::súgó_megnyitás(kZuhatagSúgó); });

    windows::place(&Label_főcím, 1080, 0, 4095, 255);
    Label_főcím.setAlignment(Qt::AlignCenter);
    windows::place(&pic_mező, 1080, 255, 4095, 4215);
    pic_mező.rámutatáskor = [this](int k) { pic_betű_MouseMove(k); };
    pic_mező.kattintáskor = [this](int k) { pic_betű_Click(k); };

    windows::place(&Frame_pontok, 120, 120, 855, 555);
    Frame_pontok.setTitle(QStringLiteral("Pontszám"));
    windows::place(&Label_pontszám, 60, 120, 735, 375);
    windows::place(&Frame_várható, 120, 795, 855, 555);
    Frame_várható.setTitle(QStringLiteral("Várható pontok"));
    windows::place(&Label_várható, 60, 120, 735, 375);
    for (QLabel* l : {&Label_pontszám, &Label_várható})
        l->setAlignment(Qt::AlignCenter);

    windows::place(&Frame_maradék, 120, 1470, 855, 1710);
    Frame_maradék.setTitle(QStringLiteral("Maradék"));
    // These are starting places: the fifth row ends at 120 + 255 * 4 + 255 = 1395, above the sum
    // at 1425. maradék_elrendezése sets the tops again from the scaled heights.
    for (int i = 0; i < kZuhatagBetűszám; ++i) {
        const double top = 120 + 255 * i;
        Label_visszabetű[std::size_t(i)].setParent(&Frame_maradék);
        windows::place(&Label_visszabetű[std::size_t(i)], 60, top, 435, 255);
        Label_maradékszám[std::size_t(i)].setParent(&Frame_maradék);
        windows::place(&Label_maradékszám[std::size_t(i)], 495, top, 300, 255);
    }
    windows::place(&Label_összfelirat, 60, 1425, 435, 255);
    Label_összfelirat.setText(QStringLiteral("Össz:"));
    windows::place(&Label_össz, 495, 1425, 300, 255);

    windows::place(&Frame_feladat, 120, 3300, 855, 1170);
    Frame_feladat.setTitle(QStringLiteral("A feladat"));
    windows::place(&Label_feladatleírás, 60, 180, 735, 735);
    Label_feladatleírás.setWordWrap(true);
    Label_feladatleírás.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    windows::place(&Label_súgó, 225, 945, 600, 195);
    Label_súgó.setText(QStringLiteral("Súgó (F1)"));
    Label_súgó.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label_súgó.setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so eventFilter watches for the mouse release.
    Label_súgó.installEventFilter(this);

    // Loading: scale and style, lay out the column and the cells, then the
    // first game.
    méretezés(0.95);
    Module_hasznos::ablak_formázás(*this);
    bal_oszlop_elrendezése();
    // bal_oszlop_elrendezése has to run before this: it puts the field right under the title, and
    // mező_építés reads that top to place the field and to set the height of the window.
    mező_építés();
    menü_igazítás();
    QFont kék = Label_súgó.font();
    kék.setUnderline(true);
    Label_súgó.setFont(kék);
    QPalette p = Label_súgó.palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label_súgó.setPalette(p);
    beáll();
}

// Stacks the two score frames and places the top of the third by the labels' scaled heights. A
// label 350 high makes its frame 120 + 350 + 30 = 500 high; if that frame starts at 120, the next
// one starts at 740. The height of the third frame is left to maradék_elrendezése.
void frm_betűzuhatag::bal_oszlop_elrendezése()
{
    tető(&Frame_pontok, kKeretköz);
    tető(&Label_pontszám, kKeretköz);
    magasság(&Frame_pontok, alja(&Label_pontszám) + kCímkealj);
    tető(&Frame_várható, alja(&Frame_pontok) + kKeretköz);
    tető(&Label_várható, kKeretköz);
    magasság(&Frame_várható, alja(&Label_várható) + kCímkealj);
    tető(&Frame_maradék, alja(&Frame_várható) + kKeretköz);
    Module_hasznos::szöveg_illesztés(Label_összfelirat, QStringLiteral("Össz:"));
    // The rows of the counters read in the size "Össz:" took.
    Label_össz.setFont(Label_összfelirat.font());
    for (std::size_t i = 0; i < Label_visszabetű.size(); ++i) {
        Label_visszabetű[i].setFont(Label_összfelirat.font());
        Label_maradékszám[i].setFont(Label_összfelirat.font());
    }
    tető(&pic_mező, alja(&Label_főcím));
}

void frm_betűzuhatag::mező_építés()
{
    // The cells are square, as many pixels as the field's shorter side
    // gives each of them; the field then encloses them exactly.
    const windows::Twips t = windows::placeOf(&pic_mező);
    const int oldal = std::min(pic_mező.width(), pic_mező.height());
    // The step is derived from the width alone, so the field is made square first. With a side of
    // 259 pixels the step is 258 / 15 = 17, and the field shrinks to 17 * 15 + 1 = 256.
    pic_mező.resize(oldal, oldal);
    const QSize cellák = pic_mező.cellákat_fogó_méret();
    windows::place(&pic_mező, t.left, t.top, form::pixelsToTwips(cellák.width()),
                   form::pixelsToTwips(cellák.height()));
    // Set once more in pixels, so that rounding in the twip conversion cannot leave the field a
    // pixel off its cells.
    pic_mező.resize(cellák);
    windows::setClientSize(this, windows::scaleWidth(this), alja(&pic_mező) + 10);
}

// Stacks the counter rows and the sum, then gives what remains of the column to the task frame. It
// needs the final size of the field, so mező_építés must have run.
void frm_betűzuhatag::maradék_elrendezése()
{
    double top = kKeretköz;
    for (std::size_t i = 0; i < Label_visszabetű.size(); ++i) {
        tető(&Label_visszabetű[i], top);
        tető(&Label_maradékszám[i], top);
        top = alja(&Label_visszabetű[i]);
    }
    tető(&Label_összfelirat, top + kCímkealj);
    tető(&Label_össz, top + kCímkealj);
    magasság(&Frame_maradék, alja(&Label_összfelirat) + kCímkealj);

    tető(&Frame_feladat, alja(&Frame_maradék) + kKeretköz);
    const double mezőalj = windows::placeOf(&pic_mező).top + form::pixelsToTwips(pic_mező.height());
    // The frame ends level with the field: with the field's bottom at 4100 and the frame's top at
    // 3000 it becomes 1100 high.
    magasság(&Frame_feladat, mezőalj - windows::placeOf(&Frame_feladat).top);
    const windows::Twips keret = windows::placeOf(&Frame_feladat);
    windows::Twips súgó = windows::placeOf(&Label_súgó);
    súgó.left = keret.width - súgó.width - 30;
    súgó.top = keret.height - súgó.height - 30;
    windows::place(&Label_súgó, súgó);
    // The description gets the space between the frame's title and the help label, so the help
    // label has to be placed first.
    windows::place(&Label_feladatleírás, 60, 180, keret.width - 2 * 60, súgó.top - 180);
}

void frm_betűzuhatag::feladatleírás_betűmérete()
{
    // The description keeps one size for the whole text: the largest that
    // lets the wrapped text stand in its label.
    const QString& szöveg = Label_feladatleírás.text();
    QFont f = Label_feladatleírás.font();
    // The height is practically unlimited, so the text wraps by the label's width and its full
    // height can be measured.
    const QRect hely(0, 0, Label_feladatleírás.width(), 100000);
    // Tries 14 points down to 6 and stops at the first that fits. If none does, 6 stays in use and
    // the text may be cut off. The width is tested too, since a single long word can be wider than
    // the label.
    for (int pont = 14; pont >= 6; --pont) {
        f.setPointSize(pont);
        const QRect kell = QFontMetrics(f).boundingRect(hely, Qt::TextWordWrap, szöveg);
        if (kell.height() <= Label_feladatleírás.height() && kell.width() <= Label_feladatleírás.width())
            break;
    }
    Label_feladatleírás.setFont(f);
}

// Needs the letters of a started game, so beáll calls it only after új_játék; an empty game leaves
// the field's font as it was.
void frm_betűzuhatag::betűméret()
{
    // The size that fits the first letter into a cell, then the widest of
    // the five at that size fitted again: every cell is written in it.
    QFont f(QStringLiteral("Times New Roman"));
    const QRect b = pic_mező.belső(0);
    const double w = form::pixelsToTwips(b.width());
    const double h = form::pixelsToTwips(b.height());
    windows::FontMeasurer& m = windows::measurer();
    const windows::FitRule szabály{8, true};
    const Zuhatagbetűk& betűk = zuhatag_.betűk();
    // A font's point size must be above zero, hence the floor of 1, here and in the second
    // fitting.
    const int első = std::max(1, windows::fitPoints(m, f, betűk[0], w, h, szabály));
    QString legszélesebb = betűk[0];
    double szélesség = m.measure(f, első, legszélesebb).width;
    for (const QString& betű : betűk) {
        const double sz = m.measure(f, első, betű).width;
        if (sz > szélesség) {
            szélesség = sz;
            legszélesebb = betű;
        }
    }
    f.setPointSize(std::max(1, windows::fitPoints(m, f, legszélesebb, w, h, szabály)));
    pic_mező.betűtípus = f;
}

// Starts with the rules, since the labels, the letter size and the counters below are all read
// from them. If the settings give no letters, the field is emptied and the letter labels go blank.
void frm_betűzuhatag::beáll()
{
    const Betűválasztás választás = betűválasztás(beállítások());
    if (választás.betűk)
        zuhatag_.új_játék(*választás.betűk);
    else
        zuhatag_.üres_játék();
    for (std::size_t i = 0; i < Label_visszabetű.size(); ++i)
        Label_visszabetű[i].setText(választás.betűk ? zuhatag_.betűk()[i] + QLatin1Char(':') : QString());
    // Comes before the texts, because it sets the size of the label that feladatleírás_betűmérete
    // fits the description into.
    maradék_elrendezése();

    const bool pontra = beállítások().cél() == Zuhatagcél::pontszám;
    Module_hasznos::szöveg_illesztés(Label_főcím, pontra ? kPontcím : kEltüntetéscím);
    Label_feladatleírás.setText(pontra ? kPontfeladat : kEltüntetésfeladat);
    feladatleírás_betűmérete();
    if (választás.betűk)
        betűméret();
    kijelzés();
    // The message comes last, when the window already shows the empty game behind it.
    if (!választás.betűk)
        játékkészlet::nincs_feladat(választás.hiba);
}

// Has to follow every change of the rules, since nothing else carries them to the screen. update()
// only schedules a repaint, so several calls in one event lead to one painting.
void frm_betűzuhatag::kijelzés()
{
    szám_illesztés(Label_pontszám, zuhatag_.pontszám());
    szám_illesztés(Label_várható, zuhatag_.várható());
    for (int i = 0; i < kZuhatagBetűszám; ++i)
        Label_maradékszám[std::size_t(i)].setText(QString::number(zuhatag_.maradék(i)));
    Label_össz.setText(QString::number(zuhatag_.össz()));
    pic_mező.update();
}

void frm_betűzuhatag::pic_betű_MouseMove(int Index)
{
    zuhatag_.rámutatás(Index, beállítások().cél());
    kijelzés();
}

// A refused click gives the error sound, and one that removes nothing is passed over in silence.
// Otherwise the rules have already changed on return from kattintás, and the rest brings the
// window up to date.
void frm_betűzuhatag::pic_betű_Click(int Index)
{
    const Zuhatag::Eltávolítás e = zuhatag_.kattintás(Index);
    if (e.elutasítva) {
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    if (e.cellák == 0)
        return;
    // The sound is asked for once per removed cell: a group of 4 gives four calls.
    for (int i = 0; i < e.cellák; ++i)
        játékkészlet::hatáshang(QStringLiteral("lep.wav"));
    kijelzés();
    if (e.vége) {
        // játékvég opens other windows, and this one may be destroyed meanwhile. It returns
        // nothing to tell so, hence a guard of its own here: once it is false, no member may be
        // touched.
        játékkészlet::Ablakőr őr(this);
        játékvég();
        if (!őr)
            return;
    }
    // Other letters may have fallen under the pointer, or a new game may have begun, so the
    // highlight is worked out again without waiting for the mouse to move.
    pic_betű_MouseMove(Index);
}

// The score goes into the table before beáll replaces the finished game. The guard is asked after
// each step that may let the window be closed, and a closed window starts no new game.
void frm_betűzuhatag::játékvég()
{
    játékkészlet::Ablakőr őr(this);
    const Zuhatagrekord r = zuhatagrekord(beállítások().cél());
    windows::window<frm_rekord>().játékosbesorolás(r.fájl, r.cím, zuhatag_.pontszám());
    if (!őr)
        return;
    // gratuláció() gives a callable, and the second pair of parentheses runs it.
    játékkészlet::gratuláció()();
    if (!őr)
        return;
    beáll();
}

void frm_betűzuhatag::mnu_sikerlista_Click()
{
    const Zuhatagrekord r = zuhatagrekord(beállítások().cél());
    windows::window<frm_rekord>().megmutat(r.fájl, r.cím);
}

void frm_betűzuhatag::Label_súgó_Click() { játékkészlet::súgó_megnyitás(kZuhatagSúgó); }

// The settings window is unloaded together with the game it sets up.
bool frm_betűzuhatag::bezárás()
{
    windows::unload<frm_betűzuhatag_beáll>();
    return true;
}

// Only a left release on the help label is used up here; everything else goes on to the base
// class, so its own filtering keeps working.
bool frm_betűzuhatag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &Label_súgó && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Label_súgó_Click();
        return true;
    }
    return Játékablak::eventFilter(watched, event);
}

} // namespace zendro
