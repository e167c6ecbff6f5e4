/*
 * Shows a row of letters under a picture and lets the mouse drag them. `kiírás` picks the font
 * size and makes one label for each letter; the labels pass their mouse events to the row, which
 * asks the rule what a long enough drag does and lays the letters out again if it did something.
 */
#include "forgolin/kozos/betusor.h"

#include "shared/gamekit/inditas.h"
#include "shared/text/letters.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <cmath>

namespace forgolin {

QStringList sorbetűk(const QString& szöveg) { return letters::split(szöveg, letters::Rules{}); }

class Húzócímke : public QLabel {
public:
    Húzócímke(QWidget* szülő, Húzósor& sor, int k) : QLabel(szülő), sor_(sor), k_(k) {}

protected:
    void mousePressEvent(QMouseEvent* e) override { sor_.lenyomás(k_, e->position().x()); }
    void mouseMoveEvent(QMouseEvent* e) override { sor_.mozgás(k_, e->position().x()); }
    void mouseReleaseEvent(QMouseEvent*) override { sor_.felengedés(); }

private:
    Húzósor& sor_;
    int k_;
};

Húzósor::Húzósor(QWidget* szülő) : szülő_(szülő) {}

Húzósor::~Húzósor() = default;

QLabel& Húzósor::címke(int k) { return *betű[std::size_t(k)]; }

// A null rule just empties the row. The rule and the picture are kept as pointers, so both must
// outlive their use here.
void Húzósor::kiírás(Sorszabály* szabály, const QString& minta, const QWidget& kép, const QWidget& gomb)
{
    betű.clear();
    szabály_ = szabály;
    kép_ = &kép;
    fogási_pont_ = -1;
    foglalt_ = false;
    if (!szabály)
        return;
    QFont f(QStringLiteral("Times New Roman"));
    const windows::Twips k = windows::placeOf(&kép);
    const double hely = 0.9 * (windows::placeOf(&gomb).top - (k.top + k.height));
    int méret = 8;
    // A size of 72 points is far beyond any picture; it only ends the loop.
    while (méret < 72) {
        const windows::TextSize m = windows::measurer().measure(f, méret, minta);
        if (m.width > k.width || m.height > hely)
            break;
        ++méret;
    }
    // The loop stops at the first size that does not fit, so the one before is taken: if 31 is too
    // big, 30 is used.
    betűméret_ = méret - 1;
    f.setPointSize(betűméret_);
    for (int i = 0; i < szabály->betűk().size(); ++i) {
        auto c = std::make_unique<Húzócímke>(szülő_, *this, i);
        c->setFont(f);
        betű.push_back(std::move(c));
    }
    elrendezés();
}

void Húzósor::elrendezés()
{
    if (!szabály_ || !kép_ || betű.empty())
        return;
    const QList<Sorcímke>& b = szabály_->betűk();
    // Laid out in whole pixels of the letters' own font, so that each label
    // holds its letter whole and the next one starts flush behind it.
    const QFontMetricsF fm(betű[0]->font());
    // Twips in one pixel: 1440 twips at 96 pixels an inch give 15.
    const double tpp = 1440.0 / windows::toPixels(1440);
    std::vector<int> szélesség;
    int teljes = 0;
    for (int i = 0; i < int(betű.size()); ++i) {
        szélesség.push_back(int(std::ceil(fm.horizontalAdvance(b[i].szöveg))));
        teljes += szélesség.back();
    }
    const double magasság = std::ceil(fm.height()) * tpp;
    const windows::Twips k = windows::placeOf(kép_);
    int bal = windows::toPixels(k.left + k.width / 2) - teljes / 2;
    const double fent = k.top + k.height + 20;
    for (int i = 0; i < int(betű.size()); ++i) {
        Húzócímke& c = *betű[std::size_t(i)];
        c.setText(b[i].szöveg);
        windows::place(&c, bal * tpp, fent, szélesség[std::size_t(i)] * tpp, magasság);
        bal += szélesség[std::size_t(i)];
        c.show();
    }
}

void Húzósor::lenyomás(int, double x) { fogási_pont_ = std::round(x); }

void Húzósor::felengedés() { fogási_pont_ = -1; }

void Húzósor::mozgás(int k, double x)
{
    // A negative grip means no button is held. The first letter cannot be dragged.
    if (foglalt_ || fogási_pont_ < 0 || !szabály_ || k <= 0 || k >= int(betű.size()))
        return;
    const double küszöb =
        szabály_->küszöbarány() * QFontMetricsF(betű[0]->font()).horizontalAdvance(szabály_->küszöbszöveg(k));
    // With the grip at 5 and a threshold of 6, the drag counts from x = 11 or x = -1.
    if (std::abs(fogási_pont_ - x) < küszöb)
        return;
    // Moves that arrive while the rule acts or the row is laid out are dropped.
    foglalt_ = true;
    // The rule must keep at least as many letters as there are labels, because `elrendezés` reads
    // one for each label.
    const Hatás h = szabály_->húzás(k, x >= fogási_pont_);
    if (h != Hatás::semmi) {
        játékkészlet::hatáshang(h == Hatás::beszúrás ? QStringLiteral("clack 1.wav") : QStringLiteral("clack 2.wav"));
        elrendezés();
    }
    foglalt_ = false;
}

} // namespace forgolin
