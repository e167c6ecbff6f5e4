/*
 * Runs the window in which a sentence written without blanks is split into words. beáll() draws a
 * picture and lays its sentence out as one label per letter; a blank is a leading space in the
 * caption of the letter after it. Mouse drags and the keyboard both end in Label_betű_MouseMove(),
 * which changes the caption, lays the row out again and sets the state of Kész. Kész joins the
 * captions and compares them with the true sentence; a right one goes into the solved column and
 * the next task follows. képindex_ is -1 while there is no task.
 */
#include "zendro/mondattagolo/frm_mondattagolo.h"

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
#include "zendro/mondattagolo/frm_mondattagolo_beall.h"
#include "zendro/mondattagolo/tagolas.h"

#include <QKeyEvent>
#include <cmath>

namespace zendro {

using mondattagoló::Változás;

namespace {

const QString kSúgóoldal = QStringLiteral("tagol.mht");

// The edge of a bordered picture box: its children are placed from the
// outer corner, its drawing from the inner one.
double perem(const windows::PictureBox& doboz) { return (windows::placeOf(&doboz).width - doboz.scaleWidth()) / 2; }

// Mouse positions come in pixels, while the layout and text widths are in twips. At 96 dots per
// inch one pixel is 15 twips, so 10 pixels become 150.
double twipben(double pixel) { return pixel * form::kTwipsPerInch / form::screenDotsPerInch(); }

// Returns a reference into the picture table, so kép must be a valid index. Callers check
// képindex_ for -1 first or have just set it.
const QString& igaz_mondat(int kép)
{
    return Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_igaz];
}

} // namespace

// Builds the window at its design size in twips, then scales it and fits the texts, and draws the
// first task last. The letters take their size and place from the sentence box, so beáll() has to
// come after the scaling.
frm_mondattagoló::frm_mondattagoló()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), Frame1(&ügyfélterület),
      Label_feladat(&ügyfélterület), pic_kép(&ügyfélterület), pic_mondat(&ügyfélterület), cmd_kész(&ügyfélterület),
      Szín_kijelölt(&ügyfélterület), Szín_nemkijelölt(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Mondat-tagoló"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 10620 - keret.width(), 6555 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    // A new game empties the solved column before it draws. After a right sentence beáll() runs by
    // itself, so that the column goes on filling.
    menüpont(mnu_fájl, QStringLiteral("&Új játék") + QString(20, QLatin1Char(' ')), Qt::Key_F2, [this] {
        megoldások_törlése();
        beáll();
    });
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3,
             [] { windows::window<frm_mondattagoló_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(22, QLatin1Char(' ')), Qt::Key_F1,
             [] { játékkészlet::súgó_megnyitás(kSúgóoldal); });

    windows::place(&Frame1, 120, 120, 3855, 6495);
    // Slots repeat every 2040 twips: the picture of slot 1 starts at 240 + 2040 = 2280 and its
    // caption at 1920 + 2040 = 3960.
    for (int i = 0; i < kHelyek; ++i) {
        const auto k = std::size_t(i);
        Pic_megoldva[k].setParent(&Frame1);
        windows::place(&Pic_megoldva[k], 1080, 240 + 2040 * i, 1695, 1695);
        Label_megoldva[k].setParent(&Frame1);
        windows::place(&Label_megoldva[k], 60, 1920 + 2040 * i, 3735, 375);
        Label_megoldva[k].setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Label_megoldva[k].setWordWrap(true);
        Label_megoldva[k].setTextFormat(Qt::PlainText);
    }
    windows::place(&Label_feladat, 4080, 0, 6495, 495);
    Label_feladat.setAlignment(Qt::AlignCenter);
    Label_feladat.setText(QStringLiteral("Tagold a mondatot szavakra!"));
    windows::place(&pic_kép, 4800, 600, 5055, 4935);
    pic_kép.setFocusPolicy(Qt::ClickFocus);
    windows::place(&pic_mondat, 4020, 5520, 6615, 495);
    // The first letter label lives as long as the window. feladat_törlése() shrinks the row to
    // this one, so Label_betű[0] exists even without a task, which jelölés(0, ...) and
    // első_szélesség() rely on.
    Label_betű.push_back(std::make_unique<Betűcímke>(&pic_mondat));
    windows::place(Label_betű[0].get(), 720, 120, 315, 195);
    windows::place(&cmd_kész, 5640, 6120, 3375, 375);
    cmd_kész.setText(QStringLiteral("Kész"));
    cmd_kész.setDefault(true);
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });
    // These two boxes stay hidden and serve as colour samples: jelölés() copies their background
    // to a letter and kijelölt() compares with it. The two colours must differ, or each letter
    // would count as marked.
    windows::place(&Szín_kijelölt, 4080, 840, 975, 375);
    windows::setBackColor(&Szín_kijelölt, QColor(128, 128, 255));
    windows::place(&Szín_nemkijelölt, 4080, 1320, 1095, 375);
    windows::setBackColor(&Szín_nemkijelölt, Qt::white);
    Szín_kijelölt.hide();
    Szín_nemkijelölt.hide();

    // Loading: scale, style, fit the fixed captions, then the first task.
    billentyűelőnézet();
    méretezés(0.95);
    Module_hasznos::ablak_formázás(*this);
    menü_igazítás();
    Module_hasznos::szöveg_illesztés(Label_feladat, QString());
    Module_hasznos::szöveg_illesztés(cmd_kész, QString());
    for (QLabel& l : Label_megoldva) {
        QFont f = l.font();
        f.setPointSizeF(9.75);
        l.setFont(f);
    }
    megoldások_törlése();
    beáll();
}

frm_mondattagoló::~frm_mondattagoló() = default;

// Brings the window to the state without a task. Letter moves, keys and Kész all test képindex_
// for -1, so they do nothing until the next draw succeeds.
void frm_mondattagoló::feladat_törlése()
{
    // Destroys all letter labels but the first. The letters' own mouse handlers do not lead here,
    // so no label is deleted while it is handling an event.
    Label_betű.resize(1);
    Betűcímke& első = *Label_betű[0];
    első.clear();
    jelölés(0, false);
    pic_kép.Cls();
    pic_kép.clearPicture();
    pic_mondat.Cls();
    cmd_kész.setEnabled(false);
    képindex_ = -1;
}

// Clears the old task before drawing, so that a failed draw leaves no letters of it behind. The
// settings are read at each call, which is why a change in the dialog takes effect with the next
// task.
void frm_mondattagoló::beáll()
{
    feladat_törlése();
    const std::optional<int> kép =
        mondattagoló::kép_sorsolás(windows::window<frm_mondattagoló_beáll>().beállítások);
    if (!kép) {
        // The window stays open without a task; "Új játék" or other
        // settings try again.
        játékkészlet::nincs_feladat();
        return;
    }
    képindex_ = *kép;
    // A picture that cannot be read leaves the box empty; the sentence is
    // the task, and it stands.
    pic_kép.loadPicture(Module_hasznos::képadatbázis[std::size_t(képindex_)][Module_hasznos::mező_kép]);
    betűk_kirakása(igaz_mondat(képindex_));
}

// Chooses one font size for the whole sentence, makes a label for each letter and leaves the
// horizontal placing to betűk_elrendezése().
void frm_mondattagoló::betűk_kirakása(const QString& mondat)
{
    // Fitted with four more characters, room for the blanks to come; the
    // sentence itself is cleared, the letters stand in labels.
    const QString rendezett = mondattagoló::rendezett(mondat);
    Module_hasznos::szöveg_illesztés(pic_mondat, rendezett + QStringLiteral("...."));
    pic_mondat.Cls();
    const int pont = pic_mondat.Font.pointSize();
    QFont betű(QStringLiteral("Times New Roman CE"));
    betű.setPointSize(pont);
    const double p = perem(pic_mondat);
    // The row starts at the inner edge of the box. Kept in a member, because each later blank lays
    // the row out again from the same point.
    sor_kezdete_ = p;
    // Centres the text vertically: in a box 400 twips high, a text of 200 gives 200 - 100 = 100
    // from the top.
    const double felső =
        pic_mondat.scaleHeight() / 2 - windows::measurer().measure(pic_mondat.Font, pont, rendezett).height / 2;
    const QStringList betűk = mondattagoló::betűk(mondat);
    for (int i = 0; i < int(betűk.size()); ++i) {
        if (i > 0) {
            Label_betű.push_back(std::make_unique<Betűcímke>(&pic_mondat));
            windows::place(Label_betű.back().get(), p, p + felső, 0, 0);
        }
        Betűcímke& c = *Label_betű[std::size_t(i)];
        c.setFont(betű);
        c.setTextFormat(Qt::PlainText);
        c.setText(betűk[i]);
        // The captured index stays right for the life of the label, because labels are added at
        // the end and removed together. The x passed on is measured from the label's own left
        // edge, not from the box.
        c.lenyomáskor = [this, i](QMouseEvent& e) { Label_betű_MouseDown(i, e.button(), twipben(e.position().x())); };
        c.mozgáskor = [this, i](QMouseEvent& e) { Label_betű_MouseMove(i, e.buttons(), twipben(e.position().x())); };
        // Only the top matters here. betűk_elrendezése() keeps it and works out the left edge,
        // width and height.
        windows::place(&c, p, p + felső, 0, 0);
        jelölés(i, false);
        // A child widget added to a parent that is already visible stays hidden until it is shown.
        c.show();
    }
    betűk_elrendezése();
}

void frm_mondattagoló::betűk_elrendezése()
{
    // Each letter right after the one before it by its caption's advance,
    // so a blank pushes all that follow; its label reaches as far as its
    // ink, which a capital's serifs may carry past the advance.
    double bal = sor_kezdete_;
    for (const auto& c : Label_betű) {
        const QFont& f = c->font();
        const windows::TextSize t = windows::measurer().measure(f, f.pointSize(), c->text());
        const windows::InkOverhang túl = windows::inkOverhang(f, c->text());
        const windows::Twips most = windows::placeOf(c.get());
        // The label starts further left by the ink overhang and its text is indented by the same
        // amount, so the letter itself still begins at bal. With an overhang of 2 pixels both
        // shifts are 2 and cancel out. The indent is in pixels, the placing in twips.
        c->setIndent(túl.left);
        windows::place(c.get(), bal - form::pixelsToTwips(túl.left), most.top,
                       t.width + form::pixelsToTwips(túl.left + túl.right), t.height);
        // Advances by the text width alone. Adding the overhang would pull the letters apart;
        // instead neighbouring labels may overlap a little.
        bal += t.width;
    }
    pic_mondat.Cls();
}

// The background colour is the sole record of the mark: there is no index beside it, and
// kijelölt() finds the letter by its colour. Whoever marks a letter must therefore unmark the
// former one.
void frm_mondattagoló::jelölés(int index, bool kijelölt)
{
    const QLabel& minta = kijelölt ? Szín_kijelölt : Szín_nemkijelölt;
    QLabel& c = *Label_betű[std::size_t(index)];
    windows::setBackColor(&c, windows::backColor(&minta));
    QPalette p = c.palette();
    p.setColor(QPalette::WindowText, Qt::black);
    c.setPalette(p);
}

// Returns the first letter in the mark colour, or -1 when none has it.
int frm_mondattagoló::kijelölt() const
{
    const QColor jel = windows::backColor(&Szín_kijelölt);
    for (int i = 0; i < int(Label_betű.size()); ++i)
        if (windows::backColor(Label_betű[std::size_t(i)].get()) == jel)
            return i;
    return -1;
}

QString frm_mondattagoló::tagolt_mondat() const
{
    QStringList feliratok;
    for (const auto& c : Label_betű)
        feliratok << c->text();
    return mondattagoló::tagolt(feliratok);
}

// This width is the measure for a drag on whichever letter is moved, so a narrow letter needs the
// same movement as a wide one. It is measured from the caption as it stands at the time of the
// call.
double frm_mondattagoló::első_szélesség() const
{
    const QLabel& első = *Label_betű[0];
    return windows::measurer().measure(első.font(), első.font().pointSize(), első.text()).width;
}

// A press with any button removes the keyboard mark from the whole row, but the left one alone
// sets the starting point of a drag.
void frm_mondattagoló::Label_betű_MouseDown(int index, Qt::MouseButton gomb, double x)
{
    Q_UNUSED(index);
    for (int i = 0; i < int(Label_betű.size()); ++i)
        jelölés(i, false);
    if (gomb == Qt::LeftButton)
        lenyomás_x_ = std::round(x);
}

void frm_mondattagoló::Label_betű_MouseMove(int index, Qt::MouseButtons gombok, double x)
{
    if (képindex_ < 0 || index < 0 || index >= int(Label_betű.size()))
        return;
    QLabel& c = *Label_betű[std::size_t(index)];
    // The comparison demands the left button and no other, so a drag with two buttons held does
    // not count. húzás() gets the start, the present position and whether the letter has a blank,
    // and decides between inserting, removing and nothing.
    const Változás v = mondattagoló::húzás(index, gombok == Qt::LeftButton, x, lenyomás_x_, első_szélesség(),
                                           c.text().startsWith(u' '));
    if (v == Változás::semmi)
        return;
    if (v == Változás::beszúrás) {
        játékkészlet::hatáshang(QStringLiteral("clack 1.wav"));
        c.setText(u' ' + c.text());
    } else {
        játékkészlet::hatáshang(QStringLiteral("clack 2.wav"));
        c.setText(c.text().mid(1));
    }
    betűk_elrendezése();
    // Kész is available while at least one blank stands in the sentence. Removing the last one
    // disables it again.
    cmd_kész.setEnabled(tagolt_mondat().contains(u' '));
}

// Arrows move the mark and Space puts in or takes out the blank of the marked letter. These three
// keys are reported as handled even when nothing happens, so they do not go on to the focused
// control; other keys are left alone.
bool frm_mondattagoló::Form_KeyDown(QKeyEvent& event)
{
    const int kulcs = event.key();
    if (kulcs != Qt::Key_Left && kulcs != Qt::Key_Right && kulcs != Qt::Key_Space)
        return false;
    if (képindex_ < 0)
        return true;
    const int n = int(Label_betű.size());
    int m = kijelölt();
    if (kulcs == Qt::Key_Space) {
        // Nothing marked: there is no letter to act on, and the key must
        // not press the focused button either.
        if (m < 0)
            return true;
        // As a drag from the letter's left edge to the middle of the first
        // letter's width when it has no blank, from its right edge when it
        // has one: the blank goes in or out.
        const double w = első_szélesség();
        // For a width of 300, a letter without a blank is dragged from 0 to 150 and one with a
        // blank from 300 back to 150. Going through the mouse handler gives the same sounds,
        // layout and Kész state as a real drag.
        lenyomás_x_ = Label_betű[std::size_t(m)]->text().startsWith(u' ') ? std::round(w) : 0;
        Label_betű_MouseMove(m, Qt::LeftButton, w / 2);
        return true;
    }
    if (m >= 0)
        jelölés(m, false);
    // With nothing marked m is -1: Right gives 0, the first letter, and Left gives -2, which wraps
    // to the last. In a row of five, Right on letter 4 gives 5 and wraps to 0.
    m += kulcs == Qt::Key_Left ? -1 : 1;
    if (m < 0)
        m = n - 1;
    else if (m >= n)
        m = 0;
    jelölés(m, true);
    return true;
}

void frm_mondattagoló::cmd_kész_Click()
{
    if (képindex_ < 0)
        return;
    if (!mondattagoló::helyes(tagolt_mondat(), igaz_mondat(képindex_))) {
        // The blanks stay, so that the child can mend them.
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    // Accepting the sentence may bring up the congratulation panel, and the window may be gone
    // when that returns. The guard is asked before any member is used again.
    játékkészlet::Ablakőr őr(this);
    megoldás_elfogadása();
    if (őr)
        beáll();
}

void frm_mondattagoló::megoldás_elfogadása()
{
    // No praise sound here: the clacks of the blanks were the sound of it.
    const játékkészlet::MegoldottOszlop::Lépés l = oszlop_.megoldva();
    const auto k = std::size_t(l.hely);
    Pic_megoldva[k].loadPicture(Module_hasznos::képadatbázis[std::size_t(képindex_)][Module_hasznos::mező_kép]);
    Label_megoldva[k].setText(igaz_mondat(képindex_));
    if (l.utolsó) {
        // Needs a guard of its own, because the column is emptied after the panel, still inside
        // this method. The caller's guard is asked only after the return.
        játékkészlet::Ablakőr őr(this);
        játékkészlet::gratuláció()();
        if (őr)
            megoldások_törlése();
    }
}

// The slots and the count in oszlop_ have to be cleared together; otherwise the next sentence
// would not go into the first empty slot.
void frm_mondattagoló::megoldások_törlése()
{
    for (int i = 0; i < kHelyek; ++i) {
        Pic_megoldva[std::size_t(i)].clearPicture();
        Label_megoldva[std::size_t(i)].clear();
    }
    oszlop_.ürítés();
}

// Takes the settings dialog down with the game, so it does not outlive the window it belongs to.
// Returning true lets the closing go ahead.
bool frm_mondattagoló::bezárás()
{
    windows::unload<frm_mondattagoló_beáll>();
    return true;
}

} // namespace zendro
