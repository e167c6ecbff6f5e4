#include "zendro_fixture.h"

#include "testsupport/data_roots.h"
#include "testsupport/hang_harness.h"
#include "zendro/shell/jatektabla.h"

#include <QApplication>

namespace {

using testsupport::Képkészlet;

class ZendroJatekokProba : public ZendroTest, public ::testing::WithParamInterface<Képkészlet> {};

// Every game of the table, played roughly on every picture set, must come
// back: no draw that never ends, no crash, no window left behind.
TEST_P(ZendroJatekokProba, EveryGameOfTheTableComesBack)
{
    testsupport::adatgyökér_készítés(root, GetParam());
    const int játékok = mindenJáték([this](const zendro::Csempe& c) {
        testsupport::játékpróba(c.játék, c.felirat + QStringLiteral(" (") + testsupport::név(GetParam())
                                             + QStringLiteral(")"));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(közös::háttér_látszik());
    });
    if (játékok == 0)
        GTEST_SKIP() << "no game is in the table yet";
}

INSTANTIATE_TEST_SUITE_P(Keszletek, ZendroJatekokProba,
                         ::testing::Values(Képkészlet::üres, Képkészlet::egy, Képkészlet::négy,
                                           Képkészlet::vékony, Képkészlet::kezdő),
                         testsupport::készletnév);

} // namespace
