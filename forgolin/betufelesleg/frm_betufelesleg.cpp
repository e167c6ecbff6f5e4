/*
 * Runs the game window as a small cycle of rounds. beáll draws a picture and its puzzle and makes
 * one label for each letter; the labels pass presses and releases on with their index. A right
 * click starts Timer1, whose first tick removes the letter and whose second fills a slot and calls
 * beáll again. lépés_, feladat_ and the running timer together decide whether clicks count. Label
 * indexes must match the positions in feladat_, so the handlers are set anew when a label goes.
 */
#include "forgolin/betufelesleg/frm_betufelesleg.h"

#include "forgolin/betufelesleg/frm_betufelesleg_beall.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/uzenet.h"
#include "platform/form.h"
#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

#include <QMouseEvent>

namespace forgolin {

namespace {

const QString kSúgóoldal = QStringLiteral("Betűfelesleg - a feladat.mht");
const QString kMinta = QStringLiteral("markológép-kezelő");

// The cast would turn -1 into a huge index, so a caller holding kép_ has to rule out "no picture"
// first.
const Module_hasznos::képadat& rekord(int kép) { return Module_hasznos::képadatbázis[std::size_t(kép)]; }

frm_betűfelesleg_beáll& beállítás() { return windows::window<frm_betűfelesleg_beáll>(); }

} // namespace

void Betűcímke::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    if (lenyomáskor)
        lenyomáskor();
}

void Betűcímke::mouseReleaseEvent(QMouseEvent* e)
{
    // Qt sends the release to the label that took the press even when the pointer has left it,
    // hence the test against the label's own area.
    QLabel::mouseReleaseEvent(e);
    if (rect().contains(e->position().toPoint()) && felengedéskor)
        felengedéskor();
}

frm_betűfelesleg::frm_betűfelesleg()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), lbl_feladat(&ügyfélterület),
      pic_kép(&ügyfélterület), eredmény(&ügyfélterület, játékkészlet::Eredménysor::Változat::felirattal)
{
    setWindowTitle(QStringLiteral("Forgolin - Betűfelesleg"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 9255 - keret.width(), 7395 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), {}, [] { beállítás().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(18, QLatin1Char(' ')), Qt::Key_F1,
             [] { súgó_megnyitása(kSúgóoldal); });

    windows::place(&lbl_feladat, 120, 120, 5655, 615);
    lbl_feladat.setAlignment(Qt::AlignCenter);
    windows::place(&pic_kép, 120, 840, 5655, 5655);
    pic_kép.kattintáskor = [this] { pic_kép_Click(); };
    // Label 0 is made once here and outlives the rounds as a rule: it carries the font that
    // új_címke copies, and beáll reuses it for the first letter.
    lbl_betű.push_back(std::make_unique<Betűcímke>(&ügyfélterület));
    windows::place(lbl_betű[0].get(), 180, 6600, 5655, 690);
    lbl_betű[0]->lenyomáskor = [this] { lbl_betű_MouseDown(0); };
    lbl_betű[0]->felengedéskor = [this] { lbl_betű_MouseUp(0); };
    const double bal[2] = {5880, 7560};
    for (int i = 0; i < játékkészlet::Eredménysor::kHelyek; ++i) {
        // Two columns, filled row by row: slot 3 is in row 1, column 1, so its picture stands at
        // 7560, 2760 and its caption at top 4320.
        const double fent = 840 + 1920 * (i / 2);
        windows::place(&eredmény.kép[std::size_t(i)], bal[i % 2], fent, 1575, 1575);
        windows::place(&eredmény.felirat[std::size_t(i)], bal[i % 2], fent + 1560, 1575, 255);
    }
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // The layout comes before the first beáll, which needs the font of label 0 and betűméret_ to
    // place its letters.
    ablak_elrendezés();
    eredmény.ürítés();
    beáll();
}

frm_betűfelesleg::~frm_betűfelesleg() = default;

void frm_betűfelesleg::ablak_elrendezés()
{
    ablak_méretezés(*this, 0.9);
    // The family's look sets the window to its client size, so it comes
    // before the menu bar takes its row above the client area, as in the
    // other games.
    ablak_formázás(*this);
    menü_igazítás();
    const windows::Twips kép = windows::placeOf(&pic_kép);
    szöveg_illesztés(lbl_feladat, kFeladatszöveg);
    const windows::TextSize feladat =
        windows::measurer().measure(lbl_feladat.font(), lbl_feladat.font().pointSize(), kFeladatszöveg);
    // The task line becomes as high as its measured text, and the picture then moves up or down to
    // start right under it.
    windows::place(&lbl_feladat, kép.left, windows::placeOf(&lbl_feladat).top, kép.width, feladat.height);
    const windows::Twips f = windows::placeOf(&lbl_feladat);
    windows::place(&pic_kép, kép.left, f.top + f.height, kép.width, kép.height);
    // The sample word fitted under the picture gives the size of every
    // letter of every word.
    windows::place(lbl_betű[0].get(), kép.left, windows::placeOf(lbl_betű[0].get()).top, kép.width,
                   windows::placeOf(lbl_betű[0].get()).height);
    szöveg_illesztés(*lbl_betű[0], kMinta);
    betűméret_ = lbl_betű[0]->font().pointSize();
}

// Appends to lbl_betű, so `i` must be the next free index. The vector owns the label by pointer,
// and the returned address stays good when the vector grows.
Betűcímke* frm_betűfelesleg::új_címke(int i)
{
    auto c = std::make_unique<Betűcímke>(&ügyfélterület);
    c->setFont(lbl_betű[0]->font());
    c->lenyomáskor = [this, i] { lbl_betű_MouseDown(i); };
    c->felengedéskor = [this, i] { lbl_betű_MouseUp(i); };
    lbl_betű.push_back(std::move(c));
    return lbl_betű.back().get();
}

void frm_betűfelesleg::beáll()
{
    // A round may be cut short here, for example by new settings, so a pending tick must not reach
    // the new word.
    Timer1.stop();
    lbl_betű.resize(1);
    lépés_ = 0;
    const int leghosszabb = beállítás().beállítások.betűszám;
    const std::optional<int> d = játékkészlet::véletlen_kép(
        [&](int i) { return felesleg_jelölt(rekord(i)[Module_hasznos::mező_név], leghosszabb); });
    feladat_.reset();
    if (d)
        feladat_ = Felesleg::húzás(rekord(*d)[Module_hasznos::mező_név], beállítás().beállítások.betűforrás == 1);
    // Reached when no name fits the limit or no puzzle could be drawn. With feladat_ empty the
    // letter clicks are ignored, and kép_ = -1 does the same for the picture.
    if (!feladat_) {
        kép_ = -1;
        pic_kép.clearPicture();
        pic_kép.Tag = QVariant();
        lbl_betű[0]->clear();
        játékkészlet::nincs_feladat();
        return;
    }
    kép_ = *d;
    pic_kép.Tag = feladat_->név();
    pic_kép.loadPicture(rekord(kép_)[Module_hasznos::mező_kép]);
    const QStringList& betűk = feladat_->betűk();
    for (int i = 0; i < betűk.size(); ++i) {
        Betűcímke* c = i == 0 ? lbl_betű[0].get() : új_címke(i);
        c->setText(betűk[i]);
        szín(i, Qt::black);
    }
    betűk_elrendezése();
}

void frm_betűfelesleg::betűk_elrendezése()
{
    QString szöveg;
    for (const auto& c : lbl_betű)
        szöveg += c->text();
    const QFont& f = lbl_betű[0]->font();
    const windows::Twips kép = windows::placeOf(&pic_kép);
    const windows::TextSize teljes = windows::measurer().measure(f, betűméret_, szöveg);
    // Centres the word under the picture: with a picture at 120, 5655 wide, and a word 1655 wide,
    // the first letter starts at 2120.
    double bal = kép.left + kép.width / 2 - teljes.width / 2;
    const double fent = kép.top + kép.height + 50;
    for (const auto& c : lbl_betű) {
        QFont cf = c->font();
        cf.setPointSize(betűméret_);
        c->setFont(cf);
        const windows::TextSize m = windows::measurer().measure(cf, betűméret_, c->text());
        // The letter stands where the word's advance puts it; its label
        // reaches as far as its ink, which an "f" hooks past both ends.
        const windows::InkOverhang túl = windows::inkOverhang(cf, c->text());
        // The indent moves the text right by the left overhang and the label starts that much
        // farther left, so the two cancel out and the letter itself stays at `bal`.
        c->setIndent(túl.left);
        windows::place(c.get(), bal - form::pixelsToTwips(túl.left), fent,
                       m.width + form::pixelsToTwips(túl.left + túl.right), teljes.height);
        // Only the advance counts here, not the overhang, so neighbouring labels may overlap
        // without spreading the word.
        bal += m.width;
        // A child widget made after its window is shown starts hidden.
        c->show();
    }
    // The height can only grow here; a short word never shrinks the window.
    windows::setClientSize(this, windows::scaleWidth(this), std::max(windows::scaleHeight(this), fent + teljes.height + 120));
    // The client size is the area under the menu bar: the window keeps the
    // menu's row above it.
    menü_igazítás();
}

void frm_betűfelesleg::szín(int i, const QColor& c)
{
    QLabel& l = *lbl_betű[std::size_t(i)];
    QPalette p = l.palette();
    p.setColor(QPalette::WindowText, c);
    l.setPalette(p);
}

void frm_betűfelesleg::lbl_betű_MouseDown(int index)
{
    // During the second after a right click lépés_ is still 0, and only the running timer blocks
    // further clicks.
    if (lépés_ > 0 || !feladat_ || Timer1.isActive())
        return;
    szín(index, QColor(255, 0, 0));
}

void frm_betűfelesleg::lbl_betű_MouseUp(int index)
{
    if (lépés_ > 0 || !feladat_ || Timer1.isActive())
        return;
    // A right click on an equal neighbour moves the mark there, so the tick removes the very label
    // that was clicked and is red.
    if (feladat_->kattintás(index)) {
        játékkészlet::bekapcsolás(Timer1);
        return;
    }
    // lépés_ stays 0 and the timer stays off, so the child may try again at once.
    szín(index, Qt::black);
    Module_hasznos::hibahang_lejátszás();
}

void frm_betűfelesleg::Timer1_Timer()
{
    if (!feladat_)
        return;
    // The first tick returns with the timer still running, which is what brings the second.
    if (lépés_ == 0) {
        lépés_ = 1;
        // The extra letter goes, and the rest of the word closes up from
        // where it stood; the first letter keeps its place.
        const int v = feladat_->jel();
        // The letters after it move back by its advance; the first letter
        // going leaves the second where it stood.
        const QLabel& kivett = *lbl_betű[std::size_t(v)];
        // Measured before the erase, which destroys the label `kivett` refers to.
        const double hézag =
            v == 0 ? 0 : windows::measurer().measure(kivett.font(), betűméret_, kivett.text()).width;
        lbl_betű.erase(lbl_betű.begin() + v);
        // Each handler holds its index by value, so those after the gap would report one too many.
        // When letter 0 goes, the old second label becomes label 0 and is kept by beáll, so it too
        // needs its new index.
        for (int i = 0; i < int(lbl_betű.size()); ++i) {
            Betűcímke* c = lbl_betű[std::size_t(i)].get();
            c->lenyomáskor = [this, i] { lbl_betű_MouseDown(i); };
            c->felengedéskor = [this, i] { lbl_betű_MouseUp(i); };
            szín(i, Qt::black);
            // After the erase, index v is the letter that stood right of the gap: in b a l l l o n
            // with mark 3, the "l" now at 3 and the "o" and "n" move left by the width of one "l".
            if (i >= v && hézag > 0) {
                const windows::Twips h = windows::placeOf(c);
                windows::place(c, h.left - hézag, h.top, h.width, h.height);
            }
        }
        return;
    }
    Timer1.stop();
    // With the timer stopped, this value keeps letter clicks out until beáll sets it back to 0.
    lépés_ = 2;
    játékkészlet::Ablakőr őr(this);
    // The lambda reads this copy, so picture and caption come from the same record even if kép_
    // changes meanwhile.
    const int kép = kép_;
    eredmény.jó_válasz([&](int hely) {
        eredmény.kép[std::size_t(hely)].loadPicture(rekord(kép)[Module_hasznos::mező_kép]);
        szöveg_illesztés(eredmény.felirat[std::size_t(hely)], rekord(kép)[Module_hasznos::mező_szótagolva]);
    });
    if (őr)
        beáll();
}

void frm_betűfelesleg::pic_kép_Click()
{
    if (kép_ < 0)
        return;
    üzenet::megjelenítés(rekord(kép_)[Module_hasznos::mező_kép], pic_kép.Tag.toString());
}

bool frm_betűfelesleg::bezárás()
{
    // A later tick could lead to beáll, which asks for the settings window that is unloaded next.
    Timer1.stop();
    windows::unload<frm_betűfelesleg_beáll>();
    return true;
}

} // namespace forgolin
