#include "forgolin_fixture.h"

#include "forgolin/lougras/frm_lougras.h"
#include "forgolin/ravodoz/frmverem.h"
#include "forgolin/shell/frm_foablak.h"
#include "forgolin/shell/frm_grafikus_foablak.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "testsupport/data_roots.h"
#include "testsupport/hang_harness.h"
#include "testsupport/layout_guard.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>
#include <map>

namespace {

using testsupport::describe;
using testsupport::Elrendezéskivételek;
using testsupport::LayoutExceptions;

// Every window of the second collection as a child meets it on the screen
// it was drawn for, with the family's fonts and the starter pictures read
// the collection's way: no text cut, no control under another, but for the
// overlaps a game means to have.
class ForgolinElrendezes : public ForgolinTest {
protected:
    void SetUp() override
    {
        forgolin::Indulás().gyűjtemény_beállítás();
        ForgolinTest::SetUp();
        ASSERT_EQ(testsupport::useFamilyFonts(), "");
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő,
                                         Module_hasznos::Olvasásmód::második());
        windows::setScreenTwips(QSizeF(1280, 1024) * 15);
        windows::setPanelTwips(QSizeF(0, 40 * 15));
    }
    void TearDown() override
    {
        windows::setScreenTwips(QSizeF());
        windows::setPanelTwips(QSizeF());
        ForgolinTest::TearDown();
    }
};

TEST_F(ForgolinElrendezes, TheMapShowsEveryGamesNameWhole)
{
    forgolin::frm_grafikus_főablak w;
    ASSERT_FALSE(w.ügyfélterület.kép.isNull()) << "the starter set's map was not found";
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The map sets the games' pictures over one another like a collage,
    // and every name above every picture; the names themselves must stand
    // apart.
    LayoutExceptions e;
    for (const QLabel& kép : w.img_játék)
        e.overlap(&kép, nullptr, "the map's pictures overlap, and the names lie above them");
    const auto leletek = testsupport::layoutFindings(&w, e);
    EXPECT_TRUE(leletek.empty()) << describe(leletek);
}

// The name under the decoration is fitted to its box whenever the picture
// changes: each of the starter set's names, the longest included, is read
// whole there, and the twenty buttons around it keep their captions whole.
TEST_F(ForgolinElrendezes, TheTextMainWindowShowsEveryButtonAndEveryPicturesNameWhole)
{
    // The window's clock and random source, put back however the test ends.
    struct Visszaállítás {
        std::function<double()> óra = forgolin::frm_főablak::óra();
        std::function<double()> véletlen = forgolin::frm_főablak::véletlen();
        ~Visszaállítás()
        {
            forgolin::frm_főablak::óra() = óra;
            forgolin::frm_főablak::véletlen() = véletlen;
        }
    } visszaállítás;
    double szám = 0;
    forgolin::frm_főablak::óra() = [] { return 45000.0; };
    forgolin::frm_főablak::véletlen() = [&szám] { return szám; };
    forgolin::frm_főablak w;
    w.Timer1.stop();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const int utolsó = Module_hasznos::utolsó_képindex;
    ASSERT_GT(utolsó, 0);
    for (int i = 0; i <= utolsó; ++i) {
        szám = (i + 0.5) / (utolsó + 1);
        w.dísz_Click();
        ASSERT_EQ(w.lbldisz.text(), Module_hasznos::képadatbázis[std::size_t(i)][Module_hasznos::mező_név]);
        const auto leletek = testsupport::layoutFindings(&w);
        ASSERT_TRUE(leletek.empty()) << describe(leletek);
    }
}

TEST_F(ForgolinElrendezes, TheMainWindowsSettingsShowEveryCaptionWhole)
{
    auto& d = windows::window<forgolin::frm_főablak_beállítások>();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const auto leletek = testsupport::layoutFindings(&d);
    EXPECT_TRUE(leletek.empty()) << describe(leletek);
    d.hide();
}

// The overlaps a game's own design has, by its name on the map.
const std::map<QString, Elrendezéskivételek>& kivételek()
{
    static const std::map<QString, Elrendezéskivételek> tábla{
        {"Lóugrás",
         [](const QWidget& ablak) {
             LayoutExceptions e;
             // The cell is asked of the window itself, which hands it out
             // for changing only.
             if (auto* j = dynamic_cast<forgolin::frm_lóugrás*>(const_cast<QWidget*>(&ablak)))
                 e.overlap(&j->mező(j->kurzor()), nullptr,
                           "the keyboard's cell is drawn larger, over its neighbours");
             return e;
         }},
        {"Ravodoz",
         [](const QWidget& ablak) {
             LayoutExceptions e;
             if (const auto* j = dynamic_cast<const forgolin::frmverem*>(&ablak))
                 e.overlap(&j->betű[std::size_t(ravodoz::cella(ravodoz::kOlvasósor, j->tábla.kurzor()))], nullptr,
                           "the cursor's cell is drawn larger, over its neighbours");
             return e;
         }},
    };
    return tábla;
}

TEST_F(ForgolinElrendezes, EveryGameAndItsSettingsShowEveryTextWholeAndNoControlUnderAnother)
{
    const int játékok = mindenFeladat([](const forgolin::Feladat& f) {
        const auto k = kivételek().find(f.felirat);
        const auto lelet =
            testsupport::játék_elrendezése(f.játék, k == kivételek().end() ? Elrendezéskivételek{} : k->second);
        // The game's window, and its settings where its menus offer them.
        EXPECT_GE(lelet.ablakok.size(), lelet.beállításokkal ? 2 : 1) << lelet.ablakok.join(", ").toStdString();
        EXPECT_TRUE(lelet.leletek.empty()) << describe(lelet.leletek);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    });
    EXPECT_GT(játékok, 0);
}

} // namespace
