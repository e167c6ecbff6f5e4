// The picture memory's window and its two message windows on the screen
// they were drawn for, with the family's fonts and the starter pictures:
// each text readable whole and no control over another.
#include "tools/mobrit/zaduzevuzu.h"

#include "platform/picture/picture.h"
#include "platform/rnd.h"
#include "shared/core/adatgyoker.h"
#include "shared/windows/geometry.h"
#include "testsupport/desktop_fonts.h"
#include "testsupport/layout_guard.h"
#include "testsupport/temp_drive.h"
#include "tools/mobrit/jatekallas.h"
#include "tools/mobrit/kepmegjelenites.h"
#include "tools/mobrit/uzenet.h"
#include "testsupport/varakozas.h"

#include <QDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace mobrit;
using testsupport::LayoutExceptions;

// At the screen the game was drawn for and at a small one.
class MobritLayout : public testsupport::TempDriveTest, public ::testing::WithParamInterface<testsupport::Desktop> {
protected:
    void SetUp() override
    {
        testsupport::startOn(GetParam());
        ASSERT_EQ(testsupport::useFamilyFonts(), "");
        TempDriveTest::SetUp();
        const QString gyökér = scratch() + "/ozvel/";
        adatgyökér_beállítás(gyökér);
        const QDir kezdő(QStringLiteral(STARTER_PICTURES));
        QDir().mkpath(gyökér + "kepek/");
        for (const QString& f : kezdő.entryList(QDir::Files))
            QFile::link(kezdő.filePath(f), gyökér + "kepek/" + f);
        windows::setScreenTwips(QSizeF(GetParam().screen) * 15);
        rnd::seed(11);
    }
    void TearDown() override
    {
        windows::setScreenTwips({});
        TempDriveTest::TearDown();
    }

    struct Ablak {
        const char* név;
        std::function<std::unique_ptr<QWidget>()> nyitás;
        std::function<LayoutExceptions(QWidget&)> kivételek;
    };
};

// The game as started with `argumentumok`, the word card with the longest
// word turned.
std::unique_ptr<QWidget> hosszú_szóval(const QStringList& argumentumok)
{
    auto w = std::make_unique<Zaduzevuzu>(argumentumok);
    int leghosszabb = -1;
    for (int i = 0; i < kártyaszám; ++i)
        if (w->állás()[i].látható && !w->állás()[i].képoldal
            && (leghosszabb < 0 || w->szó(i).size() > w->szó(leghosszabb).size()))
            leghosszabb = i;
    EXPECT_GE(leghosszabb, 0);
    if (leghosszabb >= 0) {
        w->képfordítás(leghosszabb);
        EXPECT_EQ(w->állás()[leghosszabb].arc, Arc::szó);
    }
    return w;
}

TEST_P(MobritLayout, EveryWindowShowsEveryTextWholeAndNoControlUnderAnother)
{
    const auto szöveges = [](const QString& szöveg) {
        auto w = std::make_unique<szövegüzenet>();
        w->szöveg.setText(szöveg);
        return w;
    };
    const Ablak ablakok[] = {
        // The longest word dealt, turned face up on its card.
        {"the game", [] { return hosszú_szóval(QStringList{}); }, {}},
        {"the game in English", [] { return hosszú_szóval(QStringList{"4,"}); }, {}},
        // The help on the longest word of the starter set, its picture beside.
        {"the help",
         [] {
             auto w = std::make_unique<üzenet>();
             w->üzenet_szöveg.setText(QStringLiteral("fényképezőgép"));
             mutat_saját_méretben(w->üzenet_kép, picture::load(QStringLiteral(STARTER_PICTURES) + "/1.wmf"));
             return w;
         },
         {}},
        {"too few pictures", [&] { return szöveges(Zaduzevuzu::kevés_kép); }, {}},
        {"the congratulation", [&] { return szöveges(gratuláció(QStringLiteral("01:59:59"))); }, {}},
    };
    for (const Ablak& a : ablakok) {
        SCOPED_TRACE(a.név);
        std::unique_ptr<QWidget> w = a.nyitás();
        w->show();
        ASSERT_TRUE(testsupport::megjelenik(w.get()));
        QCoreApplication::processEvents();
        const auto leletek = testsupport::layoutFindings(w.get(), a.kivételek ? a.kivételek(*w) : LayoutExceptions{});
        EXPECT_TRUE(leletek.empty()) << testsupport::describe(leletek);
    }
}

INSTANTIATE_TEST_SUITE_P(Asztalok, MobritLayout, ::testing::ValuesIn(testsupport::desktops()),
                         testsupport::DesktopName());

} // namespace
