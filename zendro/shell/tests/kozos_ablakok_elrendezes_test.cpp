/*
 * Runs one test body for each pairing of desktop and collection. SetUp sets the screen size and,
 * for the second collection, its look, all of it shared by the whole process; the body passes each
 * dialog to vizsgál, which shows it and reports what the layout check finds; TearDown puts the
 * defaults back for the next run.
 */
#include "zendro_fixture.h"

#include "shared/audio/hangfajlok.h"
#include "shared/audio/valtozat.h"
#include "shared/drawing/frm_rajz.h"
#include "shared/records/frm_rekord.h"
#include "shared/rewards/frm_dobszerko.h"
#include "shared/rewards/frm_gratulacio.h"
#include "shared/rewards/jutalom.h"
#include "shared/windows/frmfolyamat.h"
#include "shared/windows/geometry.h"
#include "shared/windows/profile.h"
#include "testsupport/desktop_fonts.h"
#include "testsupport/layout_guard.h"
#include "testsupport/varakozas.h"

#include <QDir>
#include <QFile>
#include <QSize>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using testsupport::describe;

// The starter set's longest sound names, in the folder and in every list
// of the sound settings: the narrow lists must show them whole.
void hosszú_hangnevek(const QString& root)
{
    const QStringList nevek = {QStringLiteral("hiba - semmi baj, próbáld újra.wav"),
                               QStringLiteral("gratuláció - csengettyűk.wav")};
    // The root must end in a slash, as the folder names are simply appended. A failed ASSERT
    // leaves only this helper, not the test that called it.
    ASSERT_TRUE(QDir().mkpath(root + "hangok") && QDir().mkpath(root + "forgol"));
    for (const QString& név : nevek) {
        QFile f(root + "hangok/" + név);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(közös::hanglisták_írása(root, {true, true, true, true, true}, nevek, nevek, nevek).isEmpty());
}

// The dialogs both collections share, in the look each collection gives
// them, on both screens the collections meet: every text whole and no
// control under another.
struct Változat {
    bool második;
    testsupport::Desktop asztal;

    // Without accents, as googletest takes only ASCII letters, digits and underscores in test
    // names.
    std::string name() const { return (második ? "Masodik_" : "Elso_") + asztal.name(); }
};

// Found by googletest through the argument's namespace, so it has to stay beside Változat.
void PrintTo(const Változat& v, std::ostream* out) { *out << v.name(); }

std::vector<Változat> változatok()
{
    // Two entries for each desktop, the first collection before the second: two desktops would
    // give four runs.
    std::vector<Változat> mind;
    for (const testsupport::Desktop& asztal : testsupport::desktops())
        for (bool második : {false, true})
            mind.push_back({második, asztal});
    return mind;
}

class KozosAblakokElrendezese : public ZendroTest, public ::testing::WithParamInterface<Változat> {
protected:
    void SetUp() override
    {
        testsupport::startOn(GetParam().asztal);
        ZendroTest::SetUp();
        ASSERT_EQ(testsupport::useFamilyFonts(), "");
        windows::setScreenTwips(QSizeF(GetParam().asztal.screen) * 15);
        windows::setPanelTwips(QSizeF(0, 40 * 15));
        // Nothing is set for the first collection: it relies on the defaults that TearDown
        // restores.
        if (GetParam().második) {
            közös::beállítóablak_változat_beállítás({true, &windows::Profile::secondCollection()});
            jutalom::gyűjtemény_beállítás(jutalom::Gyűjtemény::második());
            közös::FrmFolyamat::második_gyűjtemény(&windows::Profile::secondCollection());
        }
    }
    void TearDown() override
    {
        // Reset whichever collection ran; googletest calls TearDown even when an ASSERT in SetUp
        // has failed.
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
        ASSERT_TRUE(testsupport::megjelenik(&ablak));
        const auto leletek = testsupport::layoutFindings(&ablak);
        EXPECT_TRUE(leletek.empty()) << describe(leletek);
        // Windows from windows::window outlive this call, so they are hidden before the next one
        // is shown.
        ablak.hide();
    }
};

TEST_P(KozosAblakokElrendezese, EveryTextIsWholeAndNoControlLiesUnderAnother)
{
    vizsgál(windows::window<közös::frm_zenebeáll>());
    // Comes before the sound settings are asked for; the count of 2 below also stops the test if
    // the helper gave up early.
    hosszú_hangnevek(root);
    auto& hangok = windows::window<közös::frm_hangbeáll>();
    ASSERT_EQ(hangok.Lst_hibahang.count(), 2) << "the long names are in the lists";
    vizsgál(hangok);
    {
        // Each of these dialogs has a block of its own, so it is destroyed before the next is
        // built.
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

INSTANTIATE_TEST_SUITE_P(Gyujtemenyek, KozosAblakokElrendezese, ::testing::ValuesIn(változatok()),
                         testsupport::DesktopName());

} // namespace
