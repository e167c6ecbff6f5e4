#include "zendro/terkepesz/terkep.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace térképész {

namespace {

// The side limit of a block grows with the map.
int oldalkorlát(int s) { return s == 1 ? 2 : (s <= 3 ? 3 : 4); }

} // namespace

double távolság(Pont a, Pont b) { return std::hypot(double(a.x - b.x), double(a.y - b.y)); }

Pont lépésvektor(int irány)
{
    static constexpr Pont kLépések[kIrányok] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0, 1}};
    return kLépések[((irány % kIrányok) + kIrányok) % kIrányok];
}

Térkép::Térkép(Véletlen véletlen) : véletlen_(std::move(véletlen)) { méretezés(3); }

void Térkép::méretezés(int s)
{
    s_ = std::clamp(s, 1, 6);
    w_ = 5 * s_ + 10;
    h_ = 4 * s_ + 8;
    mátrix_.assign(std::size_t(w_ + 1) * std::size_t(h_ + 1), kÉrme);
    kassza_ = {};
    rajt_ = {};
}

int Térkép::mező(int x, int y) const
{
    if (x < 0 || y < 0 || x > w_ || y > h_)
        return kHáz;
    return mátrix_[index(x, y)];
}

void Térkép::mező_be(int x, int y, int kód)
{
    if (x >= 0 && y >= 0 && x <= w_ && y <= h_)
        mátrix_[index(x, y)] = std::int16_t(kód);
}

bool Térkép::szabad_mező(int x, int y) const
{
    return x >= 0 && y >= 0 && x <= w_ && y <= h_ && mátrix_[index(x, y)] != kHáz;
}

int Térkép::húzás(int n)
{
    if (n <= 0)
        return 0;
    return std::clamp(int(rnd::Int(véletlen_() * n)), 0, n - 1);
}

void Térkép::térkép_generálás()
{
    mátrix_.assign(mátrix_.size(), kÉrme);
    const int L = oldalkorlát(s_);
    const int m = s_ == 1 ? 0 : 1;
    // Each block turns at least its corner into a house, and the corner
    // search never ends on a house it has walked past, so the blocks run
    // out within one round per cell; the bound only guards that reasoning.
    const std::size_t körök = mátrix_.size() + 1;
    for (std::size_t kör = 0; kör < körök; ++kör) {
        Pont p{w_, h_};
        const auto léphet = [this](Pont q) {
            return szabad_mező(q.x - 1, q.y - 1) && szabad_mező(q.x, q.y - 1) && szabad_mező(q.x - 1, q.y);
        };
        for (int i = 0; i < 3; ++i) {
            while (léphet({p.x, p.y - 1}))
                --p.y;
            while (léphet({p.x - 1, p.y}))
                --p.x;
        }
        int a = 1;
        while (a < L && szabad_mező(p.x + a + 2, p.y) && szabad_mező(p.x + a + 3, p.y - 1))
            ++a;
        int b = 1;
        const auto mélyíthető = [&](int b) {
            for (int k = p.x; k <= p.x + a; ++k)
                if (!szabad_mező(k, p.y + b + 3) || !szabad_mező(k - 1, p.y + b + 3))
                    return false;
            return true;
        };
        while (b < L && mélyíthető(b))
            ++b;
        const int c = int(rnd::Int(véletlen_() * (a - m))) + m;
        const int d = int(rnd::Int(véletlen_() * (b - m))) + m;
        for (int x = p.x; x <= p.x + c && x <= w_; ++x)
            for (int y = p.y; y <= p.y + d && y <= h_; ++y)
                mező_be(x, y, kHáz);
        if (p.y >= h_ - 2 && p.x >= w_ - 1)
            break;
    }
    nyílt_terek_beépítése();
}

void Térkép::nyílt_terek_beépítése()
{
    // A street cell with streets on all eight sides would make a square, not
    // a street; all are found before any is built on.
    std::vector<Pont> jelöltek;
    for (int x = 1; x <= w_ - 1; ++x)
        for (int y = 1; y <= h_ - 1; ++y) {
            if (mező(x, y) != kÉrme)
                continue;
            bool nyílt = true;
            for (int dx = -1; dx <= 1 && nyílt; ++dx)
                for (int dy = -1; dy <= 1 && nyílt; ++dy)
                    if ((dx != 0 || dy != 0) && ház(x + dx, y + dy))
                        nyílt = false;
            if (nyílt)
                jelöltek.push_back({x, y});
        }
    for (const Pont& p : jelöltek)
        mező_be(p.x, p.y, kHáz);
}

double Térkép::rajttávolság() const { return std::hypot(w_ / 2.5, h_ / 2.5); }
double Térkép::üldözőtávolság() const { return std::hypot(w_ / 4.0, h_ / 4.0); }

std::vector<int> Térkép::régiók() const
{
    std::vector<int> régió(mátrix_.size(), -1);
    int következő = 0;
    std::vector<Pont> verem;
    for (int y = 1; y <= h_ - 4; ++y)
        for (int x = 1; x <= w_ - 4; ++x) {
            if (ház(x, y) || régió[index(x, y)] >= 0)
                continue;
            régió[index(x, y)] = következő;
            verem.push_back({x, y});
            while (!verem.empty()) {
                const Pont p = verem.back();
                verem.pop_back();
                for (int i = 0; i < 4; ++i) {
                    const Pont q = előre(p, i);
                    if (látható(q.x, q.y) && !ház(q) && régió[index(q.x, q.y)] < 0) {
                        régió[index(q.x, q.y)] = következő;
                        verem.push_back(q);
                    }
                }
            }
            ++következő;
        }
    return régió;
}

bool Térkép::összefügg(Pont a, Pont b) const
{
    if (!látható(a.x, a.y) || !látható(b.x, b.y))
        return false;
    const std::vector<int> r = régiók();
    return r[index(a.x, a.y)] >= 0 && r[index(a.x, a.y)] == r[index(b.x, b.y)];
}

std::vector<Pont> Térkép::helyjelöltek(const std::function<bool(Pont)>& feltétel) const
{
    std::vector<Pont> jelöltek;
    for (int x = 1; x <= w_ - 5; ++x)
        for (int y = 1; y <= h_ - 5; ++y)
            if (feltétel({x, y}))
                jelöltek.push_back({x, y});
    return jelöltek;
}

bool Térkép::kassza_és_rajt(bool távolsággal)
{
    // Drawing the cash desk and then the start until they lie far enough
    // apart gives every fitting pair the same odds; so does choosing one of
    // the fitting pairs, which also ends when none fits. The pair must share
    // a street region, or the child could never reach the cash desk.
    const std::vector<Pont> utcák = helyjelöltek([this](Pont p) { return !ház(p); });
    const std::vector<int> régió = régiók();
    const double legkisebb = távolsággal ? rajttávolság() : 0.0;
    // Every pair of street cells is weighed twice: whether a distance is far
    // enough is worked out once for each step across and down.
    const std::size_t sorhossz = std::size_t(w_ + 1);
    std::vector<char> elég_messze(sorhossz * std::size_t(h_ + 1));
    for (int dy = 0; dy <= h_; ++dy)
        for (int dx = 0; dx <= w_; ++dx)
            elég_messze[std::size_t(dy) * sorhossz + std::size_t(dx)] =
                távolság(Pont{0, 0}, Pont{dx, dy}) >= legkisebb;
    std::vector<int> régiója(utcák.size());
    for (std::size_t i = 0; i < utcák.size(); ++i)
        régiója[i] = régió[index(utcák[i].x, utcák[i].y)];
    const auto jó = [&](std::size_t k, std::size_t r) {
        return k != r && régiója[k] == régiója[r]
               && elég_messze[std::size_t(std::abs(utcák[k].y - utcák[r].y)) * sorhossz
                              + std::size_t(std::abs(utcák[k].x - utcák[r].x))];
    };
    // The pairs in order of the cash desk's cell, then of the start's: each
    // cash desk cell's count of starts leads straight to the chosen pair.
    std::vector<long long> startjai(utcák.size());
    long long darab = 0;
    for (std::size_t k = 0; k < utcák.size(); ++k) {
        for (std::size_t r = 0; r < utcák.size(); ++r)
            startjai[k] += jó(k, r) ? 1 : 0;
        darab += startjai[k];
    }
    if (darab == 0)
        return false;
    long long választott = std::clamp(rnd::Int(véletlen_() * double(darab)), 0LL, darab - 1);
    for (std::size_t k = 0; k < utcák.size(); ++k) {
        if (választott >= startjai[k]) {
            választott -= startjai[k];
            continue;
        }
        for (std::size_t r = 0; r < utcák.size(); ++r)
            if (jó(k, r) && választott-- == 0) {
                kassza_ = utcák[k];
                rajt_ = utcák[r];
                mező_be(kassza_.x, kassza_.y, kKassza);
                mező_be(rajt_.x, rajt_.y, kRajt);
                return true;
            }
    }
    return false;
}

std::vector<Pont> Térkép::üldözőhelyek(int darab, Pont honnan)
{
    std::vector<Pont> helyek;
    const double legkisebb = üldözőtávolság();
    for (int i = 0; i < darab; ++i) {
        const std::vector<Pont> jelöltek =
            helyjelöltek([&](Pont p) { return mező(p.x, p.y) == kÉrme && távolság(p, honnan) >= legkisebb; });
        if (jelöltek.empty()) {
            for (const Pont& p : helyek)
                mező_be(p.x, p.y, kÉrme);
            return {};
        }
        const Pont p = jelöltek[std::size_t(húzás(int(jelöltek.size())))];
        mező_be(p.x, p.y, kÜldözőrajt);
        helyek.push_back(p);
    }
    return helyek;
}

void Térkép::keret()
{
    for (int i = 0; i <= w_ - 3; ++i) {
        mező_be(i, 0, kHáz);
        mező_be(i, h_ - 3, kHáz);
    }
    for (int j = 0; j <= h_ - 3; ++j) {
        mező_be(0, j, kHáz);
        mező_be(w_ - 3, j, kHáz);
    }
}

} // namespace térképész
