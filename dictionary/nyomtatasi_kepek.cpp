/*
 * Lays out printouts as pages of positioned texts and then paints them. The builders work only
 * with the given area and measurer, in twips when these come from nyomtatási_terület and
 * NyomtatóMérő; kinyomtat converts to printer dots at the very end. Measuring and painting both
 * take their font from qbetű, so a text is drawn in the font it was measured with.
 */
#include "dictionary/nyomtatasi_kepek.h"

#include "platform/form.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace szótár::nyomtatás {

namespace {

QString bejegyzés(const Szószedet::Pár& pár) { return pár.angol + kKötőjel + pár.magyar; }

QFont qbetű(const Betű& betű)
{
    QFont f(betű.név);
    // QFont accepts only point sizes above zero.
    f.setPointSize(std::max(1, betű.pont));
    f.setBold(betű.félkövér);
    f.setItalic(betű.dőlt);
    return f;
}

// One text centred on each page, all in the size fitted to the widest.
Nyomat lapjával(const QStringList& szövegek, const Betű& betű, QSizeF terület, Szövegmérő& mérő)
{
    Nyomat n;
    n.fekvő = true;
    QString legszélesebb;
    // Starting below zero lets even a text of zero width be chosen; among equal widths the first
    // stays.
    double szélesség = -1;
    for (const QString& s : szövegek) {
        const double sz = mérő.méret(s, betű).width();
        if (sz > szélesség) {
            szélesség = sz;
            legszélesebb = s;
        }
    }
    Betű illesztett = betű;
    illesztett.pont = illesztett_méret(legszélesebb, betű, terület, mérő);
    for (const QString& s : szövegek) {
        const QSizeF m = mérő.méret(s, illesztett);
        n.lapok.push_back({{{QPointF(terület.width() / 2 - m.width() / 2, terület.height() / 2 - m.height() / 2),
                             s, illesztett}}});
    }
    return n;
}

} // namespace

Nyomat szószedet(const Szószedet& párok, const QString& fájlnév, const Betű& betű, int oszlopok,
                 QSizeF terület, Szövegmérő& mérő)
{
    const double W = terület.width();
    const double H = terület.height();
    const int k = std::clamp(oszlopok, 1, 3);
    Nyomat n;
    n.lapok.emplace_back();
    Betű cím = betű;
    cím.pont = 12;
    const QString címszöveg = fájlnév + QStringLiteral(" szószedet");
    double y = H / 20;
    n.lapok.back().szövegek.push_back({QPointF(W / 20, y), címszöveg, cím});
    y += mérő.méret(címszöveg, cím).height();

    const double sor = mérő.méret(QString(), betű).height();
    const double kötőjel = mérő.méret(kKötőjel, betű).width();
    for (int i = 0; i < párok.darab(); ++i) {
        // Columns run from 1 to k. Only the first moves y down or opens a page, so the other
        // entries of a row share its height.
        const int c = i % k + 1;
        const QString szöveg = bejegyzés(párok.pár(i));
        if (c == 1) {
            y += sor;
            if (y + mérő.méret(szöveg, betű).height() > 0.95 * H) {
                n.lapok.emplace_back();
                y = 0.05 * H;
            }
        }
        // Puts the middle of the dash on the column's axis. With W 12000 and two columns the first
        // axis is 4000; a dash of 200 and an English word of 900 start the entry at 3000.
        const double x = W / (k + 1) * c - kötőjel / 2 - mérő.méret(párok.pár(i).angol, betű).width();
        n.lapok.back().szövegek.push_back({QPointF(x, y), szöveg, betű});
    }
    return n;
}

Nyomat szópárok(const Szószedet& párok, const Betű& betű, QSizeF terület, Szövegmérő& mérő)
{
    QStringList szövegek;
    for (const Szószedet::Pár& p : párok.párok())
        szövegek << bejegyzés(p);
    return lapjával(szövegek, betű, terület, mérő);
}

// Each pair yields two pages, the English word and then the Hungarian one, all in one common size.
Nyomat szókártyák(const Szószedet& párok, const Betű& betű, QSizeF terület, Szövegmérő& mérő)
{
    QStringList szövegek;
    for (const Szószedet::Pár& p : párok.párok())
        szövegek << p.angol << p.magyar;
    return lapjával(szövegek, betű, terület, mérő);
}

int illesztett_méret(const QString& legszélesebb, const Betű& betű, QSizeF terület, Szövegmérő& mérő)
{
    // The size passed in is ignored: the search climbs from 10 points and returns the last size
    // before the limit was crossed. If 24 is the first too large, the result is 23; if 11 already
    // is, the result is 10, whether or not 10 fits.
    Betű b = betű;
    b.pont = 10;
    QSizeF előző = mérő.méret(legszélesebb, b);
    while (b.pont < kLegnagyobbPont) {
        ++b.pont;
        const QSizeF m = mérő.méret(legszélesebb, b);
        if (m.height() > 0.9 * terület.height() || m.width() >= 0.9 * terület.width())
            break;
        // The font grows no more: its last size is as large as it gets.
        if (m == előző)
            break;
        előző = m;
        if (b.pont == kLegnagyobbPont)
            return b.pont;
    }
    return std::max(10, b.pont - 1);
}

QSizeF NyomtatóMérő::méret(const QString& szöveg, const Betű& betű)
{
    const QFontMetricsF m(qbetű(betű), &nyomtató_);
    const double twip = form::kTwipsPerInch / double(nyomtató_.resolution());
    // An empty text has no width but keeps the font's height, which szószedet uses as its row
    // step.
    const double szél = szöveg.isEmpty() ? 0 : m.horizontalAdvance(szöveg);
    return {szél * twip, m.height() * twip};
}

QSizeF nyomtatási_terület(const QPrinter& nyomtató)
{
    const QRectF pontban = nyomtató.pageLayout().paintRect(QPageLayout::Point);
    // Page layout points are 72 to the inch, so one point becomes 20 twips.
    return pontban.size() * (form::kTwipsPerInch / 72.0);
}

void lap_rajzolása(QPainter& festő, const Lap& lap, double képpont)
{
    for (const Szöveg& sz : lap.szövegek) {
        festő.setFont(qbetű(sz.betű));
        // Layout places are the top left of a text, while drawText expects the baseline, hence the
        // added ascent of the font just set.
        festő.drawText(QPointF(sz.hely.x() * képpont, sz.hely.y() * képpont + festő.fontMetrics().ascent()),
                       sz.szöveg);
    }
}

bool kinyomtat(QPrinter& nyomtató, const Nyomat& nyomat)
{
    // Set before painting begins, so that it already holds for the first page.
    nyomtató.setPageOrientation(nyomat.fekvő ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter festő;
    if (!festő.begin(&nyomtató))
        return false;
    for (std::size_t i = 0; i < nyomat.lapok.size(); ++i) {
        // begin has opened the first page, so a new one is requested only between pages and no
        // blank sheet follows the last.
        if (i > 0)
            nyomtató.newPage();
        lap_rajzolása(festő, nyomat.lapok[i], nyomtató.resolution() / double(form::kTwipsPerInch));
    }
    return festő.end();
}

} // namespace szótár::nyomtatás
