/*
 * Runs the game window: a word is laid out as letter boxes, marks are dragged onto them and the
 * answer is judged. beáll draws a picture that fits the settings and hands its word to
 * szó_kirakása, which fills feladat_ and makes one box per letter. feladat_ holds the state that
 * is judged and the boxes only show it, so clicks, drops and Esc must change both together. A
 * right answer goes from cmd_kész_Click to megoldás_beírása and then back to beáll.
 */
#include "zendro/ekezetpotlo/frm_ekezetpotlo.h"

#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"
#include "shared/windows/frm_uzenet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/ekezetpotlo/frm_ekezetpotlo_beall.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace ékezetpótló {

namespace {

const QString kSúgóoldal = QStringLiteral("ekezetpot.mht");

// The reference points into the settings window, which the first call loads hidden, so accepted
// values are seen at the next read.
const ÉkezetBeállítások& beállítások() { return windows::window<frm_ékezetpótló_beáll>().beállítások; }

// Where a picture box's drawing area begins inside its edge, in twips.
double belső_szél(const windows::PictureBox& doboz)
{
    return (windows::placeOf(&doboz).width - doboz.scaleWidth()) / 2;
}

// The word strip, the letters and the marks stand on the system's window
// colours, as a text field does.
void ablakszínek(windows::PictureBox& doboz)
{
    windows::setBackColor(&doboz, QGuiApplication::palette().color(QPalette::Base));
    doboz.ForeColor = QGuiApplication::palette().color(QPalette::Text);
}

} // namespace

frm_ékezetpótló::frm_ékezetpótló()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this),
      Label_feladat(&ügyfélterület), Pic_kép(&ügyfélterület), Pic_képnév(&ügyfélterület), cmd_kész(&ügyfélterület),
      Frame1(&ügyfélterület), vonszoló_(*this)
{
    setWindowTitle(QStringLiteral("Ékezetpótló"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 9735 - keret.width(), 6255 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Új játék"), Qt::Key_F2, [this] { beáll(); });
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3,
             [] { windows::window<frm_ékezetpótló_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó"), Qt::Key_F1, [] { játékkészlet::súgó_megnyitás(kSúgóoldal); });

    windows::place(&Label_feladat, 120, 0, 8415, 615);
    Label_feladat.setText(QStringLiteral("Pótold a hiányzó ékezeteket!"));
    Label_feladat.setAlignment(Qt::AlignCenter);
    windows::place(&Pic_kép, 120, 600, 3615, 3615);
    Pic_kép.kattintáskor = [this] { Pic_kép_Click(); };
    for (int i = 0; i < kJelek; ++i) {
        windows::PictureBox& jel = Pic_ékezet[std::size_t(i)];
        jel.setParent(&ügyfélterület);
        windows::place(&jel, 4440 + 1200 * i, 600, 975, 975);
        ablakszínek(jel);
        jel.setCursor(Qt::OpenHandCursor);
    }
    windows::place(&Pic_képnév, 3840, 2160, 5775, 975);
    ablakszínek(Pic_képnév);
    Pic_betű.push_back(std::make_unique<Kattintható<Betűdoboz>>(&Pic_képnév));
    Pic_betű[0]->kattintáskor = [this] { Pic_betű_Click(0); };
    windows::place(Pic_betű[0].get(), 0, 0, 975, 975);
    ablakszínek(*Pic_betű[0]);
    Pic_betű[0]->setCursor(Qt::PointingHandCursor);
    vonszoló_.célpont(Pic_betű[0].get());
    windows::place(&cmd_kész, 5160, 3720, 2295, 495);
    cmd_kész.setText(QStringLiteral("Kész"));
    cmd_kész.setDefault(true);
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });
    windows::place(&Frame1, 120, 4320, 9495, 1815);
    for (int i = 0; i < kHelyek; ++i) {
        windows::PictureBox& hely = Pic_megold[std::size_t(i)];
        hely.setParent(&Frame1);
        windows::place(&hely, 120 + 1560 * i, 240, 1455, 1455);
    }

    vonszoló_.ejtéskor = [this](QWidget* cél, QWidget* forrás, QPoint) {
        // The drop reports widgets, while the task works with indexes. The search runs at drop
        // time because Pic_betű changes length with the word; a widget that is not found leaves -1
        // and the drop is ignored.
        int betű = -1;
        int jel = -1;
        for (int i = 0; i < int(Pic_betű.size()); ++i)
            if (cél == Pic_betű[std::size_t(i)].get())
                betű = i;
        for (int i = 0; i < kJelek; ++i)
            if (forrás == &Pic_ékezet[std::size_t(i)])
                jel = i;
        if (betű >= 0 && jel >= 0)
            Pic_betű_DragDrop(betű, jel);
    };

    // Loading: scale, style, the captions and marks, then the first task.
    méretezés(0.95);
    Module_hasznos::ablak_formázás(*this);
    menü_igazítás();
    billentyűelőnézet();
    Module_hasznos::szöveg_illesztés(Label_feladat, QString());
    Module_hasznos::szöveg_illesztés(cmd_kész, QString());
    // The marks are drawn after the scaling, since their images are taken from the boxes as they
    // stand, and before beáll, so that they are ready when a letter can take a drop.
    ékezetek_rajzolása();
    megoldássor_törlése();
    beáll();
}

frm_ékezetpótló::~frm_ékezetpótló() = default;

void frm_ékezetpótló::ékezetek_rajzolása()
{
    for (int i = 0; i < kJelek; ++i) {
        windows::PictureBox& jel = Pic_ékezet[std::size_t(i)];
        ékezet_rajzolás(jel, i);
        jelképek_[std::size_t(i)] = belső_kép(jel);
        vonszoló_.húzható(&jel, húzókép(jelképek_[std::size_t(i)]));
    }
}

void frm_ékezetpótló::beáll()
{
    // Clearing comes before the draw, so the early return below leaves feladat_ empty and
    // cmd_kész_Click stops at its first test.
    betűk_törlése();
    const ÉkezetBeállítások& b = beállítások();
    const std::optional<int> kép = szóválasztás(b.betűk, b.korlátok());
    if (!kép) {
        // Nothing fits the settings (a file edited by hand, another picture
        // set): an empty task that "Kész" cannot solve, until a new game or
        // other settings find one.
        képindex_ = -1;
        Pic_kép.clearPicture();
        Pic_betű[0]->hide();
        cmd_kész.setEnabled(false);
        játékkészlet::nincs_feladat();
        return;
    }
    képindex_ = *kép;
    cmd_kész.setEnabled(true);
    // A picture that cannot be read leaves the box empty; the word is the
    // task, and it stands.
    Pic_kép.loadPicture(Module_hasznos::képadatbázis[std::size_t(képindex_)][Module_hasznos::mező_kép]);
    szó_kirakása(feladatszó(képindex_, b.szótagolva));
}

void frm_ékezetpótló::betűk_törlése()
{
    // This never grows the vector: the constructor put box 0 in, so no empty pointer is added.
    // Boxes from 1 on are destroyed with their unique_ptr.
    Pic_betű.resize(1);
    feladat_.törlés();
    Betűdoboz& első = *Pic_betű[0];
    első.jel(QImage());
    első.Cls();
    első.setBordered(false);
    Pic_képnév.Cls();
    Pic_képnév.Tag = QVariant();
}

void frm_ékezetpótló::szó_kirakása(const QString& szó)
{
    // The whole word fitted into the strip gives the size at which its
    // letters, one box each, stand side by side.
    Module_hasznos::szöveg_illesztés(Pic_képnév, szó);
    // Only the font size found by the fitting is wanted; the word drawn in the strip itself has to
    // go, or it would show behind the boxes.
    Pic_képnév.Cls();
    Pic_képnév.Tag = QVariant();
    // QFont gives -1 as point size when the size was set in pixels, and setPointSize needs more
    // than 0.
    const int pont = std::max(1, Pic_képnév.Font.pointSize());
    betűtípus_ = QFont(QStringLiteral("Times New Roman CE"));
    betűtípus_.setPointSize(pont);

    feladat_.kirakás(szó, beállítások().betűk);
    const windows::TextSize egész = windows::measurer().measure(betűtípus_, pont, szó);
    const double szél = belső_szél(Pic_képnév);
    // Half the strip minus half the word centres it: with an edge of 15, 5745 inside and a word of
    // 3000, the first box starts at 15 + 2872.5 - 1500 = 1387.5.
    double bal = szél + Pic_képnév.scaleWidth() / 2 - egész.width / 2;
    // The letters stand in the middle of the strip, as the fitted word did,
    // and within its border: a word fitted to the full height measures a
    // line's spacing more, and its boxes covered the strip's bottom line.
    const double magas = std::min(egész.height, Pic_képnév.scaleHeight());
    // With 945 inside, a line of 1100 is cut to 945 and starts right at the edge, while one of 545
    // starts 200 below it.
    const double fent = szél + (Pic_képnév.scaleHeight() - magas) / 2;
    for (int n = 0; n < feladat_.darab(); ++n) {
        Betűdoboz& doboz = n == 0 ? *Pic_betű[0] : *új_betűdoboz(n);
        // The box is placed without a width and gets it when betű_kezdete draws the letter, so its
        // place is read back only afterwards to find where the next one begins.
        windows::place(&doboz, bal, fent, 0, magas);
        betű_kezdete(n);
        const windows::Twips hely = windows::placeOf(&doboz);
        bal = hely.left + hely.width;
    }
}

// index must equal the present size of Pic_betű, as the box is appended and its click handler
// keeps the number. The vector owns the box. Pic_betű is declared after Pic_képnév and so is
// destroyed before it; the other way round the Qt parent would delete the boxes first and the
// unique_ptrs again.
Kattintható<Betűdoboz>* frm_ékezetpótló::új_betűdoboz(int index)
{
    auto doboz = std::make_unique<Kattintható<Betűdoboz>>(&Pic_képnév);
    doboz->kattintáskor = [this, index] { Pic_betű_Click(index); };
    ablakszínek(*doboz);
    doboz->setCursor(Qt::PointingHandCursor);
    vonszoló_.célpont(doboz.get());
    Pic_betű.push_back(std::move(doboz));
    return Pic_betű.back().get();
}

void frm_ékezetpótló::betű_kezdete(int index)
{
    betű_rajzolás(*Pic_betű[std::size_t(index)], feladat_.kezdet(index), betűtípus_);
}

void frm_ékezetpótló::Pic_betű_Click(int index)
{
    // Box 0 exists even when the task has no letters, so the index is checked against the task and
    // not the vector.
    if (index >= feladat_.darab())
        return;
    feladat_.visszaállítás(index);
    betű_kezdete(index);
}

void frm_ékezetpótló::Pic_betű_DragDrop(int index, int jel)
{
    if (index >= feladat_.darab() || jel < 0 || jel >= kJelek)
        return;
    // The letter starts again, so that only the last mark shows.
    betű_kezdete(index);
    Betűdoboz& doboz = *Pic_betű[std::size_t(index)];
    doboz.jel(jelcsík(jelképek_[std::size_t(jel)], doboz.size()));
    // The mark box's index is itself the kind of mark that the task compares, so the order of
    // Pic_ékezet cannot be changed alone.
    feladat_.jel(index, jel);
}

void frm_ékezetpótló::Pic_kép_Click()
{
    if (képindex_ >= 0)
        Module_hasznos::képüzenet(képindex_, beállítások().szótagolva);
}

bool frm_ékezetpótló::Form_KeyDown(QKeyEvent& event)
{
    if (event.key() != Qt::Key_Escape)
        return false;
    feladat_.mind_vissza();
    for (int k = 0; k < feladat_.darab(); ++k)
        betű_kezdete(k);
    return true;
}

void frm_ékezetpótló::cmd_kész_Click()
{
    if (!feladat_.van())
        return;
    // A wrong answer leaves the marks in place, so the child can mend single letters and try
    // again.
    if (!feladat_.helyes()) {
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    // The window may be gone when megoldás_beírása returns; őr tells, and without it beáll would
    // work on destroyed members.
    játékkészlet::Ablakőr őr(this);
    megoldás_beírása();
    if (őr)
        beáll();
}

void frm_ékezetpótló::megoldás_beírása()
{
    játékkészlet::Ablakőr őr(this);
    // The lambdas hold kép and őr by reference, so they may run only until this method returns.
    const int kép = képindex_;
    játékkészlet::jutalmazás(
        oszlop_,
        [&](int hely) {
            Module_hasznos::kép_felirattal(Pic_megold[std::size_t(hely)], std::int16_t(kép), true, false);
        },
        [&] {
            if (őr)
                megoldássor_törlése();
        });
}

void frm_ékezetpótló::megoldássor_törlése()
{
    for (windows::PictureBox& hely : Pic_megold) {
        hely.clearPicture();
        hely.Cls();
        // -1 stands for no picture, as it does in képindex_. The boxes and oszlop_ are emptied
        // together, so that the count of filled places matches what the row shows.
        hely.Tag = -1;
    }
    oszlop_.ürítés();
}

bool frm_ékezetpótló::bezárás()
{
    windows::unload<frm_ékezetpótló_beáll>();
    return true;
}

} // namespace ékezetpótló
