#pragma once

#include "platform/rnd.h"

#include <cstdint>
#include <functional>
#include <vector>

// The town of the street-map chase: a matrix of houses and streets, its
// generator, and the places of the cash desk, the car's start and the tow
// trucks' starts.
namespace térképész {

// What a cell holds.
enum Mezőkód : std::int16_t {
    kHáz = -1,         // a house of a block or of the frame
    kÉrme = 0,         // a street with a coin on it
    kÚt = 1,           // a street the car has emptied
    kRajt = 2,         // the car's start
    kKassza = 3,       // the cash desk
    kÜldözőrajt = 4,   // a truck's start: a street without a coin
};

struct Pont {
    int x = 0;
    int y = 0;
    bool operator==(const Pont&) const = default;
};

double távolság(Pont a, Pont b);

// Headings: 0 up, 1 right, 2 down, 3 left, and 4 and 5 up and down again
// with the vehicle's second look. y grows downwards.
inline constexpr int kIrányok = 6;
Pont lépésvektor(int irány);
inline Pont előre(Pont p, int irány)
{
    const Pont v = lépésvektor(irány);
    return {p.x + v.x, p.y + v.y};
}

// The random source the map draws from: a number in [0, 1).
using Véletlen = std::function<double()>;

class Térkép {
public:
    explicit Térkép(Véletlen véletlen = rnd::next);

    // Map size s from 1 to 6: the highest indices W = 5s + 10 and
    // H = 4s + 8, and a matrix of coin streets only.
    void méretezés(int s);
    int méret() const { return s_; }
    int W() const { return w_; }
    int H() const { return h_; }
    // The cells shown and entered: x from 1 to W - 4, y from 1 to H - 4.
    bool látható(int x, int y) const { return x >= 1 && y >= 1 && x <= w_ - 4 && y <= h_ - 4; }

    int mező(int x, int y) const;
    void mező_be(int x, int y, int kód);
    // A cell off the matrix counts as a house: nothing ever goes there.
    bool ház(int x, int y) const { return mező(x, y) == kHáz; }
    bool ház(Pont p) const { return ház(p.x, p.y); }
    // The generator's test: on the matrix and not a house.
    bool szabad_mező(int x, int y) const;

    // Fills the matrix with house blocks and the narrow streets between
    // them.
    void térkép_generálás();

    // The cash desk and the start, in one street region and at least
    // `rajttávolság()` apart; false when no pair of cells fits. With
    // `távolsággal` off only the region counts.
    bool kassza_és_rajt(bool távolsággal = true);
    // Trucks placed one after the other on coin streets at least
    // `üldözőtávolság()` from `honnan`, each cell turned into a truck start.
    // Empty when one of them finds no cell (the matrix is then as before).
    std::vector<Pont> üldözőhelyek(int darab, Pont honnan);
    // The frame of houses around the shown area.
    void keret();

    double rajttávolság() const;
    double üldözőtávolság() const;

    // Which street region each shown cell belongs to (-1 for houses and
    // cells outside), the car driving between neighbours up, down, left and
    // right.
    std::vector<int> régiók() const;
    bool összefügg(Pont a, Pont b) const;

    Pont kassza() const { return kassza_; }
    Pont rajt() const { return rajt_; }

    // A uniform whole number below n, drawn from the map's source.
    int húzás(int n);

private:
    std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(w_ + 1) + std::size_t(x); }
    // The cells a placement may choose (x from 1 to W - 5, y from 1 to
    // H - 5: never the last shown column or row) that pass the test.
    std::vector<Pont> helyjelöltek(const std::function<bool(Pont)>& feltétel) const;
    void nyílt_terek_beépítése();

    Véletlen véletlen_;
    int s_ = 3;
    int w_ = 25;
    int h_ = 20;
    std::vector<std::int16_t> mátrix_;
    Pont kassza_;
    Pont rajt_;
};

} // namespace térképész
