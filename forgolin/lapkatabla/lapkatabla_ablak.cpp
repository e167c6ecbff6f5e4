/*
 * Owns the tile labels and turns mouse and key events into moves. A handler passes the labels'
 * present geometry to the plain functions of lapkatábla and moves the labels to the places
 * returned, so the labels themselves are the only record of the arrangement. The selection is an
 * index into the tile list, -1 for none, and shows as a border. The outer size and margin have to
 * be set through tábla before a tile is dragged, since they bound the drag.
 */
#include "forgolin/lapkatabla/lapkatabla_ablak.h"

#include "shared/gamekit/elrendezes.h"

#include <QFontMetrics>
#include <QKeyEvent>

namespace forgolin {

Lapkatábla::Lapkatábla(QWidget* szülő) : Egérkezelő<QWidget>(szülő) {}

Lapkatábla::~Lapkatábla() = default;

void Lapkatábla::tábla(QSize külső, int jobb_margó)
{
    külső_ = külső;
    jobb_margó_ = jobb_margó;
}

// The inner size is read from the widget at each call, so a resize counts at once.
lapkatábla::Méretek Lapkatábla::méretek() const { return {külső_, size(), jobb_margó_}; }

void Lapkatábla::kirakás(const QStringList& feliratok, const QFont& betű, int magasság)
{
    // Clearing also drops the selection, whose index belonged to the old tiles.
    törlés();
    const QFontMetrics fm(betű);
    for (int i = 0; i < feliratok.size(); ++i) {
        auto l = std::make_unique<Lapka>(this);
        l->setFont(betű);
        l->setText(feliratok[i]);
        l->setAlignment(Qt::AlignCenter);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setAutoFillBackground(false);
        l->setFrameStyle(QFrame::NoFrame);
        l->setLineWidth(1);
        l->resize(std::max(1, fm.horizontalAdvance(feliratok[i])), magasság > 0 ? magasság : fm.height());
        // The handlers keep the index i. It stays right because tiles are added only here and
        // removed only all together.
        l->lenyomáskor = [this, i](QMouseEvent& e) { lenyomás(i, e); };
        l->mozgáskor = [this, i](QMouseEvent& e) { mozgás(i, e); };
        l->elengedéskor = [this](QMouseEvent& e) {
            if (e.button() == Qt::LeftButton && lapkahang)
                lapkahang();
        };
        lapkák_.push_back(std::move(l));
    }
    // The tiles are dealt before they are shown, so none appears in the corner first.
    szórás(jobb_margó_);
    for (auto& l : lapkák_)
        l->show();
}

void Lapkatábla::törlés()
{
    kijelölt_ = -1;
    lapkák_.clear();
}

std::vector<int> Lapkatábla::balszélek() const
{
    std::vector<int> bal;
    for (const auto& l : lapkák_)
        bal.push_back(l->x());
    return bal;
}

QStringList Lapkatábla::sorban() const
{
    QStringList sor;
    for (int i : játékkészlet::bal_szerinti_sorrend(balszélek()))
        sor << lapkák_[std::size_t(i)]->text();
    return sor;
}

QString Lapkatábla::olvasás(const QString& elválasztó) const { return sorban().join(elválasztó); }

void Lapkatábla::szórás(int margó)
{
    std::vector<QSize> méretek;
    for (const auto& l : lapkák_)
        méretek.push_back(l->size());
    // Until tábla has set an outer size, külső_ is empty and the widget's own size bounds the
    // deal.
    const std::vector<QPoint> helyek = lapkatábla::szórás(méretek, külső_.isEmpty() ? size() : külső_, margó);
    for (std::size_t i = 0; i < helyek.size(); ++i)
        lapkák_[i]->move(helyek[i]);
}

void Lapkatábla::sorba_rendezés(int szószélesség)
{
    std::vector<QRect> r;
    for (const auto& l : lapkák_)
        r.push_back(l->geometry());
    const std::vector<QPoint> helyek = lapkatábla::sorba_rendezés(r, szószélesség, méretek());
    for (std::size_t i = 0; i < helyek.size(); ++i)
        lapkák_[i]->move(helyek[i]);
}

void Lapkatábla::keret(int i, bool van)
{
    // The selection may be -1 when it is passed in here, and then there is no border to change.
    if (i < 0 || i >= darab())
        return;
    lapka(i).setFrameStyle(van ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

void Lapkatábla::kijelölés_törlése()
{
    for (int i = 0; i < darab(); ++i)
        keret(i, false);
    kijelölt_ = -1;
}

void Lapkatábla::következő_kijelölése()
{
    const int következő = játékkészlet::következő_balról(balszélek(), kijelölt_);
    keret(kijelölt_, false);
    kijelölt_ = következő;
    keret(kijelölt_, true);
}

bool Lapkatábla::billentyű(const QKeyEvent& e)
{
    // These keys are turned away first, because with nothing selected the code below would take
    // them as a request to select.
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return false;
    default:
        break;
    }
    if (lapkák_.empty())
        return false;
    // The first arrow key only selects a tile; the next one moves it. Space goes on to another
    // tile even when one is selected.
    if (kijelölt_ < 0 || e.key() == Qt::Key_Space) {
        következő_kijelölése();
        return true;
    }
    switch (e.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        Lapka& l = lapka(kijelölt_);
        l.move(lapkatábla::nyíllal(l.geometry(), Qt::Key(e.key()), lépésköz_, méretek()));
        return true;
    }
    default:
        return false;
    }
}

void Lapkatábla::lenyomás(int i, QMouseEvent& e)
{
    if (lapka_lenyomáskor)
        lapka_lenyomáskor(i, e);
    if (e.button() == Qt::LeftButton) {
        // The grip is stored once per press, in the tile's coordinates. It holds for the whole
        // drag, because a tile that follows the pointer keeps the same point under it.
        fogás_ = e.position().toPoint();
        if (lapkahang)
            lapkahang();
    }
}

void Lapkatábla::mozgás(int i, QMouseEvent& e)
{
    // The left button must be the only one held; with a second button down the tile stays where it
    // is.
    if (e.buttons() != Qt::LeftButton)
        return;
    Lapka& l = lapka(i);
    l.move(lapkatábla::húzott_hely(l.geometry(), fogás_, e.position().toPoint(), méretek()));
}

} // namespace forgolin
