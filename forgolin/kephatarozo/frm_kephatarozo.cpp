/*
 * Runs the window of a game in which the player clicks the definition that belongs to a picture.
 * `nagytakarítás` empties the result row and matches the number of definition boxes to the
 * settings; `beáll` then draws a task with as many definitions as there are boxes, so it has to
 * run second. A right click goes through `eredmény_beírás`, which fills a slot and starts the next
 * task. Each box's `Tag` holds its definition, and that text is what a click is judged by.
 */
#include "forgolin/kephatarozo/frm_kephatarozo.h"

#include "forgolin/kephatarozo/frm_kephatarozo_beall.h"
#include "forgolin/kephatarozo/kephatarozo.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/jatekkeret.h"
#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

namespace forgolin {

namespace {

// The gap between two definition boxes keeps its design size when the
// window is scaled.
constexpr double kRés = 60;

// The settings belong to the settings window and are read afresh at each use, so a change there is
// seen at the next reading.
const kephatarozo::Beállítások& beállítások() { return windows::window<frm_képhatározó_beáll>().beállítások; }

QString képfájl(int i) { return Module_hasznos::képadatbázis[std::size_t(i)][Module_hasznos::mező_kép]; }

} // namespace

frm_képhatározó::frm_képhatározó()
    : mnu_fájl(QStringLiteral("Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), lbl_feladat(&ügyfélterület),
      kép(&ügyfélterület), Frame1(&ügyfélterület),
      eredménysor(&Frame1, játékkészlet::Eredménysor::Változat::felirattal)
{
    setWindowTitle(QStringLiteral("Forgolin Képhatározó"));
    windows::setupWindow(this, 8115, 4365);

    Játékmenü menü;
    menü.új_játék_billentyű = QKeySequence(Qt::CTRL | Qt::Key_N);
    menü.súgóoldal = QStringLiteral("képhatározó - a feladat.mht");
    játékmenü(*this, mnu_fájl, mnu_súgó, menü, [this] {
        nagytakarítás();
        beáll();
    });
    // "Beállítások" stands between the new game and the separator.
    QAction* beáll_pont = menüpont(mnu_fájl, QStringLiteral("Beállítások"), {},
                                   [] { windows::window<frm_képhatározó_beáll>().megjelenítés(); });
    // The new item is taken out of its place and put before the one at index 1, directly after the
    // new game item.
    mnu_fájl.removeAction(beáll_pont);
    mnu_fájl.insertAction(mnu_fájl.actions().at(1), beáll_pont);

    // The task caption and the slots' labels meet the controls below them
    // instead of running a pixel into them.
    windows::place(&lbl_feladat, 30, 0, 8055, 480);
    lbl_feladat.setAlignment(Qt::AlignCenter);
    lbl_feladat.setText(QStringLiteral("Mit látsz a képen? Kattints rá a képhez tartozó meghatározásra!"));
    windows::place(&kép, 30, 480, 1790, 1790);
    // Only the first box is made here. It serves as the model for position, font and colours when
    // `nagytakarítás` adds the others.
    auto& első = lbl_meghatározás.emplace_back(
        std::make_unique<játékkészlet::Kattintható<windows::PictureBox>>(&ügyfélterület));
    windows::place(első.get(), 1920, 480, 6135, 375);
    első->kattintáskor = [this] { lbl_meghatározás_Click(0); };
    windows::place(&Frame1, 30, 2280, 8055, 2055);
    for (int i = 0; i < játékkészlet::Eredménysor::kHelyek; ++i) {
        windows::place(&eredménysor.kép[std::size_t(i)], 120 + 1320 * i, 240, 1215, 1215);
        windows::place(&eredménysor.felirat[std::size_t(i)], 120 + 1320 * i, 1455, 1215, 480);
    }

    megnyitás(*this, lbl_feladat);
    nagytakarítás();
    beáll();
}

void frm_képhatározó::nagytakarítás()
{
    eredménysor.ürítés();
    const int n = beállítások().Ud_meghatározásokszáma;
    if (int(lbl_meghatározás.size()) == n)
        return;
    // A box may be the one whose click is running (the sixth answer after a
    // change left unapplied): it goes when the event loop comes back.
    for (std::size_t i = 1; i < lbl_meghatározás.size(); ++i) {
        // Ownership is given up first; otherwise shrinking the vector would destroy the box at
        // once instead of leaving it to `deleteLater`.
        QWidget* régi = lbl_meghatározás[i].release();
        régi->hide();
        régi->deleteLater();
    }
    lbl_meghatározás.resize(1);
    auto& első = *lbl_meghatározás.front();
    windows::Twips hely = windows::placeOf(&első);
    hely.height = kephatarozo::doboz_magasság(windows::placeOf(&kép).height, n, kRés);
    windows::place(&első, hely);
    for (int i = 1; i < n; ++i) {
        // `hely` moves down by one box and one gap each time: a first box 400 high at 480 puts the
        // second at 940.
        hely.top += hely.height + kRés;
        auto& doboz = *lbl_meghatározás.emplace_back(
            std::make_unique<játékkészlet::Kattintható<windows::PictureBox>>(&ügyfélterület));
        windows::place(&doboz, hely);
        // Made after the styling, so each takes the first box's look.
        doboz.setFont(első.font());
        doboz.setPalette(első.palette());
        doboz.setAutoFillBackground(első.autoFillBackground());
        doboz.setBordered(első.bordered());
        doboz.Font = első.Font;
        doboz.ForeColor = első.ForeColor;
        doboz.kattintáskor = [this, i] { lbl_meghatározás_Click(i); };
        doboz.show();
    }
}

void frm_képhatározó::feladat_törlés()
{
    for (auto& doboz : lbl_meghatározás) {
        doboz->Cls();
        doboz->Tag = QString();
    }
    kép.clearPicture();
}

void frm_képhatározó::beáll()
{
    feladat_törlés();
    // The count comes from the existing boxes, not from the settings, so a setting changed in
    // mid-game cannot ask for more definitions than there are boxes.
    const std::optional<kephatarozo::Feladat> f =
        kephatarozo::feladat(képindex, int(lbl_meghatározás.size()));
    van_feladat_ = bool(f);
    if (!f) {
        játékkészlet::nincs_feladat();
        return;
    }
    képindex = f->kép;
    // A picture that cannot be read leaves its box empty; play goes on.
    if (beállítások().képnévis()) {
        kép_felirattal(kép, std::int16_t(képindex), true, false, false);
    } else {
        kép.loadPicture(képfájl(képindex));
        kép.Tag = QString::number(képindex);
    }
    for (std::size_t i = 0; i < f->meghatározások.size(); ++i) {
        szöveg_illesztés(*lbl_meghatározás[i], f->meghatározások[i]);
        lbl_meghatározás[i]->Tag = f->meghatározások[i];
    }
}

void frm_képhatározó::lbl_meghatározás_Click(int Index)
{
    // Without a task the boxes have empty tags, so a click is ignored here instead of sounding the
    // error.
    if (!van_feladat_ || Index < 0 || Index >= int(lbl_meghatározás.size()))
        return;
    if (!kephatarozo::helyes(lbl_meghatározás[std::size_t(Index)]->Tag.toString(), képindex)) {
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    eredmény_beírás(Index);
}

void frm_képhatározó::eredmény_beírás(int Index)
{
    // The definition and the picture number are copied before the slot is filled, since `beáll`
    // later clears the tags they come from.
    const QString meghatározás = lbl_meghatározás[std::size_t(Index)]->Tag.toString();
    const int k = kép.Tag.toString().toInt();
    const játékkészlet::Ablakőr őr(this);
    bool utolsó = false;
    eredménysor.jó_válasz([&](int hely) {
        eredménysor.felirat_beírás(hely, meghatározás);
        windows::PictureBox& p = eredménysor.kép[std::size_t(hely)];
        if (beállítások().képnévis())
            kép_felirattal(p, std::int16_t(k), true, false, false);
        else
            p.loadPicture(képfájl(k));
        // `utolsó` is noted while the slot is being filled, as its number is known only inside
        // this callback.
        utolsó = hely == játékkészlet::Eredménysor::kHelyek - 1;
    });
    if (!őr)
        return;
    // After the last slot the row starts again, and a changed number of definitions takes effect.
    // After an earlier slot only the task changes, and the boxes stay as they are.
    if (utolsó)
        nagytakarítás();
    beáll();
}

} // namespace forgolin
