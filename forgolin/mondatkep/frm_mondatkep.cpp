/*
 * Runs the window of the picture and definition game: it lays out six picture boxes around one
 * definition, judges clicks and collects right answers in a result row. The rules come from
 * mondatkep, while the task on show lives in the Tags, where each box holds its picture's number
 * and the definition box its text. A click reads these back, so új_feladat has to set both before
 * a click can be judged. A right answer first fills the row and then brings the next task.
 */
#include "forgolin/mondatkep/frm_mondatkep.h"

#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/jatekkeret.h"
#include "forgolin/mondatkep/mondatkep.h"
#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"

#include <QMouseEvent>

namespace forgolin {

namespace {

// Places in the design: upper row, middle row beside the definition, lower
// row, in the order of the control array.
constexpr double kHelyek[6][2] = {{4920, 1440}, {1560, 480}, {120, 1440}, {3480, 480}, {1560, 2400}, {3480, 2400}};

QString képfájl(int i) { return Module_hasznos::képadatbázis[std::size_t(i)][Module_hasznos::mező_kép]; }

} // namespace

frm_mondatkép::frm_mondatkép()
    : mnu_fájl(QStringLiteral("Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), lbl_feladat(&ügyfélterület),
      lbl_meghatározás(&ügyfélterület), Frame1(&ügyfélterület),
      eredménysor(&Frame1, játékkészlet::Eredménysor::Változat::felirattal)
{
    setWindowTitle(QStringLiteral("Forgolin Mondat-Kép"));
    windows::setupWindow(this, 6135, 5460);

    Játékmenü menü;
    menü.súgó_szóközök = 10;
    menü.súgóoldal = QStringLiteral("mondatkép - a feladat.mht");
    játékmenü(*this, mnu_fájl, mnu_súgó, menü, [this] { mnu_újjáték_Click(); });

    windows::place(&lbl_feladat, 120, 0, 6135, 375);
    lbl_feladat.setAlignment(Qt::AlignCenter);
    lbl_feladat.setText(QStringLiteral("Kattints rá a meghatározáshoz tartozó képre!"));
    for (int i = 0; i < 6; ++i) {
        auto& p = pic_feladványkép[std::size_t(i)];
        p.setParent(&ügyfélterület);
        windows::place(&p, kHelyek[i][0], kHelyek[i][1], 1095, 1095);
        p.kattintáskor = [this, i] { pic_feladványkép_Click(i); };
    }
    windows::place(&lbl_meghatározás, 1320, 1680, 3495, 615);
    windows::place(&Frame1, 120, 3490, 5895, 1815);
    // Pictures 855 wide at a step of 960 leave gaps of 105. The sixth starts at 120 + 960 * 5 =
    // 4920 and ends at 5775, inside the frame's 5895.
    for (int i = 0; i < játékkészlet::Eredménysor::kHelyek; ++i) {
        windows::place(&eredménysor.kép[std::size_t(i)], 120 + 960 * i, 240, 855, 855);
        // The caption starts under its picture's frame: scaled up, a shared
        // border line would cover the caption's top.
        windows::place(&eredménysor.felirat[std::size_t(i)], 120 + 960 * i, 1095, 855, 600);
    }
    // Background clicks go to the client area, not to the form, so the form has to watch them from
    // here.
    ügyfélterület.installEventFilter(this);

    megnyitás(*this, lbl_feladat);
    eredménysor.ürítés();
    új_feladat();
}

void frm_mondatkép::feladat_törlés()
{
    for (windows::PictureBox& p : pic_feladványkép) {
        p.clearPicture();
        p.Tag = QStringLiteral("-1");
    }
    lbl_meghatározás.Cls();
    lbl_meghatározás.Tag = QString();
}

// Clearing comes first, so when no task can be made the boxes already hold "-1". képindex changes
// only on success and is handed to the next draw as the picture to avoid.
void frm_mondatkép::új_feladat()
{
    feladat_törlés();
    const std::optional<mondatkep::Feladat> f = mondatkep::feladat(képindex);
    van_feladat_ = bool(f);
    if (!f) {
        játékkészlet::nincs_feladat();
        return;
    }
    képindex = f->kép;
    QString meghatározás = f->meghatározás;
    szöveg_illesztés(lbl_meghatározás, meghatározás);
    for (std::size_t i = 0; i < f->képek.size(); ++i) {
        const int k = f->képek[i];
        if (k < 0)
            continue;
        // A picture that cannot be read leaves its box empty, still a choice.
        pic_feladványkép[i].loadPicture(képfájl(k));
        pic_feladványkép[i].Tag = QString::number(k);
    }
}

void frm_mondatkép::pic_feladványkép_Click(int Index)
{
    bool szám = false;
    // "-1" parses but is negative, and a Tag that is no number leaves szám false. Either way there
    // is nothing to judge, and the click passes without the error sound.
    const int k = pic_feladványkép[std::size_t(Index)].Tag.toString().toInt(&szám);
    if (!van_feladat_ || !szám || k < 0)
        return;
    const QString meghatározás = lbl_meghatározás.Tag.toString();
    if (!mondatkep::helyes(k, meghatározás)) {
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    // The sixth right answer brings the panel, and the window may be gone by the time jó_válasz
    // returns. The guard is therefore tested before the form is touched again.
    const játékkészlet::Ablakőr őr(this);
    eredménysor.jó_válasz([&](int hely) {
        eredménysor.felirat_beírás(hely, meghatározás);
        eredménysor.kép[std::size_t(hely)].loadPicture(képfájl(k));
    });
    if (őr)
        új_feladat();
}

void frm_mondatkép::Form_Click() { új_feladat(); }

void frm_mondatkép::mnu_újjáték_Click()
{
    eredménysor.ürítés();
    új_feladat();
}

bool frm_mondatkép::eventFilter(QObject* watched, QEvent* event)
{
    // The background is the client area where no control lies.
    if (watched == &ügyfélterület && event->type() == QEvent::MouseButtonRelease) {
        const auto* e = static_cast<QMouseEvent*>(event);
        // A null childAt means that no control lies under the pointer. The event goes on to the
        // base class in either case.
        if (e->button() == Qt::LeftButton && !ügyfélterület.childAt(e->position().toPoint()))
            Form_Click();
    }
    return Játékablak::eventFilter(watched, event);
}

} // namespace forgolin
