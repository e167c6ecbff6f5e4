/*
 * Turns one tick of a decoration pattern into a list of segments, ellipses, arcs and points in
 * twips, and paints such a list in a separate step. Patterns 0 to 6 follow from the width, the
 * sweep position and the grey alone, while patterns 7 and 8 advance a curve whose time and factors
 * the caller keeps in a Görbe between calls. The painting step leaves the drawing position where
 * the last figure ended. Pattern 8 relies on this, since after its first point it gives only the
 * far end of each line.
 */
#include "forgolin/shell/diszminta.h"

#include <QPainter>
#include <cmath>

namespace forgolin::dísz {

namespace {

using Fajta = Alakzat::Fajta;

Alakzat szakasz(double x1, double y1, double x2, double y2, const QColor& c)
{
    Alakzat a;
    a.fajta = Fajta::szakasz;
    a.x1 = float(x1);
    a.y1 = float(y1);
    a.x2 = float(x2);
    a.y2 = float(y2);
    a.szín = c;
    return a;
}

Alakzat ellipszis(double x, double y, double r, double aspektus, const QColor& c)
{
    Alakzat a;
    a.fajta = Fajta::ellipszis;
    a.x1 = float(x);
    a.y1 = float(y);
    a.r = float(r);
    a.aspektus = float(aspektus);
    a.szín = c;
    return a;
}

Alakzat ív(double x, double y, double r, double aspektus, double kezdet, double vég, const QColor& c)
{
    Alakzat a = ellipszis(x, y, r, aspektus, c);
    a.ív = true;
    a.kezdet = float(kezdet);
    a.vég = float(vég);
    return a;
}

struct Pont {
    double x, y;
};
struct Vonal {
    Pont a, b;
};

void szakaszok(std::vector<Alakzat>& ki, std::initializer_list<Vonal> lista, const QColor& c)
{
    for (const Vonal& v : lista)
        ki.push_back(szakasz(v.a.x, v.a.y, v.b.x, v.b.y, c));
}

// Swings between 0.5 and 1 with a period of 2π: A(0) is 1 and A(π) is 0.5.
double A(double x) { return std::fabs(std::cos(x / 2)) / 2 + 0.5; }

} // namespace

QColor szürkeszín(int l)
{
    const int c = std::clamp(l, 0, 255);
    return QColor(c, c, c);
}

std::vector<Alakzat> minta_lépés(int m, std::int32_t w, std::int32_t s_, int szürke, Görbe& g,
                                 const Véletlen& véletlen)
{
    std::vector<Alakzat> ki;
    const double W = w;
    const double s = s_;
    const double h = W / 2;
    const QColor c = szürkeszín(szürke);
    switch (m) {
    case 0:
        // Both ends of each segment slide along an edge or a centre line. With W = 6000 and s =
        // 1500 the first runs from (3000, 1500) to (1500, 3000).
        szakaszok(ki,
                  {{{h, s}, {h - s, h}}, {{h, s}, {h + s, h}}, {{h, W - s}, {h - s, h}},
                   {{h, W - s}, {h + s, h}}, {{W, s}, {h + s, 0}}, {{W, W - s}, {h + s, W}},
                   {{0, s}, {h - s, 0}}, {{0, W - s}, {h - s, W}}, {{W, s}, {s, 0}},
                   {{0, s}, {s, W}}, {{0, W - s}, {W - s, W}}, {{W, W - s}, {W - s, 0}},
                   {{0, s}, {W - s, 0}}, {{W, s}, {W - s, W}}, {{W, W - s}, {s, W}},
                   {{0, W - s}, {s, 0}}, {{h, s}, {s, h}}, {{h, s}, {W - s, h}},
                   {{h, W - s}, {s, h}}, {{h, W - s}, {W - s, h}}},
                  c);
        break;
    case 1:
        // The first end of each segment stays at a corner or at the middle of an edge and only the
        // second moves with s; pattern 2 is built alike.
        szakaszok(ki,
                  {{{W, W}, {h + s, 0}}, {{W, 0}, {0, h - s}}, {{0, 0}, {h - s, W}},
                   {{0, W}, {W, h + s}}, {{h, W}, {h + s, 0}}, {{h, 0}, {h - s, W}},
                   {{0, h}, {W, h + s}}, {{W, h}, {0, h - s}}, {{W, W}, {0, h - s}},
                   {{W, 0}, {h - s, W}}, {{0, 0}, {W, h + s}}, {{0, W}, {h + s, 0}},
                   {{h, W}, {s, 0}}, {{h, 0}, {W - s, W}}, {{0, h}, {W, s}},
                   {{W, h}, {0, W - s}}},
                  c);
        break;
    case 2:
        szakaszok(ki,
                  {{{W, W}, {s, 0}}, {{W, 0}, {0, W - s}}, {{0, 0}, {W - s, W}},
                   {{0, W}, {W, s}}, {{h, W}, {s, 0}}, {{W, h}, {0, W - s}},
                   {{h, 0}, {W - s, W}}, {{0, h}, {W, s}}, {{W, W}, {0, h - s}},
                   {{W, 0}, {h - s, W}}, {{0, 0}, {W, h + s}}, {{0, W}, {h + s, 0}},
                   {{h, W}, {0, h - s}}, {{W, h}, {h - s, W}}, {{h, 0}, {W, h + s}},
                   {{0, h}, {h + s, 0}}},
                  c);
        break;
    case 3: {
        const double r = W / 6;
        const double R = h - 1.2 * r;
        // At s = 0 the first ellipse is a circle and the second 1.41 times as tall as wide. At s =
        // W, a is 1.5 and ψ[1] about 2.29, whose cosine is negative, so rajzolás leaves that pair
        // out.
        const double a = 0.75 * s / h;
        const double ψ[4] = {a, a + kPi / 4, a - kPi / 2, a - kPi / 4};
        auto φ = [&](int j) { return a + j * kPi / 4; };
        for (int j = 0; j < 4; ++j)
            ki.push_back(ellipszis(h - R * std::cos(φ(j)), h - R * std::sin(φ(j)) / 1.5, r,
                                   1 / std::cos(ψ[j]), c));
        for (int j : {0, 2, 1, 3})
            ki.push_back(ellipszis(h + R * std::cos(φ(j)), h + R * std::sin(φ(j)) / 1.5, r,
                                   1 / std::cos(ψ[j]), c));
        break;
    }
    case 4: {
        const double q = W / 7;
        const double u = 3.1 * s / h;
        const double v = 3.1 * (s + W / 4) / h;
        // The added 2q keeps each radius between q and 3q. The second pair mirrors the first about
        // the centre with the sine's sign turned, so one shrinks as the other grows.
        ki.push_back(ellipszis(h, h + 2 * q * std::cos(u), q * std::sin(u) + 2 * q, 0.5, c));
        ki.push_back(ellipszis(h, h + 2 * q * std::cos(v), q * std::sin(v) + 2 * q, 0.5, c));
        ki.push_back(ellipszis(h, h - 2 * q * std::cos(-u), q * std::sin(-u) + 2 * q, 0.5, c));
        ki.push_back(ellipszis(h, h - 2 * q * std::cos(-v), q * std::sin(-v) + 2 * q, 0.5, c));
        break;
    }
    case 5: {
        const double gg = W / 2.2;
        // φ is 3 at s = W, just under π, so gg * sinφ stays a usable radius over that range. The
        // full ellipse gets a negative aspect once φ passes π/2, at s a little above h, and is
        // then left out.
        const double φ = 1.5 * s / h;
        const double sinφ = std::sin(φ);
        ki.push_back(ív(h, h + gg * std::cos(φ), gg * sinφ * sinφ, 0.5, kPiEgyszeres, 2 * kPi, c));
        ki.push_back(ív(h, h - gg * std::cos(φ), gg * sinφ, 0.5, kPiEgyszeres, 2 * kPi, c));
        ki.push_back(ellipszis(h, h, gg, 1 / std::cos(φ), c));
        break;
    }
    case 6: {
        // At s = 0 the lines cross at the centre. They spread ever more slowly, and p passes W
        // when the arctangent reaches 1.2, at s about 0.82 h.
        const double p = h + (W / 2.4) * std::atan(kPi * s / h);
        szakaszok(ki, {{{p, 0}, {p, W}}, {{0, p}, {W, p}}, {{W - p, 0}, {W - p, W}}, {{0, W - p}, {W, W - p}}}, c);
        break;
    }
    case 7: {
        // Set at every step because pattern 8 keeps its own values in the same fields.
        g.szorzó = 100;
        g.osztó = 3000;
        const double dt = kPi / g.osztó + 0.001;
        g.idő += dt;
        const double r1 = W / 6;
        const double r2 = 2.1 * r1;
        g.szürke += 10 * dt;
        if (g.szürke > 256 + dt)
            g.szürke = 0;
        const QColor szín = szürkeszín(egészre(g.szürke));
        const double k = g.szorzó;
        auto X = [&](double x) { return A(x) * (r2 * std::sin(x) + r1 * std::cos(k * x) * std::sin(x)); };
        auto Y = [&](double x) { return r2 * std::cos(x) / 2 + A(x) * r1 * std::sin(k * x); };
        const double t = g.idő;
        ki.push_back(szakasz(h - X(t - dt), h + Y(t - dt), h - X(t), h + Y(t), szín));
        // This second segment runs half a turn ahead, so the closed curve is complete after about
        // 1535 steps of 0.00205 instead of 3069.
        ki.push_back(szakasz(h - X(t - dt + kPi), h + Y(t - dt + kPi), h - X(t + kPi), h + Y(t + kPi), szín));
        break;
    }
    case 8: {
        // The factor is drawn only when a curve starts and then holds for all of it; a new one at
        // each step would tear the line apart.
        if (g.tag.isEmpty()) {
            g.szorzó = véletlen();
            g.osztó = 40;
        }
        g.idő += kPi / g.osztó;
        const double t = g.idő;
        const double k = g.szorzó;
        const double x = h + (W / 3) * std::sin(t) + A(t) * (W / 6) * std::cos(k * t) * std::sin(t);
        const double y = h + (W / 3) * std::cos(t) / 1.6 + A(t) * (W / 6) * std::sin(k * t);
        Alakzat a;
        a.x1 = float(x);
        a.y1 = float(y);
        if (g.tag.isEmpty()) {
            a.fajta = Fajta::pont;
            g.tag = QStringLiteral("q");
        } else {
            a.fajta = Fajta::vonal_ide;
        }
        ki.push_back(a);
        break;
    }
    default:
        break;
    }
    return ki;
}

void rajzolás(QPainter& p, const std::vector<Alakzat>& alakzatok, QPointF& hely, const QColor& előtér)
{
    for (const Alakzat& a : alakzatok) {
        const QColor szín = a.szín.isValid() ? a.szín : előtér;
        // A pen of width 0 is cosmetic in Qt, one pixel wide at any scale; a width of 1 would be
        // scaled down with the twips.
        p.setPen(QPen(szín, 0));
        p.setBrush(Qt::NoBrush);
        switch (a.fajta) {
        case Fajta::szakasz:
            p.drawLine(QPointF(a.x1, a.y1), QPointF(a.x2, a.y2));
            hely = QPointF(a.x2, a.y2);
            break;
        case Fajta::pont:
            p.drawPoint(QPointF(a.x1, a.y1));
            hely = QPointF(a.x1, a.y1);
            break;
        case Fajta::vonal_ide:
            p.drawLine(hely, QPointF(a.x1, a.y1));
            hely = QPointF(a.x1, a.y1);
            break;
        case Fajta::ellipszis: {
            if (!std::isfinite(a.aspektus) || a.aspektus <= 0 || !std::isfinite(a.r) || a.r < 0)
                break;
            // The radius is the longer half-axis: r = 100 gives 100 by 50 at aspect 0.5, and 50 by
            // 100 at aspect 2.
            const double rx = a.aspektus < 1 ? a.r : a.r / a.aspektus;
            const double ry = a.aspektus < 1 ? a.r * a.aspektus : a.r;
            const QRectF doboz(a.x1 - rx, a.y1 - ry, 2 * rx, 2 * ry);
            if (a.ív) {
                const double fok = 180.0 / kPi;
                // Qt takes the start and the span in sixteenths of a degree. An arc from π to 2π
                // becomes 2880 and 2880, the lower half.
                p.drawArc(doboz, int(std::lround(a.kezdet * fok * 16)),
                          int(std::lround((a.vég - a.kezdet) * fok * 16)));
            } else {
                p.drawEllipse(doboz);
            }
            hely = QPointF(a.x1, a.y1);
            break;
        }
        }
    }
}

} // namespace forgolin::dísz
