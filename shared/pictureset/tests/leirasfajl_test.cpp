/*
 * Checks how a picture description file is cut into lines, first on bytes in memory, then on files
 * in a temporary drive. The byte cases hand raw content to leírás_sorai_bájtokból and compare the
 * decoded list, while an empty optional means the content is no description at all. The file cases
 * write through keszlet_teszt::ír and read with leírás_sorai, so path lookup is tested together
 * with the splitting. útvonal_hozzá, which joins a folder and a name, has a small test of its own
 * between the two.
 */
#include "shared/pictureset/leirasfajl.h"

#include "keszlet_segito.h"
#include "testsupport/temp_drive.h"

#include <gtest/gtest.h>

using namespace képkészlet;

namespace {

struct SorEset {
    const char* neve;
    QByteArray bájtok;
    QStringList várt;
};

void PrintTo(const SorEset& e, std::ostream* os) { *os << e.neve; }

class LeírásSorai : public ::testing::TestWithParam<SorEset> {};

TEST_P(LeírásSorai, AFájlSoraitAdja)
{
    const auto sorok = leírás_sorai_bájtokból(GetParam().bájtok);
    // An empty file must pass here too: its answer is an empty list, not a missing value.
    ASSERT_TRUE(sorok.has_value());
    EXPECT_EQ(*sorok, GetParam().várt);
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, LeírásSorai,
    ::testing::Values(
        SorEset{"CrLf", "a\r\nb\r\n", {"a", "b"}},
        SorEset{"CsakLf", "a\nb\n", {"a", "b"}},
        SorEset{"UtolsóSorvégNélkül", "a\r\nb", {"a", "b"}},
        // An empty last line before the end is a line of its own: a present but
        // blank category line must be told apart from a missing one.
        SorEset{"ÜresUtolsóSor", "a\r\n\r\n", {"a", ""}},
        SorEset{"ÜresFájl", "", {}},
        SorEset{"BelsőCrMarad", "a\rb\r\n", {"a\rb"}},
        SorEset{"Kódlap1250", "\xe1llat \xf5z \xfb\r\n", {QStringLiteral("állat őz ű")}},
        SorEset{"TizenegyUtánEldobva", keszlet_teszt::crlf({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}),
                {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}}),
    [](const auto& info) { return keszlet_teszt::esetnév(info.param.neve); });

TEST(LeírásSoraiHatárok, HosszúSortLevágMajdFolytatja)
{
    // The line is 500 characters over the limit. Only the excess may be lost: the text after its
    // line end must still arrive as the third line.
    QByteArray hosszú(leírás_max_sorhossz + 500, 'x');
    const auto sorok = leírás_sorai_bájtokból("első\r\n" + hosszú + "\r\nharmadik\r\n");
    ASSERT_TRUE(sorok.has_value());
    ASSERT_EQ(sorok->size(), 3);
    EXPECT_EQ((*sorok)[1], QString(leírás_max_sorhossz, 'x'));
    EXPECT_EQ((*sorok)[2], "harmadik");
}

TEST(LeírásSoraiHatárok, BinárisÉsTúlNagyNemLeírás)
{
    // The length 8 is given because the array holds a zero byte; without it the text would end
    // after CR LF and look like a plain description.
    EXPECT_FALSE(leírás_sorai_bájtokból(QByteArray("n\xe9v\r\n\0\x01\x02", 8)).has_value());
    EXPECT_FALSE(leírás_sorai_bájtokból(QByteArray(leírás_max_bájt + 1, 'a')).has_value());
    EXPECT_TRUE(leírás_sorai_bájtokból(QByteArray(leírás_max_bájt, 'a')).has_value());
}

TEST(Útvonal, AMappaElválasztójátKövetiA)
{
    EXPECT_EQ(útvonal_hozzá("c:\\ozvel\\kepek", "1.wms"), "c:\\ozvel\\kepek\\1.wms");
    EXPECT_EQ(útvonal_hozzá("c:\\ozvel\\kepek\\", "1.wms"), "c:\\ozvel\\kepek\\1.wms");
    EXPECT_EQ(útvonal_hozzá("/x/ozvel", "kepek"), "/x/ozvel/kepek");
    EXPECT_EQ(útvonal_hozzá("/x/ozvel/", "kepek"), "/x/ozvel/kepek");
}

class LeírásFájl : public testsupport::TempDriveTest {};

TEST_F(LeírásFájl, WindowsÚtvonalonÉsHelyin)
{
    keszlet_teszt::ír(driveC() + "/ozvel/Kepek/1.wms", "alma\r\nk\xf6rte\r\n");
    const QStringList várt{"alma", QStringLiteral("körte")};
    // The same file is asked for by its Windows path, where driveC() plays c:, and in other letter
    // case than on disk.
    EXPECT_EQ(leírás_sorai("c:\\OZVEL\\kepek\\1.wms"), várt);
    EXPECT_EQ(leírás_sorai(driveC() + "/ozvel/Kepek/1.wms"), várt);
    // A local path in other letter case still finds the file.
    EXPECT_EQ(leírás_sorai(driveC() + "/ozvel/kepek/1.WMS"), várt);
}

TEST_F(LeírásFájl, HiányzóFájlVagyMappaNemOlvasható)
{
    EXPECT_FALSE(leírás_sorai(driveC() + "/nincs/1.wms").has_value());
    EXPECT_FALSE(leírás_sorai("d:\\kepek\\1.wms").has_value());
    // A folder bearing a description's name exists, yet it has no lines to give.
    QDir().mkpath(driveC() + "/mappa.wms");
    EXPECT_FALSE(leírás_sorai(driveC() + "/mappa.wms").has_value());
}

} // namespace

namespace {

// Read from disk in pieces: a description longer than one piece arrives
// whole, and a file beyond the limit is no description.
TEST_F(LeírásFájl, NagyFájlEgészbenVagyEgyáltalán)
{
    QByteArray hosszú = "els\xf5\r\n" + QByteArray(40000, 'y') + "\r\nutols\xf3\r\n";
    keszlet_teszt::ír(driveC() + "/hosszu.wms", hosszú);
    const auto sorok = leírás_sorai(driveC() + "/hosszu.wms");
    ASSERT_TRUE(sorok.has_value());
    EXPECT_EQ(*sorok, QStringList({QStringLiteral("első"), QString(leírás_max_sorhossz, 'y'),
                                   QStringLiteral("utolsó")}));

    // One byte over the limit refuses the whole file, exactly the limit is still read; a shortened
    // list would be wrong.
    keszlet_teszt::ír(driveC() + "/nagy.wms", QByteArray(leírás_max_bájt + 1, 'a'));
    EXPECT_FALSE(leírás_sorai(driveC() + "/nagy.wms").has_value());
    keszlet_teszt::ír(driveC() + "/hatar.wms", QByteArray(leírás_max_bájt, 'a'));
    EXPECT_TRUE(leírás_sorai(driveC() + "/hatar.wms").has_value());
}

} // namespace
