/*
 * Runs the game window: lays out the choice boxes, gets a task from körülíró::feladat, draws it,
 * and judges the picture dragged into the centre. A picture box's Tag carries the index of its
 * picture, with -1 for empty, and judging is a comparison of the centre's Tag with válasz_. beáll
 * starts a round by emptying and placing the boxes before it draws the task; cmd_kész_Click ends
 * one, passes the picture to the reward column and calls beáll again. A choice box keeps its
 * picture while it is hidden, so bringing it back needs no redrawing.
 */
#include "zendro/koruliro/frm_koruliro.h"

#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/orok.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/koruliro/frm_koruliro_beall.h"
#include "zendro/koruliro/koruliro.h"

namespace zendro {

namespace {

const QString kSúgóoldal = QStringLiteral("koruliro.mht");

const KörülíróBeállítások& beállítások() { return windows::window<frm_körülíró_beáll>().beállítások; }

// A Tag that was never set reads as -1, like an emptied box; toInt alone would give 0, which is a
// valid picture index.
int képe(const windows::PictureBox& d) { return d.Tag.isValid() ? d.Tag.toInt() : -1; }

// Tag has to go together with the drawing: "Kész" judges by Tag alone, so a box that merely looked
// empty would still count as an answer.
void ürítés(windows::PictureBox& d)
{
    d.Tag = -1;
    d.Cls();
    d.clearPicture();
}

} // namespace

frm_körülíró::frm_körülíró()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), label_feladat(&ügyfélterület),
      Picture_megoldás(&ügyfélterület), Pic_szavak(&ügyfélterület), cmd_kész(&ügyfélterület), Frame1(&ügyfélterület),
      vonszoló_(*this)
{
    setWindowTitle(QStringLiteral("Körülíró"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 6930 - keret.width(), 4680 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Új játék") + QString(9, QLatin1Char(' ')), Qt::Key_F2, [this] {
        nagytakarítás();
        beáll();
    });
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3,
             [] { windows::window<frm_körülíró_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(17, QLatin1Char(' ')), Qt::Key_F1,
             [] { játékkészlet::súgó_megnyitás(kSúgóoldal); });

    // Ending where the frame beside it starts (the design had it a pixel
    // under the frame, which rounding to pixels may widen to several).
    windows::place(&label_feladat, 0, 0, 5400, 375);
    label_feladat.setAlignment(Qt::AlignCenter);
    label_feladat.setText(QStringLiteral("Tedd középre azt a képet, melyet a szavak körülírnak!"));
    windows::place(&Picture_megoldás, 1680, 1800, 2055, 1935);
    Picture_megoldás.kattintáskor = [this] { Picture_megoldás_Click(); };
    // One box must exist before the first layout, because dobozok_elrendezése takes the size of
    // new boxes from element 0.
    Pic_feladvány.push_back(std::make_unique<windows::PictureBox>(&ügyfélterület));
    windows::place(Pic_feladvány[0].get(), 120, 2520, 1215, 1215);
    vonszoló_.húzható(Pic_feladvány[0].get());
    windows::place(&Pic_szavak, 120, 3840, 5175, 375);
    windows::place(&cmd_kész, 1680, 4320, 2055, 375);
    cmd_kész.setText(QStringLiteral("&Kész"));
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });
    windows::place(&Frame1, 5400, 120, 1455, 4455);
    // Tops at 360, 1680 and 3000 inside the frame; the last box ends at 3000 + 1215 = 4215 of the
    // frame's 4455 twips.
    for (int i = 0; i < kMegoldottHelyek; ++i) {
        pic_megoldott[std::size_t(i)].setParent(&Frame1);
        windows::place(&pic_megoldott[std::size_t(i)], 120, 360 + 1320 * i, 1215, 1215);
    }
    vonszoló_.célpont(&Picture_megoldás);
    vonszoló_.ejtéskor = [this](QWidget* cél, QWidget* forrás, QPoint) {
        if (cél == &Picture_megoldás)
            Picture_megoldás_DragDrop(forrás);
    };

    // Loading: scale, style, fit the captions, then the first task.
    méretezés(0.95);
    Module_hasznos::ablak_formázás(*this);
    menü_igazítás();
    Module_hasznos::szöveg_illesztés(label_feladat, QString());
    Module_hasznos::gombfeliratok_illesztés(*this);
    nagytakarítás();
    // The layout measures the centre and box 0 as they stand, so the first task comes after the
    // scaling.
    beáll();
}

frm_körülíró::~frm_körülíró() = default;

void frm_körülíró::nagytakarítás()
{
    for (windows::PictureBox& hely : pic_megoldott)
        ürítés(hely);
    oszlop_.ürítés();
}

void frm_körülíró::dobozok_elrendezése()
{
    const int n = beállítások().képek_száma;
    if (int(Pic_feladvány.size()) != n) {
        // Shrinking destroys the surplus boxes, growing appends null pointers that the loop below
        // fills. One box stays at the least, as the model for the others.
        Pic_feladvány.resize(std::size_t(std::max(1, n)));
        const windows::Twips minta = windows::placeOf(Pic_feladvány[0].get());
        for (auto& doboz : Pic_feladvány)
            if (!doboz) {
                doboz = std::make_unique<windows::PictureBox>(&ügyfélterület);
                windows::place(doboz.get(), minta);
                doboz->hide();
                vonszoló_.húzható(doboz.get());
            }
        ürítés(*Pic_feladvány[0]);
        Pic_feladvány[0]->hide();
    }
    const windows::Twips közép = windows::placeOf(&Picture_megoldás);
    // Element 0 may have been moved by an earlier layout, so only its width and height are used
    // from here on.
    const windows::Twips minta = windows::placeOf(Pic_feladvány[0].get());
    const std::vector<körülíró::Hely> helyek = körülíró::helyek(
        n, {közép.left, közép.top, közép.width, közép.height, minta.width, minta.height});
    // For a count it has no table for, helyek returns an empty list, and the boxes then stay where
    // they are.
    for (std::size_t i = 0; i < helyek.size() && i < Pic_feladvány.size(); ++i)
        windows::place(Pic_feladvány[i].get(), helyek[i].bal, helyek[i].tető, minta.width, minta.height);
    for (auto& doboz : Pic_feladvány) {
        ürítés(*doboz);
        doboz->hide();
    }
    ürítés(Picture_megoldás);
    Picture_megoldás.hide();
    Pic_szavak.Cls();
    // This Tag holds the words shown and not a picture index, so the box does not go through
    // ürítés, which would put -1 there.
    Pic_szavak.Tag = QString();
    Pic_szavak.hide();
}

void frm_körülíró::beáll()
{
    dobozok_elrendezése();
    const KörülíróBeállítások& b = beállítások();
    // The count is taken from the boxes themselves, so the task brings one picture for each box
    // and képek[i] below stays in range.
    const std::optional<körülíró::Feladat> f = körülíró::feladat(int(Pic_feladvány.size()), b.szavak_száma);
    if (!f) {
        válasz_ = -1;
        játékkészlet::nincs_feladat();
        return;
    }
    válasz_ = f->válasz;
    for (std::size_t i = 0; i < Pic_feladvány.size(); ++i)
        Module_hasznos::kép_felirattal(*Pic_feladvány[i], std::int16_t(f->képek[i]), b.pontos_betűháttér,
                                       b.szótagolva);
    Module_hasznos::szöveg_illesztés(Pic_szavak, f->szavak);
    for (auto& doboz : Pic_feladvány)
        doboz->show();
    Pic_szavak.show();
    Picture_megoldás.show();
}

// During a task only the box whose picture is in the centre is hidden, so showing all of them
// sends that one home without having to remember which it was.
void frm_körülíró::középső_ürítése()
{
    ürítés(Picture_megoldás);
    for (auto& doboz : Pic_feladvány)
        doboz->show();
}

void frm_körülíró::Picture_megoldás_DragDrop(QWidget* forrás)
{
    for (auto& doboz : Pic_feladvány)
        if (doboz.get() == forrás) {
            // The earlier picture goes home before the new box is hidden; in the other order this
            // call would show the dropped box again.
            középső_ürítése();
            // The centre ignores the caption settings: exact background on, syllables off. The
            // column of solved pictures is drawn the same way.
            Module_hasznos::kép_felirattal(Picture_megoldás, std::int16_t(képe(*doboz)), true, false);
            doboz->hide();
            return;
        }
}

void frm_körülíró::Picture_megoldás_Click() { középső_ürítése(); }

void frm_körülíró::cmd_kész_Click()
{
    // The test for a negative answer matters without a task: the empty centre reads as -1 too, and
    // the comparison alone would accept it.
    if (válasz_ < 0 || képe(Picture_megoldás) != válasz_) {
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    const játékkészlet::Ablakőr őr(this);
    // The callback draws from this copy, which a later change of válasz_ cannot alter.
    const int válasz = válasz_;
    játékkészlet::jutalmazás(
        oszlop_,
        [&](int hely) {
            Module_hasznos::kép_felirattal(pic_megoldott[std::size_t(hely)], std::int16_t(válasz), true, false);
        },
        [&] {
            if (őr)
                nagytakarítás();
        });
    // The next task, like the emptying of the column above, goes ahead only if the guard on this
    // window still holds after the reward.
    if (őr)
        beáll();
}

} // namespace zendro
