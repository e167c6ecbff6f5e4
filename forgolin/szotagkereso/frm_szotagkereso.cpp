/*
 * Runs the window in which syllable tiles are put in order under a picture. beáll draws a picture
 * and deals its syllables, cmd_kész_Click lines the tiles up and judges the row, and a right
 * answer starts Timer1, whose tick files the word in the result column and calls beáll again.
 * képindex_ names the picture of the current task and is -1 when no picture fits the settings;
 * megoldva_ blocks further answers between the right one and the next task.
 */
#include "forgolin/szotagkereso/frm_szotagkereso.h"

#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/jatekkeret.h"
#include "forgolin/szotagkereso/frm_szotagkereso_beall.h"
#include "shared/audio/hang.h"
#include "shared/gamekit/elrendezes.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

#include <QFontMetrics>
#include <QKeyEvent>

namespace forgolin {

namespace {

// The settings are a member of the dialog window, so the game reads them there each time and keeps
// no copy that could go stale.
const SzótagkeresőBeállítások& beállítások() { return windows::window<frm_szótagkereső_beáll>().beállítások; }

// The index is not checked here. A képindex_ of -1 would become a huge subscript in the cast, so
// it must be ruled out before the call.
const Module_hasznos::képadat& rekord(int i) { return Module_hasznos::képadatbázis[std::size_t(i)]; }

} // namespace

frm_szótagkereső::frm_szótagkereső()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), lbl_feladat(&ügyfélterület),
      kép(&ügyfélterület), szövegtároló(&ügyfélterület), lbl_szótag(&szövegtároló), szótag_minta(&szövegtároló),
      cmd_kész(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Forgolin - Szótagkereső"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedSingle);
    windows::setupWindow(this, 7455 - keret.width(), 7875 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), {},
             [] { windows::window<frm_szótagkereső_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(41, QLatin1Char(' ')), Qt::Key_F1,
             [] { súgó_megnyitása(kSzótagkeresőSúgó); });

    windows::place(&lbl_feladat, 240, 0, 5175, 375);
    lbl_feladat.setAlignment(Qt::AlignCenter);
    lbl_feladat.setText(kSzótagkeresőFeladat);
    windows::place(&kép, 240, 360, 5175, 5175);
    kép.setBordered(true);
    windows::place(&szövegtároló, 240, 5520, 5175, 1575);
    szövegtároló.setBordered(true);
    szótag_minta.hide();
    lbl_szótag.lenyomáskor = [this](QMouseEvent& e) { szövegtároló_MouseDown(e); };
    lbl_szótag.lapkahang = [] { játékkészlet::hatáshang(QStringLiteral("moving.wav")); };
    lbl_szótag.setFocusPolicy(Qt::StrongFocus);

    windows::place(&cmd_kész, 1320, 7200, 2535, 615);
    cmd_kész.setText(QStringLiteral("Kész"));
    cmd_kész.setDefault(true);
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });
    // Each slot is 2280 units below the one before: pictures start at 360, 2640 and 4920, their
    // captions 1800 lower at 2160, 4440 and 6720.
    for (int i = 0; i < kHelyek; ++i) {
        const auto k = std::size_t(i);
        windows::place(&pic_eredmény[k], 5520, 360 + 2280 * i, 1815, 1815);
        pic_eredmény[k].setParent(&ügyfélterület);
        windows::place(&lbl_eredmény[k], 5520, 2160 + 2280 * i, 1815, 375);
        lbl_eredmény[k].setParent(&ügyfélterület);
        lbl_eredmény[k].setAlignment(Qt::AlignCenter);
    }
    Timer1.setInterval(2000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    megnyitás(*this, lbl_feladat);
    billentyűelőnézet();

    // Half the difference between the outer and the inner width is the thickness of one border;
    // the tile area is inset by it on all four sides, so that tiles do not cover the frame.
    const int szél = (szövegtároló.width() - windows::toPixels(szövegtároló.scaleWidth())) / 2;
    lbl_szótag.setGeometry(szövegtároló.rect().adjusted(szél, szél, -szél, -szél));
    // Dealt and dragged within the frame, where every syllable shows whole.
    lbl_szótag.tábla(lbl_szótag.size(), windows::toPixels(100));
    lbl_szótag.lépésköz(lapkatábla::lépésköz(windows::toPixels(kép.scaleWidth())));
    eredmények_törlése();
    beáll();
    szöveg_illesztés(cmd_kész, QString());
}

frm_szótagkereső::~frm_szótagkereső() = default;

void frm_szótagkereső::feladat_alaphelyzet()
{
    lbl_szótag.törlés();
    kép.clearPicture();
    szótag_minta.resize(lbl_szótag.width() / 2, lbl_szótag.height() / 3);
    cmd_kész.show();
    // New settings can call beáll during the two seconds after a right answer. Stopping the timer
    // then drops that word unrecorded instead of filing the new picture in its place.
    Timer1.stop();
    megoldva_ = false;
}

void frm_szótagkereső::beáll()
{
    lbl_szótag.hide();
    feladat_alaphelyzet();
    const SzótagkeresőBeállítások& b = beállítások();
    const std::optional<int> i = szótagkereső_képválasztás(utolsó_kép, b.legkevesebb, b.legtöbb);
    cmd_kész.setEnabled(i.has_value());
    if (!i) {
        // The window stays open without a task; other settings try again.
        képindex_ = -1;
        lbl_szótag.show();
        játékkészlet::nincs_feladat();
        return;
    }
    képindex_ = *i;
    utolsó_kép = *i;
    // A picture that cannot be read leaves the box empty; the syllables
    // are the task.
    if (!b.képnélkül)
        kép.loadPicture(rekord(képindex_)[Module_hasznos::mező_kép]);
    szótagok_létrehozása();
    lbl_szótag.show();
}

// Only the first syllable is fitted into szótag_minta; the font found for it serves all tiles, so
// they share one size. Needs a valid képindex_. A name without hyphens still has a front(), as the
// split then gives one element.
void frm_szótagkereső::szótagok_létrehozása()
{
    const QStringList sz = szótagok(rekord(képindex_)[Module_hasznos::mező_szótagolva]);
    szöveg_illesztés(szótag_minta, sz.front());
    lbl_szótag.kirakás(sz, szótag_minta.font(), lbl_szótag.height() / 3);
    szótagszín(Qt::black);
}

void frm_szótagkereső::szótagszín(const QColor& szín)
{
    for (int i = 0; i < lbl_szótag.darab(); ++i) {
        QPalette p = lbl_szótag.lapka(i).palette();
        p.setColor(QPalette::WindowText, szín);
        lbl_szótag.lapka(i).setPalette(p);
    }
}

void frm_szótagkereső::szótagok_sorba_rendezése()
{
    if (képindex_ < 0)
        return;
    lbl_szótag.sorba_rendezés(
        QFontMetrics(szótag_minta.font()).horizontalAdvance(rekord(képindex_)[Module_hasznos::mező_név]));
    // The first tile keeps its border, the others lose theirs.
    const int kijelölt = lbl_szótag.kijelölt();
    // The test for -1 comes first, so with nothing selected the order is not worked out at all.
    if (kijelölt >= 0 && kijelölt != játékkészlet::bal_szerinti_sorrend(lbl_szótag.balszélek()).front())
        lbl_szótag.kijelölés_törlése();
}

void frm_szótagkereső::szövegtároló_MouseDown(QMouseEvent& e)
{
    if (e.button() == Qt::LeftButton)
        lbl_szótag.szórás(windows::toPixels(100));
    else if (e.button() == Qt::RightButton)
        szótagok_sorba_rendezése();
}

void frm_szótagkereső::cmd_kész_Click()
{
    // Without a task there is no record to compare with, and after a right answer a second press
    // would restart the timer.
    if (képindex_ < 0 || megoldva_)
        return;
    szótagok_sorba_rendezése();
    const std::optional<int> jó = szótagsor_ellenőrzése(lbl_szótag.sorban(), képindex_, beállítások().képnélkül);
    if (!jó) {
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    // In the hidden-picture mode this may be another picture than the one drawn. From here on the
    // revealed picture, the column entry and the next draw all go by the one the child spelled.
    képindex_ = *jó;
    utolsó_kép = *jó;
    if (beállítások().képnélkül)
        kép.loadPicture(rekord(képindex_)[Module_hasznos::mező_kép]);
    Module_hasznos::sikerhang_lejátszás();
    szótagszín(QColor(255, 0, 0));
    cmd_kész.hide();
    megoldva_ = true;
    Timer1.start();
}

void frm_szótagkereső::Timer1_Timer()
{
    // Stopped at once: the panel is modal, and a further tick under it
    // would record the task twice.
    Timer1.stop();
    játékkészlet::Ablakőr őr(this);
    // Must come before beáll, which replaces képindex_, the source of the picture and caption
    // being filed.
    eredmény_rögzítése();
    if (őr)
        beáll();
}

void frm_szótagkereső::eredmény_rögzítése()
{
    const játékkészlet::MegoldottOszlop::Lépés l = oszlop_.megoldva();
    const auto k = std::size_t(l.hely);
    szöveg_illesztés(lbl_eredmény[k], rekord(képindex_)[Module_hasznos::mező_szótagolva]);
    pic_eredmény[k].loadPicture(rekord(képindex_)[Module_hasznos::mező_kép]);
    if (!l.utolsó)
        return;
    // Paints the last word at once, before the panel comes up, instead of leaving it to a queued
    // update.
    repaint();
    // The window may be gone by the time the panel returns, so the guard is asked before any
    // member is touched again.
    játékkészlet::Ablakőr őr(this);
    játékkészlet::gratuláció()();
    if (őr)
        eredmények_törlése();
}

void frm_szótagkereső::eredmények_törlése()
{
    for (int i = 0; i < kHelyek; ++i) {
        lbl_eredmény[std::size_t(i)].clear();
        pic_eredmény[std::size_t(i)].clearPicture();
    }
    oszlop_.ürítés();
}

bool frm_szótagkereső::Form_KeyDown(QKeyEvent& event) { return lbl_szótag.billentyű(event); }

bool frm_szótagkereső::bezárás()
{
    // A tick after closing would file a word and deal a new task in a closed window.
    Timer1.stop();
    windows::unload<frm_szótagkereső_beáll>();
    return true;
}

} // namespace forgolin
