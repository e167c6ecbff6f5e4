/*
 * Runs the window of the multiple-choice game: it lays out the controls, shows the task drawn by
 * the rules object and hands the word in the frame back for judging. A click or a drop leads to
 * elhelyez, which fills the frame and starts the timer; the timer and "Ok" both end in
 * cmd_ok_Click. The word is carried in the Tag of the boxes, while elhelyezett_ remembers which
 * offered box is hidden. Timer1 has to be stopped before feladat shows a new task, since feladat
 * does not stop it.
 */
#include "dictionary/valasztas.h"

#include "dictionary/global.h"
#include "dictionary/uzenet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"

#include <QApplication>
#include <QCloseEvent>

namespace szótár {

namespace {

constexpr int kÍtélésIdeje = 1400;

} // namespace

választás::választás(const Szószedet& szószedet)
    : menüsor(this), mnu_fájl(QStringLiteral("&Fájl"), this), ügyfélterület(this),
      label_felirat(&ügyfélterület), Label_info(&ügyfélterület), pic_feladat(&ügyfélterület),
      pic_kötőjel(&ügyfélterület), pic_megoldás(&ügyfélterület), cmd_ok(&ügyfélterület),
      cmd_kilép(&ügyfélterület), Timer1(this), játék_(szószedet), vonszoló_(*this)
{
    játékablak(*this, kNév, QStringLiteral("Választás"), 9000, 6675);

    mnu_fájl_újrakezd = mnu_fájl.addAction(QStringLiteral("&Újrakezd") + QString(21, QLatin1Char(' ')));
    mnu_fájl_újrakezd->setShortcut(QKeySequence(Qt::Key_F2));
    connect(mnu_fájl_újrakezd, &QAction::triggered, this, &választás::újrakezd);
    mnu_fájl_beáll = mnu_fájl.addAction(QStringLiteral("&Beállítások"));
    mnu_fájl_beáll->setShortcut(QKeySequence(Qt::Key_F3));
    connect(mnu_fájl_beáll, &QAction::triggered, this, &választás::mnu_fájl_beáll_Click);
    mnu_fájl.addSeparator();
    mnu_fájl_kilép = mnu_fájl.addAction(QStringLiteral("&Kilép"));
    connect(mnu_fájl_kilép, &QAction::triggered, this, &választás::cmd_kilép_Click);
    menüsor.addMenu(&mnu_fájl);
    menüsor.setFont(QApplication::font());

    windows::place(&label_felirat, 120, 120, 8760, 495);
    label_felirat.setText(QStringLiteral("Válaszd ki a megoldást, és helyezd a keretbe!"));
    label_felirat.setAlignment(Qt::AlignCenter);
    windows::place(&Label_info, 120, 720, 2400, 495);
    windows::place(&pic_feladat, 120, 1320, 3855, 855);
    windows::place(&pic_kötőjel, 4080, 1320, 735, 855);
    pic_kötőjel.setBordered(false);
    windows::place(&pic_megoldás, 4920, 1320, 3960, 855);
    pic_megoldás.Tag = QString();
    pic_megoldás.kattintáskor = [this] { pic_megoldás_Click(); };
    auto első = std::make_unique<Doboz>(&ügyfélterület);
    windows::place(első.get(), 4920, 2400, 3960, 735);
    első->Tag = QString();
    első->kattintáskor = [this] { pic_kínálat_Click(0); };
    pic_kínálat.push_back(std::move(első));
    windows::place(&cmd_ok, 600, 4920, 2775, 615);
    cmd_ok.setText(QStringLiteral("Ok"));
    cmd_ok.setDefault(true);
    windows::place(&cmd_kilép, 600, 5940, 2775, 615);
    cmd_kilép.setText(QStringLiteral("Kilép"));
    // Qt makes an auto-default button the dialog's default while it has the focus. With that
    // switched off, Enter still means "Ok" there.
    cmd_kilép.setAutoDefault(false);
    connect(&cmd_ok, &QPushButton::clicked, this, &választás::cmd_ok_Click);
    connect(&cmd_kilép, &QPushButton::clicked, this, &választás::cmd_kilép_Click);
    Timer1.setInterval(kÍtélésIdeje);
    Timer1.setSingleShot(false);
    connect(&Timer1, &QTimer::timeout, this, &választás::Timer1_Timer);
    vonszoló_.célpont(&pic_megoldás);
    vonszoló_.ejtéskor = [this](QWidget* cél, QWidget* forrás, QPoint) {
        if (cél == &pic_megoldás)
            pic_megoldás_Drop(forrás);
    };

    // Load.
    Module_hasznos::ablak_méretezés(*this, 0.9, szótárprofil());
    ablak_formázás(*this);
    windows::placeMenuBar(this, menüsor, ügyfélterület);
    windows::setBackColor(&pic_kötőjel, windows::backColor(this));
    Module_hasznos::szöveg_illesztés(pic_kötőjel, QStringLiteral("-"), szótárprofil());
    // The instruction is read by the child too: as large as its label allows.
    Module_hasznos::szöveg_illesztés(label_felirat, label_felirat.text(), szótárprofil());
    // Captions as large as the buttons allow, as the other games have them.
    Module_hasznos::gombfeliratok_illesztés(*this, szótárprofil());
    Timer1.stop();
    // Comes last because the further boxes copy their place and size from the first one, which
    // must by then have gone through the layout calls above.
    újrakezd();
}

választás::~választás() = default;

választás_beáll& választás::beállítás()
{
    if (!beállítás_) {
        beállítás_ = std::make_unique<választás_beáll>(szószám());
        beállítás_->újrakezdés = [this] { újrakezd(); };
    }
    return *beállítás_;
}

void választás::újrakezd()
{
    Timer1.stop();
    const Választásbeállítások b = beállítás().beállítások();
    húzással_ = b.katt;
    pic_kínálat.resize(1);
    // The inner max keeps the upper bound from falling below the lower one, as std::clamp
    // requires. With 5 words set and a highest pair index of 2, three boxes are made.
    const int darab = std::clamp(b.választékszám, 1, std::max(1, szószám() + 1));
    for (int j = 1; j < darab; ++j) {
        const windows::Twips előző = windows::placeOf(pic_kínálat.back().get());
        auto doboz = std::make_unique<Doboz>(&ügyfélterület);
        windows::place(doboz.get(), előző.left, előző.top + előző.height + 120, előző.width, előző.height);
        doboz->Tag = QString();
        doboz->kattintáskor = [this, j] { pic_kínálat_Click(j); };
        // Qt keeps a child added to a visible window hidden until it is shown explicitly.
        doboz->show();
        pic_kínálat.push_back(std::move(doboz));
    }
    // Box 0 outlives the restart and may still carry the former mode, so dragging is switched off
    // as well as on.
    for (auto& doboz : pic_kínálat) {
        if (húzással_)
            vonszoló_.húzható(doboz.get());
        else
            vonszoló_.nem_húzható(doboz.get());
    }
    // The rules draw the first task within their own újrakezd; feladat only displays it, in the
    // boxes made above.
    játék_.újrakezd(b.nyelv, darab);
    feladat();
}

void választás::feladat()
{
    for (auto& doboz : pic_kínálat) {
        doboz->show();
        doboz->Cls();
        doboz->Tag = QString();
    }
    Module_hasznos::szöveg_illesztés(pic_feladat, játék_.kérdés(), szótárprofil());
    for (std::size_t i = 0; i < pic_kínálat.size() && qsizetype(i) < játék_.kínálat().size(); ++i)
        Module_hasznos::szöveg_illesztés(*pic_kínálat[i], játék_.kínálat()[qsizetype(i)], szótárprofil());
    pic_megoldás.Tag = QString();
    pic_megoldás.Cls();
    elhelyezett_ = -1;
    Module_hasznos::szöveg_illesztés(Label_info, játék_.számláló(), szótárprofil());
}

// Moves the word of box `index` into the frame; an index outside the row changes nothing. A word
// already there goes back first, while elhelyezett_ still names its box: with box 0 placed and box
// 2 chosen, box 0 reappears and the index goes from 0 to -1 to 2.
void választás::elhelyez(int index)
{
    if (index < 0 || index >= int(pic_kínálat.size()))
        return;
    visszavesz();
    Doboz& doboz = *pic_kínálat[std::size_t(index)];
    doboz.hide();
    elhelyezett_ = index;
    Module_hasznos::szöveg_illesztés(pic_megoldás, doboz.Tag.toString(), szótárprofil());
    Timer1.start();
}

// Empties the frame and brings the hidden box back; on an empty frame only the index and the timer
// are reset. Left running, the timer would have the empty frame judged, which counts as a mistake.
void választás::visszavesz()
{
    if (!pic_megoldás.Tag.toString().isEmpty()) {
        if (elhelyezett_ >= 0 && elhelyezett_ < int(pic_kínálat.size()))
            pic_kínálat[std::size_t(elhelyezett_)]->show();
        pic_megoldás.Cls();
        pic_megoldás.Tag = QString();
    }
    elhelyezett_ = -1;
    Timer1.stop();
}

void választás::pic_kínálat_Click(int index)
{
    // In drag mode only a drop on the frame places a word.
    if (!húzással_)
        elhelyez(index);
}

void választás::pic_megoldás_Drop(QWidget* forrás)
{
    for (std::size_t i = 0; i < pic_kínálat.size(); ++i)
        if (pic_kínálat[i].get() == forrás)
            elhelyez(int(i));
}

void választás::pic_megoldás_Click() { visszavesz(); }

void választás::cmd_ok_Click()
{
    if (bezárva_)
        return;
    Timer1.stop();
    // A wrong word goes back and the same task stays open. The right answer to the last pair gives
    // `vége` instead of `helyes`, so no further task is asked for then.
    switch (játék_.ítél(pic_megoldás.Tag.toString())) {
    case Választásjáték::Ítélet::hibás:
        visszavesz();
        break;
    case Választásjáték::Ítélet::helyes:
        játék_.következő_feladat();
        feladat();
        break;
    case Választásjáték::Ítélet::vége:
        if (!üzenetbeállítás(3000,
                             {QStringLiteral("Gratulálok!"), QStringLiteral(" "), hibaarány_sor(játék_.hibaarány())},
                             this))
            return;
        bezárás();
        break;
    }
}

void választás::Timer1_Timer() { cmd_ok_Click(); }

void választás::mnu_fájl_beáll_Click() { beállítás().exec(); }

// The quit commands, the close event and the end of the game meet here. The flag is set before
// done(), so that a close event arriving on the way returns at the guard.
void választás::bezárás()
{
    if (bezárva_)
        return;
    bezárva_ = true;
    Timer1.stop();
    beállítás_.reset();
    done(QDialog::Accepted);
}

void választás::cmd_kilép_Click() { bezárás(); }

void választás::closeEvent(QCloseEvent* event)
{
    bezárás();
    event->accept();
}

} // namespace szótár
