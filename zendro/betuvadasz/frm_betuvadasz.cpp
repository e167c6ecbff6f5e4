/*
 * Runs the window of the letter hunt: it draws a task, lays its sentence out as one label per
 * letter unit, and rewards a right solution. The task's state lives in vadászat_; clicks and keys
 * change it there, and the labels are then restyled from it, so label i must always stand for unit
 * i. beáll() starts each round, cmd_kész_Click() ends it, and after the reward the next round
 * begins by itself.
 */
#include "zendro/betuvadasz/frm_betuvadasz.h"

#include "platform/form.h"
#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/betuvadasz/frm_betuvadasz_beall.h"

#include <QKeyEvent>

namespace zendro {

namespace {

const QString kSúgóoldal = QStringLiteral("vadász.mht");

// The index is not tested, so the -1 that kép_ holds without a task must not get here.
const QString& igaz_mondat(int kép)
{
    return Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_igaz];
}

const QString& képfájl(int kép)
{
    return Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_kép];
}

// Where a picture box's drawing area begins inside its edge, in twips.
double belső_szél(const windows::PictureBox& doboz)
{
    // Assumes edges of equal width on both sides: 6615 outside and 6555 inside give 30.
    return (windows::placeOf(&doboz).width - doboz.scaleWidth()) / 2;
}

} // namespace

frm_betűvadász::frm_betűvadász()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this),
      Label_feladat(&ügyfélterület), Pic_kép(&ügyfélterület), Pic_keresettbetű(&ügyfélterület),
      cmd_kész(&ügyfélterület), Pic_feladványmondat(&ügyfélterület), Pic_megoldáskeret(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Betűvadász"));
    // 6810 by 5745 twips include the frame, so its share is taken off before the size is passed
    // on.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 6810 - keret.width(), 5745 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Új játék"), Qt::Key_F2, [this] { beáll(); });
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3,
             [] { windows::window<frm_betűvadász_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó"), Qt::Key_F1, [] { játékkészlet::súgó_megnyitás(kSúgóoldal); });

    windows::place(&Label_feladat, 120, 0, 6255, 375);
    Label_feladat.setText(QStringLiteral("Keresd meg a betűt a szövegben, és kattints rá!"));
    windows::place(&Pic_kép, 120, 360, 3135, 3135);
    Pic_kép.kattintáskor = [this] { pic_kép_Click(); };
    windows::place(&Pic_keresettbetű, 3720, 360, 2655, 2655);
    windows::place(&cmd_kész, 3360, 3060, 3375, 495);
    cmd_kész.setText(QStringLiteral("Kész"));
    cmd_kész.setDefault(true);
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });
    windows::place(&Pic_feladványmondat, 120, 3600, 6615, 495);
    // This first label stays for the life of the window; those after it come and go with the
    // sentences.
    Label_feladvány.push_back(std::make_unique<Kattintható<QLabel>>(&Pic_feladványmondat));
    Label_feladvány[0]->kattintáskor = [this] { Label_feladvány_Click(0); };
    windows::place(Label_feladvány[0].get(), 30, 30, 0, 0);
    windows::place(&Pic_megoldáskeret, 120, 4200, 6615, 1455);
    for (int i = 0; i < kHelyek; ++i) {
        const auto k = std::size_t(i);
        // The third place starts at 120 + 2 × 1080 = 2280; boxes 975 wide leave a gap of 105
        // between places.
        const double bal = 120 + 1080 * i;
        Pic_megoldás[k].setParent(&Pic_megoldáskeret);
        windows::place(&Pic_megoldás[k], bal, 40, 975, 975);
        Label_megoldás[k].setParent(&Pic_megoldáskeret);
        windows::place(&Label_megoldás[k], bal, 1000, 975, 380);
        Label_megoldás[k].setAlignment(Qt::AlignCenter);
    }

    // Loading: scale, style, then the captions and the first task.
    Module_hasznos::ablak_méretezés(*this, 0.95);
    Module_hasznos::ablak_formázás(*this);
    menü_igazítás();
    billentyűelőnézet();
    // Comes after the scaling, because the captions and the first sentence are fitted to the boxes
    // as they stand at that moment.
    ablakbeállítás();
    beáll();
}

frm_betűvadász::~frm_betűvadász() = default;

void frm_betűvadász::ablakbeállítás()
{
    Module_hasznos::szöveg_illesztés(Label_feladat, QString());
    Module_hasznos::szöveg_illesztés(cmd_kész, QString());
    megoldássor_törlése();
}

void frm_betűvadász::beáll()
{
    // The old task goes before the new draw, so if nothing is found there is already no task left,
    // and only the boxes have to be emptied below.
    feladvány_törlése();
    const std::optional<Vadászfeladat> f =
        vadászfeladat_választás(windows::window<frm_betűvadász_beáll>().beállítások.bejelölve);
    // The settings are read at each draw, so a changed choice of letters counts from the next task
    // on.
    if (f) {
        feladat_kirakása(*f);
        return;
    }
    // Nothing to hunt: an empty task that "Kész" cannot solve, until a new
    // game or other settings find one.
    kép_ = -1;
    Pic_kép.clearPicture();
    Pic_keresettbetű.Cls();
    Pic_keresettbetű.Tag = QVariant();
    Pic_feladványmondat.Cls();
    Label_feladvány[0]->clear();
    windows::place(Label_feladvány[0].get(), belső_szél(Pic_feladványmondat), belső_szél(Pic_feladványmondat),
                   0, 0);
    // Has to follow feladvány_törlése(), which enables the button.
    cmd_kész.setEnabled(false);
    játékkészlet::nincs_feladat();
}

void frm_betűvadász::feladvány_törlése()
{
    // Destroys every label but the first, which the constructor made.
    Label_feladvány.resize(1);
    vadászat_.törlés();
    // The first label takes its look from vadászat_, so the task must be cleared before this;
    // otherwise an old mark or highlight would stay on it.
    címke_kinézet(0);
    cmd_kész.setEnabled(true);
}

void frm_betűvadász::feladat_kirakása(const Vadászfeladat& feladat)
{
    // Kept beyond the layout, because the reward shows the same picture again.
    kép_ = feladat.kép;
    // A picture that cannot be read leaves the box empty; the sentence is
    // the task, and it stands.
    Pic_kép.loadPicture(képfájl(kép_));
    mondat_kirakása(feladat.betű, igaz_mondat(kép_));
}

void frm_betűvadász::mondat_kirakása(const QString& keresett, const QString& mondat)
{
    // új_címke() appends, so the row must be back to one label here, even if beáll() has just
    // cleared it; otherwise labels and units would no longer match by index.
    feladvány_törlése();
    vadászat_.kirakás(keresett, mondat);
    Module_hasznos::szöveg_illesztés(Pic_keresettbetű, keresett);
    // The whole sentence fitted into the strip gives the size at which its
    // letters, one label each, fit side by side.
    Module_hasznos::szöveg_illesztés(Pic_feladványmondat, mondat);
    // Only the font found by the fit is wanted from here on; the labels show the sentence in place
    // of the strip's own text.
    Pic_feladványmondat.Cls();
    const QFont& sáv = Pic_feladványmondat.Font;
    QFont betű(QStringLiteral("Times New Roman CE"));
    // One point below the fitted size, but at least 1: 14 becomes 13 and 1 stays 1.
    const int pont = std::max(1, sáv.pointSize() - 1);
    betű.setPointSize(pont);
    betű.setBold(sáv.bold());
    betű.setItalic(sáv.italic());

    const double szél = belső_szél(Pic_feladványmondat);
    double bal = szél;
    const QStringList& egységek = vadászat_.egységek();
    for (int i = 0; i < egységek.size(); ++i) {
        QLabel* címke = i == 0 ? Label_feladvány[0].get() : új_címke(i);
        címke->setFont(betű);
        címke->setText(egységek[i]);
        const windows::TextSize méret = windows::measurer().measure(betű, pont, egységek[i]);
        // Each letter stands where the sentence's advance puts it; its
        // label reaches as far as its ink, which an "f" hooks past both ends.
        const windows::InkOverhang túl = windows::inkOverhang(betű, egységek[i]);
        // The label starts further left by the overhang and the indent pushes the text back by as
        // much. At 15 twips a pixel, an overhang of 2 pixels at position 300 puts the label at 270
        // and its letter at 300.
        címke->setIndent(túl.left);
        windows::place(címke, bal - form::pixelsToTwips(túl.left), szél,
                       méret.width + form::pixelsToTwips(túl.left + túl.right), méret.height);
        // Moves on by the advance alone, not by the label's width, so neighbouring labels may
        // overlap by their overhangs while the letters keep their spacing.
        bal += méret.width;
        címke_kinézet(i);
        // Qt keeps a child hidden if it is added to a parent already on screen, until it is shown
        // explicitly.
        címke->show();
    }
}

// Must be called with i equal to the number of labels so far, because the click handler keeps i as
// the unit's index. The vector owns the label; the returned pointer stays good while the vector
// grows, since only the owning pointers move.
Kattintható<QLabel>* frm_betűvadász::új_címke(int i)
{
    auto címke = std::make_unique<Kattintható<QLabel>>(&Pic_feladványmondat);
    // Keeps Qt from guessing whether a text is rich text.
    címke->setTextFormat(Qt::PlainText);
    címke->kattintáskor = [this, i] { Label_feladvány_Click(i); };
    Label_feladvány.push_back(std::move(címke));
    return Label_feladvány.back().get();
}

// Sets the whole look from vadászat_, whatever the label showed before: red and underlined for a
// mark, a filled background for the highlight. The highlight colour is set every time but is
// painted only while the background fill is on.
void frm_betűvadász::címke_kinézet(int i)
{
    QLabel& címke = *Label_feladvány[std::size_t(i)];
    const bool jelölt = vadászat_.jelölt(i);
    QFont f = címke.font();
    f.setUnderline(jelölt);
    címke.setFont(f);
    QPalette p = címke.palette();
    p.setColor(QPalette::WindowText, jelölt ? QColor(255, 0, 0) : QColor(Qt::black));
    p.setColor(QPalette::Window, kKiemelés);
    címke.setPalette(p);
    címke.setAutoFillBackground(i == vadászat_.kurzor());
}

void frm_betűvadász::címkék_kinézete()
{
    // All labels are gone through, because a click on one unit can take the highlight off another.
    for (int i = 0; i < int(Label_feladvány.size()); ++i)
        címke_kinézet(i);
}

void frm_betűvadász::Label_feladvány_Click(int index)
{
    // A blank changes nothing, so it neither sounds nor enables the button. The space key comes
    // through here too and gets the same treatment as a click.
    if (!vadászat_.kattintás(index))
        return;
    // A failed check disables "Kész"; a changed mark is what allows the next one.
    cmd_kész.setEnabled(true);
    játékkészlet::hatáshang(QStringLiteral("Drums021.wav"));
    címkék_kinézete();
}

void frm_betűvadász::pic_kép_Click() { beáll(); }

bool frm_betűvadász::Form_KeyDown(QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (event.key() == Qt::Key_Left ? vadászat_.balra() : vadászat_.jobbra()) {
            címkék_kinézete();
            játékkészlet::hatáshang(QStringLiteral("adbildep.wav"));
        }
        // The key counts as handled even if there was no unit to highlight, so it does not go on
        // to the focused control.
        return true;
    case Qt::Key_Space:
        // Without a highlight there is nothing to mark; the key must not
        // reach "Kész" either, which would check half-made marks.
        if (vadászat_.kurzor() >= 0)
            Label_feladvány_Click(vadászat_.kurzor());
        return true;
    default:
        return false;
    }
}

void frm_betűvadász::cmd_kész_Click()
{
    if (!vadászat_.van_feladat())
        return;
    if (!vadászat_.helyes()) {
        Module_hasznos::hibahang_lejátszás();
        // The same wrong marks cannot be checked twice in a row; a click on a letter or a new task
        // enables the button again.
        cmd_kész.setEnabled(false);
        return;
    }
    // Made before the reward and asked after it, so the next task is laid out only if this window
    // is still there.
    játékkészlet::Ablakőr őr(this);
    megoldás_beírása();
    if (őr)
        beáll();
}

void frm_betűvadász::megoldás_beírása()
{
    játékkészlet::Ablakőr őr(this);
    // Letter and picture are copied, so the reward does not depend on the task staying in place.
    // Both callbacks refer to these locals and may run only until this method returns.
    const QString betű = vadászat_.célbetű();
    const int kép = kép_;
    játékkészlet::jutalmazás(
        oszlop_,
        [&](int hely) {
            Module_hasznos::szöveg_illesztés(Label_megoldás[std::size_t(hely)], betű);
            Pic_megoldás[std::size_t(hely)].loadPicture(képfájl(kép));
        },
        [&] {
            if (őr)
                megoldássor_törlése();
        });
}

// Pictures, captions and oszlop_ are emptied together; if oszlop_ kept its state, it would no
// longer match the cleared row.
void frm_betűvadász::megoldássor_törlése()
{
    for (int i = 0; i < kHelyek; ++i) {
        Pic_megoldás[std::size_t(i)].clearPicture();
        Label_megoldás[std::size_t(i)].clear();
    }
    oszlop_.ürítés();
}

bool frm_betűvadász::bezárás()
{
    // The settings window goes with the game and is not left open without it.
    windows::unload<frm_betűvadász_beáll>();
    return true;
}

} // namespace zendro
