#pragma once

#include <QTest>

#include <chrono>

namespace testsupport {

// How long a test waits for something an honest run does within a second
// or two. CI's machines are small and shared: a thread-checked build on two
// busy cores has taken thirty times as long as a quiet run, so the bound is
// set far above that, where only a hang reaches it (and still fails).
inline constexpr int eseményHatárMs = 180'000;
inline constexpr std::chrono::milliseconds eseményHatár{eseményHatárMs};

// Lets events run until the condition holds; false only when it never did.
template <class Feltétel>
bool megvárja(Feltétel feltétel)
{
    return QTest::qWaitFor(feltétel, eseményHatárMs);
}

// Lets events run until the window (a widget or a QWindow) is on the
// screen, or the active one; false only when it never was. Qt's own waits
// give up after five seconds, which a loaded two-core machine passes while
// an honest window is still on its way.
template <class Ablak>
bool megjelenik(Ablak* ablak)
{
    return QTest::qWaitForWindowExposed(ablak, eseményHatárMs);
}

template <class Ablak>
bool aktívvá_válik(Ablak* ablak)
{
    return QTest::qWaitForWindowActive(ablak, eseményHatárMs);
}

} // namespace testsupport
