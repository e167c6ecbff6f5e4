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

// Every settings dialog of the collection, on a fresh install where no
// settings are stored yet: changed, then left by "Mégsem", by Esc where Esc
// is "Mégsem", and by the window manager's close, it opens again as it was
// first shown each time, and no file appears. Betűválogató's "Mégsem" is
// the game's own: it keeps the controls it does not put back, with or
// without a file. Ravodoz's dialog keeps its values in the game's file.
TEST_F(ForgolinBezaras, LeavingASettingsDialogWithoutOkBringsBackWhatItShowedWhileNothingIsStored)
{
    QStringList látott;
    mindenFeladat([&](const forgolin::Feladat& f) {
        if (f.felirat == QStringLiteral("Betűválogató"))
            return;
        const QStringList módok = testsupport::mégsem_visszaadja(f.játék);
        if (módok.isEmpty())
            return;
        látott << f.felirat;
        EXPECT_TRUE(módok.contains(QStringLiteral("Mégsem"))) << módok.join(", ").toStdString();
        EXPECT_TRUE(módok.contains(QStringLiteral("×"))) << módok.join(", ").toStdString();
    });
    for (const char* játék : {"Mondatpárosító", "Hol van?", "SzóVillám", "Szólánc"})
        EXPECT_TRUE(látott.contains(QString::fromUtf8(játék))) << játék << " " << látott.join(", ").toStdString();
}

} // namespace
