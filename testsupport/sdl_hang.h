#pragma once

namespace testsupport {

// What the tests and benchmarks play goes through the SDL engine, as in a
// program once it has loaded the engine's library: they live outside the
// programs' folder, where the library lies, so they link it instead.
void sdl_hang();

} // namespace testsupport
