// Every window of the standalone editor on both screens the family meets,
// with the family's fonts: each text readable whole and no control over
// another, but for the overlaps the design means.
#include "tools/talvend/tests/talvend_fixture.h"

#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/wordtools/frm_sajatszotar.h"
#include "testsupport/desktop_fonts.h"
#include "testsupport/szerkeszto_elrendezes.h"
#include "tools/talvend/karbantartas.h"
#include "testsupport/varakozas.h"

#include <QTest>
#include <map>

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

class TalvendScreens : public TalvendLayout, public ::testing::WithParamInterface<testsupport::Desktop> {
protected:
    void SetUp() override
    {
        testsupport::startOn(GetParam());
        TalvendLayout::SetUp();
        windows::setScreenTwips(QSizeF(GetParam().screen) * 15);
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

INSTANTIATE_TEST_SUITE_P(Asztalok, TalvendScreens, ::testing::ValuesIn(testsupport::desktops()),
                         testsupport::DesktopName());

// On the smaller screen the editor shrinks its controls and keeps its
// fonts: a caption that no longer stands whole (with a wide font, the
// English name's check box, cut at "Szótár") takes a smaller size, so every
// text reads whole, and no caption is made smaller than it had to be.
// Which captions that takes depends on the font; the rule does not.
TEST_F(TalvendLayout, OnTheSmallerScreenEveryCaptionStandsWhole)
{
    std::map<QString, int> tervezett;
    {
        auto& w = szerkesztő();
        for (const QWidget* c : w.findChildren<QWidget*>())
            if (!windows::captionOf(c).isEmpty() && !c->objectName().isEmpty())
                tervezett[c->objectName()] = c->font().pointSize();
        delete ablak.data();
    }
    windows::setScreenTwips(QSizeF(1024, 768) * 15);
    auto& w = szerkesztő();
    w.show();
    ASSERT_TRUE(testsupport::megjelenik(&w));
    QList<testsupport::LayoutFinding> vágott;
    for (const auto& l : testsupport::layoutFindings(&w))
        if (l.problem.startsWith(QStringLiteral("text")) || l.problem.startsWith(QStringLiteral("letters")))
            vágott << l;
    EXPECT_TRUE(vágott.empty()) << testsupport::describe(vágott);
    for (QWidget* c : w.findChildren<QWidget*>())
        if (const auto t = tervezett.find(c->objectName());
            !c->objectName().isEmpty() && t != tervezett.end() && !windows::captionOf(c).isEmpty())
            testsupport::csak_amennyit_kell(*c, t->second);
}

} // namespace
