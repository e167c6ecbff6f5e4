/*
 * Keeps word cards on a window and lets the user drag them between boxes. Cards and boxes are
 * known by their index in the order they were added, and a card belongs to the box that is its
 * parent widget. Places are calculated in twips from the inside of the box's border: hely() reads
 * them that way and beállít() writes them back. Boxes must be added before cards are placed; then
 * törlés() empties the table, új_kártya() makes hidden cards and szétszórás() lays them out, shows
 * them and makes them draggable. A press stores the grab point, which the drop uses up.
 */
#include "shared/szokartya/kartyaasztal.h"

#include "platform/form.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace szókártya {

namespace {

// How far a box's inner area lies from its outer edge, where its children
// are placed.
double szél(const windows::PictureBox& d) { return (windows::placeOf(&d).width - d.scaleWidth()) / 2; }

// The same inner area in which card places are measured.
QSizeF belső(const windows::PictureBox& d) { return {d.scaleWidth(), d.scaleHeight()}; }

} // namespace

QPointF twipben(QPoint pixel)
{
    // At 96 dots per inch a pixel is 15 twips, so the point (10, 4) becomes (150, 60).
    const double arány = form::kTwipsPerInch / form::screenDotsPerInch();
    return {std::round(pixel.x() * arány), std::round(pixel.y() * arány)};
}

Kártyaasztal::Kártyaasztal(QWidget& ablak, windows::PictureBox& minta, Szabályok szabályok)
    : QObject(&ablak), ablak_(ablak), szabályok_(szabályok), vonszoló_(ablak), minta_(minta)
{
    // The sample is card 0 and stays so for the table's whole life. It belongs to the window, so
    // it is never put into továbbiak_, whose cards are deleted here.
    kártyák_.push_back(&minta_);
    vonszoló_.célpont(&minta_);
    minta_.installEventFilter(this);
    vonszoló_.ejtéskor = [this](QWidget* cél, QWidget* forrás, QPoint pont) { ejtés(cél, forrás, pont); };
    vonszoló_.fölötte = [this](QWidget* cél, QWidget* forrás, QPoint, játékkészlet::Vonszoló::Áthúzás) {
        fölötte(cél, forrás);
    };
}

Kártyaasztal::~Kártyaasztal()
{
    // The window may have destroyed a card already as its parent; the QPointer is then null and
    // the delete does nothing.
    for (const QPointer<windows::PictureBox>& k : továbbiak_)
        delete k.data();
}

void Kártyaasztal::doboz(windows::PictureBox& d)
{
    // The order of these calls fixes the box numbers used everywhere else.
    dobozok_.push_back(&d);
    vonszoló_.célpont(&d);
}

// There is no range check: i must be an existing card's index.
windows::PictureBox& Kártyaasztal::kártya(int i) const { return *kártyák_[std::size_t(i)]; }

// Only the direct parent counts. A null card or one outside the boxes gives -1.
int Kártyaasztal::doboza(const QWidget* kártya) const
{
    for (std::size_t d = 0; d < dobozok_.size(); ++d)
        if (kártya && kártya->parentWidget() == dobozok_[d])
            return int(d);
    return -1;
}

int Kártyaasztal::kártyaindex(const QWidget* w) const
{
    for (std::size_t i = 0; i < kártyák_.size(); ++i)
        if (kártyák_[i] == w)
            return int(i);
    return -1;
}

// The indexes come in ascending order, so cards are listed as they were created.
std::vector<int> Kártyaasztal::kártyák_dobozban(int d) const
{
    std::vector<int> v;
    for (std::size_t i = 0; i < kártyák_.size(); ++i)
        if (doboza(kártyák_[i]) == d)
            v.push_back(int(i));
    return v;
}

void Kártyaasztal::törlés(int d, double bal, double tető)
{
    // The list holds plain pointers, so it is cut back to the sample before the other cards are
    // deleted.
    kártyák_.resize(1);
    for (const QPointer<windows::PictureBox>& k : továbbiak_)
        delete k.data();
    továbbiak_.clear();
    áthelyezés(&minta_, d, bal, tető);
    minta_.hide();
    minta_.clearPicture();
    minta_.Cls();
    // The empty Tag marks the sample as free, so új_kártya() uses it for the next word instead of
    // making another card.
    minta_.Tag = QString();
    vonszoló_.nem_húzható(&minta_);
    fogás_ = {-1, -1};
}

windows::PictureBox& Kártyaasztal::új_kártya(const QString& szó)
{
    windows::PictureBox* k = &minta_;
    if (!minta_.Tag.toString().isEmpty()) {
        k = new windows::PictureBox(minta_.parentWidget());
        // A further card copies place, colours, border and cursor from the sample, and the word is
        // fitted only afterwards. It stays hidden until szétszórás() shows it.
        windows::place(k, windows::placeOf(&minta_));
        k->setPalette(minta_.palette());
        k->setAutoFillBackground(minta_.autoFillBackground());
        k->setBordered(minta_.bordered());
        k->ForeColor = minta_.ForeColor;
        k->setCursor(minta_.cursor());
        k->hide();
        k->installEventFilter(this);
        vonszoló_.célpont(k);
        továbbiak_.emplace_back(k);
        kártyák_.push_back(k);
    }
    Module_hasznos::szöveg_illesztés(*k, szó);
    return *k;
}

Kártyahely Kártyaasztal::hely(const QWidget* kártya) const
{
    const windows::Twips t = windows::placeOf(kártya);
    // For a card in a box the border is taken off, so a card touching the inside edge has place 0.
    // Outside the boxes the place is left as it is and doboz is -1.
    const int d = doboza(kártya);
    const double e = d >= 0 ? szél(*dobozok_[std::size_t(d)]) : 0;
    return {t.left - e, t.top - e, t.width, t.height, d};
}

// Entry i belongs to card i; the callers write changed places back by the same index.
std::vector<Kártyahely> Kártyaasztal::helyek() const
{
    std::vector<Kártyahely> h;
    for (const windows::PictureBox* k : kártyák_)
        h.push_back(hely(k));
    return h;
}

std::vector<QSizeF> Kártyaasztal::belső_méretek() const
{
    std::vector<QSizeF> m;
    for (const windows::PictureBox* d : dobozok_)
        m.push_back(belső(*d));
    return m;
}

void Kártyaasztal::beállít(const Kártyahely& h, QWidget* kártya)
{
    // The card must already be a child of this box, and h.doboz must not be -1.
    const windows::PictureBox& d = *dobozok_[std::size_t(h.doboz)];
    const double e = szél(d);
    double bal = h.bal, tető = h.tető;
    windows::place(kártya, bal + e, tető + e, h.szélesség, h.magasság);
    // The box's border and the card's edges turn into whole pixels each on
    // its own: a card at the far edge of the box's inside could stand a
    // pixel over the border. It moves back by what sticks out.
    for (int lépés = 0; lépés < 3; ++lépés) {
        const QRect belül = d.contentsRect();
        const QRect g = kártya->geometry();
        const int túl_x = std::max(0, g.right() - belül.right());
        const int túl_y = std::max(0, g.bottom() - belül.bottom());
        // Also returns for a card without size, before its width and height are used as divisors.
        if ((túl_x == 0 && túl_y == 0) || g.width() <= 0 || g.height() <= 0)
            return;
        // Turns pixels back into twips by the card's own scale: 1500 twips drawn as 100 pixels
        // give 15 twips for each pixel over. A card larger than the box stops at 0 and still
        // sticks out at the far side, which is why the passes are limited.
        bal = std::max(0.0, bal - túl_x * h.szélesség / g.width());
        tető = std::max(0.0, tető - túl_y * h.magasság / g.height());
        windows::place(kártya, bal + e, tető + e, h.szélesség, h.magasság);
    }
}

void Kártyaasztal::áthelyezés(QWidget* kártya, int d, double bal, double tető)
{
    windows::PictureBox& cél = *dobozok_[std::size_t(d)];
    // setParent() hides a widget, so a shown card must be shown again. isHidden() is asked because
    // isVisible() would also be false while the window itself is not open.
    const bool látszott = !kártya->isHidden();
    if (kártya->parentWidget() != &cél) {
        kártya->setParent(&cél);
        if (látszott)
            kártya->show();
    }
    const windows::Twips t = windows::placeOf(kártya);
    beállít({bal, tető, t.width, t.height, d}, kártya);
}

void Kártyaasztal::szétszórás(int d)
{
    std::vector<Kártyahely> h = helyek();
    const std::vector<int> sorrend = kártyák_dobozban(d);
    // The namespace is written out because the member of the same name would hide the function. It
    // gets the places of all cards, but only those in sorrend are written back.
    szókártya::szétszórás(h, sorrend, belső(*dobozok_[std::size_t(d)]), szabályok_.szórás);
    for (int i : sorrend) {
        windows::PictureBox* k = kártyák_[std::size_t(i)];
        beállít(h[std::size_t(i)], k);
        k->show();
        vonszoló_.húzható(k);
    }
}

bool Kártyaasztal::eventFilter(QObject* watched, QEvent* event)
{
    // The drag begins where the button goes down: the place inside the card
    // is the grab point, which the card keeps under the pointer.
    if (kártyaindex(qobject_cast<QWidget*>(watched)) < 0)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The position is relative to the card, so this is the distance from its top-left corner
        // to the pointer.
        fogás_ = twipben(static_cast<QMouseEvent*>(event)->position().toPoint());
        emelve_ = false;
        return true;
    // A click on a card is the card's: it must not reach the box beneath,
    // whose click scatters its cards.
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

void Kártyaasztal::fölötte(QWidget* cél, QWidget* forrás)
{
    // Raises the card once per press, at the first call after it; pressing alone leaves the order
    // of the cards unchanged.
    if (!emelve_ && forrás) {
        forrás->raise();
        emelve_ = true;
    }
    if (kártyaindex(cél) >= 0 && kártya_fölött)
        kártya_fölött();
}

void Kártyaasztal::ejtés(QWidget* cél, QWidget* forrás, QPoint pont)
{
    if (kártyaindex(forrás) < 0)
        return;
    const QPointF p = twipben(pont);
    const int cél_kártya = kártyaindex(cél);
    if (cél_kártya >= 0) {
        // Read before the move. The drop point is relative to the card beneath, so its place is
        // added: a card at (600, 300) and a point at (150, 60) give (750, 360) in the box.
        const Kártyahely c = hely(cél);
        if (c.doboz < 0)
            return;
        ejtés_dobozba(c.doboz, forrás, QPointF(c.bal + p.x(), c.tető + p.y()));
        if (szabályok_.széttolás) {
            // Places are read again so that the dropped card counts at its new place. Cards
            // outside the boxes are skipped when writing back, as beállít() needs a box.
            std::vector<Kártyahely> h = helyek();
            szókártya::széttolás(h, cél_kártya, belső_méretek());
            for (std::size_t i = 0; i < kártyák_.size(); ++i)
                if (h[i].doboz >= 0)
                    beállít(h[i], kártyák_[i]);
        }
    } else {
        for (std::size_t d = 0; d < dobozok_.size(); ++d)
            if (cél == dobozok_[d]) {
                // The point is measured from the box's outer edge, so the border is taken off: 330
                // with a border of 30 becomes 300.
                const double e = szél(*dobozok_[d]);
                ejtés_dobozba(int(d), forrás, p - QPointF(e, e));
            }
    }
}

void Kártyaasztal::ejtés_dobozba(int d, QWidget* forrás, QPointF hely)
{
    // A drop that no press began (a test's) is held by the card's corner.
    const QPointF fogás = fogás_.x() == -1 ? QPointF(0, 0) : fogás_;
    // Used up here, so that a later drop without a press cannot take over an old grab point.
    fogás_ = {-1, -1};
    // With the pointer at (750, 360) and a grab point of (150, 60) the card's corner goes to (600,
    // 300).
    áthelyezés(forrás, d, hely.x() - fogás.x(), hely.y() - fogás.y());
    if (szabályok_.tárolóba_igazítás) {
        // Read back from the widget, since áthelyezés() may have shifted the card from the
        // requested place. The parameter hely hides the method, hence this->.
        Kártyahely h = this->hely(forrás);
        tárolóba(h, belső(*dobozok_[std::size_t(d)]));
        beállít(h, forrás);
    }
    forrás->raise();
    if (ejtés_után)
        ejtés_után();
}

} // namespace szókártya
