#include "shared/drawing/kitoltes.h"

#include "platform/rnd.h"

namespace kitöltés {

namespace {

bool belül(const QImage& kép, int x, int y) { return x >= 0 && y >= 0 && x < kép.width() && y < kép.height(); }

// A point outside the area has no colour and never matches.
bool célszínű(const QImage& kép, int x, int y, QRgb cél) { return belül(kép, x, y) && kép.pixel(x, y) == cél; }

class Festő {
public:
    Festő(QImage& kép, const Beállítások& b, int gyakoriság) : kép_(kép), b_(b), gyakoriság_(gyakoriság) {}
    void fest(const kitöltési_pont& p)
    {
        kép_.setPixel(p.x, p.y, b_.szín);
        ++festett_;
        if (++számláló_ >= gyakoriság_) {
            számláló_ = 0;
            if (b_.frissítés)
                b_.frissítés();
        }
    }
    int festett() const { return festett_; }

private:
    QImage& kép_;
    const Beállítások& b_;
    int gyakoriság_;
    int számláló_ = 0;
    int festett_ = 0;
};

bool indulhat(const QImage& kép, QPoint p, QRgb szín)
{
    // Painting the target colour itself would never shrink the region.
    return belül(kép, p.x(), p.y()) && (kép.pixel(p) | 0xFF000000) != (szín | 0xFF000000);
}

} // namespace

Irányok nyolcirányú_tábla()
{
    return {{0, 1, 0, -1, 1, 1, -1, -1}, {-1, 0, 1, 0, -1, 1, 1, -1}};
}

Irányok négyirányú_tábla()
{
    return {{0, 1, 0, -1}, {-1, 0, 1, 0}};
}

int négyirányú_kitöltés(QImage& kép, QPoint p, const Beállítások& b)
{
    if (!indulhat(kép, p, b.szín))
        return 0;
    const Irányok irány = négyirányú_tábla();
    const QRgb cél = kép.pixel(p);
    Festő festő(kép, b, kNégyirányúFrissítés);
    std::vector<kitöltési_pont> verem{{p.x(), p.y(), 0, {}}};
    qsizetype c = 0;
    festő.fest(verem[0]);
    while (c >= 0) {
        kitöltési_pont& pont = verem[static_cast<size_t>(c)];
        if (pont.próbák > 3) {
            // Walk back to the nearest point with directions left, the
            // clicked point included: a fill started in a thin strip must
            // still reach the part behind the click.
            --c;
            continue;
        }
        const int d = pont.próbák++;
        const int x = pont.x + irány.dx[static_cast<size_t>(d)];
        const int y = pont.y + irány.dy[static_cast<size_t>(d)];
        if (célszínű(kép, x, y, cél)) {
            verem.resize(static_cast<size_t>(c) + 1);
            verem.push_back({x, y, 0, {}});
            ++c;
            festő.fest(verem.back());
        }
    }
    return festő.festett();
}

int foltos_kitöltés(QImage& kép, QPoint p, const Beállítások& b)
{
    if (!indulhat(kép, p, b.szín))
        return 0;
    rnd::randomize();
    const auto véletlen = b.véletlen ? b.véletlen : std::function<double()>(rnd::next);
    const Irányok irány = nyolcirányú_tábla();
    const QRgb cél = kép.pixel(p);
    Festő festő(kép, b, kFoltosFrissítés);
    std::vector<kitöltési_pont> verem{{p.x(), p.y(), 0, {}}};
    qsizetype j = 0;
    festő.fest(verem[0]);
    for (;;) {
        kitöltési_pont& pont = verem[static_cast<size_t>(j)];
        if (pont.próbák > 7) {
            // Walk back to the nearest point with attempts left, the
            // clicked point included.
            qsizetype e = j - 1;
            while (e >= 0 && verem[static_cast<size_t>(e)].próbák > 7)
                --e;
            if (e < 0)
                break;
            j = e;
            continue;
        }
        // At most seven directions are marked while attempts are left, so
        // this draw always ends.
        int d = 0;
        do {
            d = static_cast<int>(rnd::Int(véletlen() * 8));
            d = d < 0 ? 0 : (d > 7 ? 7 : d);
        } while (pont.kipróbált[static_cast<size_t>(d)]);
        ++pont.próbák;
        const int x = pont.x + irány.dx[static_cast<size_t>(d)];
        const int y = pont.y + irány.dy[static_cast<size_t>(d)];
        if (célszínű(kép, x, y, cél)) {
            pont.kipróbált[static_cast<size_t>(d)] = true;
            verem.resize(static_cast<size_t>(j) + 1);
            verem.push_back({x, y, 0, {}});
            ++j;
            festő.fest(verem.back());
        }
    }
    return festő.festett();
}

} // namespace kitöltés
