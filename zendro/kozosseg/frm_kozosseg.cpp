/*
 * Runs the picture pairing game in one window. The constructor builds the controls, then
 * nagytakarítás sets the number of answer boxes and beáll draws a task into them; both also run
 * for F2 and when the settings are applied. A click on a box puts its text into válasz_ and into
 * the sentence, and "Kész" judges that text, moves the solved pair into a slot and calls beáll
 * again. An empty feladat_ means that there is nothing to answer, and the click handlers leave the
 * sentence as it is then. The settings are read from the dialog's own instance at each use.
 */
#include "zendro/kozosseg/frm_kozosseg.h"

#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/orok.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/kozosseg/frm_kozosseg_beall.h"

namespace zendro {

namespace {

const QString kSúgóoldal = QStringLiteral("kozosseg.mht");

// The reference points into the dialog, so it must not be kept across an unload of that dialog.
const KözösségBeállítások& beállítások() { return windows::window<frm_közösség_beáll>().beállítások; }

void ürítés(windows::PictureBox& d)
{
    // -1 marks a place without a picture, because 0 is already a valid picture number.
    d.Tag = -1;
    d.Cls();
    d.clearPicture();
}

} // namespace

// The controls are both members and Qt children. ügyfélterület belongs to the base class, so it
// exists before them and outlives them, and a member leaves its parent when it is destroyed, so Qt
// does not delete it a second time.
frm_közösség::frm_közösség()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), label_feladat(&ügyfélterület),
      pic_mondat(&ügyfélterület), cmd_kész(&ügyfélterület), Pic_megoldáshalmaz(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Közösség"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 9000 - keret.width(), 6915 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Új játék") + QString(29, QLatin1Char(' ')), Qt::Key_F2, [this] {
        // The order matters: nagytakarítás settles how many boxes there are, and beáll makes a
        // task for just that many.
        nagytakarítás();
        beáll();
    });
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3, [] {
        frm_közösség_beáll& d = windows::window<frm_közösség_beáll>();
        d.megjelenítés();
        // True after the close box. Unloading then drops whatever was changed in the controls,
        // while after the other buttons the dialog stays loaded with its values.
        if (d.bezárva())
            windows::unload<frm_közösség_beáll>();
    });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(33, QLatin1Char(' ')), Qt::Key_F1,
             [] { játékkészlet::súgó_megnyitás(kSúgóoldal); });

    windows::place(&label_feladat, 0, 0, 8415, 255);
    label_feladat.setAlignment(Qt::AlignCenter);
    label_feladat.setText(QStringLiteral("Mi a közös a két képben? Egészítsd ki a mondatot!"));
    for (windows::PictureBox& p : pic_feladvány)
        p.setParent(&ügyfélterület);
    windows::place(&pic_feladvány[0], 120, 360, 2895, 2895);
    windows::place(&pic_feladvány[1], 6000, 360, 2895, 2895);
    // Only the first box is made here. It is the pattern whose left edge and size nagytakarítás
    // gives to the others.
    pic_kategória.push_back(std::make_unique<Doboz>(&ügyfélterület));
    windows::place(pic_kategória[0].get(), 3120, 360, 2775, 375);
    pic_kategória[0]->kattintáskor = [this] { pic_kategória_Click(0); };
    windows::place(&pic_mondat, 120, 3360, 8775, 375);
    pic_mondat.kattintáskor = [this] { pic_mondat_Click(); };
    windows::place(&cmd_kész, 3360, 3840, 2175, 615);
    cmd_kész.setText(QStringLiteral("&Kész"));
    cmd_kész.setDefault(true);
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });

    windows::place(&Pic_megoldáshalmaz, 120, 4560, 8775, 1695);
    // Slot i owns the pictures 2i and 2i + 1, so slot 2 has 4 and 5. The frames stand 2160 apart:
    // slot 3 starts at 120 + 6480 = 6600 and ends at 8655, inside the width of 8775.
    for (int i = 0; i < kMegoldottHelyek; ++i) {
        windows::PictureBox& keret_i = pic_megoldáskeret[std::size_t(i)];
        keret_i.setParent(&Pic_megoldáshalmaz);
        windows::place(&keret_i, 120 + 2160 * i, 120, 2055, 1455);
        // Slot 0 has the first picture on the left, the later slots on the
        // right.
        windows::PictureBox& első = pic_megoldás[std::size_t(2 * i)];
        windows::PictureBox& második = pic_megoldás[std::size_t(2 * i + 1)];
        első.setParent(&keret_i);
        második.setParent(&keret_i);
        windows::place(&első, i == 0 ? 120 : 1020, 60, 915, 915);
        windows::place(&második, i == 0 ? 1020 : 120, 60, 915, 915);
        pic_megoldásszöveg[std::size_t(i)].setParent(&keret_i);
        windows::place(&pic_megoldásszöveg[std::size_t(i)], 120, 960, 1815, 375);
    }

    // Loading: scale, style, fit the captions, then the first task.
    méretezés(0.95);
    Module_hasznos::ablak_formázás(*this);
    menü_igazítás();
    Module_hasznos::szöveg_illesztés(label_feladat, QString());
    Module_hasznos::gombfeliratok_illesztés(*this);
    const QColor háttér = palette().color(QPalette::Window);
    windows::setBackColor(&Pic_megoldáshalmaz, háttér);
    for (windows::PictureBox& k : pic_megoldáskeret)
        windows::setBackColor(&k, háttér);
    // Comes after the scaling and styling, since it lays out the boxes from the present places of
    // box 0 and the first picture.
    nagytakarítás();
    beáll();
}

frm_közösség::~frm_közösség() = default;

void frm_közösség::nagytakarítás()
{
    // A frame's Tag is -1 while its slot is free and 0 once it is filled.
    for (windows::PictureBox& k : pic_megoldáskeret)
        k.Tag = -1;
    for (windows::PictureBox& p : pic_megoldás)
        ürítés(p);
    for (windows::PictureBox& p : pic_megoldásszöveg)
        ürítés(p);
    // Must go together with emptying the slots, so that the next right answer lands in slot 0
    // again.
    oszlop_.ürítés();

    const int n = beállítások().válaszok_száma;
    if (int(pic_kategória.size()) == n)
        return;
    // Box 0 survives every resize, because at least one box is kept; a smaller number destroys the
    // boxes at the end.
    const windows::Twips minta = windows::placeOf(pic_kategória[0].get());
    pic_kategória.resize(std::size_t(std::max(1, n)));
    // Only the places that resize left null get a new box. j is captured by value, so the handler
    // keeps its own index after the loop.
    for (std::size_t j = 0; j < pic_kategória.size(); ++j)
        if (!pic_kategória[j]) {
            pic_kategória[j] = std::make_unique<Doboz>(&ügyfélterület);
            pic_kategória[j]->kattintáskor = [this, j] { pic_kategória_Click(int(j)); };
        }
    const windows::Twips kép = windows::placeOf(&pic_feladvány[0]);
    const double gap = közösség::hézag(kép.height, minta.height, n);
    // With a picture 2895 high and two boxes of 375 the gap is 715: the boxes start 715 and 1805
    // below the picture's top, and 715 remains under the last.
    double tető = kép.top + gap;
    for (auto& d : pic_kategória) {
        windows::place(d.get(), minta.left, tető, minta.width, minta.height);
        tető += minta.height + gap;
        // A child made while its parent is already visible stays hidden until it is shown.
        d->Cls();
        d->show();
    }
}

void frm_közösség::beáll()
{
    for (auto& d : pic_kategória) {
        d->Cls();
        d->show();
        d->Tag = QString();
    }
    válasz_.clear();
    const KözösségBeállítások& b = beállítások();
    // Counted from the boxes and not from the setting, so the task always has one text for each
    // existing box.
    const int n = int(pic_kategória.size());
    feladat_ = b.kategória_alapján ? közösség::kategóriafeladat(n) : közösség::kapcsolódófeladat(n);
    // The old pictures and sentence go before the message appears, so nothing of the last task is
    // left behind it. feladat_ stays empty, and "Kész" then only sounds.
    if (!feladat_) {
        for (windows::PictureBox& p : pic_feladvány)
            ürítés(p);
        pic_mondat.Cls();
        pic_mondat.Tag = QString();
        játékkészlet::nincs_feladat();
        return;
    }
    Module_hasznos::kép_felirattal(pic_feladvány[0], std::int16_t(feladat_->első), b.pontos_betűháttér, b.szótagolva);
    Module_hasznos::kép_felirattal(pic_feladvány[1], std::int16_t(feladat_->második), b.pontos_betűháttér,
                                   b.szótagolva);
    for (int i = 0; i < n; ++i) {
        QVariant szöveg = feladat_->dobozok[i];
        Module_hasznos::szöveg_illesztés(*pic_kategória[std::size_t(i)], szöveg);
        // pic_kategória_Click takes the answer from here, so Tag must hold the text exactly as the
        // task gave it.
        pic_kategória[std::size_t(i)]->Tag = szöveg;
    }
    mondat(feladat_->típus == közösség::Típus::kategória ? közösség::kRövidHely : közösség::kHosszúHely);
}

void frm_közösség::mondat(const QString& t)
{
    if (feladat_)
        Module_hasznos::szöveg_illesztés(pic_mondat, közösség::mondat(*feladat_, t));
}

void frm_közösség::pic_kategória_Click(int Index)
{
    if (!feladat_ || Index < 0 || Index >= int(pic_kategória.size()))
        return;
    // A box left without a word gives an empty answer, which helyes refuses.
    válasz_ = pic_kategória[std::size_t(Index)]->Tag.toString();
    mondat(válasz_);
}

void frm_közösség::pic_mondat_Click()
{
    // The short blank comes back for both types, even where the task began with the long one.
    válasz_.clear();
    mondat(közösség::kRövidHely);
}

void frm_közösség::cmd_kész_Click()
{
    // The test for a task comes first, since helyes needs one. A wrong answer stays chosen until
    // another box or the sentence is clicked.
    if (!feladat_ || !közösség::helyes(*feladat_, válasz_)) {
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    // After the reward the window is touched only if őr still holds, as the window may be gone by
    // then.
    const játékkészlet::Ablakőr őr(this);
    // Copies, so the slot receives the pair and word that were judged even if the members change
    // during the reward.
    const közösség::Feladat f = *feladat_;
    const QString válasz = válasz_;
    // The first function fills slot i and marks its frame; the second empties the column once it
    // is full.
    játékkészlet::jutalmazás(
        oszlop_,
        [&](int i) {
            // The solved pictures have a fixed look, with the exact halo and without syllables,
            // whatever the settings say.
            Module_hasznos::kép_felirattal(pic_megoldás[std::size_t(2 * i)], std::int16_t(f.első), true, false);
            Module_hasznos::kép_felirattal(pic_megoldás[std::size_t(2 * i + 1)], std::int16_t(f.második), true,
                                           false);
            Module_hasznos::szöveg_illesztés(pic_megoldásszöveg[std::size_t(i)], válasz);
            pic_megoldáskeret[std::size_t(i)].Tag = 0;
        },
        [&] {
            if (őr)
                nagytakarítás();
        });
    if (őr)
        beáll();
}

bool frm_közösség::bezárás()
{
    // The dialog goes with the game, so the next start reads its values from the store and not
    // from a leftover instance.
    windows::unload<frm_közösség_beáll>();
    return true;
}

} // namespace zendro
