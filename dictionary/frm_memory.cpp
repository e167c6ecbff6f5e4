/*
 * Runs a card-matching game whose deal and state live in játék_; the cards here are redrawn from
 * it after every deal, click or covering. beáll() lays the board and deals, then each click goes
 * through pic_kártya_Click() to the game object, and a timer either turns a wrong pair down again
 * or shrinks a right one away, one card after the other. When the last pair has gone, a message
 * leads to the next deal. The menu, Esc and the close button meet in bezárás(), after which clicks
 * and deals are refused.
 */
#include "dictionary/frm_memory.h"

#include "dictionary/global.h"
#include "dictionary/uzenet.h"
#include "platform/rnd.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace szótár {

namespace {

constexpr double kKártyaSzél = 1695, kKártyaMagas = 855, kKártyaBal = 120, kKártyaFent = 600;
constexpr double kKöz = 120;
// Frames 0 to 10 take the scale from 1 down to 0 in tenths. Ten ticks advance the frame and the
// eleventh hides the card, so at 5 ms a tick one card needs at least 55 ms.
constexpr int kKépkockák = 11;
constexpr int kKépkockaIdő = 5;

// The back of every card: our own drawing, a lattice of small diamonds on
// a deep blue field inside a light edge, the same whichever way it is held,
// so that no card can be told from another.
void kártyahát(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, QColor(250, 240, 215));
    const double perem = std::min(r.width(), r.height()) * 0.08;
    const QRectF mező = r.adjusted(perem, perem, -perem, -perem);
    p.fillRect(mező, QColor(30, 70, 140));
    p.setClipRect(mező);
    // Four rows of diamonds fill the height. The floor of 4 keeps a very low field from being
    // covered with a vast number of tiny ones.
    const double lépés = std::max(4.0, mező.height() / 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 192, 128));
    // The first diamond is centred on the corner of the field and the loops run up to a step past
    // the far edges, so the pattern is cut at the border by the clip and leaves no bare strip.
    for (double y = mező.top(); y < mező.bottom() + lépés; y += lépés)
        for (double x = mező.left(); x < mező.right() + lépés; x += lépés) {
            QPainterPath rombusz;
            rombusz.moveTo(x, y - lépés * 0.3);
            rombusz.lineTo(x + lépés * 0.3, y);
            rombusz.lineTo(x, y + lépés * 0.3);
            rombusz.lineTo(x - lépés * 0.3, y);
            rombusz.closeSubpath();
            p.drawPath(rombusz);
        }
    p.restore();
}

} // namespace

// The cards and labels are children of ügyfélterület but are owned by this object. The members are
// destroyed in reverse order, so they go before their parent, and Qt finds no child left to delete
// a second time.
frm_memory::frm_memory(const Szószedet& szószedet)
    : menüsor(this), mnu_fájl(QStringLiteral("&Fájl"), this), ügyfélterület(this), Label_feladat(&ügyfélterület),
      Picture_minta(&ügyfélterület), Label_info(&ügyfélterület), Timer_lefed(this), Timer_várj(this),
      Timer_kiléptető(this), játék_(szószedet)
{
    játékablak(*this, kNév, QStringLiteral("Memória"), 8775, 3855);

    mnu_fájl_újjáték = mnu_fájl.addAction(QStringLiteral("&Új játék") + QString(28, QLatin1Char(' ')));
    mnu_fájl_újjáték->setShortcut(QKeySequence(Qt::Key_F2));
    // The menu item had no command: a new deal is what it promises.
    connect(mnu_fájl_újjáték, &QAction::triggered, this, &frm_memory::beáll);
    mnu_fájl_beáll = mnu_fájl.addAction(QStringLiteral("&Beállítások"));
    mnu_fájl_beáll->setShortcut(QKeySequence(Qt::Key_F3));
    connect(mnu_fájl_beáll, &QAction::triggered, this, &frm_memory::mnu_fájl_beáll_Click);
    mnu_fájl.addSeparator();
    mnu_fájl_kilép = mnu_fájl.addAction(QStringLiteral("&Kilép"));
    connect(mnu_fájl_kilép, &QAction::triggered, this, &frm_memory::mnu_fájl_kilép_Click);
    menüsor.addMenu(&mnu_fájl);
    menüsor.setFont(QApplication::font());

    Label_feladat.setAlignment(Qt::AlignCenter);
    Label_info.setAlignment(Qt::AlignCenter);
    // alaphelyzet() and tábla_felrakás() both reach for element 0, so it must be in the vector
    // before either runs.
    auto első = std::make_unique<Kártya>(&ügyfélterület);
    első->kattintáskor = [this] { pic_kártya_Click(0); };
    pic_kártya.push_back(std::move(első));
    Picture_minta.setPicture(kártyahát, QSizeF(kKártyaSzél, kKártyaMagas));
    Picture_minta.hide();
    alaphelyzet();

    Timer_lefed.setSingleShot(false);
    connect(&Timer_lefed, &QTimer::timeout, this, &frm_memory::Timer_lefed_Timer);
    Timer_várj.setInterval(kKépkockaIdő);
    connect(&Timer_várj, &QTimer::timeout, this, &frm_memory::Timer_várj_Timer);
    Timer_kiléptető.setInterval(1);
    Timer_kiléptető.setSingleShot(true);
    connect(&Timer_kiléptető, &QTimer::timeout, this, &frm_memory::Timer_kiléptető_Timer);

    // Load.
    if (játék_.szópárszám() >= kLegkevesebbPár)
        beáll();
    else
        // Told and closed once the window is up, over the hidden dictionary.
        Timer_kiléptető.start();
}

// The settings dialog holds a callback with this object's pointer, so it must not outlive the
// game. bezárás() unloads it too; this covers a window destroyed without having been closed.
frm_memory::~frm_memory() { windows::unload<frm_memory_beáll>(); }

frm_memory_beáll& frm_memory::beállítás()
{
    frm_memory_beáll& b = windows::window<frm_memory_beáll>(szószám());
    b.beállítás = [this] { beáll(); };
    return b;
}

// Puts the designed places back. The cards of a new board take their size and position from
// element 0, and ablak_igazítás() moves the labels, so without this a new board would start from
// whatever geometry the last one left.
void frm_memory::alaphelyzet()
{
    windows::place(pic_kártya[0].get(), kKártyaBal, kKártyaFent, kKártyaSzél, kKártyaMagas);
    windows::place(&Picture_minta, kKártyaBal, kKártyaFent, kKártyaSzél, kKártyaMagas);
    windows::place(&Label_feladat, 120, 0, 8535, 495);
    windows::place(&Label_info, 120, 3240, 735, 495);
}

void frm_memory::tábla_felrakás()
{
    const Táblaméret& m = kTáblaméretek[std::size_t(beállítás().méret())];
    // Only the number of cards is compared, so two sizes are told apart only while their products
    // differ. At the first call there is one card, and the board gets laid.
    if (m.oszlopok * m.sorok == int(pic_kártya.size()))
        return;
    pic_kártya.resize(1);
    alaphelyzet();
    for (int i = 0; i < m.oszlopok; ++i)
        for (int j = 0; j < m.sorok; ++j) {
            const int f = kártyaszám(i, j, m.sorok);
            if (f == 0)
                continue;
            // Cards are pushed column by column, so the neighbour is already there: f - 1 is the
            // card above, f - m.sorok the one to the left. With 3 rows, card 4 hangs under card 3,
            // and card 3 stands to the right of card 0. By the designed figures the second column
            // starts at 120 + 1695 + 120 = 1935.
            const windows::Twips előző = windows::placeOf(pic_kártya[std::size_t(j > 0 ? f - 1 : f - m.sorok)].get());
            auto kártya = std::make_unique<Kártya>(&ügyfélterület);
            if (j > 0)
                windows::place(kártya.get(), előző.left, előző.top + előző.height + kKöz, előző.width, előző.height);
            else
                windows::place(kártya.get(), előző.left + előző.width + kKöz, előző.top, előző.width, előző.height);
            kártya->kattintáskor = [this, f] { pic_kártya_Click(f); };
            // A child made after its parent was shown stays hidden in Qt until it is shown itself.
            kártya->show();
            pic_kártya.push_back(std::move(kártya));
        }
    ablak_igazítás();
}

void frm_memory::ablak_igazítás()
{
    // The last card pushed is the bottom right one, so its right and lower edges are also those of
    // the board.
    const windows::Twips első = windows::placeOf(pic_kártya.front().get());
    const windows::Twips utolsó = windows::placeOf(pic_kártya.back().get());
    const windows::Twips info = windows::placeOf(&Label_info);
    windows::place(&Label_info, utolsó.left + utolsó.width - info.width, utolsó.top + utolsó.height + kKöz,
                   info.width, info.height);
    const windows::Twips feladat = windows::placeOf(&Label_feladat);
    windows::place(&Label_feladat, első.left, feladat.top, utolsó.left + utolsó.width - első.left, feladat.height);
    Module_hasznos::ablak_méretezés(*this, 0.9, szótárprofil());
    // Styled again with its own caption, so that the prefix stands once.
    setWindowTitle(QStringLiteral("Memória"));
    ablak_formázás(*this);
    windows::placeMenuBar(this, menüsor, ügyfélterület);
    Module_hasznos::szöveg_illesztés(Label_feladat, QStringLiteral("Keresd meg az összetartozó párokat!"),
                                     szótárprofil());
}

void frm_memory::beáll()
{
    if (bezárva_)
        return;
    Timer_várj.stop();
    eltűnők_.clear();
    tábla_felrakás();
    Timer_lefed.stop();
    rnd::randomize();
    Kártya& mérő = *pic_kártya[0];
    // The board must be laid by now, as the number of pairs comes from the cards: 24 cards make 12
    // pairs. Card 0 serves as the gauge: each text handed over is fitted into it and the rounded
    // point size goes back. What this leaves on the card is replaced by kártyák_kirajzolása(),
    // which therefore comes after the deal.
    játék_.oszt(int(pic_kártya.size()) / 2, [&mérő](const QString& szöveg) {
        Module_hasznos::szöveg_illesztés(mérő, szöveg, szótárprofil());
        return int(std::lround(mérő.Font.pointSizeF()));
    });
    állás_kiírás();
    kártyák_kirajzolása();
}

void frm_memory::kártya_lefordítás(int k)
{
    Kártya& kártya = *pic_kártya[std::size_t(k)];
    kártya.Cls();
    kártya.setPicture(kártyahát, QSizeF(kKártyaSzél, kKártyaMagas));
    // A card that vanished in the last deal is still hidden.
    kártya.show();
}

void frm_memory::kártya_felfordítás(int k)
{
    Kártya& kártya = *pic_kártya[std::size_t(k)];
    kártya.clearPicture();
    kártya.Cls();
    QFont betű(QStringLiteral("Times New Roman"));
    // Qt accepts only point sizes above 0.
    betű.setPointSize(std::max(1, játék_.betűméret()));
    kártya.Font = betű;
    const QString& szöveg = játék_.kártya(k);
    const windows::TextSize méret = windows::measurer().measure(betű, betű.pointSize(), szöveg);
    // Centred both ways: on a card 1695 wide, a word 895 wide starts at 400. A word wider than the
    // card gets a negative start and loses the same at both ends.
    kártya.print((kártya.scaleWidth() - méret.width) / 2, (kártya.scaleHeight() - méret.height) / 2, szöveg);
    kártya.show();
}

void frm_memory::kártyák_kirajzolása()
{
    for (int k = 0; k < int(pic_kártya.size()); ++k) {
        // The count is tested first, so the game is not asked about a card it did not deal.
        if (k >= játék_.kártyaszám() || játék_.eltűnt(k))
            pic_kártya[std::size_t(k)]->hide();
        else if (játék_.fent(k))
            kártya_felfordítás(k);
        else
            kártya_lefordítás(k);
    }
}

void frm_memory::állás_kiírás()
{
    Module_hasznos::szöveg_illesztés(Label_info, játék_.állás(), szótárprofil());
}

void frm_memory::pic_kártya_Click(int k)
{
    // While a pair vanishes the board is not played.
    if (bezárva_ || eltüntetés_fut())
        return;
    const Memóriajáték::Eredmény e = játék_.kattint(k);
    // The pending covering belongs to the state before this click. Left running, it would turn
    // down what the click has just turned up.
    Timer_lefed.stop();
    kártyák_kirajzolása();
    if (e == Memóriajáték::Eredmény::pár) {
        eltüntetés_kezdete();
    } else if (e == Memóriajáték::Eredmény::nem_pár) {
        // Tenths of a second to milliseconds: a setting of 20 leaves the wrong pair open for 2000
        // ms.
        Timer_lefed.setInterval(beállítás().felfedési_idő() * 100);
        Timer_lefed.start();
    }
}

void frm_memory::Timer_lefed_Timer()
{
    Timer_lefed.stop();
    játék_.lefed();
    kártyák_kirajzolása();
}

void frm_memory::eltüntetés_kezdete()
{
    eltűnők_ = játék_.fent_lévők();
    // With no card to shrink no tick would ever reach the end, and front() needs an element, so
    // the end is called directly.
    if (eltűnők_.empty()) {
        eltüntetés_vége();
        return;
    }
    eredeti_ = windows::placeOf(pic_kártya[std::size_t(eltűnők_.front())].get());
    kocka_ = 0;
    képkocka();
    Timer_várj.start();
}

void frm_memory::képkocka()
{
    // At frame 5 the scale is 0.5. A card at 120, 600 of 1695 by 855 has its centre rounded to
    // 968, 1028 and is placed at 544.25, 814.25 with 847.5 by 427.5, so it shrinks towards its
    // middle.
    const double s = double(kKépkockák - 1 - kocka_) / (kKépkockák - 1);
    const double cx = std::round(eredeti_.left + eredeti_.width / 2);
    const double cy = std::round(eredeti_.top + eredeti_.height / 2);
    const double w = std::round(eredeti_.width);
    const double h = std::round(eredeti_.height);
    Kártya& kártya = *pic_kártya[std::size_t(eltűnők_.front())];
    windows::place(&kártya, cx - s * w / 2, cy - s * h / 2, s * w, s * h);
    // Draws at once instead of queuing a paint, so that a frame is not merged with the next.
    kártya.repaint();
}

void frm_memory::Timer_várj_Timer()
{
    if (eltűnők_.empty()) {
        Timer_várj.stop();
        return;
    }
    if (kocka_ < kKépkockák - 1) {
        ++kocka_;
        képkocka();
        return;
    }
    Kártya& kártya = *pic_kártya[std::size_t(eltűnők_.front())];
    // Hidden first, then put back to full size: the next deal finds the card whole, and it does
    // not flash up here.
    kártya.hide();
    windows::place(&kártya, eredeti_);
    eltűnők_.erase(eltűnők_.begin());
    if (!eltűnők_.empty()) {
        eredeti_ = windows::placeOf(pic_kártya[std::size_t(eltűnők_.front())].get());
        kocka_ = 0;
        képkocka();
        return;
    }
    // Stopped before the end is handled, because eltüntetés_fut() reads this timer and the end may
    // already deal again.
    Timer_várj.stop();
    eltüntetés_vége();
}

void frm_memory::eltüntetés_vége()
{
    játék_.eltüntet();
    állás_kiírás();
    if (!játék_.kész())
        return;
    if (!üzenetbeállítás(3000, {QStringLiteral("Gratulálok!"), QStringLiteral("Kitűnő megoldás")}, this))
        return;
    beáll();
}

void frm_memory::Timer_kiléptető_Timer()
{
    Timer_kiléptető.stop();
    if (!üzenetbeállítás(3000, {QStringLiteral("Sajnos ehhez a játékhoz"), QStringLiteral("legalább hat szópárra"),
                                QStringLiteral("van szükség!")},
                         this))
        return;
    bezárás();
}

void frm_memory::mnu_fájl_beáll_Click() { beállítás().exec(); }

void frm_memory::bezárás()
{
    if (bezárva_)
        return;
    // Set before anything else, so that a second call coming from closeEvent() or reject() returns
    // at once.
    bezárva_ = true;
    // A pair half gone is not finished behind a closed window.
    Timer_várj.stop();
    Timer_lefed.stop();
    Timer_kiléptető.stop();
    eltűnők_.clear();
    windows::unload<frm_memory_beáll>();
    done(QDialog::Accepted);
}

void frm_memory::closeEvent(QCloseEvent* event)
{
    bezárás();
    event->accept();
}

} // namespace szótár
