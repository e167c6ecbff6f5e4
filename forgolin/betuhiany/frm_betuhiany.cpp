/*
 * Runs the game window: it draws a picture, shows its name with a gap and judges the row the child
 * mends. beáll() picks a record by the dialog's current settings, builds feladat_ from it and
 * hands the row a pointer to that task, so a pull changes the very object cmd_kész_Click() later
 * reads. A right answer goes into the result boxes and, while the window guard holds, leads back
 * to beáll(). aktuális_kép_ and feladat_ are kept in step: -1 goes with an empty task.
 */
#include "forgolin/betuhiany/frm_betuhiany.h"

#include "forgolin/betuhiany/frm_betuhiany_beall.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/jatekkeret.h"
#include "shared/audio/hang.h"
#include "forgolin/kozos/uzenet.h"
#include "platform/rnd.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

namespace forgolin {

namespace {

const QString kSúgóoldal = QStringLiteral("betűhiány - a feladat.mht");

// Callers rule out -1 first: cast to std::size_t it would index far past the table.
const Module_hasznos::képadat& rekord(int kép) { return Module_hasznos::képadatbázis[std::size_t(kép)]; }

const HiányBeállítások& beállítások() { return windows::window<frm_betűhiány_beáll>().beállítások; }

} // namespace

frm_betűhiány::frm_betűhiány()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), lbl_feladat(&ügyfélterület),
      kép(&ügyfélterület), cmd_kész(&ügyfélterület),
      eredmény(&ügyfélterület, játékkészlet::Eredménysor::Változat::felirattal), betű(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Forgolin - Betűhiány"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 9015 - keret.width(), 7125 - keret.height());

    játékmenü(*this, mnu_fájl, mnu_súgó, beállításos_menü<frm_betűhiány_beáll>(kSúgóoldal, 18), {});

    // The task line spans the window over the picture and the result boxes.
    windows::place(&lbl_feladat, 120, 0, 8655, 465);
    lbl_feladat.setAlignment(Qt::AlignCenter);
    lbl_feladat.setWordWrap(true);
    windows::place(&kép, 120, 480, 5415, 5415);
    kép.kattintáskor = [this] { kép_Click(); };
    windows::place(&cmd_kész, 120, 6360, 5415, 615);
    cmd_kész.setText(QStringLiteral("Kész"));
    cmd_kész.setDefault(true);
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });
    const double bal[2] = {5640, 7320};
    for (int i = 0; i < játékkészlet::Eredménysor::kHelyek; ++i) {
        // Two boxes to a row: i = 3 gives left 7320 and top 480 + 2160 = 2640, with its caption at
        // 4320.
        const double fent = 480 + 2160 * (i / 2);
        windows::place(&eredmény.kép[std::size_t(i)], bal[i % 2], fent, 1575, 1575);
        windows::place(&eredmény.felirat[std::size_t(i)], bal[i % 2], fent + 1680, 1575, 255);
    }

    lbl_feladat.setText(kFeladatszöveg);
    megnyitás(*this, lbl_feladat);
    szöveg_illesztés(cmd_kész, QStringLiteral("Kész"));
    eredmény.ürítés();
    beáll();
}

frm_betűhiány::~frm_betűhiány() = default;

QString frm_betűhiány::név() const
{
    if (aktuális_kép_ < 0)
        return {};
    // Picks the field by the same switch as beáll(), so the answer is compared in the language the
    // task was built from.
    return rekord(aktuális_kép_)[beállítások().angol ? Module_hasznos::mező_angol : Module_hasznos::mező_név];
}

void frm_betűhiány::beáll()
{
    kép.clearPicture();
    const HiányBeállítások& b = beállítások();
    const int mező = b.angol ? Module_hasznos::mező_angol : Module_hasznos::mező_név;
    const std::optional<int> d = játékkészlet::véletlen_kép_nem_az_előző(aktuális_kép_, [&](int i) {
        return hiány_jelölt(rekord(i)[mező], b.angol, b.legrövidebb, b.leghosszabb);
    });
    feladat_.reset();
    if (!d) {
        aktuális_kép_ = -1;
        // feladat_ is already empty, so the row must drop its pointer to the old task before the
        // message comes up.
        betű.kiírás(nullptr, {}, kép, cmd_kész);
        játékkészlet::nincs_feladat();
        return;
    }
    aktuális_kép_ = *d;
    kép.loadPicture(rekord(aktuális_kép_)[Module_hasznos::mező_kép]);
    feladat_.emplace(rekord(aktuális_kép_)[mező], rnd::next());
    betű.kiírás(&*feladat_, rekord(aktuális_kép_)[mező] + QStringLiteral("--"), kép, cmd_kész);
}

void frm_betűhiány::cmd_kész_Click()
{
    if (!feladat_)
        return;
    if (feladat_->szó() != név()) {
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    játékkészlet::Ablakőr őr(this);
    const int k = aktuális_kép_;
    eredmény.jó_válasz([&](int hely) {
        eredmény.kép[std::size_t(hely)].loadPicture(rekord(k)[Module_hasznos::mező_kép]);
        // The caption is the Hungarian name even in an English game: a solved "lily" is filed as
        // "liliom".
        szöveg_illesztés(eredmény.felirat[std::size_t(hely)], rekord(k)[Module_hasznos::mező_név]);
    });
    // The sixth answer brings the panel inside jó_válasz, so the guard is asked again before a new
    // word is drawn.
    if (őr)
        beáll();
}

void frm_betűhiány::kép_Click()
{
    if (aktuális_kép_ < 0)
        return;
    üzenet::megjelenítés(rekord(aktuális_kép_)[Module_hasznos::mező_kép], név());
}

} // namespace forgolin
