#include "zendro_fixture.h"

#include "testsupport/data_roots.h"
#include "testsupport/hang_harness.h"

namespace {

class ZendroBezaras : public ZendroTest {
protected:
    void SetUp() override
    {
        ZendroTest::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
    }
};

// Every settings dialog of the collection that has no close box: openbox
// draws one all the same, and its close request is "Mégsem" (the dialog
// goes, nothing is written), not a dead button.
TEST_F(ZendroBezaras, AWindowManagersCloseIsMegsemInEverySettingsDialogWithoutACloseBox)
{
    QStringList látott;
    mindenJáték([&](const zendro::Csempe& c) {
        if (testsupport::kezelő_bezárása_mégsem(c.játék))
            látott << c.felirat;
    });
    for (const char* játék : {"Mondatkeverő", "Szókereső", "Dobozoló", "Csoportosító"})
        EXPECT_TRUE(látott.contains(QString::fromUtf8(játék))) << játék << " " << látott.join(", ").toStdString();
}

} // namespace
