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

// Every settings dialog of the collection, on a fresh install where no
// settings are stored yet: changed, then left by "Mégsem", by Esc where Esc
// is "Mégsem", and by the window manager's close, it opens again as it was
// first shown each time, and no file appears. The game reads the values
// the dialog holds, so what it shows again is what the game plays with.
TEST_F(ZendroBezaras, LeavingASettingsDialogWithoutOkBringsBackWhatItShowedWhileNothingIsStored)
{
    QStringList látott;
    mindenJáték([&](const zendro::Csempe& c) {
        const QStringList módok = testsupport::mégsem_visszaadja(c.játék);
        if (módok.isEmpty())
            return;
        látott << c.felirat;
        EXPECT_TRUE(módok.contains(QStringLiteral("Mégsem"))) << módok.join(", ").toStdString();
        EXPECT_TRUE(módok.contains(QStringLiteral("×"))) << módok.join(", ").toStdString();
    });
    for (const char* játék : {"Mondatkeverő", "Szókereső", "Dobozoló", "Csoportosító"})
        EXPECT_TRUE(látott.contains(QString::fromUtf8(játék))) << játék << " " << látott.join(", ").toStdString();
}

} // namespace
