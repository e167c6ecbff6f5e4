#include "shared/windows/owner.h"

#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Three windows, each owning the next: a main window, the backdrop over it,
// the game over the backdrop. An owner that already belongs to the window,
// however far up, is refused; any other is given.
TEST(Gazda, AnOwnerThatAlreadyBelongsToTheWindowIsRefused)
{
    struct Eset {
        const char* név;
        int ablak;
        int gazda;  // -1: none
        bool adva;
    };
    const Eset esetek[] = {
        {"the main window to the game above it", 0, 2, false},
        {"the main window to the backdrop right above it", 0, 1, false},
        {"a window to itself", 1, 1, false},
        {"the game to the main window below it", 2, 0, true},
        {"no owner at all", 0, -1, true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        QWindow ablakok[3];
        ablakok[1].setTransientParent(&ablakok[0]);
        ablakok[2].setTransientParent(&ablakok[1]);
        QWindow* const előtte = ablakok[e.ablak].transientParent();
        QWindow* const gazda = e.gazda < 0 ? nullptr : &ablakok[e.gazda];
        EXPECT_EQ(windows::setOwner(ablakok[e.ablak], gazda), e.adva);
        EXPECT_EQ(ablakok[e.ablak].transientParent(), e.adva ? gazda : előtte);
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(windows::ownsThroughChain(ablakok[i], ablakok[i].transientParent())) << i;
    }
}

} // namespace
