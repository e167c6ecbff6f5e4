#include "shared/windows/owner.h"

#include <QWindow>

namespace windows {

bool ownsThroughChain(const QWindow& window, const QWindow* owner)
{
    // A program has a handful of windows: a chain longer than this has
    // looped already, and the walk ends.
    constexpr int kLongestChain = 256;
    int lépés = 0;
    for (const QWindow* w = owner; w && lépés < kLongestChain; w = w->transientParent(), ++lépés)
        if (w == &window)
            return true;
    return lépés == kLongestChain;
}

bool setOwner(QWindow& window, QWindow* owner)
{
    if (owner && ownsThroughChain(window, owner))
        return false;
    if (window.transientParent() != owner)
        window.setTransientParent(owner);
    return true;
}

} // namespace windows
