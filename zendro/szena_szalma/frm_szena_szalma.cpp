/*
 * Builds the game window, deals a task and judges the sorting. beáll() draws a pair of pictures,
 * makes cards of their words and scatters them in the middle box. cmd_kész_Click() notes which box
 * each card lies in, then either sounds the error or congratulates and deals again. Both work on
 * the card table asztal_ and on pár_, which is empty while there is no task.
 */
#include "zendro/szena_szalma/frm_szena_szalma.h"

#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/orok.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/szena_szalma/frm_szena_szalma_beall.h"

namespace zendro {

namespace {

const QString kSúgóoldal = QStringLiteral("szena-szalma.mht");
// The index of the middle box in pic_kapcsolódószavak, also handed to the card table as the box to
// deal into.
constexpr int kKözép = 2;

// Refers to the dialog's own field, not a copy, so each deal sees the values in force at that
// moment.
const SzénaSzalmaBeállítások& beállítások() { return windows::window<frm_széna_szalma_beáll>().beállítások; }

} // namespace

frm_széna_szalma::frm_széna_szalma()
    : mnu_file(QStringLiteral("&File"), this), mnu_súgó(QStringLiteral("&Súgó"), this), Label_feladat(&ügyfélterület),
      label_szó(&pic_kapcsolódószavak[kKözép]), cmd_kész(&ügyfélterület)
{
    // The game has no caption of its own.
    setWindowTitle(QStringLiteral("Form1"));
    windows::setupWindow(this, 10335, 7215);

    menüsor.addMenu(&mnu_file);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_file, QStringLiteral("&Új játék") + QString(22, QLatin1Char(' ')), Qt::Key_F2, [this] { beáll(); });
    menüpont(mnu_file, QStringLiteral("&Beállítások"), Qt::Key_F3,
             [] { windows::window<frm_széna_szalma_beáll>().megjelenítés(); });
    mnu_file.addSeparator();
    menüpont(mnu_file, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(9, QLatin1Char(' ')), Qt::Key_F1,
             [] { játékkészlet::súgó_megnyitás(kSúgóoldal); });

    windows::place(&Label_feladat, 120, 120, 10095, 375);
    Label_feladat.setAlignment(Qt::AlignCenter);
    Label_feladat.setText(QStringLiteral("Válogasd külön a két képhez tartozó szavakat!"));
    for (windows::PictureBox& p : Pic_feladvány)
        p.setParent(&ügyfélterület);
    windows::place(&Pic_feladvány[0], 120, 600, 3375, 3375);
    windows::place(&Pic_feladvány[1], 6840, 600, 3375, 3375);
    for (windows::PictureBox& p : pic_kapcsolódószavak)
        p.setParent(&ügyfélterület);
    windows::place(&pic_kapcsolódószavak[kKözép], 3600, 720, 3135, 5655);
    windows::place(&pic_kapcsolódószavak[0], 120, 4080, 3375, 3015);
    windows::place(&pic_kapcsolódószavak[1], 6840, 4080, 3375, 3015);
    label_szó.setParent(&pic_kapcsolódószavak[kKözép]);
    windows::place(&label_szó, 0, 0, 1935, 375);
    windows::setBackColor(&label_szó, palette().color(QPalette::Base));
    label_szó.ForeColor = palette().color(QPalette::Text);
    label_szó.setCursor(Qt::OpenHandCursor);
    label_szó.hide();
    windows::place(&cmd_kész, 3600, 6480, 3135, 495);
    cmd_kész.setText(QStringLiteral("&Kész"));
    cmd_kész.setDefault(true);
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });

    szókártya::Kártyaasztal::Szabályok szabályok;
    szabályok.szórás.tető_előbb = false;
    szabályok.szórás.oszlopba = true;
    asztal_ = new szókártya::Kártyaasztal(*this, label_szó, szabályok);
    // Registered in array order, because törlés() and szétszórás() are given the array index
    // kKözép as the box number.
    for (windows::PictureBox& p : pic_kapcsolódószavak)
        asztal_->doboz(p);
    // The counterpart of the wrong answer in cmd_kész_Click(), which turns the button off.
    asztal_->kártya_fölött = [this] { cmd_kész.setEnabled(true); };

    // Loading: scale, style, fit the captions, then the first task (which
    // loads the settings dialog hidden).
    méretezés(0.95);
    Module_hasznos::ablak_formázás(*this);
    menü_igazítás();
    Module_hasznos::szöveg_illesztés(Label_feladat, QString());
    Module_hasznos::szöveg_illesztés(cmd_kész, QString());
    beáll();
}

frm_széna_szalma::~frm_széna_szalma() = default;

void frm_széna_szalma::beáll()
{
    // Comes before the draw, so the old cards are cleared even when no new pair is found.
    asztal_->törlés(kKözép, 0, 0);
    const SzénaSzalmaBeállítások& b = beállítások();
    pár_ = széna_szalma::pár_sorsolás();
    // With no pair the old pictures go too, and pár_ stays empty, which makes "Kész" do nothing.
    if (!pár_) {
        for (windows::PictureBox& p : Pic_feladvány) {
            p.clearPicture();
            p.Cls();
        }
        játékkészlet::nincs_feladat();
        return;
    }
    const int képek[2] = {pár_->bal, pár_->jobb};
    for (std::size_t i = 0; i < 2; ++i) {
        Pic_feladvány[i].Cls();
        Module_hasznos::kép_felirattal(Pic_feladvány[i], std::int16_t(képek[i]), b.pontos_betűháttér, b.szótagolva);
    }
    // The word limit applies to each picture separately: a setting of 5 asks for up to ten cards.
    for (int kép : képek)
        for (const QString& szó : széna_szalma::kártyaszavak(kép, b.szavak_száma))
            asztal_->új_kártya(szó);
    asztal_->szétszórás(kKözép);
}

void frm_széna_szalma::cmd_kész_Click()
{
    // Without a task there is nothing to judge, and *pár_ below must not be read while empty.
    if (!pár_)
        return;
    std::vector<széna_szalma::Kártya> kártyák;
    for (int i = 0; i < asztal_->kártyaszám(); ++i)
        kártyák.push_back({asztal_->kártya(i).Tag.toString(), asztal_->doboza(&asztal_->kártya(i))});
    if (!széna_szalma::helyes(*pár_, kártyák)) {
        // The pair and the cards stay as they are, so the child can correct the sorting.
        Module_hasznos::hibahang_lejátszás();
        cmd_kész.setEnabled(false);
        return;
    }
    const játékkészlet::Ablakőr őr(this);
    játékkészlet::gratuláció()();
    // The guard is taken before the congratulation and tested after it, since the window may be
    // gone by then and must not be dealt a new task.
    if (őr)
        beáll();
}

bool frm_széna_szalma::bezárás()
{
    // The settings dialog goes with the game; the next game builds it anew and so loads the
    // settings again.
    windows::unload<frm_széna_szalma_beáll>();
    return true;
}

} // namespace zendro
