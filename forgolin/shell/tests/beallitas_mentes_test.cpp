/*
 * Checks that a settings change which cannot be stored leaves the earlier stored value in force.
 * Each case first stores one value, then tries a different one, and finally unloads the dialog and
 * loads it again to see which of the two comes back.
 */
#include "forgolin_fixture.h"

#include "forgolin/szotagolo/frm_szotagolo_beall.h"
#include "testsupport/kezi_beallitas.h"

namespace {

using forgolin::frm_főablak_beállítások;
using forgolin::frm_szótagoló_beáll;
using testsupport::beállítóablak_megnyitása;
using testsupport::ok_gombbal;

class BeallitasMentes : public ForgolinTest {
protected:
    void SetUp() override
    {
        ForgolinTest::SetUp();
        // A temporary object is enough, because this step calls free functions and keeps nothing
        // in the object; it has to run before any dialog loads.
        forgolin::Indulás().gyűjtemény_beállítás();
    }
    void TearDown() override
    {
        unload();
        ForgolinTest::TearDown();
    }
    // Static, so that the cases' lambdas can call it without capturing the fixture.
    static void unload()
    {
        windows::unload<frm_főablak_beállítások>();
        windows::unload<frm_szótagoló_beáll>();
        // Carries out pending deleteLater calls now, since a test has no running event loop that
        // would do so.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// "A főablak beállításai" and a game's settings dialog: a change that cannot
// be kept is told, and the next loading reads the old file.
TEST_F(BeallitasMentes, AnOkThatCannotBeKeptSaysSoAndKeepsTheOldFile)
{
    testsupport::kézi_beállítások_próbája({
        {.neve = "A főablak beállításai",
         .fájl = settingsFile(),
         .megnevezés = QStringLiteral("c:\\ozvel\\forgol\\főablak.ini"),
         .előzmény =
             [] {
                 beállítóablak_megnyitása<frm_főablak_beállítások>();
                 // Stores true; the later attempt uses false, so the two outcomes can be told
                 // apart.
                 ok_gombbal<frm_főablak_beállítások>([](frm_főablak_beállítások& d) { d.rajz.setChecked(true); });
             },
         .megnyitás = beállítóablak_megnyitása<frm_főablak_beállítások>,
         .változtatás =
             [] { ok_gombbal<frm_főablak_beállítások>([](frm_főablak_beállítások& d) { d.rajz.setChecked(false); }); },
         .utána =
             [] {
                 // Without unloading, the check would read the dialog still in memory and not the
                 // file.
                 unload();
                 EXPECT_TRUE(windows::window<frm_főablak_beállítások>().rajz.isChecked());
             }},
        {.neve = "Szótagoló",
         .fájl = driveC() + "/ozvel/forgol/szótagoló.ini",
         .megnevezés = QStringLiteral("c:\\ozvel\\forgol\\szótagoló.ini"),
         .előzmény =
             [] {
                 beállítóablak_megnyitása<frm_szótagoló_beáll>();
                 ok_gombbal<frm_szótagoló_beáll>([](frm_szótagoló_beáll& d) { d.udszótagszám.setValue(5); });
             },
         .megnyitás = beállítóablak_megnyitása<frm_szótagoló_beáll>,
         .változtatás =
             [] { ok_gombbal<frm_szótagoló_beáll>([](frm_szótagoló_beáll& d) { d.udszótagszám.setValue(3); }); },
         .utána =
             [] {
                 unload();
                 // 5 was stored and 3 refused, so a 3 here would mean the refused value had
                 // survived.
                 EXPECT_EQ(windows::window<frm_szótagoló_beáll>().udszótagszám.Value(), 5);
             }},
    });
}

} // namespace
