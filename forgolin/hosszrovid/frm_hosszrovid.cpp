/*
 * Runs the game window in which a sliding column of two letters completes a word. For each word
 * beáll clears the old one, chooses a task, creates the letter labels, lays them out and draws the
 * frame, in that order, because each step uses what the one before left in betű, oszlop_, bal_ and
 * szélesség_. Mouse and arrow keys move the Csúszóoszlop object, and oszlop_követése copies its
 * position to the labels and to the state of the "Kész" button. A right answer is written into the
 * result boxes before the next word is chosen. The optional feladat_ is empty when no picture
 * serves, and the input handlers check it first.
 */
#include "forgolin/hosszrovid/frm_hosszrovid.h"

#include "forgolin/hosszrovid/dlg_hosszrovid.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/jatekkeret.h"
#include "platform/form.h"
#include "shared/audio/hang.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

namespace forgolin {

namespace {

const QString kSúgóoldal = QStringLiteral("Rövid-hosszú - A feladat.mht");
// The line the frame is drawn with: one pixel at the usual resolution.
constexpr double kVonal = 15;

// The index is not checked, so it must be that of an existing record; the starting -1 of
// aktuális_kép_ must not get here.
const Module_hasznos::képadat& rekord(int kép) { return Module_hasznos::képadatbázis[std::size_t(kép)]; }

// Rounds to the nearest whole twip, halves away from zero.
int egész(double twip) { return int(std::lround(twip)); }

} // namespace

frm_hosszrövid::frm_hosszrövid()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this),
      Lbl_feladat(&ügyfélterület), kép(&ügyfélterület), lbl_felső(&ügyfélterület), lbl_alsó(&ügyfélterület),
      cmd_kész(&ügyfélterület), eredménysor(&ügyfélterület, játékkészlet::Eredménysor::Változat::felirattal)
{
    setWindowTitle(QStringLiteral("Forgolin - Rövid-hosszú"));
    windows::setupWindow(this, 9975, 9855, windows::BorderStyle::fixedSingle);

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    // The dialog is looked up when the menu item is chosen, so no pointer to it is kept here.
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), {},
             [] { windows::window<dlg_hosszrövid>().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(21, u' '), Qt::Key_F1,
             [] { játékkészlet::súgó_megnyitás(kSúgóoldal); });

    windows::place(&Lbl_feladat, 120, 0, 9735, 375);
    Lbl_feladat.setAlignment(Qt::AlignCenter);
    Lbl_feladat.setText(QStringLiteral("Egészítsd ki a szót! Csúsztasd helyére a megfelelő betűt!"));
    windows::place(&kép, 120, 360, 4695, 4695);
    windows::place(&cmd_kész, 120, 9240, 4695, 495);
    cmd_kész.setText(QStringLiteral("Kész"));
    cmd_kész.setDefault(true);
    cmd_kész.setEnabled(false);
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });
    // Two columns, filled row by row.
    for (int i = 0; i < játékkészlet::Eredménysor::kHelyek; ++i) {
        const auto k = std::size_t(i);
        const double bal = i % 2 == 0 ? 5160 : 7560;
        // The halved index is a whole number, so box 3 goes to the right column at 360 + 3000 * 1
        // = 3360.
        const double felső = 360 + 3000 * (i / 2);
        windows::place(&eredménysor.kép[k], bal, felső, 2295, 2415);
        windows::place(&eredménysor.felirat[k], bal, felső + 2400, 2295, 255);
    }
    // This first label outlives the words: feladat_törlése keeps it, and its font is the starting
    // point for fitting each new word.
    betű.push_back(std::make_unique<QLabel>(&ügyfélterület));
    windows::place(betű[0].get(), 120, 5160, 0, 0);
    // The frame is made of four thin widgets filled with black. They stay hidden until
    // keret_rajzolás knows the size of the word.
    for (QFrame& vonal : keret) {
        vonal.setParent(&ügyfélterület);
        vonal.setAutoFillBackground(true);
        QPalette p = vonal.palette();
        p.setColor(QPalette::Window, Qt::black);
        vonal.setPalette(p);
        windows::place(&vonal, 0, 0, 0, 0);
        vonal.hide();
    }
    for (QLabel* l : {&lbl_felső, &lbl_alsó}) {
        l->setAlignment(Qt::AlignCenter);
        l->installEventFilter(this);
    }
    // A press anywhere but on the background is its control's own: it must
    // not reach the window as a click that gives a new word.
    for (QWidget* w : ügyfélterület.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->setAttribute(Qt::WA_NoMousePropagation);
    // Lets eventFilter see clicks on the bare background, which ask for a new word.
    ügyfélterület.installEventFilter(this);

    // Loading: scale, style, fit the captions, the empty boxes, the
    // settings, then the first word.
    megnyitás(*this, Lbl_feladat, 0.95);
    szöveg_illesztés(cmd_kész, QString());
    billentyűelőnézet();
    eredménysor.ürítés();
    // Called for its effect alone: the dialog must exist, with its settings loaded, before beáll
    // reads them.
    windows::window<dlg_hosszrövid>();
    beáll();
}

frm_hosszrövid::~frm_hosszrövid() = default;

void frm_hosszrövid::beáll()
{
    feladat_törlése();
    // The picture shown last is passed to the choice; before the first word it is -1.
    feladat_ = feladat_választás(windows::window<dlg_hosszrövid>().beállítások, aktuális_kép_);
    if (!feladat_) {
        // No picture serves the settings: the window stays, empty, until
        // other settings or another click find one.
        játékkészlet::nincs_feladat();
        // aktuális_kép_ keeps the previous picture here, so the next attempt still passes it on.
        return;
    }
    aktuális_kép_ = feladat_->kép;
    // A picture that cannot be read leaves the box empty; the word is the
    // task, and it stands.
    kép.loadPicture(rekord(aktuális_kép_)[Module_hasznos::mező_kép]);
    // The labels and their font must exist before they are measured, and the frame needs the row
    // and width that the layout stores.
    szó_kiírás();
    betűk_elrendezése();
    keret_rajzolás();
}

void frm_hosszrövid::feladat_törlése()
{
    kép.clearPicture();
    // Dropping the pointers deletes the extra labels, and a deleted Qt child also leaves its
    // parent, so the window will not delete it again.
    betű.resize(1);
    betű[0]->clear();
    betű[0]->setAlignment(Qt::AlignCenter);
    lbl_felső.clear();
    lbl_alsó.clear();
    for (QFrame& vonal : keret)
        vonal.hide();
    cmd_kész.setEnabled(false);
    oszlop_ = {};
}

void frm_hosszrövid::szó_kiírás()
{
    // The largest size at which the whole word fits nine tenths of the
    // picture's width and a fifth of the room under it.
    const windows::Twips p = windows::placeOf(&kép);
    // The room between the picture and the button. At the unscaled sizes it is 9240 - (360 + 4695)
    // = 4185 twips, so the word may be 837 high and 0.9 * 4695 = 4225.5 wide.
    const double alatta = windows::placeOf(&cmd_kész).top - (p.top + p.height);
    QFont betűtípus = betű[0]->font();
    const int pont = windows::fitPoints(windows::measurer(), betűtípus, feladat_->cellák.join(QString()),
                                        0.9 * p.width, alatta / 5, windows::FitRule{8, true});
    betűtípus.setPointSize(pont);
    // Cell 0 reuses the permanent label and the others get new ones, so that betű and cellák share
    // their indices.
    for (int i = 0; i < int(feladat_->cellák.size()); ++i) {
        if (i > 0) {
            betű.push_back(std::make_unique<QLabel>(&ügyfélterület));
            // The constructor set this on the controls that existed then; labels made later need
            // it separately, or a click on a letter would count as one on the background.
            betű.back()->setAttribute(Qt::WA_NoMousePropagation);
        }
        QLabel& c = *betű[std::size_t(i)];
        c.setFont(betűtípus);
        c.setAlignment(Qt::AlignCenter);
        c.setText(i == feladat_->hézag ? QStringLiteral(".") : feladat_->cellák[i]);
        // Qt does not register the same filter twice, so repeating this on label 0 for each word
        // is harmless. The filter reacts to the label in the gap and passes the other letters on.
        c.installEventFilter(this);
        c.show();
    }
    lbl_felső.setFont(betűtípus);
    lbl_alsó.setFont(betűtípus);
    lbl_felső.setText(feladat_->pár.felső);
    lbl_alsó.setText(feladat_->pár.alsó);
}

void frm_hosszrövid::betűk_elrendezése()
{
    windows::FontMeasurer& m = windows::measurer();
    const QFont& f = betű[0]->font();
    const int pont = f.pointSize();
    // Widths are measured in the font and size chosen by szó_kiírás, which the two pair members
    // share.
    auto szélesség = [&](const QString& s) { return egész(m.measure(f, pont, s).width); };
    std::vector<int> szélességek;
    for (const QString& c : feladat_->cellák)
        szélességek.push_back(szélesség(c));
    const windows::Twips p = windows::placeOf(&kép);
    const int közép_x = egész(p.left + p.width / 2);
    // Halfway between the bottom of the picture and the top of the button; unscaled, (5055 + 9240)
    // / 2 = 7147.5, rounded to 7148.
    const int közép_y = egész((p.top + p.height + windows::placeOf(&cmd_kész).top) / 2);
    // The namespace is needed: inside this method the plain name finds the member function of the
    // same name, which hides the free one.
    const Sorelrendezés e = forgolin::betűk_elrendezése(szélességek, feladat_->hézag,
                                                         szélesség(feladat_->pár.felső),
                                                         szélesség(feladat_->pár.alsó), közép_x);
    const int magasság = egész(m.measure(f, pont, feladat_->cellák.join(QString())).height);
    const int sor = egész(közép_y - magasság / 2.0);
    for (int i = 0; i < int(betű.size()); ++i) {
        // The gap takes its width from the layout, which was given the widths of both members, and
        // not from its own cell.
        const int w = i == feladat_->hézag ? e.hézagszélesség : szélességek[std::size_t(i)];
        windows::place(betű[std::size_t(i)].get(), e.bal[std::size_t(i)], sor, w, magasság);
    }
    bal_ = e.bal.empty() ? 0 : e.bal.front();
    szélesség_ = e.szélesség;
    oszlop_ = Csúszóoszlop(sor, magasság);
    // Brings the gap and both members to their starting places before they are shown, and sets the
    // button to match.
    oszlop_követése({});
    lbl_felső.show();
    lbl_alsó.show();
    // Raised above their siblings so that they stay visible as they slide over the row; the frame
    // lines are lowered for the same reason.
    lbl_felső.raise();
    lbl_alsó.raise();
}

void frm_hosszrövid::keret_rajzolás()
{
    // Drawn once per word: the column slides across it.
    const double t = oszlop_.sor();
    const double h = oszlop_.magasság();
    windows::place(&keret[0], bal_, t, szélesség_, kVonal);
    // One line width longer than the top line. The right line ends where this one begins, so
    // without the extra 15 twips the lower right corner would stay open.
    windows::place(&keret[1], bal_, t + h, szélesség_ + kVonal, kVonal);
    windows::place(&keret[2], bal_, t, kVonal, h);
    windows::place(&keret[3], bal_ + szélesség_, t, kVonal, h);
    for (QFrame& vonal : keret) {
        vonal.show();
        vonal.lower();
    }
}

// All three labels share the left edge and size of the gap, and just their tops follow the column.
// Each movement must pass through here, or the labels and the button would no longer match
// oszlop_.
void frm_hosszrövid::oszlop_követése(const Csúszóoszlop::Lépés& lépés)
{
    if (!feladat_)
        return;
    QLabel& hézag = *betű[std::size_t(feladat_->hézag)];
    const windows::Twips g = windows::placeOf(&hézag);
    windows::place(&hézag, g.left, oszlop_.hézag_teteje(), g.width, g.height);
    windows::place(&lbl_felső, g.left, oszlop_.felső_teteje(), g.width, g.height);
    windows::place(&lbl_alsó, g.left, oszlop_.alsó_teteje(), g.width, g.height);
    cmd_kész.setEnabled(oszlop_.kész());
    if (lépés.alsó_kattan)
        játékkészlet::hatáshang(QStringLiteral("clack 2.wav"));
    if (lépés.felső_kattan)
        játékkészlet::hatáshang(QStringLiteral("clack 1.wav"));
}

// Measured from the client area and not from the label: the label moves under the pointer during a
// drag, so its own coordinates would shift with it.
int frm_hosszrövid::mutató_twipben(QWidget* vezérlő, const QPoint& hely) const
{
    return form::pixelsToTwips(vezérlő->mapTo(&ügyfélterület, hely).y());
}

bool frm_hosszrövid::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    const bool egér = t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease
        || t == QEvent::MouseButtonDblClick;
    if (!egér)
        return Játékablak::eventFilter(watched, event);
    auto* me = static_cast<QMouseEvent*>(event);
    if (watched == &ügyfélterület) {
        // A click on the window itself, outside every control.
        if (t == QEvent::MouseButtonPress && me->button() == Qt::LeftButton)
            háttér_lenyomva_ = true;
        // The word changes on release, and just when the press was on the background too. The
        // second press of a double click arrives as MouseButtonDblClick and does not set the flag,
        // so a double click brings one new word, not two.
        if (t == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton && háttér_lenyomva_) {
            háttér_lenyomva_ = false;
            beáll();
        }
        return false;
    }
    auto* címke = qobject_cast<QLabel*>(watched);
    // The task is tested first because the last comparison reads its gap index.
    const bool oszlopé = feladat_ && címke
        && (címke == &lbl_felső || címke == &lbl_alsó || címke == betű[std::size_t(feladat_->hézag)].get());
    if (!oszlopé)
        return Játékablak::eventFilter(watched, event);
    const int y = mutató_twipben(címke, me->position().toPoint());
    // Qt reports a quick second press as a double click, so it must grab the column too. A move
    // counts while the left button alone is held, whereas the release of any button lets go.
    if ((t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) && me->button() == Qt::LeftButton)
        oszlop_.megfogás(y);
    else if (t == QEvent::MouseMove && me->buttons() == Qt::LeftButton)
        oszlop_követése(oszlop_.húzás(y));
    else if (t == QEvent::MouseButtonRelease)
        oszlop_.elengedés();
    return true;
}

bool frm_hosszrövid::Form_KeyDown(QKeyEvent& event)
{
    if (!feladat_ || (event.key() != Qt::Key_Down && event.key() != Qt::Key_Up))
        return false;
    // Down is positive, as the vertical coordinate grows downwards: one press moves the column by
    // 20 or -20. The result is handled like a drag, with the same sounds.
    oszlop_követése(oszlop_.léptetés(event.key() == Qt::Key_Down ? kBillentyűlépés : -kBillentyűlépés));
    return true;
}

void frm_hosszrövid::cmd_kész_Click()
{
    // Repeats the button's own condition, since the method is public and can be called without a
    // click.
    if (!feladat_ || !cmd_kész.isEnabled())
        return;
    if (!helyes(*feladat_, oszlop_.alsó_választva())) {
        // The column stays: sliding the other member in may still solve it.
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    játékkészlet::Ablakőr őr(this);
    // Must run before beáll, which replaces both the picture index and the task that are read
    // here. The guard is then asked whether to go on with a new word.
    eredmény_beírás();
    if (őr)
        beáll();
}

void frm_hosszrövid::eredmény_beírás()
{
    // Local copies, with the first hiding the picture box of the same name. The callback refers to
    // them and to no task data, so it must run before this method returns.
    const QString kép = rekord(aktuális_kép_)[Module_hasznos::mező_kép];
    const QString név = feladat_->név;
    eredménysor.jó_válasz([&](int hely) {
        eredménysor.kép[std::size_t(hely)].loadPicture(kép);
        szöveg_illesztés(eredménysor.felirat[std::size_t(hely)], név);
    });
}

bool frm_hosszrövid::bezárás()
{
    // The settings dialog goes with the game window and is not left loaded on its own.
    windows::unload<dlg_hosszrövid>();
    return true;
}

} // namespace forgolin
