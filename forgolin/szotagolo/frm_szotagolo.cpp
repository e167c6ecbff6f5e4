/*
 * Runs a game in which the player divides a word into syllables. beáll draws a suitable picture,
 * builds feladat_ from its name and hands it to betű; cmd_kész_Click checks feladat_ against the
 * stored syllabified name, and a right answer goes into a result slot before beáll is called
 * again. An empty feladat_ means there is no task, and presses of the button are then ignored.
 */
#include "forgolin/szotagolo/frm_szotagolo.h"

#include "forgolin/kozos/gyujtemeny.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/jatekkeret.h"
#include "shared/audio/hang.h"
#include "forgolin/szotagolo/frm_szotagolo_beall.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

namespace forgolin {

namespace {

const QString kSúgóoldal = QStringLiteral("szótagoló - a feladat.mht");

const Module_hasznos::képadat& rekord(int kép) { return Module_hasznos::képadatbázis[std::size_t(kép)]; }

const SzótagolóBeállítások& beállítások() { return windows::window<frm_szótagoló_beáll>().beállítások; }

} // namespace

frm_szótagoló::frm_szótagoló()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), lbl_feladat(&ügyfélterület),
      kép(&ügyfélterület), cmd_kész(&ügyfélterület),
      eredmény(&ügyfélterület, játékkészlet::Eredménysor::Változat::felirattal), betű(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Szótagoló"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedSingle);
    windows::setupWindow(this, 11040 - keret.width(), 8910 - keret.height());

    játékmenü(*this, mnu_fájl, mnu_súgó, beállításos_menü<frm_szótagoló_beáll>(kSúgóoldal, 13), {});

    windows::place(&lbl_feladat, 120, 120, 6615, 600);
    lbl_feladat.setAlignment(Qt::AlignCenter);
    windows::place(&kép, 120, 720, 6735, 6735);
    windows::place(&cmd_kész, 120, 8280, 6735, 495);
    cmd_kész.setText(QStringLiteral("Kész"));
    cmd_kész.setDefault(true);
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });
    // Two columns, filled row by row: slot 3 falls in the second row and second column, so its
    // picture is at 9000, 3000 and its caption at 3000 + 1935 = 4935.
    const double bal[2] = {6960, 9000};
    for (int i = 0; i < játékkészlet::Eredménysor::kHelyek; ++i) {
        const double fent = 720 + 2280 * (i / 2);
        windows::place(&eredmény.kép[std::size_t(i)], bal[i % 2], fent, 1935, 1935);
        windows::place(&eredmény.felirat[std::size_t(i)], bal[i % 2], fent + 1935, 1935, 255);
    }

    lbl_feladat.setText(kFeladatszöveg);
    megnyitás(*this, lbl_feladat);
    szöveg_illesztés(cmd_kész, QStringLiteral("Kész"));
    eredmény.ürítés();
    beáll();
}

frm_szótagoló::~frm_szótagoló() = default;

void frm_szótagoló::beáll()
{
    kép.clearPicture();
    const SzótagolóBeállítások& b = beállítások();
    // képindex_ still holds the previous picture here. With a limit of 3 and one-syllable words
    // excluded, names of two or three syllables pass, provided szótagolható accepts the name with
    // its syllabified form.
    const std::optional<int> d = játékkészlet::véletlen_kép_nem_az_előző(képindex_, [&](int i) {
        const int n = kép_szótagszám(i);
        return n <= b.szótagszám && (!b.egyszótagúak_kizárva || n > 1) &&
               szótagolható(rekord(i)[Module_hasznos::mező_név], rekord(i)[Module_hasznos::mező_szótagolva]);
    });
    feladat_.reset();
    if (!d) {
        képindex_ = -1;
        // feladat_ is already empty, so betű gets a null pointer and no text instead of an address
        // inside it.
        betű.kiírás(nullptr, {}, kép, cmd_kész);
        játékkészlet::nincs_feladat();
        return;
    }
    képindex_ = *d;
    const QString& név = rekord(képindex_)[Module_hasznos::mező_név];
    kép.loadPicture(rekord(képindex_)[Module_hasznos::mező_kép]);
    feladat_.emplace(név);
    // One hyphen is added for each gap between the sorbetűk pieces: four pieces give three
    // hyphens. The lower limit of 0 keeps the count from going negative for an empty list.
    const qsizetype c = sorbetűk(név).size();
    betű.kiírás(&*feladat_, név + QString(std::max<qsizetype>(c - 1, 0), QLatin1Char('-')), kép, cmd_kész);
}

void frm_szótagoló::cmd_kész_Click()
{
    if (!feladat_)
        return;
    const QString& szótagolva = rekord(képindex_)[Module_hasznos::mező_szótagolva];
    if (!feladat_->jó(szótagolva)) {
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    játékkészlet::Ablakőr őr(this);
    // The lambda goes by this copy, so it names the solved picture even if képindex_ should change
    // during jó_válasz.
    const int k = képindex_;
    eredmény.jó_válasz([&](int hely) {
        eredmény.kép[std::size_t(hely)].loadPicture(rekord(k)[Module_hasznos::mező_kép]);
        szöveg_illesztés(eredmény.felirat[std::size_t(hely)], rekord(k)[Module_hasznos::mező_szótagolva]);
    });
    // beáll works on members, so it runs only if the guard still holds after the call.
    if (őr)
        beáll();
}

} // namespace forgolin
