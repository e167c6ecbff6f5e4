// Every window of the launcher and of its picture-set editor on both screens
// the family meets, with the family's fonts: each text readable whole and no
// control over another, but for the overlaps the design means.
#include "launcher/editor/tests/editor_fixture.h"
#include "launcher/maintenance/frm_meghatarozasnezegeto.h"
#include "launcher/maintenance/karbantartas.h"
#include "launcher/zizava/frm_firststart.h"
#include "launcher/zizava/frm_zizava.h"
#include "launcher/zizava/frmabout.h"
#include "launcher/zizava/frmtip.h"
#include "launcher/zizava/indito.h"
#include "platform/rnd.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/wordtools/frm_sajatszotar.h"
#include "testsupport/desktop_fonts.h"
#include "testsupport/szerkeszto_elrendezes.h"
#include "testsupport/varakozas.h"

#include <QDir>
#include <functional>
#include <memory>

namespace {

using testsupport::LayoutExceptions;
using zizava::futás;

class LauncherLayout : public EditorTest, public ::testing::WithParamInterface<testsupport::Desktop> {
protected:
    void SetUp() override
    {
        testsupport::startOn(GetParam());
        ASSERT_EQ(testsupport::useFamilyFonts(), "");
        EditorTest::SetUp();
        windows::setScreenTwips(QSizeF(GetParam().screen) * 15);
        futás() = zizava::Futás{};
        futás().indítómappa = ozvel;
        futás().alkalmazásnév = "zizava";
        futás().parancssor = "klki";  // no tip over the window
        futás().vége = [] {};
        rnd::seed(5);
    }
    void TearDown() override
    {
        windows::unload<frm_meghatározásnézegető>();
        windows::setScreenTwips({});
        futás() = zizava::Futás{};
        EditorTest::TearDown();
    }

    // The launcher as installed: its shipped pictures and a second
    // collection to start.
    void telepített_indító()
    {
        writeFile(ozvel + "/bin/forgolin", "#!/bin/sh\n");
        QFile::setPermissions(ozvel + "/bin/forgolin", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QDir art(QStringLiteral(OZVEL_DATA_DIR "/indító"));
        QDir().mkpath(ozvel + "/indító");
        for (const QString& név : art.entryList(QDir::Files))
            QFile::copy(art.filePath(név), ozvel + "/indító/" + név);
        writeFile(ozvel + "/" + zizava::kÖtletfájl,
                  textfile::encode("A képre kattintva indul a program, a jobb gombbal pedig megtudhatod, "
                                   "mire való. A Képkészlet-szerkesztőben saját képeket is felvehetsz.\r\n"));
    }

    // A set whose every count has four digits, as a grown set has, and a
    // picture whose long name the editor syllabifies itself.
    frm_ozvel_képek& nagy_készlettel_nyitott_szerkesztő()
    {
        alapkészlet();
        kép({6, "fényképezőgép", "tárgy", qRgb(90, 90, 90)},
            {{}, {}, {}, "camera", {}, "Ezzel a géppel lehet fényképeket készíteni.",
             "A fényképezőgéppel képeket készítünk.", "A fényképezőgéppel levest főzünk."});
        frm_ozvel_képek& w = nyitás();
        karbantartás::statisztika sok;
        sok.kép = sok.angol = sok.szótag = sok.meghat = sok.igaz = sok.hamis = sok.főfogalom = sok.kapcsolódó =
            sok.nemkapcsolódó = 2128;
        const auto feliratok = karbantartás::statisztika_feliratok(sok);
        QLabel* címkék[] = {&w.Label_kép,   &w.label_angol,     &w.label_szótag,
                            &w.label_meghat, &w.label_igaz,      &w.label_hamis,
                            &w.label_főfogalom, &w.label_kapcsolódó, &w.label_nemkapcsolódó};
        for (std::size_t i = 0; i < feliratok.size(); ++i)
            címkék[i]->setText(feliratok[i]);
        választ("fényképezőgép");
        // The name typed anew: the program proposes the syllables and says so
        // above the box.
        gépel(w.txt_képnév, "fényképezőgép");
        w.txt_tárgyeset.setFocus();
        return w;
    }
};

TEST_P(LauncherLayout, EveryWindowShowsEveryTextWholeAndNoControlUnderAnother)
{
    std::vector<testsupport::Elrendezésiablak> ablakok = {
        {"the launcher",
         [this](std::unique_ptr<QWidget>& tartó) -> QWidget* {
             telepített_indító();
             auto w = std::make_unique<zizava::frm_zizava>();
             EXPECT_TRUE(w->betöltve());
             tartó = std::move(w);
             return tartó.get();
         },
         [](QWidget& ablak) {
             // A picture's box is larger than what it draws: its clear corners
             // reach over a neighbour's picture or caption in the collage. The
             // captions and the links must stand clear of each other.
             auto& w = dynamic_cast<zizava::frm_zizava&>(ablak);
             LayoutExceptions e;
             for (QLabel& kép : w.kép)
                 e.overlap(&kép, nullptr, "the collage's pictures reach with their clear corners over their neighbours");
             for (QLabel& háttér : w.háttér)
                 e.overlap(&háttér, nullptr, "a tile's highlight glows behind its picture and around it");
             return e;
         }},
        {"the tip of the day",
         [this](std::unique_ptr<QWidget>& tartó) -> QWidget* {
             telepített_indító();
             tartó = std::make_unique<zizava::frmTip>(nullptr, ozvel);
             return tartó.get();
         }},
        {"the about box",
         [](std::unique_ptr<QWidget>& tartó) -> QWidget* {
             tartó = std::make_unique<zizava::frmAbout>();
             return tartó.get();
         }},
        {"the first start",
         [this](std::unique_ptr<QWidget>& tartó) -> QWidget* {
             tartó = std::make_unique<zizava::frm_firststart>(scratch() + "/ures");
             return tartó.get();
         },
         {},
         true},
        {"the editor",
         [this](std::unique_ptr<QWidget>&) -> QWidget* { return &nagy_készlettel_nyitott_szerkesztő(); }},
        {"the editor's look-up window",
         [this](std::unique_ptr<QWidget>&) -> QWidget* {
             frm_ozvel_képek& w = nagy_készlettel_nyitott_szerkesztő();
             frm_sajátszótár& s = w.sajátszótár();
             s.beírás(QStringLiteral("macska"));
             return &s;
         }},
        {"the definition viewer",
         [this](std::unique_ptr<QWidget>&) -> QWidget* {
             frm_ozvel_képek& w = nagy_készlettel_nyitott_szerkesztő();
             return testsupport::meghatározásnézegető<frm_meghatározásnézegető>(w, sor("fényképezőgép"));
         }},
    };
    for (auto& a : testsupport::szerkesztők_közös_ablakai())
        ablakok.push_back(std::move(a));
    testsupport::ablakok_vizsgálata(ablakok, [this] {
        windows::unload<frm_meghatározásnézegető>();
        if (ablak)
            delete ablak.data();
    });
}

// On the smaller screen a caption takes a smaller size only where it must:
// the syllabified box's label is made smaller for the long caption that
// marks a proposal where that does not stand whole at its neighbours' size
// (whether it does depends on the font), and takes their size again for the
// short one.
class EditorOnTheSmallerScreen : public EditorTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(testsupport::useFamilyFonts(), "");
        EditorTest::SetUp();
        windows::setScreenTwips(QSizeF(1024, 768) * 15);
    }
    void TearDown() override
    {
        windows::setScreenTwips({});
        EditorTest::TearDown();
    }
};

TEST_F(EditorOnTheSmallerScreen, TheSyllabifiedLabelIsMadeSmallerOnlyForTheLongCaption)
{
    alapkészlet();
    frm_ozvel_képek& w = nyitás();
    w.show();
    ASSERT_TRUE(testsupport::megjelenik(&w));
    const int szomszéd = w.Label1[3].font().pointSize();  // "Angolul:" beside it

    gépel(w.txt_képnév, "fényképezőgép");
    ASSERT_EQ(w.Label_szótagolva.text(), "Szótagolva (a beírt adat számított):");
    testsupport::csak_amennyit_kell(w.Label_szótagolva, szomszéd);
    EXPECT_TRUE(testsupport::layoutFindings(&w).isEmpty()) << testsupport::describe(testsupport::layoutFindings(&w));

    gépel(w.Txt_szótagolva, "fény-ké-pe-ző-gép");
    ASSERT_EQ(w.Label_szótagolva.text(), "Szótagolva:");
    EXPECT_EQ(w.Label_szótagolva.font().pointSize(), szomszéd);
}

INSTANTIATE_TEST_SUITE_P(Asztalok, LauncherLayout, ::testing::ValuesIn(testsupport::desktops()),
                         testsupport::DesktopName());

} // namespace
