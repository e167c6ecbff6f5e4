/*
 * Runs the game window: it deals a word as loose tiles, lets the child shuffle, sort or reveal
 * letters, and judges the result at "Kész". beáll starts every round by clearing the old one,
 * drawing a picture and laying out its name. A right answer swaps the tiles for the picture and
 * starts Timer1, whose tick shows the panel and calls beáll again. képindex_ is the current task,
 * −1 when there is none, while utolsó_kép remembers the picture the next draw should avoid. The
 * settings are read from the settings dialog, which has to be loaded before the first draw.
 */
#include "forgolin/forgolin/frm_forgolin.h"

#include "forgolin/forgolin/frm_forgolin_beall.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/jatekkeret.h"
#include "forgolin/kozos/szoveguzenet.h"
#include "shared/core/adatgyoker.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <cmath>
#include <utility>

namespace forgolin {

namespace {

const QString kSúgóoldal = QStringLiteral("Forgolin - A feladat.mht");

// Refers to the dialog's own values, not to a copy, so a changed setting counts from the next call
// on.
const KisforgolBeállítások& beállítások() { return windows::window<frm_forgolin_beáll>().beállítások; }

} // namespace

frm_forgolin::frm_forgolin()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), lbl_feladat(&ügyfélterület),
      kép(&ügyfélterület), betű(&kép), betű_minta(&kép), lbl_megoldás(&ügyfélterület),
      cmd_újrakever(&ügyfélterület), cmd_rendez(&ügyfélterület), cmd_kész(&ügyfélterület),
      cmd_egybetűtfelfed(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Forgolin - Forgolin"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedSingle);
    windows::setupWindow(this, 4920 - keret.width(), 6330 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Új feladat"), {}, [this] { beáll(); });
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), {},
             [] { windows::window<frm_forgolin_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(13, QLatin1Char(' ')), Qt::Key_F1,
             [] { súgó_megnyitása(kSúgóoldal); });

    windows::place(&lbl_feladat, 120, 120, 4575, 495);
    lbl_feladat.setAlignment(Qt::AlignCenter);
    lbl_feladat.setWordWrap(true);
    lbl_feladat.setText(kForgolinFeladat);
    lbl_feladat.lenyomáskor = [this](QMouseEvent& e) { lbl_feladat_MouseDown(e); };
    lbl_feladat.elengedéskor = [this](QMouseEvent&) { lbl_feladat_MouseUp(); };

    windows::place(&kép, 120, 720, 4695, 4695);
    kép.setBordered(true);
    windows::place(&betű_minta, 480, 360, 1095, 1095);
    betű_minta.hide();
    betű.lenyomáskor = [this](QMouseEvent& e) { kép_MouseDown(e); };
    // A press on a tile comes here, apart from the press on the bare board above, and drops the
    // selection instead of shuffling or sorting.
    betű.lapka_lenyomáskor = [this](int, QMouseEvent&) { betű.kijelölés_törlése(); };
    betű.lapkahang = [] { játékkészlet::hatáshang(QStringLiteral("moving.wav")); };
    betű.setFocusPolicy(Qt::StrongFocus);

    windows::place(&lbl_megoldás, 120, 5400, 4695, 735);
    lbl_megoldás.setAlignment(Qt::AlignCenter);
    lbl_megoldás.setText(QStringLiteral("Megoldás"));
    lbl_megoldás.hide();

    const auto gomb = [this](QPushButton& b, double x, double y, double w, double h, const QString& felirat,
                             void (frm_forgolin::*kezelő)()) {
        windows::place(&b, x, y, w, h);
        b.setText(felirat);
        // With autoDefault off, a focused button does not claim Enter for itself, which leaves the
        // key to the default button.
        b.setAutoDefault(false);
        connect(&b, &QPushButton::clicked, this, kezelő);
    };
    gomb(cmd_újrakever, 120, 5640, 1095, 255, QStringLiteral("&Újrakever"), &frm_forgolin::cmd_újrakever_Click);
    gomb(cmd_rendez, 120, 6000, 1095, 255, QStringLiteral("&Rendez"), &frm_forgolin::cmd_rendez_Click);
    gomb(cmd_kész, 1320, 5640, 2295, 615, QStringLiteral("Kész"), &frm_forgolin::cmd_kész_Click);
    gomb(cmd_egybetűtfelfed, 3720, 5640, 1095, 615, QStringLiteral("&Egy betűt felfed"),
         &frm_forgolin::cmd_egybetűtfelfed_Click);
    // Enter is "Kész" wherever the focus is.
    cmd_kész.setDefault(true);

    // The solved picture stays up for three seconds before the panel.
    Timer1.setInterval(3000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // The settings dialog comes first: its load reads the file.
    windows::window<frm_forgolin_beáll>();
    megnyitás(*this, lbl_feladat);
    // The tile font: the size at which "m" fills the template's square.
    szöveg_illesztés(betű_minta, QStringLiteral("m"));
    betű_minta.clear();
    // Has to be set before beáll() below, since the draw measures the names in this font.
    betűtípus_ = betű_minta.font();
    gombfeliratok_illesztése(*this);
    billentyűelőnézet();

    // Half the difference between the outer and the inner width is the frame's thickness on one
    // side: 300 pixels outside and 296 inside give 2. The tile field is drawn in by that much on
    // all four sides.
    const int szél = (kép.width() - windows::toPixels(kép.scaleWidth())) / 2;
    betű.setGeometry(kép.rect().adjusted(szél, szél, -szél, -szél));
    // The letters are dealt and dragged within the frame, not the picture's
    // outer size, so no letter lands half behind the frame's lower edge.
    betű.tábla(betű.size(), windows::toPixels(100));
    betű.lépésköz(lapkatábla::lépésköz(betű.width()));
    // Comes last, because dealing needs the tile font, the board's size and the step set above.
    beáll();
}

frm_forgolin::~frm_forgolin() = default;

// Without a task the name is empty rather than a read outside the table.
QString frm_forgolin::név() const
{
    if (képindex_ < 0 || képindex_ > Module_hasznos::utolsó_képindex)
        return {};
    return Module_hasznos::képadatbázis[std::size_t(képindex_)][Module_hasznos::mező_név];
}

int frm_forgolin::szélesség(const QString& szöveg) const
{
    // Each new word measures every picture's name in the tile font, which
    // cost an opening more than drawing the window; the widths are kept for
    // the run, by name, as long as the tile font stays the same.
    struct Szélességek {
        QFont betű;
        QHash<QString, int> ismert;
    };
    // Static, so the widths outlive the window and serve the next one opened in the same run.
    static Szélességek* tár = nullptr;
    if (!tár) {
        tár = new Szélességek;
        // The font goes with the application, not after it.
        qAddPostRoutine([] { delete std::exchange(tár, nullptr); });
    }
    // A kept width is valid for one font only, so a different tile font empties the store. It is
    // also emptied at 65536 names, which bounds its size.
    if (!(tár->betű == betűtípus_) || tár->ismert.size() >= 65536) {
        tár->betű = betűtípus_;
        tár->ismert.clear();
    }
    const auto it = tár->ismert.constFind(szöveg);
    if (it != tár->ismert.cend())
        return *it;
    const int w = QFontMetrics(betűtípus_).horizontalAdvance(szöveg);
    tár->ismert.insert(szöveg, w);
    return w;
}

void frm_forgolin::feladat_törlése()
{
    // A timer still running from a solved word would otherwise bring the panel over the new one.
    Timer1.stop();
    betű.törlés();
    kép.clearPicture();
    lbl_megoldás.hide();
    // cmd_kész_Click hides these four after a right answer. Whether they can be pressed is decided
    // afterwards in beáll.
    for (QPushButton* b : {&cmd_kész, &cmd_egybetűtfelfed, &cmd_újrakever, &cmd_rendez})
        b->show();
    felfedett_betűszám_ = 0;
    kirakott_szó_.clear();
}

void frm_forgolin::beáll()
{
    feladat_törlése();
    const KisforgolBeállítások& b = beállítások();
    // A name may take up at most nine tenths of the picture box: with a box 300 pixels wide, a
    // name of 270 still fits and one of 271 does not. If nothing fits, utolsó_kép keeps its value
    // for the next try.
    const std::optional<int> i = szóválasztás(
        utolsó_kép, b.szabály(), b.betűszám, [this](const QString& s) { return double(szélesség(s)); },
        0.9 * kép.width());
    const bool van = i.has_value();
    cmd_újrakever.setEnabled(van && b.keverés);
    cmd_rendez.setEnabled(van && b.rendezés);
    cmd_egybetűtfelfed.setEnabled(van && b.felfedés);
    cmd_kész.setEnabled(van);
    if (!van) {
        // The window stays open on an empty board: "Új feladat" or other
        // settings try again.
        képindex_ = -1;
        játékkészlet::nincs_feladat();
        return;
    }
    képindex_ = *i;
    utolsó_kép = *i;
    betű.kirakás(betűk(név()), betűtípus_);
}

void frm_forgolin::cmd_kész_Click()
{
    // Without a task, or once the word is solved, the click does nothing, so a solved word cannot
    // restart the timer.
    if (képindex_ < 0 || megoldva())
        return;
    const Ellenőrzés e =
        megoldás_ellenőrzése(betű.olvasás(), képindex_, adatgyökér() + QStringLiteral("ms.skt"));
    kirakott_szó_ = betű.olvasás();
    if (e.eredmény == -1) {
        // The tiles may spell another picture's name. If the task was picture 5 and the word
        // belongs to picture 2, both indexes become 2: picture 2 is shown, and the next draw
        // avoids it rather than 5.
        képindex_ = e.képindex;
        utolsó_kép = e.képindex;
        // A picture that cannot be read leaves the board empty; the name
        // under it still says what was solved.
        kép.loadPicture(Module_hasznos::képadatbázis[std::size_t(képindex_)][Module_hasznos::mező_kép]);
        // The tiles lie over the picture box and would cover the picture. They are only hidden
        // here; feladat_törlése clears them when the next round starts.
        for (int k = 0; k < betű.darab(); ++k)
            betű.lapka(k).hide();
        szöveg_illesztés(lbl_megoldás, név());
        lbl_megoldás.show();
        for (QPushButton* b : {&cmd_kész, &cmd_egybetűtfelfed, &cmd_újrakever, &cmd_rendez})
            b->hide();
        Timer1.start();
    } else {
        // The window may be closed while the message is up, so őr is asked before any member is
        // used again.
        játékkészlet::Ablakőr őr(this);
        szövegüzenet::megjelenítés(ellenőrzés_üzenete(e.eredmény, kirakott_szó_));
        if (!őr)
            return;
    }
    betű.kijelölés_törlése();
    betű.setFocus();
}

void frm_forgolin::cmd_egybetűtfelfed_Click()
{
    if (képindex_ < 0 || !beállítások().felfedés)
        return;
    játékkészlet::Ablakőr őr(this);
    // felfedés advances felfedett_betűszám_ itself, so each click shows one letter more until
    // feladat_törlése sets it back to 0.
    szövegüzenet::megjelenítés(felfedés(név(), felfedett_betűszám_));
    if (őr)
        betű.setFocus();
}

void frm_forgolin::betűk_újrakeverése()
{
    // Checked here as well as on the button, because a click on the board reaches this method even
    // when the button is disabled.
    if (beállítások().keverés)
        betű.szórás(0);
    betű.kijelölés_törlése();
}

void frm_forgolin::betűk_sorba_rendezése()
{
    if (beállítások().rendezés)
        betű.sorba_rendezés(szélesség(név()));
    betű.kijelölés_törlése();
}

void frm_forgolin::cmd_újrakever_Click()
{
    betűk_újrakeverése();
    betű.setFocus();
}

void frm_forgolin::cmd_rendez_Click()
{
    betűk_sorba_rendezése();
    betű.setFocus();
}

void frm_forgolin::kép_MouseDown(QMouseEvent& e)
{
    // The left button does the work of "Újrakever" and the right one that of "Rendez"; other
    // buttons do nothing.
    if (e.button() == Qt::LeftButton)
        betűk_újrakeverése();
    else if (e.button() == Qt::RightButton)
        betűk_sorba_rendezése();
}

void frm_forgolin::Timer1_Timer()
{
    // Stopped at once: the panel is modal and the timer would tick again
    // under it, bringing a second panel or a second new word.
    Timer1.stop();
    // The panel may outlive the window, so a new round starts only if őr still holds.
    játékkészlet::Ablakőr őr(this);
    játékkészlet::gratuláció()();
    if (őr)
        beáll();
}

void frm_forgolin::lbl_feladat_MouseDown(QMouseEvent& e)
{
    // Any press on the task text deals a new word first, so the name shown to the teacher below is
    // the new word's. The index test skips the case where no picture could be drawn.
    beáll();
    if (tanári_fogás(e.button(), e.modifiers()) && képindex_ >= 0) {
        segítséghang_lejátszás();
        lbl_feladat.setText(név());
    }
}

void frm_forgolin::lbl_feladat_MouseUp()
{
    // Puts the task text back after the teacher's look; an ordinary click never changed it, so
    // there is nothing to restore.
    if (lbl_feladat.text() != kForgolinFeladat)
        lbl_feladat.setText(kForgolinFeladat);
}

// Keys go to the tile field, and its answer is passed on unchanged.
bool frm_forgolin::Form_KeyDown(QKeyEvent& event) { return betű.billentyű(event); }

bool frm_forgolin::bezárás()
{
    // Stopped before closing, so that a word solved just now brings no panel after the window has
    // gone. The settings dialog is unloaded too, and its next load reads the file again.
    Timer1.stop();
    windows::unload<frm_forgolin_beáll>();
    return true;
}

} // namespace forgolin
