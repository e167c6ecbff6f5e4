/*
 * Runs the letter viewer's window. Typed characters, clicks on letters and random draws meet in
 * Form_KeyPress, which handles a character at once or, over an open choice, reveals the right
 * picture and holds the character until timer_megold fires. karakter_feldolgozás hands the letter
 * to nézegetés_ and then sets the labels, the picture, the name row and the choice from its
 * answers, in that order, since the row is coloured by the text of the big letters. After a right
 * choice Timer1 asks for the same letter again. The settings are read from the settings dialog's
 * own record at each letter.
 */
#include "forgolin/betunezegeto/frm_betunezegeto.h"

#include "forgolin/betunezegeto/frm_betunezegeto_beall.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/uzenet.h"
#include "platform/form.h"
#include "shared/audio/hang.h"
#include "shared/gamekit/inditas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <limits>

namespace forgolin {

namespace {

const QString kSúgóoldal = QStringLiteral("Betűnézegető - a feladat.mht");
const QString kFeladat = QStringLiteral("Keresd meg azt a képet, melynek nevét a képek alatt látod!");

const Module_hasznos::képadat& adat(int i) { return Module_hasznos::képadatbázis[std::size_t(i)]; }

// Reading a setting loads the dialog if it is not there. The reference points into the dialog, so
// it must not be kept beyond the call that uses it: unloading the dialog ends it.
const Betűnézegető_beállítások& beállítások()
{
    return windows::window<frm_betűnézegető_beáll>().beállítások;
}

// A single border around a label takes a pixel on each side.
constexpr double kKeret = 15;

} // namespace

void Választókép::mousePressEvent(QMouseEvent* e)
{
    // The base class sees the press first. The handler may be unset, and calling an empty
    // std::function would throw.
    PictureBox::mousePressEvent(e);
    if (lenyomáskor)
        lenyomáskor(e->button());
}

frm_betűnézegető::frm_betűnézegető()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), lbl_feladat(&ügyfélterület),
      kép(&ügyfélterület), Label_kisbetű(&ügyfélterület), Label_nagybetű(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Forgolin - Betűnézegető"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedSingle);
    windows::setupWindow(this, 7335 - keret.width(), 8175 - keret.height(), windows::BorderStyle::fixedSingle);

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), {},
             [] { windows::window<frm_betűnézegető_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép") + QString(37, QLatin1Char(' ')), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(46, QLatin1Char(' ')), Qt::Key_F1,
             [] { súgó_megnyitása(kSúgóoldal); });

    windows::place(&lbl_feladat, 120, 0, 7095, 375);
    lbl_feladat.setAlignment(Qt::AlignCenter);
    windows::place(&kép, 1920, 360, 3615, 3615);
    kép.Tag = QStringLiteral("-1");
    kép.kattintáskor = [this] { kép_Click(); };
    // Top row 0, 1, 7, 6 and bottom row 2, 3, 5, 4, from left to right.
    constexpr std::array<int, kVálasztékméret> oszlop = {0, 1, 0, 1, 3, 2, 3, 2};
    for (int i = 0; i < kVálasztékméret; ++i) {
        Választókép& v = választáskép[std::size_t(i)];
        v.setParent(&ügyfélterület);
        // Slots 0, 1, 6 and 7 form the top row. Slot 4 has column 3 and lands at 120 + 1800 * 3 =
        // 5520 in the bottom row; slot 7 has column 2 and lands at 3720 in the top row.
        const bool felső = i < 2 || i > 5;
        windows::place(&v, 120 + 1800 * oszlop[std::size_t(i)], felső ? 360 : 2160, 1695, 1695);
        // A tag of -1 fails the range test in választáskép_MouseDown, so a box that was never
        // filled has no name to show.
        v.Tag = QStringLiteral("-1");
        v.lenyomáskor = [this, i](Qt::MouseButton gomb) { választáskép_MouseDown(i, gomb); };
        v.hide();
    }
    // This label is emptied but never removed, and betűsor_kiírás takes the font family of the
    // whole row from it.
    Label_betű.push_back(std::make_unique<Kattintható<QLabel>>(&ügyfélterület));
    Label_betű[0]->setAlignment(Qt::AlignCenter);
    Label_betű[0]->setTextFormat(Qt::PlainText);
    Label_betű[0]->kattintáskor = [this] { Label_betű_Click(0); };
    QFont sorbetű(QStringLiteral("Times New Roman"));
    sorbetű.setPointSizeF(26.25);
    Label_betű[0]->setFont(sorbetű);
    windows::place(Label_betű[0].get(), 120, 3975, 0, 0);
    for (Kattintható<QLabel>* l : {&Label_kisbetű, &Label_nagybetű}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setTextFormat(Qt::PlainText);
    }
    windows::place(&Label_kisbetű, 120, 4680, 3375, 3375);
    windows::place(&Label_nagybetű, 3720, 4680, 3375, 3375);
    Label_kisbetű.kattintáskor = [this] { Label_kisbetű_Click(); };
    Label_nagybetű.kattintáskor = [this] { Label_nagybetű_Click(); };

    // Neither timer is single-shot. timer_megold is stopped by its own handler, Timer1 by
    // karakter_feldolgozás, where its tick leads.
    timer_megold.setInterval(1000);
    connect(&timer_megold, &QTimer::timeout, this, [this] { timer_megold_Timer(); });
    Timer1.setInterval(3000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // Loading: the settings first, so that the first letter follows them.
    windows::window<frm_betűnézegető_beáll>();
    méretezés(0.95);
    szöveg_illesztés(lbl_feladat, kFeladat);
    ablak_formázás(*this);
    menü_igazítás();
    billentyűelőnézet();
    // The first letter comes last, because fitting the letters and the row reads the places the
    // labels have been given above.
    véletlenkép();
}

frm_betűnézegető::~frm_betűnézegető() = default;

// A random letter is treated as typed, so over an open choice it too waits for the reveal.
void frm_betűnézegető::véletlenkép() { Form_KeyPress(véletlen_betű(beállítások().angol())); }

bool frm_betűnézegető::Form_KeyDown(QKeyEvent& event)
{
    // Keys such as Shift or the arrows carry no text and are reported as not handled. A key with
    // text counts as handled even when its character gives no letter.
    const QString szöveg = event.text();
    if (szöveg.isEmpty())
        return false;
    Form_KeyPress(szöveg.front());
    return true;
}

void frm_betűnézegető::Form_KeyPress(QChar karakter)
{
    if (nézegetés_.nézet() == Nézet::választás) {
        // The reveal changes the view at once, so a character typed during the wait passes the
        // test above and is taken without delay. Starting the timer again restarts the full second
        // for all held characters.
        nézegetés_.felfedés();
        kép_megjelenítés();
        függő_.push_back(karakter);
        timer_megold.start();
        return;
    }
    karakter_feldolgozás(karakter);
}

void frm_betűnézegető::timer_megold_Timer()
{
    timer_megold.stop();
    // The list is emptied before the characters are taken, so none of them can be taken twice.
    const std::vector<QChar> függők = std::exchange(függő_, {});
    // Say "a" is typed over a choice, "b" during the wait brings a new choice, and "c" is typed
    // over that. The list is then a, c, and the tick takes c first and a second, so the window
    // ends on a. karakter_feldolgozás is called directly because Form_KeyPress would hold "a"
    // again if "c" had set a choice.
    for (auto it = függők.rbegin(); it != függők.rend(); ++it)
        karakter_feldolgozás(*it);
}

void frm_betűnézegető::karakter_feldolgozás(QChar karakter)
{
    // This comes before the character is judged, so even an ignored one calls off the automatic
    // next picture and makes the sound.
    Timer1.stop();
    játékkészlet::hatáshang(QStringLiteral("moving.wav"));
    const Betűnézegető_beállítások& b = beállítások();
    const std::optional<QString> betű = billentyűbetű(karakter, b.angol());
    if (!betű)
        return;

    nézegetés_.betű(*betű, b);
    Label_kisbetű.setText(nézegetés_.kisbetű());
    Label_nagybetű.setText(nézegetés_.nagybetű());
    // Fitting reads the two labels' texts, so it follows both setText calls.
    nagybetűk_illesztése();
    betűsor_törlés();
    kép.Tag = QString::number(nézegetés_.utolsó_kép());
    if (nézegetés_.nézet() == Nézet::nincs_kép) {
        kép.clearPicture();
    } else {
        // A picture that cannot be read leaves the box empty; the letter and
        // the name still stand.
        kép.loadPicture(adat(nézegetés_.kép())[Module_hasznos::mező_kép]);
        betűsor_kiírás(nézegetés_.névsor());
    }
    // The big box is already loaded by now even when a choice hides it, so a later reveal only has
    // to swap which boxes are visible.
    if (nézegetés_.nézet() == Nézet::választás)
        képválasztás_megjelenítés();
    else
        kép_megjelenítés();
    lbl_feladat.setVisible(nézegetés_.feladat_látszik());
}

void frm_betűnézegető::kép_megjelenítés()
{
    for (Választókép& v : választáskép)
        v.hide();
    kép.show();
}

void frm_betűnézegető::képválasztás_megjelenítés()
{
    const std::vector<int>& képek = nézegetés_.választék();
    for (int i = 0; i < kVálasztékméret; ++i) {
        Választókép& v = választáskép[std::size_t(i)];
        // All eight boxes are visited, so a choice with fewer pictures clears what a larger one
        // left in the remaining boxes.
        if (i >= int(képek.size())) {
            v.Tag = QStringLiteral("0");
            v.clearPicture();
            v.hide();
            continue;
        }
        const int r = képek[std::size_t(i)];
        v.Tag = QString::number(r);
        v.loadPicture(adat(r)[Module_hasznos::mező_kép]);
        v.setToolTip(adat(r)[Module_hasznos::mező_név]);
        v.show();
    }
    kép.hide();
}

void frm_betűnézegető::betűsor_törlés()
{
    // A click on a letter of the row clears the row from inside that
    // label's own mouse handler: the labels go once the event is over.
    while (Label_betű.size() > 1) {
        // Hiding takes the label off the screen now, as deleteLater acts only when control returns
        // to the event loop. release() must come before pop_back(), or the unique_ptr would delete
        // the label inside its own handler.
        Label_betű.back()->hide();
        Label_betű.back().release()->deleteLater();
        Label_betű.pop_back();
    }
    Label_betű[0]->clear();
}

// Appends a label that Label_betű owns and returns a plain pointer to it. The index i must be the
// position it is appended at, because a click finds its label by that number.
Kattintható<QLabel>* frm_betűnézegető::új_címke(int i)
{
    auto címke = std::make_unique<Kattintható<QLabel>>(&ügyfélterület);
    címke->setAlignment(Qt::AlignCenter);
    címke->setTextFormat(Qt::PlainText);
    címke->kattintáskor = [this, i] { Label_betű_Click(i); };
    Label_betű.push_back(std::move(címke));
    return Label_betű.back().get();
}

void frm_betűnézegető::betűsor_kiírás(const QString& szöveg)
{
    const windows::Twips képhely = windows::placeOf(&kép);
    const double kép_alja = képhely.top + képhely.height;
    // The row gets nine tenths of the gap between the picture and the small letter's box. With the
    // places as first set, the picture ends at 360 + 3615 = 3975 and the box starts at 4680: 0.9 *
    // 705 = 634.5, rounded to 635. The fit is then held just under that height.
    const double hely = std::round(0.9 * (windows::placeOf(&Label_kisbetű).top - kép_alja));
    QFont betű = Label_betű[0]->font();
    // The first size whose text is as high as the room under the picture,
    // however wide the row grows.
    const int pont = windows::fitPoints(windows::measurer(), betű, szöveg, std::numeric_limits<double>::max(),
                                        std::nextafter(hely, 0.0), windows::FitRule{8, false});
    betű.setPointSize(pont);

    const bool szét = beállítások().chk_betűk_szétválasztása;
    // Red is decided against the texts of the big labels, which must already show the new letter.
    const std::vector<Sorbetű> sor = betűsor(szöveg, Label_kisbetű.text(), Label_nagybetű.text());
    std::vector<windows::TextSize> méretek;
    double összes = 0;
    for (const Sorbetű& b : sor) {
        méretek.push_back(windows::measurer().measure(betű, pont, b.betű));
        összes += méretek.back().width;
    }
    // The widths are summed first so that the row can be centred under the picture: with its
    // middle at 3727.5, letters 1000 wide in all start at 3227.5.
    double bal = képhely.left + képhely.width / 2 - összes / 2;
    const double keret = szét ? 2 * kKeret : 0;
    // The ink of a letter such as "f" reaches past its advance, and a label
    // clips what lies outside it: the label takes that much more on both
    // sides, its letter still centred where the advance puts it.
    const auto kinyúlás = [&](const QString& b) {
        const windows::InkOverhang ki = windows::inkOverhang(betű, b);
        return double(form::pixelsToTwips(std::max(ki.left, ki.right)));
    };
    for (std::size_t n = 0; n < sor.size(); ++n) {
        // The first letter reuses the lasting label and the others get new ones, so n matches each
        // label's place in Label_betű. An empty name makes no pass, and the cleared label stays
        // blank.
        QLabel* címke = n == 0 ? Label_betű[0].get() : új_címke(int(n));
        címke->setFont(betű);
        címke->setText(sor[n].betű);
        QPalette p = címke->palette();
        p.setColor(QPalette::WindowText, sor[n].piros ? QColor(255, 0, 0) : QColor(0, 0, 0));
        címke->setPalette(p);
        címke->setFrameStyle(szét ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        const double többlet = kinyúlás(sor[n].betű);
        // Without frames, a letter 200 wide with an overhang of 20 gets a label 240 wide starting
        // 20 to the left, so its middle stays at bal + 100. The next letter still starts from bal
        // + 200, and the neighbouring labels overlap.
        const double szélesség = méretek[n].width + keret + 2 * többlet;
        // Letters apart stand side by side, frames and all; otherwise each
        // follows the last by its letter's width.
        windows::place(címke, szét ? bal : bal - többlet, kép_alja, szélesség, méretek[n].height + keret);
        bal += szét ? szélesség : méretek[n].width;
        // Qt leaves a child added to a visible window hidden until it is shown.
        címke->show();
    }
}

// Finds one size for both forms: each is fitted to nine tenths of its box and the smaller result
// wins, so the wider capital may set the size of the small letter too.
void frm_betűnézegető::nagybetűk_illesztése()
{
    QFont betű = Label_kisbetű.font();
    const windows::FitRule szabály{8, false};
    int pont = windows::kLargestPoints;
    for (const QLabel* l : {static_cast<const QLabel*>(&Label_kisbetű), static_cast<const QLabel*>(&Label_nagybetű)}) {
        const windows::Twips hely = windows::placeOf(l);
        pont = std::min(pont, windows::fitPoints(windows::measurer(), betű, l->text(), 0.9 * hely.width,
                                                 0.9 * hely.height, szabály));
    }
    betű.setPointSize(pont);
    Label_kisbetű.setFont(betű);
    Label_nagybetű.setFont(betű);
}

void frm_betűnézegető::Label_betű_Click(int index)
{
    // A label taken out of the row lives on until the event loop deletes it, and its handler keeps
    // the old index, which may lie past the end of a shorter row.
    if (index < 0 || index >= int(Label_betű.size()))
        return;
    // An empty row has nothing to stand for.
    if (const std::optional<QChar> c = felirat_karaktere(Label_betű[std::size_t(index)]->text()))
        Form_KeyPress(*c);
}

void frm_betűnézegető::Label_kisbetű_Click()
{
    // The capital's click and the Timer1 tick come here too, so all three ask for the same letter
    // again.
    if (const std::optional<QChar> c = felirat_karaktere(Label_kisbetű.text()))
        Form_KeyPress(*c);
}

void frm_betűnézegető::választáskép_MouseDown(int index, Qt::MouseButton gomb)
{
    const int r = választáskép[std::size_t(index)].Tag.toString().toInt();
    // Asking for a name leaves the choice untouched, so it may be done before choosing.
    if (gomb != Qt::LeftButton) {
        if (r < 0 || r >= int(Module_hasznos::képadatbázis.size()))
            return;
        üzenet::megjelenítés(adat(r)[Module_hasznos::mező_kép], adat(r)[Module_hasznos::mező_név]);
        return;
    }
    // választ has already changed the view when it succeeds. When it refuses, the view tells a
    // wrong picture from a press with no choice open, and only the first gets the error sound.
    if (nézegetés_.választ(index)) {
        Module_hasznos::sikerhang_lejátszás();
        kép_megjelenítés();
        Timer1.start();
    } else if (nézegetés_.nézet() == Nézet::választás) {
        Module_hasznos::hibahang_lejátszás();
    }
}

bool frm_betűnézegető::bezárás()
{
    // The reveal and the next picture end with the window.
    timer_megold.stop();
    // The timers stop before the settings are unloaded, because a later tick would read a setting
    // and so load the dialog again.
    Timer1.stop();
    függő_.clear();
    windows::unload<frm_betűnézegető_beáll>();
    return true;
}

} // namespace forgolin
