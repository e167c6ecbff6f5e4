// Every window of the standalone editor on both screens the family meets,
// with the family's fonts: each text readable whole and no control over
// another, but for the overlaps the design means.
#include "tools/talvend/tests/talvend_fixture.h"

#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/wordtools/frm_sajatszotar.h"
#include "testsupport/szerkeszto_elrendezes.h"
#include "tools/talvend/karbantartas.h"
#include "testsupport/varakozas.h"

#include <QTest>

namespace {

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
};

class TalvendScreens : public TalvendLayout, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        TalvendLayout::SetUp();
        windows::setScreenTwips(QSizeF(GetParam()) * 15);
    }
};

TEST_P(TalvendScreens, EveryWindowShowsEveryTextWholeAndNoControlUnderAnother)
{
    std::vector<testsupport::Elrendezésiablak> ablakok = {
        {"the editor", [this](std::unique_ptr<QWidget>&) -> QWidget* { return &szerkesztő(); }},
        {"the look-up window",
         [this](std::unique_ptr<QWidget>&) -> QWidget* {
             frm_sajátszótár& s = szerkesztő().sajátszótár();
             s.beírás(QStringLiteral("macska"));
             return &s;
         }},
        {"the definition viewer",
         [this](std::unique_ptr<QWidget>&) -> QWidget* {
             auto& w = szerkesztő();
             return testsupport::meghatározásnézegető<talvend::frm_meghatározásnézegető>(w, sor("fényképezőgép"));
         }},
    };
    for (auto& a : testsupport::szerkesztők_közös_ablakai())
        ablakok.push_back(std::move(a));
    testsupport::ablakok_vizsgálata(ablakok, [this] {
        windows::unload<talvend::frm_meghatározásnézegető>();
        if (ablak)
            delete ablak.data();
    });
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, TalvendScreens, ::testing::Values(QSize(1280, 1024), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize>& i) {
                             return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

// On the smaller screen the editor shrinks its controls and keeps its
// fonts: a caption that no longer stands whole (the English name's check
// box, cut at "Szótár") takes a smaller size, so every text reads whole.
TEST_F(TalvendLayout, OnTheSmallerScreenEveryCaptionStandsWhole)
{
    windows::setScreenTwips(QSizeF(1024, 768) * 15);
    auto& w = szerkesztő();
    w.show();
    ASSERT_TRUE(testsupport::megjelenik(&w));
    QList<testsupport::LayoutFinding> vágott;
    for (const auto& l : testsupport::layoutFindings(&w))
        if (l.problem.startsWith(QStringLiteral("text")))
            vágott << l;
    EXPECT_TRUE(vágott.empty()) << testsupport::describe(vágott);
    // The caption shrank only where it had to.
    EXPECT_LT(w.chk_angolátvétel.font().pointSizeF(), w.chk_zivera.font().pointSizeF());
}

} // namespace
