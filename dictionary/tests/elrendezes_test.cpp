// Every window of the dictionary at its design size, looked at as a child
// would: each caption and list entry readable whole, no control over
// another.
#include "dictionary/frm_kirako.h"
#include "dictionary/frm_kirako_beall.h"
#include "dictionary/frm_kisablak.h"
#include "dictionary/frm_memory.h"
#include "dictionary/frm_memory_beall.h"
#include "dictionary/frm_nyomtatas.h"
#include "dictionary/frm_sugo.h"
#include "dictionary/frmabout.h"
#include "dictionary/kikerdezo.h"
#include "dictionary/tanulas.h"
#include "dictionary/tests/jatek_segedek.h"
#include "dictionary/tests/zivera_fixture.h"
#include "dictionary/valasztas.h"
#include "dictionary/valasztas_beall.h"
#include "platform/rnd.h"
#include "shared/windows/single_window.h"
#include "testsupport/desktop_fonts.h"
#include "testsupport/layout_guard.h"

#include <QTest>

namespace {

using namespace szótár;
using szótár_teszt::párok;

// At a wide screen, at the design screen and at a small one: every window
// scales itself to its share of the screen, and must read whole at each.
class Elrendezes : public Zivera, public ::testing::WithParamInterface<testsupport::Desktop> {
protected:
    // The desktop and its fonts come before the base fixture, and the word files and windows after
    // it, so whatever measures text finds the right screen. A font error ends the set-up at the
    // assertion, with the reason as its message.
    void SetUp() override
    {
        testsupport::startOn(GetParam());
        ASSERT_EQ(testsupport::useFamilyFonts(), "");
        Zivera::SetUp();
        // Twips are 15 to the pixel here, so a 1024 by 768 screen counts as 15360 by 11520. The
        // windows take their share of this size, not of the machine's real screen.
        windows::setScreenTwips(QSizeF(GetParam().screen) * 15);
        rnd::seed(7);
        // An empty reader keeps whatever lies on the machine's real clipboard out of the mini
        // window, where a new copy would start a look-up.
        szótár::vágólapolvasó = [] { return QString(); };
    }
    void TearDown() override
    {
        windows::unload<frm_kisablak>();
        windows::unload<frm_nyomtatás>();
        windows::unload<frm_súgó>();
        // Qt holds back deletions asked for with deleteLater until an event loop gets to them, and
        // processEvents does not run them. Sending them here ends the windows before the next
        // test's desktop is set up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        szótár::vágólapolvasó = nullptr;
        szótár::nyomtatólista = nullptr;
        Zivera::TearDown();
    }
    // Shows the window, lets the pending resize and layout events run, and then gathers the
    // findings; measured before those events, controls could still have their old places. It
    // reports with EXPECT, so a test that checks several windows goes on to the next one.
    static void ellenőrzés(QWidget& ablak, const testsupport::LayoutExceptions& kivételek = {})
    {
        ablak.show();
        QCoreApplication::processEvents();
        const auto leletek = testsupport::layoutFindings(&ablak, kivételek);
        EXPECT_TRUE(leletek.isEmpty()) << testsupport::describe(leletek);
    }

    // Ten pairs, with long words on both sides.
    static QStringList tízpár()
    {
        return {"apple:alma",          "cat:macska, cica", "dog:kutya, eb",       "caterpillar:hernyó",
                "armchair:karosszék", "drawing pin:rajzszög", "mineral:ásvány",  "direction:irány, útirány",
                "quotation mark:macskaköröm", "reflector:macskaszem"};
    }
    static Szószedet játékpárok()
    {
        return párok({{"armchair", "Karosszék"}, {"drawing pin", "rajzszög"}, {"chair", "szék"},
                      {"caterpillar", "hernyó"}, {"direction", "irány, útirány"}, {"mineral", "ásvány"}});
    }
};

TEST_P(Elrendezes, TheMainWindowEmptyAndWithTenPairsAndLookUpResults)
{
    auto w = ablak();
    ellenőrzés(*w);
    szószedet_betöltése(*w, tízpár());
    w->angolszó.setText("cat");
    w->Ok_Click();
    // An empty list would read whole whatever its size, so the second check counts only if the
    // look-up found something.
    ASSERT_GT(w->magyarlist.count(), 0);
    ellenőrzés(*w);
    w->nyelv[1].click();
    w->angolszó.setText("macska");
    w->Ok_Click();
    ellenőrzés(*w);
}

TEST_P(Elrendezes, TheMiniWindowWithResults)
{
    // Headwords longer than the small list is wide, as the shipped
    // dictionary has them.
    szótárfájl("am.txt", {"cab:taxi÷", "cab-driver's licence:taxisengedély÷", "cabbage:káposzta÷",
                          "cabbage patch:káposztaföld÷", "cabin:kabin÷", "cable car:drótkötélpálya÷"});
    auto w = ablak();
    w->show();
    QTest::mouseClick(&w->cmd_kisablak, Qt::LeftButton);
    frm_kisablak* k = windows::loadedSlot<frm_kisablak>().data();
    ASSERT_NE(k, nullptr);
    // The window is measured at rest, not halfway through its glide out of the main window.
    k->siklás_befejezése();
    k->txt_keres.setText("cab");
    k->cmd_keres_Click();
    ASSERT_GT(k->lst_találatlista.count(), 3);
    testsupport::LayoutExceptions kivételek;
    kivételek.overlap(&k->label_fejléc, &k->cmd_x, "the close box sits on the title strip")
        .overlap(&k->label_fejléc, &k->cmd_lent, "the corner box sits on the title strip")
        .cut(&k->lst_találatlista, "a long headword runs past the small list; the list's tip shows it whole");
    ellenőrzés(*k, kivételek);

    // The result list shows as many whole rows as its height holds.
    const QListWidget& lista = k->lst_találatlista;
    const int sor = lista.sizeHintForRow(0);
    ASSERT_GT(sor, 0);
    int egész_sorok = 0;
    for (int i = 0; i < lista.count(); ++i) {
        const QRect hely = lista.visualItemRect(lista.item(i));
        // QRect's bottom is the last row of pixels inside, on both sides of the comparison, so a
        // row ending exactly at the viewport's edge counts as whole.
        egész_sorok += hely.top() >= 0 && hely.bottom() <= lista.viewport()->rect().bottom();
    }
    // Whole division drops the cut row: a viewport 50 pixels high with rows of 16 must show 3, and
    // the last 2 pixels stay blank. A list scrolled to mid-row would show fewer.
    EXPECT_EQ(egész_sorok, lista.viewport()->height() / sor);
    EXPECT_GE(egész_sorok, 2);
}

TEST_P(Elrendezes, ThePrintingDialog)
{
    // One made-up printer stands in for those installed, so the dialog reads the same on every
    // machine. TearDown takes it away again.
    szótár::nyomtatólista = [] { return QStringList{"Irodai nyomtató"}; };
    frm_nyomtatás d(játékpárok());
    ellenőrzés(d);
}

TEST_P(Elrendezes, TheGamesAndTheirSettings)
{
    {
        kikérdező k(játékpárok());
        k.show();
        k.txt_megoldás.setText("Karosszék");
        ellenőrzés(k);
    }
    {
        tanulás t;
        const Szószedet sz = játékpárok();
        // This window's constructor takes no pairs, so the two lists are filled here, row for row,
        // before the check shows it: the cards start from the first pair at the show.
        for (const auto& p : sz.párok()) {
            t.tanlist1.addItem(p.angol);
            t.tanlist2.addItem(p.magyar);
        }
        ellenőrzés(t);
    }
    {
        választás v(játékpárok());
        ellenőrzés(v);
        ellenőrzés(v.beállítás());
    }
    {
        frm_kirakó k(játékpárok());
        testsupport::LayoutExceptions lapkák;
        for (const auto& lapka : k.Label_betű)
            lapkák.overlap(lapka.get(), nullptr, "loose tiles lie where they fall, on each other too");
        ellenőrzés(k, lapkák);
        ellenőrzés(k.beállítás());
    }
    {
        frm_memory m(játékpárok());
        ellenőrzés(m);
        ellenőrzés(m.beállítás());
    }
}

// Maximised on the screen less the caption bar: the toolbar, the address
// row and the page.
TEST_P(Elrendezes, TheWebWindow)
{
    frm_súgó& w = windows::window<frm_súgó>();
    // A maximised state would override the size given next, so it is cleared first.
    w.setWindowState(Qt::WindowNoState);
    w.resize(windows::toPixels(GetParam().screen.width() * 15), windows::toPixels(GetParam().screen.height() * 15 - windows::kCaptionBarTwips));
    w.cboAddress.setEditText(QStringLiteral("file:///usr/share/ozvel/forgol/help/Hol van - a feladat.mht"));
    ellenőrzés(w);
}

TEST_P(Elrendezes, TheAboutBox)
{
    frmAbout a;
    ellenőrzés(a);
}

// Each test above runs once for every desktop built from these sizes, the design screen being the
// middle one or not: none of them may rely on one fixed pixel size.
INSTANTIATE_TEST_SUITE_P(Asztalok, Elrendezes,
                         ::testing::ValuesIn(testsupport::desktops({{1920, 1080}, {1280, 1024}, {1024, 768}})),
                         testsupport::DesktopName());

} // namespace
