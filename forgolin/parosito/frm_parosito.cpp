/*
 * Runs the pairing game: the child drags a line between a picture and a definition, and the line
 * is judged on release. Mouse events arrive at the boxes, which pass them with their column and
 * row to lenyomás, mozgás and felengedés. These share húzás_ and the last line in rajzlap, the one
 * being drawn, while játszma_ decides what a finished line means. beáll sets up a new table and
 * újrakezdés restarts the present one; both clear the lines and end the drag.
 */
#include "forgolin/parosito/frm_parosito.h"

#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/jatekkeret.h"
#include "forgolin/parosito/frm_parosito_beall.h"
#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

#include <QMouseEvent>
#include <QPainter>

namespace forgolin {

using parosito::kPárok;
using parosito::Oszlop;

namespace {

constexpr double kTetők[kPárok] = {480, 1560, 2640, 3720, 4800};

// Read anew at each release, so a changed setting counts from the next judged line on.
bool mindenkor() { return windows::window<frm_párosító_beáll>().beállítások.Option_ellenőr0; }

QString képfájl(int i) { return Module_hasznos::képadatbázis[std::size_t(i)][Module_hasznos::mező_kép]; }

// Looks at the buttons held down, not at the one that caused the event: left together with right
// does not pass.
bool csak_bal(const QMouseEvent* e) { return e->buttons() == Qt::LeftButton; }

} // namespace

// The box has no rules of its own: it hands the event to the callback set by the form, and skips
// one that is not set.
void Párosdoboz::mousePressEvent(QMouseEvent* e)
{
    if (lenyomás)
        lenyomás(e);
}

void Párosdoboz::mouseMoveEvent(QMouseEvent* e)
{
    if (mozgás)
        mozgás(e);
}

void Párosdoboz::mouseReleaseEvent(QMouseEvent* e)
{
    if (felengedés)
        felengedés(e);
}

// The sheet is stretched over the whole client area, so it has to let mouse events through.
Vonallap::Vonallap(QWidget* szülő) : QWidget(szülő) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Vonallap::törlés()
{
    vonalak.clear();
    update();
}

// Lines are painted in the order they were added. An erasing line has the window's colour and the
// same width of 3, so it hides an earlier line with the same points. A line of a single point
// draws nothing.
void Vonallap::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (const Vonal& v : vonalak) {
        p.setPen(QPen(palette().color(v.törlő ? QPalette::Window : QPalette::WindowText), 3));
        for (std::size_t i = 1; i < v.pontok.size(); ++i)
            p.drawLine(v.pontok[i - 1], v.pontok[i]);
    }
}

frm_párosító::frm_párosító()
    : mnu_fájl(QStringLiteral("Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), rajzlap(&ügyfélterület),
      label_feladat(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Mondatpárosító"));
    windows::setupWindow(this, 7755, 5850);

    Játékmenü menü;
    menü.új_játék_billentyű = QKeySequence(Qt::CTRL | Qt::Key_N);
    menü.súgó_szóközök = 14;
    menü.súgóoldal = QStringLiteral("mondatpárosító - a feladat.mht");
    játékmenü(*this, mnu_fájl, mnu_súgó, menü, [this] { beáll(); });
    // The collection's menu, with a restart before the new game, the
    // settings after it and "Kilépés" for its "Kilép".
    QAction* újrakezd = menüpont(mnu_fájl, QStringLiteral("&Újrakezdi"), QKeySequence(Qt::CTRL | Qt::Key_U),
                                 [this] { újrakezdés(); });
    QAction* beállítások = menüpont(mnu_fájl, QStringLiteral("&Beállítások"), {},
                                    [] { windows::window<frm_párosító_beáll>().megjelenítés(); });
    // Both items are taken out and put back by position. The restart goes in at 0 and pushes the
    // new game to 1, then the settings go in before whatever stands at 2. Swapping the two inserts
    // would change the order.
    mnu_fájl.removeAction(újrakezd);
    mnu_fájl.removeAction(beállítások);
    mnu_fájl.insertAction(mnu_fájl.actions().at(0), újrakezd);
    mnu_fájl.insertAction(mnu_fájl.actions().at(2), beállítások);
    mnu_fájl.actions().back()->setText(QStringLiteral("Kilépés"));

    windows::place(&label_feladat, 120, 0, 7575, 375);
    label_feladat.setBordered(false);
    for (int i = 0; i < kPárok; ++i) {
        for (const Oszlop o : {Oszlop::kép, Oszlop::meghatározás}) {
            Párosdoboz& d = doboz(o, i);
            d.setParent(&ügyfélterület);
            if (o == Oszlop::kép)
                windows::place(&d, 120, kTetők[i], 975, 975);
            else
                windows::place(&d, 3360, kTetők[i], 4335, 975);
            // The column and row are captured by value, because the callbacks run long after the
            // loop variables are gone.
            d.lenyomás = [this, o, i](QMouseEvent* e) { lenyomás(o, i, e); };
            d.mozgás = [this, o, i](QMouseEvent* e) { mozgás(o, i, e); };
            d.felengedés = [this, o, i](QMouseEvent* e) { felengedés(o, i, e); };
        }
    }

    // Scaling comes before the sheet takes its rectangle, which is copied only once. The sheet is
    // lowered so that the boxes cover any part of a line that runs across them.
    méretezés(0.95);
    ablak_formázás(*this);
    menü_igazítás();
    rajzlap.setGeometry(ügyfélterület.rect());
    rajzlap.lower();
    // The task text stands on the window's own ground, not a box's.
    QPalette háttér = label_feladat.palette();
    háttér.setColor(label_feladat.backgroundRole(), ügyfélterület.palette().color(ügyfélterület.backgroundRole()));
    label_feladat.setPalette(háttér);
    szöveg_illesztés(label_feladat, QStringLiteral("Kösd össze a képeket a hozzájuk tartozó meghatározásokkal!"));
    beáll();
}

Párosdoboz& frm_párosító::doboz(Oszlop o, int i)
{
    return (o == Oszlop::kép ? pic_feladvány : lbl_feladvány)[std::size_t(i)];
}

void frm_párosító::tábla_törlés()
{
    for (int i = 0; i < kPárok; ++i) {
        pic_feladvány[std::size_t(i)].clearPicture();
        lbl_feladvány[std::size_t(i)].Cls();
        for (const Oszlop o : {Oszlop::kép, Oszlop::meghatározás}) {
            doboz(o, i).setEnabled(true);
            doboz(o, i).Tag = QStringLiteral("-1");
        }
    }
    // A drag left open here would make the next move call back() on an empty list of lines.
    húzás_ = false;
    rajzlap.törlés();
}

void frm_párosító::beáll()
{
    tábla_törlés();
    const std::optional<parosito::Tábla> t = parosito::tábla();
    // Keeps lenyomás from starting a line and újrakezdés from opening the boxes while there is no
    // table.
    van_feladat_ = bool(t);
    if (!t) {
        for (int i = 0; i < kPárok; ++i)
            for (const Oszlop o : {Oszlop::kép, Oszlop::meghatározás})
                doboz(o, i).setEnabled(false);
        játékkészlet::nincs_feladat();
        return;
    }
    játszma_ = parosito::Játszma(*t);
    for (int i = 0; i < kPárok; ++i) {
        const int kép = t->képek[std::size_t(i)];
        // A picture that cannot be read leaves its box empty; play goes on.
        pic_feladvány[std::size_t(i)].loadPicture(képfájl(kép));
        pic_feladvány[std::size_t(i)].Tag = QString::number(kép);
        lbl_feladvány[std::size_t(i)].Tag = QString::number(t->meghatározások[std::size_t(i)]);
    }
    meghatározások_kiírása();
}

void frm_párosító::meghatározások_kiírása()
{
    std::array<QString, kPárok> szövegek;
    for (int i = 0; i < kPárok; ++i)
        szövegek[std::size_t(i)] = parosito::meghatározása(játszma_.tábla().meghatározások[std::size_t(i)]);
    const windows::Twips hely = windows::placeOf(&lbl_feladvány[0]);
    // One point size serves all five texts, so it is worked out from the whole list before the
    // first is printed.
    const int pont = parosito::pontméret(windows::measurer(), lbl_feladvány[kPárok - 1].Font, szövegek, hely.width,
                                         hely.height);
    for (int i = 0; i < kPárok; ++i) {
        windows::PictureBox& d = lbl_feladvány[std::size_t(i)];
        QFont f = d.Font;
        f.setFamily(QStringLiteral("Times New Roman"));
        f.setPointSize(pont);
        d.Font = f;
        d.Cls();
        // Measured in the font and size used for printing, so half the difference centres the
        // text: one 60 wider than its box starts at -30.
        const windows::TextSize m = windows::measurer().measure(f, pont, szövegek[std::size_t(i)]);
        // A text wider than its box starts left of it and is cut at both edges.
        d.print((d.scaleWidth() - m.width) / 2, (d.scaleHeight() - m.height) / 2, szövegek[std::size_t(i)]);
    }
}

// Keeps the pictures and definitions where they are and forgets only the lines. Without a task the
// boxes are left disabled.
void frm_párosító::újrakezdés()
{
    játszma_.újrakezdés();
    rajzlap.törlés();
    húzás_ = false;
    if (van_feladat_)
        nyitottság();
}

void frm_párosító::nyitottság()
{
    for (int i = 0; i < kPárok; ++i)
        for (const Oszlop o : {Oszlop::kép, Oszlop::meghatározás})
            doboz(o, i).setEnabled(játszma_.nyitott(o, i));
}

void frm_párosító::lenyomás(Oszlop o, int i, QMouseEvent* e)
{
    if (!van_feladat_ || e->button() != Qt::LeftButton || !csak_bal(e))
        return;
    // The position comes relative to the box. Mapped to the client area it fits the sheet, which
    // shares that origin.
    húzás_ = true;
    rajzlap.vonalak.push_back({{doboz(o, i).mapTo(&ügyfélterület, e->position().toPoint())}, false});
}

// Qt keeps sending moves to the pressed box until the release, even from outside it, so o and i
// still name the box where the line began.
void frm_párosító::mozgás(Oszlop o, int i, QMouseEvent* e)
{
    if (!húzás_ || !csak_bal(e))
        return;
    rajzlap.vonalak.back().pontok.push_back(doboz(o, i).mapTo(&ügyfélterület, e->position().toPoint()));
    rajzlap.update();
}

void frm_párosító::felengedés(Oszlop o, int i, QMouseEvent* e)
{
    if (!húzás_ || e->button() != Qt::LeftButton)
        return;
    húzás_ = false;
    const QPoint p = doboz(o, i).mapTo(&ügyfélterület, e->position().toPoint());
    // The release also arrives at the starting box, so the target has to be found by position.
    // Only boxes of the other column are offered: a line begun at a picture can end at a
    // definition, not at another picture.
    std::array<QRect, kPárok> másik;
    const Oszlop túl = o == Oszlop::kép ? Oszlop::meghatározás : Oszlop::kép;
    for (int j = 0; j < kPárok; ++j)
        másik[std::size_t(j)] = doboz(túl, j).geometry();
    const parosito::Lezárás l = játszma_.vonal(o, i, parosito::célpont(másik, p), mindenkor());
    if (l.hiba)
        Module_hasznos::hibahang_lejátszás();
    if (l.jó)
        Module_hasznos::sikerhang_lejátszás();
    // The line is covered, not removed: a copy with the same points is added after it and painted
    // in the window's colour.
    if (l.törlés) {
        Vonallap::Vonal törlő = rajzlap.vonalak.back();
        törlő.törlő = true;
        rajzlap.vonalak.push_back(std::move(törlő));
    }
    rajzlap.update();
    // The boxes are brought up to date before the panel runs. The window may be closed meanwhile,
    // so a new table is set up only if the guard still holds. gratuláció may be empty, hence the
    // test before the call.
    if (l.kész) {
        nyitottság();
        const játékkészlet::Ablakőr őr(this);
        if (játékkészlet::gratuláció())
            játékkészlet::gratuláció()();
        if (őr)
            beáll();
        return;
    }
    // újrakezdés drops every line, the one just judged included, and refreshes the boxes itself,
    // so this path returns before the call below.
    if (l.újrakezdés) {
        Module_hasznos::hibahang_lejátszás();
        újrakezdés();
        return;
    }
    nyitottság();
}

} // namespace forgolin
