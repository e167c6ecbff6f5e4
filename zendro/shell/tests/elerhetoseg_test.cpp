#include "zendro_fixture.h"

#include "testsupport/data_roots.h"
#include "testsupport/hang_harness.h"

namespace {

class ZendroElerhetoseg : public ZendroTest {
protected:
    void SetUp() override
    {
        ZendroTest::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
    }
};

// Every game of the collection and every window it opens on the way to its
// settings, as a child meets them under a window manager: no caption bar
// offers minimising or maximising, and a window a manager minimises all the
// same comes straight back, else the child is left before the black backdrop
// with nothing to click.
TEST_F(ZendroElerhetoseg, NoGameOrDialogCanBeMinimisedOutOfReach)
{
    const int játékok = mindenJáték([](const zendro::Csempe& c) {
        int ablakok = 0;
        testsupport::játék_ablakai(c.játék, [&](QWidget& w) {
            ++ablakok;
            testsupport::elérhető_marad(w);
        });
        EXPECT_GE(ablakok, 1);
    });
    EXPECT_GT(játékok, 0);
}

} // namespace
