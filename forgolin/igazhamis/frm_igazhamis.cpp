/*
 * Runs the window of a game in which the player picks the true one of two statements about a
 * picture. `új_feladat` draws a picture and shows its statements, a click is judged by the rules
 * in `igazhamis`, and a right one fills a result slot before the next task is drawn. `képindex`
 * links these steps: it is the previous picture for the draw and the current one for the judging.
 * `van_feladat_` blocks clicks while no task stands.
 */
#include "forgolin/igazhamis/frm_igazhamis.h"

#include "forgolin/igazhamis/igazhamis.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/jatekkeret.h"
#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"

#include <algorithm>

namespace forgolin {

frm_igazhamis::frm_igazhamis()
    : mnu_fájl(QStringLiteral("Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), lbl_feladat(&ügyfélterület),
      Frame2(&ügyfélterület), kép(&Frame2), Frame1(&ügyfélterület),
      eredménysor(&Frame1, játékkészlet::Eredménysor::Változat::felirattal)
{
    setWindowTitle(QStringLiteral("Forgolin Igaz-hamis"));
    windows::setupWindow(this, 11820, 7635);

    Játékmenü menü;
    menü.súgó_szóközök = 18;
    menü.súgóoldal = QStringLiteral("igazhamis - a feladat.mht");
    játékmenü(*this, mnu_fájl, mnu_súgó, menü, [this] { mnu_file_új_játék_Click(); });

    windows::place(&lbl_feladat, 0, 0, 11175, 435);
    lbl_feladat.setAlignment(Qt::AlignCenter);
    lbl_feladat.setText(QStringLiteral("Válaszd ki a képhez tartozó igaz állítást!"));
    windows::place(&Frame2, 120, 480, 11655, 3015);
    windows::place(&kép, 120, 240, 2655, 2655);
    for (int i = 0; i < 2; ++i) {
        auto& l = lbl_állítás[std::size_t(i)];
        l.setParent(&Frame2);
        windows::place(&l, 2880, i == 0 ? 360 : 2040, 8655, 735);
        l.setFrameShape(QFrame::Box);
        l.setAlignment(Qt::AlignCenter);
        l.setWordWrap(true);
        l.kattintáskor = [this, i] { lbl_állítás_Click(i); };
    }
    windows::place(&Frame1, 120, 3480, 11655, 3615);
    for (int i = 0; i < játékkészlet::Eredménysor::kHelyek; ++i) {
        windows::place(&eredménysor.kép[std::size_t(i)], 120 + 1920 * i, 240, 1815, 1815);
        windows::place(&eredménysor.felirat[std::size_t(i)], 120 + 1920 * i, 2040, 1815, 1125);
    }

    megnyitás(*this, lbl_feladat);
    eredménysor.ürítés();
    új_feladat();
}

void frm_igazhamis::feladat_törlés()
{
    for (QLabel& l : lbl_állítás)
        l.clear();
    kép.clearPicture();
}

void frm_igazhamis::új_feladat()
{
    // Clearing comes before the draw, so a failed draw does not leave the old picture and
    // statements on view.
    feladat_törlés();
    const std::optional<int> i = igazhamis::kép_sorsolás(képindex);
    van_feladat_ = bool(i);
    if (!i) {
        // Nothing to ask: said once, and "Új játék" tries again.
        játékkészlet::nincs_feladat();
        return;
    }
    képindex = *i;
    const igazhamis::Feladat f = igazhamis::feladat(képindex);
    kép.loadPicture(Module_hasznos::képadatbázis[std::size_t(képindex)][Module_hasznos::mező_kép]);
    // Each statement is fitted by itself and may end up in its own size. If the fits gave 14 and
    // 10 points, both labels would then be set to 10.
    for (std::size_t k = 0; k < 2; ++k)
        szöveg_illesztés(lbl_állítás[k], f.állítások[k]);
    // One size for both, the one the longer statement needed.
    const int méret = std::min(lbl_állítás[0].font().pointSize(), lbl_állítás[1].font().pointSize());
    for (QLabel& l : lbl_állítás) {
        QFont betű = l.font();
        betű.setPointSize(méret);
        l.setFont(betű);
    }
}

void frm_igazhamis::lbl_állítás_Click(int Index)
{
    if (!van_feladat_)
        return;
    // The text is copied before the answer is handled, because the slot needs it and the next task
    // overwrites the label.
    const QString kattintott = lbl_állítás[std::size_t(Index)].text();
    if (!igazhamis::helyes(képindex, kattintott)) {
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    // Handling the sixth answer runs the congratulation panel, and the window may be gone when
    // that returns. `őr` is therefore asked before a new task touches the members.
    const játékkészlet::Ablakőr őr(this);
    eredménysor.jó_válasz([&](int hely) {
        eredménysor.felirat_beírás(hely, kattintott);
        eredménysor.kép[std::size_t(hely)].loadPicture(
            Module_hasznos::képadatbázis[std::size_t(képindex)][Module_hasznos::mező_kép]);
    });
    if (őr)
        új_feladat();
}

void frm_igazhamis::mnu_file_új_játék_Click()
{
    eredménysor.ürítés();
    új_feladat();
}

} // namespace forgolin
