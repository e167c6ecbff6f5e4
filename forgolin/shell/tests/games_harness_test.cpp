#include "forgolin_fixture.h"

#include "shared/gamekit/frmhatter.h"
#include "testsupport/data_roots.h"
#include "testsupport/hang_harness.h"

#include <QApplication>

namespace {

using testsupport::Képkészlet;

class ForgolinJatekokProba : public testsupport::ForgolinJátékteszt<testsupport::JátékTeszt>,
                             public ::testing::WithParamInterface<Képkészlet> {};

// Every game of the table, played roughly on every picture set with the
// collection installed, must come back: no draw that never ends, no crash,
// no window left behind.
TEST_P(ForgolinJatekokProba, EveryGameOfTheTableComesBack)
{
    készlet(GetParam());
    const int játékok = mindenFeladat([this](const forgolin::Feladat& f) {
        testsupport::játékpróba(f.játék, f.felirat + QStringLiteral(" (") + testsupport::név(GetParam())
                                             + QStringLiteral(")"));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(közös::háttér_látszik());
    });
    if (játékok == 0)
        GTEST_SKIP() << "no game is in the table yet";
}

INSTANTIATE_TEST_SUITE_P(Keszletek, ForgolinJatekokProba,
                         ::testing::Values(Képkészlet::üres, Képkészlet::egy, Képkészlet::négy,
                                           Képkészlet::vékony, Képkészlet::kezdő),
                         testsupport::készletnév);

} // namespace
