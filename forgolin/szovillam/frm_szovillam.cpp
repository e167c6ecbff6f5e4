/*
 * Runs the window of the flashing-word game: it lays out six pictures, shows the word and judges
 * the clicks. The timing belongs to óra_, which starts and stops the window's three QTimers
 * through the Óra methods and gets their timeouts back as ticks. It asks for the word and the
 * flash length, and reports changes, through callbacks set in the constructor. beáll gives it a
 * new task, and a right click fills a result slot and calls beáll again.
 */
#include "forgolin/szovillam/frm_szovillam.h"

#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/jatekkeret.h"
#include "forgolin/szovillam/frm_szovillam_beall.h"
#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

namespace forgolin {

namespace {

const QString kSúgóoldal = QStringLiteral("szóvillám - a feladat.mht");

// The task pictures in their design places, by index.
constexpr double kKépHely[kFeladatképek][2] = {
    {4920, 1440}, {1560, 480}, {120, 1440}, {3480, 480}, {1560, 2400}, {3480, 2400},
};

// The settings live in the dialog window and are looked up on each call, so a change counts at the
// next use. The reference is not to be kept beyond the dialog's unloading.
SzóvillámBeállítások& beállítások() { return windows::window<frm_szóvillám_beáll>().beállítások; }

} // namespace

frm_szóvillám::frm_szóvillám()
    : mnu_fájl(QStringLiteral("Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), lbl_feladat(&ügyfélterület),
      lbl_feladvány(&ügyfélterület), cmd_újra(&ügyfélterület), Frame1(&ügyfélterület),
      eredménysor(&Frame1, játékkészlet::Eredménysor::Változat::képes)
{
    setWindowTitle(QStringLiteral("Forgolin - SzóVillám"));
    windows::setupWindow(this, 6105, 4725, windows::BorderStyle::fixedSingle);

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), {},
             [] { windows::window<frm_szóvillám_beáll>().megjelenítés(); });
    menüpont(mnu_fájl, QStringLiteral("&Új játék"), {}, [this] {
        nagytakarítás();
        beáll();
    });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó"), {}, [] { játékkészlet::súgó_megnyitás(kSúgóoldal); });

    windows::place(&lbl_feladat, 120, 0, 6135, 375);
    lbl_feladat.setAlignment(Qt::AlignCenter);
    lbl_feladat.setText(QStringLiteral("A képek között felvillan egy szó. Kattints rá arra a képre, mely a "
                                       "felvillanó szó képét ábrázolja."));
    for (int i = 0; i < kFeladatképek; ++i) {
        auto& kép = pic_feladványkép[std::size_t(i)];
        kép.setParent(&ügyfélterület);
        windows::place(&kép, kKépHely[i][0], kKépHely[i][1], 1095, 1095);
        // i is captured by value, as the loop is long over when a click comes.
        kép.kattintáskor = [this, i] { pic_feladványkép_Click(i); };
    }
    windows::place(&lbl_feladvány, 1320, 1680, 3495, 615);
    windows::place(&cmd_újra, 2880, 3120, 375, 375);
    cmd_újra.setText(QStringLiteral("?"));
    cmd_újra.hide();
    connect(&cmd_újra, &QPushButton::clicked, this, [this] { cmd_újra_Click(); });
    // The row of results starts under the lowest pictures, not over their
    // lower edge.
    windows::place(&Frame1, 120, 3495, 5895, 1200);
    for (int i = 0; i < kFeladatképek; ++i)
        windows::place(&eredménysor.kép[std::size_t(i)], 120 + 960 * i, 240, 855, 855);

    // Timer_villám gets no interval here, since the length of a flash comes from the settings
    // through villanásidő below.
    Timer_visszaszámláló.setInterval(Villámóra::kSzámlálóköz);
    Timer_kérdőjelmegjelenítő.setInterval(Villámóra::kKérdőjelkésés);
    connect(&Timer_visszaszámláló, &QTimer::timeout, this, [this] { Timer_visszaszámláló_Timer(); });
    connect(&Timer_villám, &QTimer::timeout, this, [this] { Timer_villám_Timer(); });
    connect(&Timer_kérdőjelmegjelenítő, &QTimer::timeout, this, [this] { Timer_kérdőjelmegjelenítő_Timer(); });
    // Goes from the right box to its Tag, the record index, and from there to the name. It needs a
    // task in feladat_, which is why beáll stops the clock when none was found.
    óra_.szó = [this] {
        const int k = pic_feladványkép[std::size_t(feladat_->helyes)].Tag.toInt();
        return villanó_név(k, angol());
    };
    // Read at the moment the word appears, as the settings say then.
    óra_.villanásidő = [] { return beállítások().villanásidő(); };
    óra_.változás = [this] { kijelzés(); };

    megnyitás(*this, lbl_feladat, 0.95);
    nagytakarítás();
    szöveg_illesztés(cmd_újra, QString());
    // Comes last, because it hands the first task to the clock, whose callbacks and timer
    // connections must be in place by then.
    beáll();
}

frm_szóvillám::~frm_szóvillám() = default;

QTimer& frm_szóvillám::időzítő(Villámóra::Időzítő i)
{
    // Whatever is neither of the first two ends at the question-mark timer, so a further kind of
    // timer would need its own branch.
    return i == Villámóra::visszaszámláló ? Timer_visszaszámláló
        : i == Villámóra::villám          ? Timer_villám
                                          : Timer_kérdőjelmegjelenítő;
}

const QTimer& frm_szóvillám::időzítő(Villámóra::Időzítő i) const
{
    // Shares the mapping above instead of repeating it; the cast changes nothing, as that method
    // only picks a member.
    return const_cast<frm_szóvillám*>(this)->időzítő(i);
}

bool frm_szóvillám::angol() const { return beállítások().angol; }

void frm_szóvillám::beáll()
{
    // Cleared before the choice, so that without a fitting task the boxes stay empty with Tag -1.
    tábla_törlés();
    feladat_ = feladat_választás(beállítások());
    if (!feladat_) {
        // The clock stops before the message comes up, so no old word flashes behind it. feladat_
        // is empty from here on, and clicks on the pictures are ignored.
        óra_.leállítás();
        kijelzés();
        játékkészlet::nincs_feladat();
        return;
    }
    for (int i = 0; i < kFeladatképek; ++i) {
        auto& kép = pic_feladványkép[std::size_t(i)];
        const int k = feladat_->képek[std::size_t(i)];
        // A picture that cannot be read leaves its box empty; its name still
        // flashes and its box still answers.
        kép.loadPicture(Module_hasznos::képadatbázis[std::size_t(k)][Module_hasznos::mező_kép]);
        // The record index, set even when the picture failed to load, because the flashed name and
        // the result slot are both found through it.
        kép.Tag = k;
    }
    // Only after the loop, since the word is looked up through the Tags set there.
    óra_.új_feladat();
}

void frm_szóvillám::tábla_törlés()
{
    for (auto& kép : pic_feladványkép) {
        kép.clearPicture();
        kép.Tag = -1;
    }
    lbl_feladvány.Cls();
    lbl_feladvány.Tag = QVariant();
}

// Draws the clock's present state, its text and its question mark; the clock calls it through
// változás. An empty text means that no word is to be seen.
void frm_szóvillám::kijelzés()
{
    const QString& felirat = óra_.felirat();
    if (felirat.isEmpty()) {
        lbl_feladvány.Cls();
        lbl_feladvány.Tag = QVariant();
    } else {
        szöveg_illesztés(lbl_feladvány, felirat);
    }
    // At once, so that even a flash of a hundredth of a second is drawn.
    lbl_feladvány.repaint();
    cmd_újra.setVisible(óra_.kérdőjel_látszik());
}

void frm_szóvillám::pic_feladványkép_Click(int index)
{
    if (!feladat_)
        return;
    // A wrong picture keeps the same task and leaves the result row alone; what follows on the
    // screen is up to the clock.
    if (index != feladat_->helyes) {
        Module_hasznos::hibahang_lejátszás();
        óra_.hibás_kattintás();
        return;
    }
    // Copied out first, as the next beáll overwrites the Tag.
    const auto kép = std::int16_t(pic_feladványkép[std::size_t(index)].Tag.toInt());
    // The sixth right answer brings the panel inside jó_válasz, and the window may be gone when
    // that returns. The guard is asked before beáll touches the members again.
    játékkészlet::Ablakőr őr(this);
    eredménysor.jó_válasz(
        [&](int hely) { kép_felirattal(eredménysor.kép[std::size_t(hely)], kép, true, false, angol()); });
    if (őr)
        beáll();
}

void frm_szóvillám::nagytakarítás() { eredménysor.ürítés(); }

bool frm_szóvillám::bezárás()
{
    // Stopped first, so that no tick starts a flash in a closed game; the settings dialog then
    // goes together with its game.
    óra_.leállítás();
    windows::unload<frm_szóvillám_beáll>();
    return true;
}

} // namespace forgolin
