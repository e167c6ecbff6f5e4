#include "zendro_fixture.h"

#include "shared/audio/valtozat.h"
#include "shared/drawing/frm_rajz.h"
#include "shared/records/frm_rekord.h"
#include "shared/rewards/frm_dobszerko.h"
#include "shared/rewards/frm_gratulacio.h"
#include "shared/rewards/jutalom.h"
#include "shared/windows/frmfolyamat.h"
#include "shared/windows/geometry.h"
#include "shared/windows/profile.h"
#include "testsupport/layout_guard.h"

#include <QTest>
#include <functional>
#include <memory>

namespace {

using testsupport::describe;

// The dialogs both collections share, in the look each collection gives
// them: every text whole and no control under another.
struct Változat {
    const char* név;
    bool második;
};

void PrintTo(const Változat& v, std::ostream* out) { *out << v.név; }

class KozosAblakokElrendezese : public ZendroTest, public ::testing::WithParamInterface<Változat> {
protected:
    void SetUp() override
    {
        ZendroTest::SetUp();
        ASSERT_EQ(testsupport::useFamilyFonts(), "");
        windows::setScreenTwips(QSizeF(1280, 1024) * 15);
        windows::setPanelTwips(QSizeF(0, 40 * 15));
        if (GetParam().második) {
            közös::beállítóablak_változat_beállítás({true, &windows::Profile::secondCollection()});
            jutalom::gyűjtemény_beállítás(jutalom::Gyűjtemény::második());
            közös::FrmFolyamat::második_gyűjtemény(&windows::Profile::secondCollection());
        }
    }
    void TearDown() override
    {
        közös::beállítóablak_változat_beállítás({});
        jutalom::gyűjtemény_beállítás(jutalom::Gyűjtemény::első());
        közös::FrmFolyamat::második_gyűjtemény(nullptr);
        windows::setScreenTwips(QSizeF());
        windows::setPanelTwips(QSizeF());
        ZendroTest::TearDown();
    }
    const windows::Profile& profil() const
    {
        return GetParam().második ? windows::Profile::secondCollection() : windows::Profile::firstCollection();
    }
    void vizsgál(QWidget& ablak)
    {
        SCOPED_TRACE(ablak.windowTitle().toStdString());
        ablak.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ablak));
        const auto leletek = testsupport::layoutFindings(&ablak);
        EXPECT_TRUE(leletek.empty()) << describe(leletek);
        ablak.hide();
    }
};

TEST_P(KozosAblakokElrendezese, EveryTextIsWholeAndNoControlLiesUnderAnother)
{
    vizsgál(windows::window<közös::frm_zenebeáll>());
    vizsgál(windows::window<közös::frm_hangbeáll>());
    {
        frm_gratuláció panel;
        vizsgál(panel);
    }
    {
        frm_rekord rekordok;
        vizsgál(rekordok);
    }
    {
        frm_rajz rajz(profil());
        vizsgál(rajz);
    }
    {
        frm_dobszerkó szerkesztő;
        vizsgál(szerkesztő);
    }
}

INSTANTIATE_TEST_SUITE_P(Gyujtemenyek, KozosAblakokElrendezese,
                         ::testing::Values(Változat{"Elso", false}, Változat{"Masodik", true}),
                         [](const ::testing::TestParamInfo<Változat>& i) { return std::string(i.param.név); });

} // namespace
