/*
 * Runs the play window, from drawing a task to judging the answer. beáll() clears the board, draws
 * a task and fills the boxes; Pic_szó_Click() puts a word into the sentence; cmd_kész_Click()
 * compares the text kept in the sentence box's Tag with the statement, and either puts the blank
 * back or adds the task to the solved column and calls beáll() again. `feladat_` is empty when no
 * task could be made, so both click handlers test it first. Positions are in twips.
 */
#include "zendro/mondatkieg/frm_mondatkiegeszites.h"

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
#include "zendro/mondatkieg/frm_mondatkieg_beall.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <cmath>

namespace zendro {

namespace {

const QString kSúgóoldal = QStringLiteral("mondatkieg.mht");

double jobb(const QWidget& w)
{
    const windows::Twips p = windows::placeOf(&w);
    return p.left + p.width;
}

double alja(const QWidget& w)
{
    const windows::Twips p = windows::placeOf(&w);
    return p.top + p.height;
}

// place() takes all four numbers, so a move has to read the size back and hand it over unchanged.
void bal_felső(QWidget& w, double bal, double felső)
{
    const windows::Twips p = windows::placeOf(&w);
    windows::place(&w, bal, felső, p.width, p.height);
}

void bal(QWidget& w, double érték) { bal_felső(w, érték, windows::placeOf(&w).top); }

} // namespace

frm_mondatkiegészítés::frm_mondatkiegészítés()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this),
      Frame_megoldva(&ügyfélterület), label_feladat(&ügyfélterület), Pic_kép(&ügyfélterület),
      Pic_mondat(&ügyfélterület), cmd_kész(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Mondatkiegészítő"));
    // 7800 by 4545 is the outer size, and setupWindow() is given the inner one, so the border is
    // taken off.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 7800 - keret.width(), 4545 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    // The item has nothing of its own to do; a new task is what the sibling
    // games give for it.
    menüpont(mnu_fájl, QStringLiteral("&Új játék"), Qt::Key_F2, [this] { beáll(); });
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3,
             [] { windows::window<frm_mondatkieg_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó"), Qt::Key_F1, [] { játékkészlet::súgó_megnyitás(kSúgóoldal); });

    // Lefts and the frame's size come from the layout.
    windows::place(&Frame_megoldva, 60, 60, 1000, 1000);
    // A std::array builds its widgets without a parent, so each gets one here. The sizes of 100
    // last only until elrendezés() runs.
    for (int i = 0; i < kHelyek; ++i) {
        const auto k = std::size_t(i);
        Pic_megoldva[k].setParent(&Frame_megoldva);
        windows::place(&Pic_megoldva[k], 60, 180, 100, 100);
        Label_megoldás[k].setParent(&Frame_megoldva);
        windows::place(&Label_megoldás[k], 60, 280, 100, 25);
        Label_megoldás[k].setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Label_megoldás[k].setWordWrap(true);
        Label_megoldás[k].setTextFormat(Qt::PlainText);
    }
    windows::place(&label_feladat, 0, 120, 4815, 255);
    label_feladat.setText(QStringLiteral("Egészítsd ki a mondatot! Kattints rá a hiányzó szóra!"));
    windows::place(&Pic_kép, 0, 600, 2775, 2775);
    Pic_kép.setFocusPolicy(Qt::ClickFocus);
    // Box 0 is made once, here. szódobozok_létrehozása() keeps it and takes the left edge and
    // width of the other boxes from it.
    Pic_szó.push_back(std::make_unique<játékkészlet::Kattintható<windows::PictureBox>>(&ügyfélterület));
    Pic_szó[0]->kattintáskor = [this] { Pic_szó_Click(0); };
    windows::place(Pic_szó[0].get(), 0, 600, 1935, 2775);
    windows::place(&Pic_mondat, 0, 3480, 4815, 375);
    windows::place(&cmd_kész, 0, 3960, 2535, 375);
    cmd_kész.setText(QStringLiteral("Kész"));
    cmd_kész.setDefault(true);
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });

    // Loading: the layout is made on the nearly full-size window, which is
    // then scaled once more to fit what the layout built.
    méretezés(0.95);
    elrendezés();
    méretezés(1.0);
    Module_hasznos::ablak_formázás(*this);
    menü_igazítás();
    billentyűelőnézet();
    Module_hasznos::szöveg_illesztés(cmd_kész, QString());
    Module_hasznos::szöveg_illesztés(label_feladat, QString());
    // The first task comes last, when the boxes have the sizes its texts are fitted to.
    beáll();
}

frm_mondatkiegészítés::~frm_mondatkiegészítés() = default;

// Each cell is a square picture of side 0.8a with a label of 0.2a below it. The 360 taken off the
// frame's height is 180 above the first row, two gaps of 60 and 60 below the last. With a frame
// 3960 high a is 1200, the pictures are 960, the rows start at 180, 1440 and 2700, and the last
// ends at 3900.
void frm_mondatkiegészítés::elrendezés()
{
    const double keretmagasság = windows::scaleHeight(this) - 120;
    const double a = std::round((keretmagasság - 360) / 3);
    const double kép = 0.8 * a;
    windows::place(&Pic_megoldva[0], 60, 180, kép, kép);
    windows::place(&Label_megoldás[0], 60, 180 + kép, kép, 0.2 * a);
    for (int i = 1; i < kHelyek; ++i) {
        const auto k = std::size_t(i);
        double b = 0;
        double f = 0;
        // An odd place stands right of the one before it, an even one under the one two back, so
        // each is derived from a place already set: 1 beside 0, 2 under 0, 3 beside 2.
        if (i % 2 == 1) {
            b = jobb(Pic_megoldva[k - 1]) + 60;
            f = windows::placeOf(&Pic_megoldva[k - 1]).top;
        } else {
            b = windows::placeOf(&Pic_megoldva[k - 2]).left;
            f = alja(Label_megoldás[k - 2]) + 60;
        }
        windows::place(&Pic_megoldva[k], b, f, kép, kép);
        windows::place(&Label_megoldás[k], b, f + kép, kép, 0.2 * a);
    }
    windows::place(&Frame_megoldva, 60, 60, jobb(Pic_megoldva[1]) + 60, keretmagasság);

    // From here only what stands right of the frame is moved. Pic_mondat has to be placed before
    // the rest: the word boxes end at its right edge and the button is centred under it.
    const double tőle = jobb(Frame_megoldva) + 60;
    bal(Pic_kép, tőle);
    bal(Pic_mondat, tőle);
    const windows::Twips feladat = windows::placeOf(&label_feladat);
    windows::place(&label_feladat, tőle, feladat.top, windows::placeOf(&Pic_mondat).width, feladat.height);
    for (const auto& doboz : Pic_szó)
        bal(*doboz, jobb(Pic_mondat) - windows::placeOf(doboz.get()).width);
    const windows::Twips mondat = windows::placeOf(&Pic_mondat);
    bal(cmd_kész, mondat.left + mondat.width / 2 - windows::placeOf(&cmd_kész).width / 2);
}

// Divides the picture's height among `n` boxes with gaps of 120: for a picture 2775 high and three
// boxes, (2775 - 240) / 3 = 845 each. `n` must be at least 1; a task from feladat_készítés() has
// two words or more.
void frm_mondatkiegészítés::szódobozok_létrehozása(int n)
{
    // This destroys every box but the first, so the method must not be run from a box's own click
    // handler.
    Pic_szó.resize(1);
    const windows::Twips kép = windows::placeOf(&Pic_kép);
    const windows::Twips első = windows::placeOf(Pic_szó[0].get());
    const double magasság = (kép.height - (n - 1) * 120) / n;
    windows::place(Pic_szó[0].get(), első.left, kép.top, első.width, magasság);
    for (int i = 1; i < n; ++i) {
        auto doboz = std::make_unique<játékkészlet::Kattintható<windows::PictureBox>>(&ügyfélterület);
        doboz->kattintáskor = [this, i] { Pic_szó_Click(i); };
        windows::place(doboz.get(), első.left, alja(*Pic_szó.back()) + 120, első.width, magasság);
        windows::setBackColor(doboz.get(), kNormál);
        // A child added to a window that is already visible stays hidden until it is shown itself.
        doboz->show();
        Pic_szó.push_back(std::move(doboz));
    }
}

void frm_mondatkiegészítés::beáll()
{
    Pic_kép.clearPicture();
    Pic_mondat.Cls();
    Pic_mondat.Tag = QVariant();
    for (const auto& doboz : Pic_szó) {
        doboz->Cls();
        doboz->Tag = QVariant();
        windows::setBackColor(doboz.get(), kNormál);
    }
    // The old highlight must go before the boxes can change: a new task may have fewer of them,
    // and kurzor_mozgatása() uses this number as an index into Pic_szó.
    kurzor_ = -1;
    cmd_kész.setEnabled(false);

    // The numbers live in the dialog, which window<>() loads if need be, so they come from the
    // file even when the dialog has not been opened.
    const MondatkiegBeállítások& b = windows::window<frm_mondatkieg_beáll>().beállítások;
    feladat_ = mondatkieg::feladat_készítés(b.dobozok, b.szóhatár);
    if (!feladat_) {
        // The window stays open without a task; "Új játék" or other
        // settings try again.
        játékkészlet::nincs_feladat();
        return;
    }
    // The box count follows the words and not the setting, since választék_készítés() may find
    // fewer than were asked for. Boxes of the right number are kept.
    if (int(feladat_->szavak.size()) != int(Pic_szó.size()))
        szódobozok_létrehozása(int(feladat_->szavak.size()));
    // A picture that cannot be read leaves the box empty; the sentence is
    // the task, and it stands.
    Pic_kép.loadPicture(Module_hasznos::képadatbázis[std::size_t(feladat_->kép)][Module_hasznos::mező_kép]);
    // The sentence is fitted first because választék_kirakása() takes its font size as the upper
    // limit for the words.
    mondat_kiírása(feladat_->hiányos(), std::nullopt);
    választék_kirakása();
}

// Gives all boxes one font size. The word with the greatest measured width is fitted into box 0,
// and as the boxes are equally large, the size found there serves the narrower words too.
void frm_mondatkiegészítés::választék_kirakása()
{
    const QStringList& szavak = feladat_->szavak;
    windows::PictureBox& első = *Pic_szó[0];
    int legszélesebb = 0;
    const auto szélesség = [&](const QString& w) {
        return windows::measurer().measure(első.Font, első.Font.pointSize(), w).width;
    };
    for (int i = 1; i < int(szavak.size()); ++i)
        if (szélesség(szavak[i]) > szélesség(szavak[legszélesebb]))
            legszélesebb = i;
    Module_hasznos::szöveg_illesztés(első, szavak[legszélesebb]);
    // A word never stands larger in its box than the sentence does.
    if (első.Font.pointSize() > Pic_mondat.Font.pointSize())
        első.Font.setPointSize(Pic_mondat.Font.pointSize());
    for (int i = 1; i < int(Pic_szó.size()); ++i) {
        QFont f(QStringLiteral("Times New Roman CE"));
        f.setPointSize(első.Font.pointSize());
        f.setBold(első.Font.bold());
        f.setItalic(első.Font.italic());
        Pic_szó[std::size_t(i)]->Font = f;
    }
    // Box 0 may still show the widest word, which need not be its own, so every box gets its own
    // Tag and is printed afresh.
    for (int i = 0; i < int(Pic_szó.size()); ++i) {
        Pic_szó[std::size_t(i)]->Tag = szavak.value(i);
        szó_kiírása(i);
    }
}

// Prints from the Tag, so it can be repeated after a colour change. Without a task the Tags are
// empty and the box just stays blank, which lets the arrows move over the boxes even then.
void frm_mondatkiegészítés::szó_kiírása(int i)
{
    windows::PictureBox& doboz = *Pic_szó[std::size_t(i)];
    doboz.Cls();
    const QString szó = doboz.Tag.toString();
    if (szó.isEmpty())
        return;
    const windows::TextSize méret = windows::measurer().measure(doboz.Font, doboz.Font.pointSize(), szó);
    doboz.print((doboz.scaleWidth() - méret.width) / 2, (doboz.scaleHeight() - méret.height) / 2, szó);
}

void frm_mondatkiegészítés::mondat_kiírása(const QString& szöveg, std::optional<int> piros)
{
    Module_hasznos::szöveg_illesztés(Pic_mondat, szöveg);
    if (!piros)
        return;
    // The fitted size stays; the sentence is printed again piece by piece,
    // the chosen word in red.
    const mondatkieg::Mondatdarabok d = feladat_->kiegészítve(*piros);
    const QFont& f = Pic_mondat.Font;
    const auto méret = [&](const QString& s) { return windows::measurer().measure(f, f.pointSize(), s); };
    const windows::TextSize egész = méret(d.egész());
    const double x = (Pic_mondat.scaleWidth() - egész.width) / 2;
    const double y = (Pic_mondat.scaleHeight() - egész.height) / 2;
    Pic_mondat.Cls();
    Pic_mondat.ForeColor = Qt::black;
    // Each piece starts at the measured width of all the text before it, so the three line up as
    // one centred sentence.
    Pic_mondat.print(x, y, d.eleje);
    Pic_mondat.ForeColor = QColor(255, 0, 0);
    Pic_mondat.print(x + méret(d.eleje).width, y, d.szó);
    // Black is restored for the last piece and stays set for whatever is printed in this box next.
    Pic_mondat.ForeColor = Qt::black;
    Pic_mondat.print(x + méret(d.eleje + d.szó).width, y, d.vége);
}

void frm_mondatkiegészítés::Pic_szó_Click(int index)
{
    // Space can lead here while there is no task, because the highlight moves over the boxes
    // regardless.
    if (!feladat_ || index < 0 || index >= int(feladat_->szavak.size()))
        return;
    // The choice is not final: another click replaces the word until "Kész" is pressed.
    mondat_kiírása(feladat_->kiegészítve(index).egész(), index);
    cmd_kész.setEnabled(true);
    játékkészlet::hatáshang(QStringLiteral("Drums021.wav"));
}

// Steps the highlight round in a ring. With three boxes, Down from 2 gives (2 + 1 + 3) % 3 = 0 and
// Up from 0 gives (0 - 1 + 3) % 3 = 2; without adding `n` the remainder would be negative. From no
// highlight, Down starts at the first box and Up at the last.
void frm_mondatkiegészítés::kurzor_mozgatása(int lépés)
{
    const int n = int(Pic_szó.size());
    if (kurzor_ >= 0) {
        windows::setBackColor(Pic_szó[std::size_t(kurzor_)].get(), kNormál);
        szó_kiírása(kurzor_);
    }
    if (kurzor_ < 0)
        kurzor_ = lépés > 0 ? 0 : n - 1;
    else
        kurzor_ = (kurzor_ + lépés + n) % n;
    windows::setBackColor(Pic_szó[std::size_t(kurzor_)].get(), kKiemelés);
    szó_kiírása(kurzor_);
    játékkészlet::hatáshang(QStringLiteral("adbildep.wav"));
}

bool frm_mondatkiegészítés::Form_KeyDown(QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Down:
        kurzor_mozgatása(1);
        return true;
    case Qt::Key_Up:
        kurzor_mozgatása(-1);
        return true;
    case Qt::Key_Space:
        // Without a highlight there is no word to take; the key must not
        // press the focused button either.
        if (kurzor_ >= 0)
            Pic_szó_Click(kurzor_);
        return true;
    default:
        return false;
    }
}

void frm_mondatkiegészítés::cmd_kész_Click()
{
    if (!feladat_)
        return;
    // The text is judged, not the box number. This relies on darabolás() spacing the tokens
    // exactly as the statement's own value() does.
    if (!feladat_->helyes(Pic_mondat.Tag.toString())) {
        Module_hasznos::hibahang_lejátszás();
        mondat_kiírása(feladat_->hiányos(), std::nullopt);
        // The focus is moved before the button is disabled, as Qt would otherwise pass it to the
        // next control in the tab order.
        Pic_kép.setFocus();
        cmd_kész.setEnabled(false);
        return;
    }
    játékkészlet::Ablakőr őr(this);
    // Sentence and picture number are copied out, so the callbacks below do not depend on
    // `feladat_`, which beáll() replaces.
    const QString mondat = feladat_->feladat.value();
    const auto kép = std::int16_t(feladat_->kép);
    játékkészlet::jutalmazás(
        oszlop_,
        [&](int hely) {
            megoldás_felirat(hely, mondat);
            Module_hasznos::kép_felirattal(Pic_megoldva[std::size_t(hely)], kép, true, false);
        },
        [&] {
            if (őr)
                megoldások_törlése();
        });
    // The window may be gone once the reward is over, so `őr` is asked before any member is
    // touched.
    if (őr)
        beáll();
}

void frm_mondatkiegészítés::megoldás_felirat(int hely, const QString& mondat)
{
    QLabel& címke = Label_megoldás[std::size_t(hely)];
    const windows::Twips p = windows::placeOf(&címke);
    // The sentence grows from 9 points as long as it stays above the next
    // row's pictures, so a short sentence is read as easily as a long one.
    const double határ = windows::placeOf(&Pic_megoldva[2]).top - alja(Pic_megoldva[0]);
    // Twips in one pixel, 15 at 96 dots an inch; font metrics count in pixels, the layout in
    // twips.
    const double twip = form::kTwipsPerInch / form::screenDotsPerInch();
    QFont f(QStringLiteral("Times New Roman CE"));
    const auto magasság = [&](double pont) {
        f.setPointSizeF(pont);
        // The width forces the wrapping, while the huge height leaves room for any number of
        // lines, so the full height is measured.
        const QRectF r = QFontMetricsF(f).boundingRect(QRectF(0, 0, p.width / twip, 1e6),
                                                       Qt::TextWordWrap | Qt::AlignHCenter, mondat);
        return r.height() * twip;
    };
    címke.hide();
    double pont = 9;
    // The bound keeps a font that never grows taller from growing for ever.
    while (magasság(pont) < határ && pont < 400)
        pont += 0.75;
    // The loop ends on the first size that is too tall, so one step back is the last that fitted:
    // if 10.5 is too tall, 9.75 is used. If 9 is already too tall, the text is set at 8.25.
    pont -= 0.75;
    f.setPointSizeF(pont);
    címke.setFont(f);
    címke.setText(mondat);
    windows::place(&címke, p.left, p.top, p.width, magasság(pont));
    címke.show();
}

// The pictures, the labels and the count in `oszlop_` are emptied together, so that the next
// solved task finds its place free.
void frm_mondatkiegészítés::megoldások_törlése()
{
    for (int i = 0; i < kHelyek; ++i) {
        Pic_megoldva[std::size_t(i)].clearPicture();
        Pic_megoldva[std::size_t(i)].Cls();
        Pic_megoldva[std::size_t(i)].Tag = QVariant();
        Label_megoldás[std::size_t(i)].clear();
    }
    oszlop_.ürítés();
}

// beáll() loads the dialog even if it is never opened, so it is unloaded along with the game; the
// next one built reads the file again.
bool frm_mondatkiegészítés::bezárás()
{
    windows::unload<frm_mondatkieg_beáll>();
    return true;
}

} // namespace zendro
