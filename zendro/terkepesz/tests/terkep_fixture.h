#pragma once

#include "zendro/terkepesz/jatekmenet.h"

#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace térképteszt {

using namespace térképész;

// A random source that gives the numbers it was handed, in order, and then
// zeros; it also counts how many were drawn.
struct Sorozat {
    std::shared_ptr<std::deque<double>> számok = std::make_shared<std::deque<double>>();
    std::shared_ptr<int> húzások = std::make_shared<int>(0);

    void add(std::initializer_list<double> l) { számok->insert(számok->end(), l.begin(), l.end()); }
    Véletlen forrás() const
    {
        return [számok = számok, húzások = húzások] {
            ++*húzások;
            if (számok->empty())
                return 0.0;
            const double d = számok->front();
            számok->pop_front();
            return d;
        };
    }
};

// A seeded source, the same for every run of a test.
inline Véletlen magos(std::uint64_t mag)
{
    auto motor = std::make_shared<std::mt19937_64>(mag);
    return [motor] { return std::uniform_real_distribution<double>(0.0, 1.0)(*motor); };
}

// A map of size 1 (11 × 8 shown cells) drawn as text: '#' a house, '.' a
// coin, ' ' an empty street, 'K' the cash desk, 'T' a truck's start; the
// first row is y = 1, the first character x = 1. The frame and every cell
// outside it are houses.
inline void rajzolt_térkép(Térkép& t, const QStringList& sorok)
{
    t.méretezés(1);
    for (int x = 0; x <= t.W(); ++x)
        for (int y = 0; y <= t.H(); ++y)
            t.mező_be(x, y, kHáz);
    for (int y = 1; y <= sorok.size(); ++y)
        for (int x = 1; x <= sorok[y - 1].size(); ++x) {
            const QChar c = sorok[y - 1][x - 1];
            const int kód = c == QLatin1Char('.')   ? kÉrme
                            : c == QLatin1Char(' ') ? kÚt
                            : c == QLatin1Char('K') ? kKassza
                            : c == QLatin1Char('T') ? kÜldözőrajt
                                                    : kHáz;
            t.mező_be(x, y, kód);
        }
}

} // namespace térképteszt
