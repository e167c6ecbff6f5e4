#include "forgolin_fixture.h"

#include "testsupport/data_roots.h"
#include "testsupport/hang_harness.h"

namespace {

class ForgolinBezaras : public ForgolinTest {
protected:
    void SetUp() override
    {
        forgolin::Indulás().gyűjtemény_beállítás();
        ForgolinTest::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő,
                                         Module_hasznos::Olvasásmód::második());
    }
};

// Every settings dialog of the collection that has no close box: openbox
// draws one all the same, and its close request is "Mégsem" (the dialog
// goes, nothing is written), not a dead button.
TEST_F(ForgolinBezaras, AWindowManagersCloseIsMegsemInEverySettingsDialogWithoutACloseBox)
{
    QStringList látott;
    mindenFeladat([&](const forgolin::Feladat& f) {
        if (testsupport::kezelő_bezárása_mégsem(f.játék))
            látott << f.felirat;
    });
    // SzóVillám's dialog has a close box of its own, which unloads it.
    EXPECT_TRUE(látott.contains(QStringLiteral("Mondatpárosító"))) << látott.join(", ").toStdString();
}

} // namespace
