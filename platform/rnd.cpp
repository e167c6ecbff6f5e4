/*
 * Draws come from a single engine shared by the whole process, which next() seeds from the clocks
 * unless seed() or randomize() ran before.
 */
#include "platform/rnd.h"

#include <chrono>
#include <random>

namespace rnd {

namespace {

struct Source {
    std::mt19937_64 engine{0x6f7a76656cULL};
    bool seeded = false;
};

Source& source()
{
    static Source s;
    return s;
}

} // namespace

double next()
{
    auto& s = source();
    if (!s.seeded)
        randomize();
    // generate_canonical can round up to 1.0 in some libraries; the factor, just under 1, keeps
    // the result below 1.
    return std::generate_canonical<double, 53>(s.engine) * (1.0 - 1e-16);
}

void randomize()
{
    auto& s = source();
    if (s.seeded)
        return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    s.engine.seed(static_cast<std::uint64_t>(now) ^ (static_cast<std::uint64_t>(wall) << 1));
    s.seeded = true;
}

void seed(std::uint64_t value)
{
    auto& s = source();
    s.engine.seed(value);
    s.seeded = true;
}

int below(int n)
{
    if (n <= 0)
        return 0;
    const auto r = static_cast<int>(Int(next() * n));
    // With n = 6, a draw of 0.5 gives 3.
    return r < n ? r : n - 1;
}

} // namespace rnd
