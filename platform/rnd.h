#pragma once

#include <cmath>
#include <cstdint>

// The program's one random source, as the games draw from it: numbers in
// [0, 1), seeded once from the clock.
namespace rnd {

double next();

// Seeds from the clock the first time; later calls do nothing, since
// re-seeding inside a draw-again loop would repeat a draw within one clock
// tick. A test seed makes every later call a no-op as well.
void randomize();

// A fixed seed, for tests.
void seed(std::uint64_t value);

// A whole number from 0 to n - 1, each equally likely: Int(Rnd * n).
int below(int n);

// The floor, as the games round their draws.
inline long long Int(double x) { return static_cast<long long>(std::floor(x)); }

} // namespace rnd
