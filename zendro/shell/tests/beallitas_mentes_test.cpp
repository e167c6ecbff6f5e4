/*
 * Hands two settings dialogs to a shared trial of saving that fails, one dialog with a file of its
 * own and one with the settings store. Each entry gives the file, the name it goes by, and steps
 * that store a first value, enter a second, and check that a freshly built dialog shows the first
 * again.
 */
#include "zendro_fixture.h"

#include "platform/settings_store.h"
#include "testsupport/kezi_beallitas.h"
#include "zendro/kakukktojas/frm_kakukktojas_beall.h"
#include "zendro/kozosseg/frm_kozosseg_beall.h"

namespace {

using testsupport::beállítóablak_megnyitása;
using testsupport::ok_gombbal;
using zendro::frm_kakukktojás_beáll;
using zendro::frm_közösség_beáll;

class BeallitasMentes : public ZendroTest {
protected:
    void TearDown() override
    {
        // The dialogs go first, while the fixture they were opened under still stands.
        unload();
        ZendroTest::TearDown();
    }
    static void unload()
    {
        windows::unload<frm_kakukktojás_beáll>();
        windows::unload<frm_közösség_beáll>();
        // Objects given to deleteLater normally wait for an event loop; this deletes them now, so
        // that the next window call cannot meet the old dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The collection's dialogs that keep their values in a file (one with an
// OK of its own) and in the settings store: a change that cannot be kept is
// told, and the old values are what the dialog reads again.
TEST_F(BeallitasMentes, ADialogsOkThatCannotBeKeptSaysSoAndKeepsTheOldFile)
{
    const QString kakukk = driveC() + "/ozvel/zendro/kakukk.ini";
    testsupport::kézi_beállítások_próbája({
        {.neve = "Kakukktojás",
         .fájl = kakukk,
         .megnevezés = QStringLiteral("c:\\ozvel\\zendro\\kakukk.ini"),
         .előzmény =
             [] {
                 beállítóablak_megnyitása<frm_kakukktojás_beáll>();
                 ok_gombbal<frm_kakukktojás_beáll>([](frm_kakukktojás_beáll& d) { d.UpDown_képekszáma.setValue(4); });
             },
         .megnyitás = beállítóablak_megnyitása<frm_kakukktojás_beáll>,
         .változtatás =
             [] {
                 ok_gombbal<frm_kakukktojás_beáll>([](frm_kakukktojás_beáll& d) { d.UpDown_képekszáma.setValue(5); });
             },
         .utána =
             [] {
                 // Without the unload the dialog could still show the 5 just typed; built anew, it
                 // has to read the stored 4.
                 unload();
                 EXPECT_EQ(windows::window<frm_kakukktojás_beáll>().UpDown_képekszáma.Value(), 4);
             }},
        {.neve = "Közösség",
         .fájl = settings_store::fileOf("zendro"),
         .megnevezés = settings_store::fileOf("zendro"),
         .előzmény =
             [] {
                 beállítóablak_megnyitása<frm_közösség_beáll>();
                 ok_gombbal<frm_közösség_beáll>([](frm_közösség_beáll& d) { d.UpDown_válaszszáma.setValue(3); });
             },
         .megnyitás = beállítóablak_megnyitása<frm_közösség_beáll>,
         .változtatás =
             [] { ok_gombbal<frm_közösség_beáll>([](frm_közösség_beáll& d) { d.UpDown_válaszszáma.setValue(4); }); },
         .utána =
             [] {
                 // The same with the store: 3 was kept, 4 was not.
                 unload();
                 EXPECT_EQ(windows::window<frm_közösség_beáll>().UpDown_válaszszáma.Value(), 3);
             }},
    });
}

} // namespace
