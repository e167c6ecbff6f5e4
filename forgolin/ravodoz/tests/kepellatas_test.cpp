#include "forgolin/ravodoz/kepellatas.h"

#include "forgolin/ravodoz/stackboard.h"
#include "testsupport/data_roots.h"

#include "platform/rnd.h"
#include "platform/textfile.h"
#include "testsupport/qt_printers.h"

#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using ravodoz::Képellátás;

class Supply : public ::testing::Test {
protected:
    void SetUp() override { rnd::seed(11); }

    // A description file with the Hungarian name on line 2 and the English on line 4.
    void leírás(const QString& alap, const QString& név, const QString& angol = QStringLiteral("x"))
    {
        ASSERT_TRUE(textfile::writeLines(mappa.filePath(alap + ".wms"), {"a", név, "az", angol, "s-z"}));
    }

    // Every name the supply gives over many draws.
    QSet<QString> húzások(Képellátás& e, const QString& láthatók, int maxhossz, int nyelv = 2,
                          const std::function<bool(const QString&)>& kép_jó = {})
    {
        QSet<QString> nevek;
        for (int i = 0; i < 200; ++i)
            if (const auto h = e.húzás(láthatók, maxhossz, nyelv, kép_jó))
                nevek.insert(h->név);
        return nevek;
    }

    QTemporaryDir mappa;
};

TEST_F(Supply, LengthInCharactersAndTheOnShowList)
{
    leírás("1", "Szőlő");
    leírás("2", "lófej");
    leírás("3", "ló");
    leírás("4", "hosszúnév");
    Képellátás e(mappa.path());
    EXPECT_EQ(húzások(e, ",", 4), (QSet<QString>{"ló"}));
    EXPECT_EQ(húzások(e, ",", 5), (QSet<QString>{"szőlő", "lófej", "ló"}));
    // "ló" is inside "lófej" on show; "lófej" is not inside ",ló,".
    EXPECT_EQ(húzások(e, ",lófej, ,", 5), (QSet<QString>{"szőlő"}));
    EXPECT_EQ(húzások(e, ",ló, ,", 5), (QSet<QString>{"szőlő", "lófej"}));
}

// The on-show list is searched as text: a name holding a comma is inside it
// across two names on show, and the same list gives the same answer however
// often it was asked before.
TEST_F(Supply, OnShowListSearchedAsText)
{
    leírás("1", "a,b");
    leírás("2", "b");
    leírás("3", "ab");
    Képellátás e(mappa.path());
    const struct {
        QString láthatók;
        QSet<QString> várt;
    } esetek[] = {
        {",", {"a,b", "b", "ab"}},
        {",x,a,b,", {"ab"}},
        {",xa,bx,", {"ab"}},
        {",a,xb,", {"a,b", "ab"}},
        {",xab,", {"a,b"}},
        {",x,a,b,", {"ab"}},
        {",", {"a,b", "b", "ab"}},
    };
    for (const auto& eset : esetek)
        EXPECT_EQ(húzások(e, eset.láthatók, 5), eset.várt) << eset.láthatók.toStdString();
}

TEST_F(Supply, EnglishNameFromLineFour)
{
    leírás("ló", "ló", "Pony");
    Képellátás e(mappa.path());
    const auto h = e.húzás(",", 10, 4, {});
    ASSERT_TRUE(h);
    EXPECT_EQ(h->név, "pony");
    EXPECT_EQ(h->alapnév, "ló");
    EXPECT_TRUE(h->képútvonal.endsWith("ló.wmf"));
}

// Nothing that could break the board or the game is drawn; with nothing
// left the supply says so instead of drawing for ever.
TEST_F(Supply, BadFilesAreGivenUpAndNothingFitsEnds)
{
    leírás("jó", "kép");
    leírás("szóköz", "két szó");
    leírás("üres", "");
    ASSERT_TRUE(textfile::writeLines(mappa.filePath("rövid.wms"), {"egy"}));
    ASSERT_TRUE(textfile::writeBytes(mappa.filePath("bináris.wms"), QByteArray("a\r\nb\0c\r\n", 8)));
    Képellátás e(mappa.path());
    EXPECT_EQ(húzások(e, ",", 10), (QSet<QString>{"kép"}));
    EXPECT_FALSE(e.húzás(",kép,", 10, 2, {}));
    EXPECT_FALSE(e.húzás(",", 2, 2, {}));

    // A picture that cannot be loaded sends the draw on to another file.
    leírás("más", "ház");
    Képellátás f(mappa.path());
    EXPECT_EQ(húzások(f, ",", 10, 2, [](const QString& p) { return !p.endsWith("jó.wmf"); }),
              (QSet<QString>{"ház"}));
    EXPECT_FALSE(f.húzás(",", 10, 2, [](const QString&) { return false; }));

    QTemporaryDir semmi;
    Képellátás g(semmi.path() + "/nincs");
    EXPECT_FALSE(g.húzás(",", 10, 2, {}));
}

TEST_F(Supply, ListedOnceForTheRun)
{
    leírás("b", "bab");
    leírás("A", "alma");
    Képellátás e(mappa.path());
    EXPECT_EQ(e.leírásfájlok(), (QStringList{"A.wms", "b.wms"}));
    leírás("c", "cica");
    EXPECT_EQ(húzások(e, ",", 10), (QSet<QString>{"alma", "bab"}));
}

} // namespace

namespace {

using testsupport::Képkészlet;

class SupplyOnSets : public ::testing::TestWithParam<Képkészlet> {};

// Each set gives names that the board can take, or says it has none.
TEST_P(SupplyOnSets, DrawsOnlyWhatTheBoardTakes)
{
    QTemporaryDir gyökér;
    testsupport::adatgyökér_készítés(gyökér.path() + "/", GetParam(), Module_hasznos::Olvasásmód::második());
    Képellátás e(gyökér.filePath("kepek"));
    ravodoz::StackBoard tábla;
    for (int nyelv : {2, 4}) {
        tábla.nyelvkód_beállítás(nyelv);
        const auto h = e.húzás(",", 10, nyelv, [](const QString& p) { return QFileInfo::exists(p); });
        EXPECT_EQ(h.has_value(), GetParam() != Képkészlet::üres) << nyelv;
        if (h) {
            EXPECT_LE(h->név.size(), 10);
            EXPECT_EQ(h->név, h->név.toLower());
            EXPECT_TRUE(tábla.új_kép(0, h->név));
            tábla.ürítés();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, SupplyOnSets,
                         ::testing::Values(Képkészlet::üres, Képkészlet::egy, Képkészlet::négy, Képkészlet::vékony,
                                           Képkészlet::kezdő),
                         testsupport::készletnév);

} // namespace
