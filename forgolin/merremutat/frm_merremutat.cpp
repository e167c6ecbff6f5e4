/*
 * Builds the game window and runs its round of question and answer. The constructor lays out the
 * controls, loads the picture sets and ends in beáll(), which draws a task and deals the words on
 * the buttons. A click is checked against irányindex_: a wrong word only sounds an error, the
 * right one fills a result slot and leads back to beáll(). When no task can be drawn, irányindex_
 * becomes -1 and clicks do nothing until a later draw succeeds.
 */
#include "forgolin/merremutat/frm_merremutat.h"

#include "forgolin/kozos/hasznos.h"
#include "forgolin/merremutat/frm_merremutat_beall.h"
#include "shared/audio/hang.h"
#include "shared/core/adatgyoker.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/orok.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

namespace forgolin {

frm_merremutat::frm_merremutat()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), Frame1(&ügyfélterület),
      eredménysor(&Frame1, játékkészlet::Eredménysor::Változat::felirattal), lbl_feladat(&ügyfélterület),
      Picture2(&ügyfélterület), kép(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Forgolin - Merre mutat?"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedSingle);
    windows::setupWindow(this, 10845 - keret.width(), 8025 - keret.height(), windows::BorderStyle::fixedSingle);

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("Beállítások"), {},
             [] { windows::window<frm_merremutat_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(25, QLatin1Char(' ')), Qt::Key_F1,
             [] { súgó_megnyitása(QStringLiteral("Merre mutat - a feladat.mht")); });

    windows::place(&Frame1, 120, 120, 3975, 7815);
    // Slots 0 to 2 go down the left column, 3 to 5 down the right, with i % 3 as the row. Slot 4
    // gets left 2040 and top 2760, its caption 1800 lower at 4560.
    const double felsők[3] = {240, 2760, 5520};
    for (int i = 0; i < játékkészlet::Eredménysor::kHelyek; ++i) {
        const double bal = i < 3 ? 120 : 2040;
        const double felső = felsők[i % 3];
        windows::place(&eredménysor.kép[std::size_t(i)], bal, felső, 1815, 1815);
        windows::place(&eredménysor.felirat[std::size_t(i)], bal, felső + 1800, 1815, 375);
    }
    windows::place(&lbl_feladat, 4200, 0, 6495, 615);
    lbl_feladat.setAlignment(Qt::AlignCenter);
    windows::place(&Picture2, 4200, 720, 6495, 735);
    QFont kicsi(QStringLiteral("Times New Roman"));
    kicsi.setPointSizeF(8.25);
    // The buttons' places from the left hold indices 0, 2, 1, 3.
    const double gombhely[kIrányszám] = {240, 3360, 1800, 4920};
    // An index stands for a place on the bar, not for a direction: button 1 sits third from the
    // left, at 3360, whatever word it is dealt.
    for (int i = 0; i < kIrányszám; ++i) {
        QPushButton& g = cmd_irány[std::size_t(i)];
        g.setParent(&Picture2);
        windows::place(&g, gombhely[i], 120, 1335, 495);
        g.setFont(kicsi);
        connect(&g, &QPushButton::clicked, this, [this, i] { cmd_irány_Click(i); });
    }
    windows::place(&kép, 4200, 1440, 6495, 6495);

    méretezés(0.95);
    ablak_formázás(*this);
    menü_igazítás();
    // beáll() draws from this list, so it has to be filled before the first task; it is not read
    // again while the window lives.
    képkészletek_ = képkészletek_betöltés(adatgyökér());
    eredménysor.ürítés();
    windows::window<frm_merremutat_beáll>();
    beáll();
}

frm_merremutat::~frm_merremutat() = default;

void frm_merremutat::beáll()
{
    const std::optional<Irányfeladat> f =
        irányfeladat(képkészletek_, windows::window<frm_merremutat_beáll>().beállítások.opt_irány);
    if (!f) {
        // Clearing comes before the message, so irányindex_ is already -1 while nincs_feladat()
        // runs.
        feladat_törlés();
        játékkészlet::nincs_feladat();
        return;
    }
    const Irányképkészlet& k = képkészletek_[std::size_t(f->készlet)];
    irányindex_ = f->irány;
    képfájl_ = k.képfájlok[std::size_t(f->irány)];
    // A picture that cannot be read leaves the box empty; the question and
    // the words stand.
    kép.loadPicture(képfájl_);
    szöveg_illesztés(lbl_feladat, kérdésszöveg(k.kérdés));
    // All four old captions are taken before the first is overwritten, as szóosztás() compares
    // each button with its own former word. Before the first task they are empty and rule out no
    // deal.
    std::array<QString, kIrányszám> előző;
    for (int b = 0; b < kIrányszám; ++b)
        előző[std::size_t(b)] = cmd_irány[std::size_t(b)].text();
    const std::array<int, kIrányszám> osztás = szóosztás(előző);
    for (int b = 0; b < kIrányszám; ++b) {
        QPushButton& g = cmd_irány[std::size_t(b)];
        // The deal holds directions: with {2, 0, 3, 1} button 0 gets "jobbra" and button 1
        // "balra".
        szöveg_illesztés(g, irányok()[std::size_t(osztás[std::size_t(b)])].szó);
        g.show();
    }
}

void frm_merremutat::feladat_törlés()
{
    irányindex_ = -1;
    képfájl_.clear();
    kép.clearPicture();
    lbl_feladat.clear();
    for (QPushButton& g : cmd_irány) {
        g.setText(QString());
        g.hide();
    }
}

void frm_merremutat::cmd_irány_Click(int index)
{
    if (irányindex_ < 0)
        return;
    const QString& szó = irányok()[std::size_t(irányindex_)].szó;
    // The caption decides, not the index, since the words move between tasks. With irányindex_ 3
    // only the button reading "le" is right.
    if (cmd_irány[std::size_t(index)].text() != szó) {
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    játékkészlet::Ablakőr őr(this);
    // beáll() overwrites képfájl_, so the slot loads from a copy that belongs to the task just
    // answered.
    const QString képfájl = képfájl_;
    eredménysor.jó_válasz([&](int hely) {
        szöveg_illesztés(eredménysor.felirat[std::size_t(hely)], szó);
        eredménysor.kép[std::size_t(hely)].loadPicture(képfájl);
    });
    if (őr)
        beáll();
}

bool frm_merremutat::bezárás()
{
    windows::unload<frm_merremutat_beáll>();
    return true;
}

} // namespace forgolin
