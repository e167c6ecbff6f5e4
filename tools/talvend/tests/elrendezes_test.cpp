// Every window of the standalone editor on the screen it was drawn for, with
// the family's fonts: each text readable whole and no control over another,
// but for the overlaps the design means.
#include "tools/talvend/tests/talvend_fixture.h"

#include "shared/editor_support/frm_folyamat.h"
#include "shared/editor_support/frm_uzenet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/wordtools/frm_sajatszotar.h"
#include "testsupport/layout_guard.h"
#include "tools/talvend/karbantartas.h"

#include <functional>
#include <memory>

namespace {

using testsupport::LayoutExceptions;

class TalvendLayout : public TalvendTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(testsupport::useFamilyFonts(), "");
        TalvendTest::SetUp();
        windows::setScreenTwips(QSizeF(1280, 1024) * 15);
    }
    void TearDown() override
    {
        windows::unload<talvend::frm_meghatározásnézegető>();
        windows::setScreenTwips({});
        TalvendTest::TearDown();
    }

    // The starter set and a picture with a long name and long statements,
    // the one shown.
    talvend::frm_ozvel_képek& szerkesztő()
    {
        alapkészlet();
        kép(4, {"fényképezőgépet", "fényképezőgép", "fényképezőgépből", "camera", "fény-ké-pe-ző-gép",
                "Ezzel a géppel lehet fényképeket készíteni.", "A fényképezőgéppel képeket készítünk.",
                "A fényképezőgéppel levest főzünk."},
            qRgb(90, 90, 90));
        auto& w = nyitás();
        választ("fényképezőgép");
        return w;
    }

    struct Ablak {
        const char* név;
        // Builds the window; the test owns what it hands back in `tartó`.
        std::function<QWidget*(std::unique_ptr<QWidget>& tartó)> nyitás;
        std::function<LayoutExceptions(QWidget&)> kivételek;
    };
};

TEST_F(TalvendLayout, EveryWindowShowsEveryTextWholeAndNoControlUnderAnother)
{
    const Ablak ablakok[] = {
        {"the editor", [this](std::unique_ptr<QWidget>&) -> QWidget* { return &szerkesztő(); }, {}},
        {"the look-up window",
         [this](std::unique_ptr<QWidget>&) -> QWidget* {
             frm_sajátszótár& s = szerkesztő().sajátszótár();
             s.beírás(QStringLiteral("macska"));
             return &s;
         },
         {}},
        {"the definition viewer",
         [this](std::unique_ptr<QWidget>&) -> QWidget* {
             auto& w = szerkesztő();
             auto& v = windows::window<talvend::frm_meghatározásnézegető>();
             v.kapcsolat(karbantartás::kombó_képlistája(w.Cmb_képkészlet), {});
             v.képid = sor("fényképezőgép");
             v.nézegető_megjelenítés();
             return &v;
         },
         {}},
        {"the progress window",
         [](std::unique_ptr<QWidget>& tartó) -> QWidget* {
             auto w = std::make_unique<indító::frm_folyamat>();
             w->setWindowTitle(QStringLiteral("Képkészlet betöltése..."));
             w->haladás(40, 100);
             tartó = std::move(w);
             return tartó.get();
         },
         {}},
        {"the message window",
         [](std::unique_ptr<QWidget>& tartó) -> QWidget* {
             auto w = std::make_unique<indító::frm_üzenet>();
             w->Label_üzenet.setText(QStringLiteral(
                 "A Képkészlet-szerkesztő csak telepítés után, és csak a c:\\ozvel\\ könyvtárból használható!"));
             tartó = std::move(w);
             return tartó.get();
         },
         {}},
    };
    for (const Ablak& a : ablakok) {
        SCOPED_TRACE(a.név);
        std::unique_ptr<QWidget> tartó;
        QWidget* w = a.nyitás(tartó);
        ASSERT_NE(w, nullptr);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        const auto leletek = testsupport::layoutFindings(w, a.kivételek ? a.kivételek(*w) : LayoutExceptions{});
        EXPECT_TRUE(leletek.empty()) << testsupport::describe(leletek);
        w->hide();
        tartó.reset();
        windows::unload<talvend::frm_meghatározásnézegető>();
        if (ablak)
            delete ablak.data();
    }
}

} // namespace
