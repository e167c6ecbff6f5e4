/*
 * Runs the picture sequence game as a cycle of three phases: instruction, showing, ordering.
 * beáll() draws a task and starts the instruction, the timer leads through the showing, and
 * rendezés_kezdete() opens the ordering, where drops change kirakás_ and kirakás_rajza() brings
 * the boxes into line with it. No variable holds the phase: it is read from the label's place and
 * from which widgets are hidden, so code that moves or hides these also changes the phase.
 */
#include "zendro/emlekezet/frm_emlekezet.h"

#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/orok.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/emlekezet/frm_emlekezet_beall.h"

#include <QFont>

namespace zendro {

using emlékező::Forrás;
using emlékező::kÜres;

namespace {

const QString kSúgóoldal = QStringLiteral("emlekezet.mht");

// The settings live in the settings window; a reference taken here follows later changes there,
// which is why beáll() works from a copy.
const EmlékBeállítások& beállítások() { return windows::window<frm_emlekezet_beáll>().beállítások; }

} // namespace

frm_emlekezet::frm_emlekezet()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this),
      label_feladat(&ügyfélterület), Frame_megoldás(&ügyfélterület), Frame_feladvány(&ügyfélterület),
      Pic_bemutató(&ügyfélterület), cmd_kész(&ügyfélterület), cmd_súgó(&ügyfélterület), vonszoló_(*this)
{
    setWindowTitle(QStringLiteral("Emlékezet"));
    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Új játék") + QString(40, QLatin1Char(' ')), Qt::Key_F2, [this] { beáll(); });
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3, [this] { mnu_beállítások_Click(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilépés"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(31, QLatin1Char(' ')), Qt::Key_F1,
             [] { játékkészlet::súgó_megnyitás(kSúgóoldal); });

    Frame_megoldás.setTitle(QStringLiteral("Képek sorrendben"));
    Frame_feladvány.setTitle(QStringLiteral("A képek"));
    label_feladat.setAlignment(Qt::AlignCenter);
    // One box in each row is fewer than the two slots and two pictures that
    // EmlékBeállítások::kapcsolatok() allows at least, so with such settings the first beáll()
    // finds a difference and lays the window out.
    Pic_megoldás.push_back(új_doboz(&Frame_megoldás));
    Pic_feladvány.push_back(új_doboz(&Frame_feladvány));
    cmd_kész.setText(QStringLiteral("Kész"));
    cmd_súgó.setText(QStringLiteral("?"));
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });
    connect(&cmd_súgó, &QPushButton::clicked, this, [this] { cmd_súgó_Click(); });
    connect(&Timer, &QTimer::timeout, this, [this] { Timer_Timer(); });

    // The boxes start dragging at the press, so a click on one is a drop
    // of it onto itself.
    vonszoló_.kattintás_ejtésként(true);
    vonszoló_.célpont(&Frame_feladvány);
    vonszoló_.ejtéskor = [this](QWidget* cél, QWidget* forrás, QPoint) { ejtés(cél, forrás); };

    // Last, because it draws into the widgets and starts the timer that the lines above have set
    // up.
    beáll();
}

frm_emlekezet::~frm_emlekezet() = default;

std::unique_ptr<windows::PictureBox> frm_emlekezet::új_doboz(QWidget* szülő)
{
    // Each box can be both dragged and dropped on, in the slots as in the pool. The Tag starts as
    // kÜres because kirakás_rajza() compares it with the picture wanted.
    auto doboz = std::make_unique<windows::PictureBox>(szülő);
    doboz->Tag = kÜres;
    vonszoló_.húzható(doboz.get());
    vonszoló_.célpont(doboz.get());
    return doboz;
}

void frm_emlekezet::képdobozok_eltávolítása()
{
    // Destroys the boxes after the first, so pointers to them must not be kept across a layout.
    Pic_megoldás.resize(1);
    Pic_feladvány.resize(1);
}

void frm_emlekezet::tervezési_méretek()
{
    // The designed size is that of the whole window, so the border is taken off to get the inner
    // area. Size and button font go back to the design before each layout, because the places that
    // follow are design twips too.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 8865 - keret.width(), 6780 - keret.height());
    for (QPushButton* g : {&cmd_kész, &cmd_súgó}) {
        QFont f = g->font();
        f.setPointSize(10);
        g->setFont(f);
    }
}

void frm_emlekezet::elrendezés(int helyek, int választék)
{
    // Starts again from one box per row and the designed size, places everything in design twips,
    // and only then scales. For 4 slots and 8 pictures it makes 3 and 7 new boxes and reuses the
    // first of each row.
    képdobozok_eltávolítása();
    tervezési_méretek();
    const emlékező::Elrendezés e = emlékező::elrendezés(helyek, választék);
    windows::place(&label_feladat, e.feladat);
    windows::place(&Frame_megoldás, e.megoldás_keret);
    for (int j = 0; j < helyek; ++j) {
        if (j > 0)
            Pic_megoldás.push_back(új_doboz(&Frame_megoldás));
        windows::PictureBox& hely = *Pic_megoldás[std::size_t(j)];
        windows::place(&hely, e.helyek[std::size_t(j)]);
        doboz_rajza(hely, kÜres);
        // Qt keeps a child hidden when it is added to a parent that is already visible, so each
        // box is shown explicitly.
        hely.show();
    }
    windows::place(&Frame_feladvány, e.feladvány_keret);
    for (int k = 0; k < választék; ++k) {
        if (k > 0)
            Pic_feladvány.push_back(új_doboz(&Frame_feladvány));
        windows::PictureBox& doboz = *Pic_feladvány[std::size_t(k)];
        windows::place(&doboz, e.választék[std::size_t(k)]);
        doboz_rajza(doboz, kÜres);
        doboz.show();
    }
    windows::place(&cmd_kész, e.kész);
    windows::place(&cmd_súgó, e.súgó);
    // The display box as wide as the frames at most: for short rows the
    // square of their height would stick out of the window on the left.
    windows::place(&Pic_bemutató, e.bemutató_az_ablakban());

    méretezés(0.95);
    Module_hasznos::ablak_formázás(*this);
    menü_igazítás();
    for (QWidget* w : std::initializer_list<QWidget*>{&label_feladat, &cmd_kész, &cmd_súgó})
        Module_hasznos::szöveg_illesztés(*w, QString());
    ++elrendezések_;
}

void frm_emlekezet::doboz_rajza(windows::PictureBox& doboz, int kép)
{
    if (kép == kÜres) {
        doboz.clearPicture();
        // An emptied box must carry kÜres, or kirakás_rajza() would take it to hold its old
        // picture still.
        doboz.Cls();
        doboz.Tag = kÜres;
        return;
    }
    const EmlékBeállítások& b = beállítások();
    Module_hasznos::kép_felirattal(doboz, std::int16_t(kép), b.glória, b.szótagolva);
}

void frm_emlekezet::képválaszték_törlés()
{
    for (const auto& doboz : Pic_feladvány)
        doboz_rajza(*doboz, kÜres);
}

void frm_emlekezet::beáll()
{
    // Stopped first, so that no tick of the old task comes in while the new one is being set up.
    Timer.stop();
    const EmlékBeállítások b = beállítások();
    // The layout is redone only when a count differs; with the same counts the boxes are reused
    // and just redrawn.
    if (b.sorhossz != int(Pic_megoldás.size()) || b.választék != int(Pic_feladvány.size()))
        elrendezés(b.sorhossz, b.választék);
    képválaszték_törlés();
    const std::vector<int> választék = emlékező::képválaszték(b.választék, b.legalább, b.legfeljebb);
    van_feladat_ = !választék.empty();
    if (!van_feladat_) {
        kirakás_ = {};
        for (QWidget* w : std::initializer_list<QWidget*>{&label_feladat, &Frame_megoldás, &Frame_feladvány,
                                                          &Pic_bemutató, &cmd_kész, &cmd_súgó})
            w->hide();
        const windows::Twips t = windows::placeOf(&label_feladat);
        // At top 0 and with the display box hidden, bemutatás_folyik() is false, so cancelling the
        // settings does not restart the timer without a task.
        windows::place(&label_feladat, t.left, 0, t.width, t.height);
        // The window stays open without a task; "Új játék" tries again.
        játékkészlet::nincs_feladat();
        return;
    }
    kirakás_ = emlékező::Kirakás(választék, emlékező::sorrend_sorsolás(választék, b.sorhossz));
    // The pool pictures are drawn once per task; from here on kirakás_rajza() only shows or hides
    // them.
    for (int k = 0; k < kirakás_.választékméret(); ++k)
        doboz_rajza(*Pic_feladvány[std::size_t(k)], kirakás_.választék(k));
    bemutatás_indítás();
}

void frm_emlekezet::alaphelyzet()
{
    kirakás_.alaphelyzet();
    kirakás_rajza();
    Module_hasznos::szöveg_illesztés(label_feladat, kMegjegyzés);
    const windows::Twips t = windows::placeOf(&label_feladat);
    // The label's middle comes to a third of the height: 6000 high with a label of 240 gives top
    // 1880. A top other than 0 is also what marks the instruction phase for bemutatás_folyik().
    windows::place(&label_feladat, t.left, windows::scaleHeight(this) / 3 - t.height / 2, t.width, t.height);
    label_feladat.show();
    for (QWidget* w : std::initializer_list<QWidget*>{&Pic_bemutató, &Frame_megoldás, &Frame_feladvány,
                                                      &cmd_kész, &cmd_súgó})
        w->hide();
    cmd_kész.setEnabled(false);
    Timer.stop();
    // Paints at once instead of waiting for the event loop.
    repaint();
}

void frm_emlekezet::bemutatás_indítás()
{
    alaphelyzet();
    bemutatott_ = 0;
    // The setting counts half seconds: 4 keeps the instruction up for 2000 ms.
    Timer.setInterval(beállítások().szövegidő * 500);
    Timer.start();
}

void frm_emlekezet::Timer_Timer()
{
    if (!van_feladat_) {
        Timer.stop();
        return;
    }
    // The first tick ends the instruction and switches to the picture time, in tenths of a second:
    // 15 gives 1500 ms. Changing the interval of a running timer starts it afresh, so the first
    // picture gets its full time.
    if (bemutatott_ == 0) {
        label_feladat.hide();
        const windows::Twips t = windows::placeOf(&label_feladat);
        windows::place(&label_feladat, t.left, 0, t.width, t.height);
        Pic_bemutató.show();
        Timer.setInterval(beállítások().képidő * 100);
    }
    // For three pictures, ticks 1 to 3 show them and tick 4 ends the showing, so the last one
    // stays up as long as the others.
    if (bemutatott_ > kirakás_.helyek() - 1) {
        rendezés_kezdete();
        return;
    }
    doboz_rajza(Pic_bemutató, kirakás_.sorrend()[std::size_t(bemutatott_)]);
    ++bemutatott_;
}

void frm_emlekezet::rendezés_kezdete()
{
    Timer.stop();
    Pic_bemutató.hide();
    for (QWidget* w : std::initializer_list<QWidget*>{&Frame_megoldás, &Frame_feladvány, &cmd_kész, &cmd_súgó})
        w->show();
    kirakás_rajza();
    Module_hasznos::szöveg_illesztés(label_feladat, kRendezés);
    label_feladat.show();
}

bool frm_emlekezet::bemutatás_folyik() const
{
    // isHidden() tells whether the box itself was hidden, so a minimised window does not change
    // the answer.
    return windows::placeOf(&label_feladat).top != 0 || !Pic_bemutató.isHidden();
}

std::optional<Forrás> frm_emlekezet::forrása(QWidget* w) const
{
    for (std::size_t j = 0; j < Pic_megoldás.size(); ++j)
        if (w == Pic_megoldás[j].get())
            return Forrás{true, int(j)};
    for (std::size_t k = 0; k < Pic_feladvány.size(); ++k)
        if (w == Pic_feladvány[k].get())
            return Forrás{false, int(k)};
    return std::nullopt;
}

void frm_emlekezet::ejtés(QWidget* cél, QWidget* forrás)
{
    const std::optional<Forrás> honnan = forrása(forrás);
    // Only the ordering phase has boxes to drag.
    if (!van_feladat_ || !honnan || Frame_megoldás.isHidden())
        return;
    // The index must lie within the present task, not just within the boxes that exist.
    if (honnan->index >= (honnan->hely ? kirakás_.helyek() : kirakás_.választékméret()))
        return;
    const std::optional<Forrás> hova = forrása(cél);
    // A drop on a slot goes to that slot; one on a pool box or on the pool's frame sends the
    // picture to the pool; any other target changes nothing.
    if (hova && hova->hely)
        kirakás_.ejtés_helyre(hova->index, *honnan);
    else if (hova || cél == &Frame_feladvány)
        kirakás_.ejtés_választékra(*honnan);
    else
        return;
    kirakás_rajza();
}

void frm_emlekezet::kirakás_rajza()
{
    for (int j = 0; j < kirakás_.helyek() && j < int(Pic_megoldás.size()); ++j) {
        windows::PictureBox& hely = *Pic_megoldás[std::size_t(j)];
        // Slots are redrawn only when their picture changed. Pool boxes keep picture and place and
        // are merely hidden, so the rest of the pool does not shift.
        if (hely.Tag.toInt() != kirakás_.hely(j))
            doboz_rajza(hely, kirakás_.hely(j));
    }
    for (int k = 0; k < kirakás_.választékméret() && k < int(Pic_feladvány.size()); ++k)
        Pic_feladvány[std::size_t(k)]->setVisible(kirakás_.látható(k));
    cmd_kész.setEnabled(kirakás_.kész_engedélyezve());
}

void frm_emlekezet::cmd_kész_Click()
{
    if (!van_feladat_ || !kirakás_.kész_engedélyezve())
        return;
    if (kirakás_.ellenőrzés()) {
        // The window may be closed while the congratulation runs; the guard is asked before any
        // member is used again.
        játékkészlet::Ablakőr őr(this);
        játékkészlet::gratuláció()();
        if (!őr)
            return;
        beáll();
        return;
    }
    Module_hasznos::hibahang_lejátszás();
    kirakás_rajza();
}

void frm_emlekezet::cmd_súgó_Click()
{
    // beáll() is not called, so the sequence stays the same and is shown from its first picture.
    if (van_feladat_)
        bemutatás_indítás();
}

void frm_emlekezet::mnu_beállítások_Click()
{
    // The showing pauses while the dialog is open. Cancelling starts the timer again with
    // bemutatott_ unchanged, so it goes on with the next picture; "Ok" begins a new task.
    Timer.stop();
    windows::window<frm_emlekezet_beáll>().megjelenítés();
}

bool frm_emlekezet::bezárás()
{
    Timer.stop();
    windows::unload<frm_emlekezet_beáll>();
    return true;
}

} // namespace zendro
