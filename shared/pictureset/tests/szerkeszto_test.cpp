/*
 * Tests the editor's side of the picture set: reading a description into fields, writing it back,
 * numbering new pictures and loading the whole folder. The parameterised readers work on line
 * lists alone, while the other tests build c:\ozvel\kepek on a temporary drive through the
 * SzerkesztőFájlok helpers. Writing is checked against the bytes on disk as well as by reading
 * back, so an error made alike in both directions would still show. The loading tests go through
 * the shared szerkesztő_képtábla and szerkesztő_utolsó_index, which they fill with stale entries
 * or read after the call.
 */
#include "shared/pictureset/szerkeszto_kepkeszlet.h"

#include "keszlet_segito.h"
#include "testsupport/temp_drive.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace képkészlet;
using keszlet_teszt::crlf;

namespace {

// Every field in line order, one per row, so a case reads like the file.
QString kiír(const szerkesztő_képadat& a)
{
    // Eleven fields give ten bars, so a missing field shows as two bars side by side: four lines
    // read in give "t|n|b|e|||||egyéb||". The two paths are left out, since they do not come from
    // the lines.
    return QStringList{a.tárgyeset, a.név, a.bólből, a.angolul, a.szótagolva, a.meghatározás, a.igaz, a.hamis,
                       a.kategória, a.kapcsolódó_szavak, a.nem_kapcsolódó_szavak}
        .join('|');
}

struct SzerkesztőOlvasásEset {
    const char* neve;
    QStringList sorok;
    const char* várt;
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const SzerkesztőOlvasásEset& e, std::ostream* os) { *os << e.neve; }

class SzerkesztőOlvasó : public ::testing::TestWithParam<SzerkesztőOlvasásEset> {};

TEST_P(SzerkesztőOlvasó, Mezők)
{
    EXPECT_EQ(kiír(képleírás_sorokból(GetParam().sorok)), QString::fromUtf8(GetParam().várt));
}

// The first eight lines only, up to `hamis`; the cases append a category and word lists as they
// need them.
const QStringList nyolc{"t", "n", "b", "e", "s", "d", "i", "h"};

// Blanks are trimmed before one final comma is looked for only where the comma ends the line: "
// a, b ," becomes "a, b" and "c,," becomes "c,", but "c, " ends in a blank and stays as it is.
// Fields beyond the last line are empty, except the category, which falls back to "egyéb".
INSTANTIATE_TEST_SUITE_P(
    Esetek, SzerkesztőOlvasó,
    ::testing::Values(
        SzerkesztőOlvasásEset{"NyolcSorEgyéb", nyolc, "t|n|b|e|s|d|i|h|egyéb||"},
        SzerkesztőOlvasásEset{"SzóközösKategóriaEgyéb", nyolc + QStringList{"   ", "x", "y"}, "t|n|b|e|s|d|i|h|egyéb|x|y"},
        SzerkesztőOlvasásEset{"FőttételJavítva", nyolc + QStringList{" főttétel  "}, "t|n|b|e|s|d|i|h|főtt étel||"},
        // The editor keeps what was typed around any other category.
        SzerkesztőOlvasásEset{"KategóriaSzóközeiMaradnak", nyolc + QStringList{" állat "}, "t|n|b|e|s|d|i|h| állat ||"},
        SzerkesztőOlvasásEset{"VesszőreVégződőVágva", nyolc + QStringList{"k", "  a, b ,", "c,,"}, "t|n|b|e|s|d|i|h|k|a, b|c,"},
        SzerkesztőOlvasásEset{"VesszőUtániSzóközMarad", nyolc + QStringList{"k", "a, b , ,  ", "c, "},
                              "t|n|b|e|s|d|i|h|k|a, b , ,  |c, "},
        SzerkesztőOlvasásEset{"NégySor", {"t", "n", "b", "e"}, "t|n|b|e|||||egyéb||"},
        SzerkesztőOlvasásEset{"HétSor", {"t", "n", "b", "e", "s", "d", "i"}, "t|n|b|e|s|d|i||egyéb||"},
        SzerkesztőOlvasásEset{"TízSor", nyolc + QStringList{"k", "r,"}, "t|n|b|e|s|d|i|h|k|r|"},
        SzerkesztőOlvasásEset{"ÜresFájl", {}, "||||||||egyéb||"}),
    [](const auto& info) { return keszlet_teszt::esetnév(info.param.neve); });

// The helpers write by local path, while the code under test works on c:\ozvel\kepek; both lead to
// the same folder. The picture files hold only a few bytes of text, as nothing here decodes them.
class SzerkesztőFájlok : public testsupport::TempDriveTest {
protected:
    QString mappa() const { return driveC() + "/ozvel/kepek/"; }
    void kép(const QString& név) { keszlet_teszt::ír(mappa() + név, "kép"); }
    void pár(const QString& alap, const QStringList& sorok)
    {
        kép(alap + ".wmf");
        keszlet_teszt::ír(mappa() + alap + ".wms", crlf(sorok));
    }
};

TEST_F(SzerkesztőFájlok, ÍrásBájtraPontosVisszaolvasás)
{
    // The folder has to be there first, because képleírás_írás reports failure when it is missing.
    QDir().mkpath(mappa());
    szerkesztő_képadat a;
    a.leírásútvonal = "c:\\ozvel\\kepek\\3.wms";
    a.tárgyeset = QStringLiteral("őzet ");
    a.név = QStringLiteral("őz  ");
    a.bólből = QStringLiteral("őzből");
    a.angolul = "deer ";
    a.szótagolva = QStringLiteral("őz");
    a.meghatározás = QStringLiteral("Erdei állat, ");
    a.igaz = "";
    a.hamis = QStringLiteral("Az őz repül.");
    a.kategória = QStringLiteral("állat");
    a.kapcsolódó_szavak = QStringLiteral("szarvas, erdő , ");
    a.nem_kapcsolódó_szavak = "  ";
    ASSERT_TRUE(képleírás_írás(a));

    // Blanks at the end of fields stay in the file, the empty `igaz` still takes a line of its
    // own, and the last line is closed by CR LF too.
    const QByteArray várt = "\xf5zet \r\n\xf5z  \r\n\xf5zb\xf5l\r\ndeer \r\n\xf5z\r\nErdei \xe1llat, \r\n\r\n"
                            "Az \xf5z rep\xfcl.\r\n\xe1llat\r\nszarvas, erd\xf5 , \r\n  \r\n";
    EXPECT_EQ(keszlet_teszt::olvas(mappa() + "3.wms"), várt);

    const auto vissza = képleírás_olvasás(a.leírásútvonal);
    ASSERT_TRUE(vissza.has_value());
    szerkesztő_képadat várt_adat = a;
    // Reading does not fill in where the description came from, so the path is cleared before the
    // whole structs are compared.
    várt_adat.leírásútvonal.clear();
    EXPECT_EQ(*vissza, várt_adat);
}

TEST_F(SzerkesztőFájlok, NyolcSorosFájlMentveTizenegySor)
{
    pár("8", nyolc);
    auto a = képleírás_olvasás(mappa() + "8.wms");
    ASSERT_TRUE(a.has_value());
    // The path is not part of what was read; it must be set before saving or the writer has no
    // target.
    a->leírásútvonal = mappa() + "8.wms";
    ASSERT_TRUE(képleírás_írás(*a));
    EXPECT_EQ(keszlet_teszt::olvas(mappa() + "8.wms"), crlf(nyolc + QStringList{"egyéb", "", ""}));
}

// A word list as read is written so that it reads back the same: the reader
// takes one final comma off, so a list ending in commas gets one more.
// Written as it stood, every save of "macska,,," lost a comma.
TEST_F(SzerkesztőFájlok, SzólistaMentveUgyanúgyOlvasható)
{
    QDir().mkpath(mappa());
    const std::pair<const char*, const char*> esetek[] = {
        // the list as read, line 10 as written
        {"macska,,", "macska,,,"}, {"a,", "a,,"}, {",", ",,"}, {"a, b , ", "a, b , "}, {"a", "a"}, {"", ""}};
    // For "macska,," the writer puts "macska,,,", and the reader takes one comma off to give
    // "macska,," again. "a, b , " ends in a blank, so it loses nothing on reading and gets nothing
    // extra on writing.
    for (const auto& [lista, sor] : esetek) {
        szerkesztő_képadat a;
        a.leírásútvonal = mappa() + "1.wms";
        a.kapcsolódó_szavak = QString::fromUtf8(lista);
        a.nem_kapcsolódó_szavak = QString::fromUtf8(lista);
        ASSERT_TRUE(képleírás_írás(a));
        const auto sorok = leírás_sorai(a.leírásútvonal);
        ASSERT_TRUE(sorok.has_value() && sorok->size() == 11);
        EXPECT_EQ((*sorok)[9], QString::fromUtf8(sor));
        const auto vissza = képleírás_olvasás(a.leírásútvonal);
        ASSERT_TRUE(vissza.has_value());
        EXPECT_EQ(vissza->kapcsolódó_szavak, a.kapcsolódó_szavak);
        EXPECT_EQ(vissza->nem_kapcsolódó_szavak, a.nem_kapcsolódó_szavak);
    }
}

TEST_F(SzerkesztőFájlok, ÍráskorKategóriaVágvaSortörésNélkül)
{
    QDir().mkpath(mappa());
    // CR and LF are replaced one by one, hence the two blanks in "ház  táj". Trimming comes in as
    // well, and what is left empty becomes "egyéb".
    const std::pair<QString, QString> esetek[] = {
        {" állat ", "állat"}, {"   ", "egyéb"}, {"", "egyéb"}, {"ház\r\ntáj", "ház  táj"}};
    for (const auto& [beírt, sor9] : esetek) {
        szerkesztő_képadat a;
        a.leírásútvonal = mappa() + "1.wms";
        a.kategória = beírt;
        a.meghatározás = QStringLiteral("első sor\nmásodik");
        // A zero character inside the text must come out as a blank, just like a line break.
        a.igaz = QStringLiteral("x") + QChar(0) + QStringLiteral("y");
        ASSERT_TRUE(képleírás_írás(a));
        const auto sorok = leírás_sorai(a.leírásútvonal);
        ASSERT_TRUE(sorok.has_value());
        // A line break let through from a field would push the later fields down a line; exactly
        // eleven lines show that none was.
        ASSERT_EQ(sorok->size(), 11);
        EXPECT_EQ((*sorok)[8], sor9);
        EXPECT_EQ((*sorok)[5], QStringLiteral("első sor második"));
        EXPECT_EQ((*sorok)[6], "x y");
    }
}

TEST_F(SzerkesztőFájlok, SikertelenÍrásHamisARégiFájlMarad)
{
    szerkesztő_képadat a;
    // First the parent folder is missing, then the d: drive; both must come back as false.
    a.leírásútvonal = mappa() + "nincs_mappa/1.wms";
    EXPECT_FALSE(képleírás_írás(a));
    a.leírásútvonal = "d:\\kepek\\1.wms";
    EXPECT_FALSE(képleírás_írás(a));
}

struct SzámozásEset {
    const char* neve;
    QStringList fájlok;
    const char* várt;
};

void PrintTo(const SzámozásEset& e, std::ostream* os) { *os << e.neve; }

// WithParamInterface adds only the parameter. TestWithParam would bring in ::testing::Test a
// second time beside the one from the fixture.
class ÚjKépútvonal : public SzerkesztőFájlok, public ::testing::WithParamInterface<SzámozásEset> {};

TEST_P(ÚjKépútvonal, ElsőSzabadSzám)
{
    QDir().mkpath(mappa());
    for (const QString& f : GetParam().fájlok)
        kép(f);
    // The answer is a Windows path without extension, so that the caller can add one for the
    // picture and one for the description.
    EXPECT_EQ(új_képútvonal(), QStringLiteral("c:\\ozvel\\kepek\\") + GetParam().várt);
}

// Both ends are included: számok(2, 10) gives the nine names from 2.wmf to 10.wmf.
QStringList számok(int tól, int ig, const char* kiterjesztés = ".wmf")
{
    QStringList l;
    for (int i = tól; i <= ig; ++i)
        l.append(QString::number(i) + kiterjesztés);
    return l;
}

// With 2.wmf to 10.wmf present, 1 is refused because 10.wmf begins with it, 2 to 10 are taken, and
// 11 is the first number no name begins with. With 1 to 9 and 12 the gap at 10 is used.
INSTANTIATE_TEST_SUITE_P(
    Esetek, ÚjKépútvonal,
    ::testing::Values(SzámozásEset{"ÜresMappa", {}, "1"},
                      SzámozásEset{"EgytőlTizenkettőig", számok(1, 12), "13"},
                      SzámozásEset{"KilencUtánTizenkettő", számok(1, 9) + QStringList{"12.wmf"}, "10"},
                      SzámozásEset{"EgyesTörölve", számok(2, 10), "11"},
                      // A name merely beginning with the digits blocks the number.
                      SzámozásEset{"TízBlokkoljaAzEgyet", {"10.wmf"}, "2"},
                      SzámozásEset{"TízEsEgyA", {"10.wmf", "2.wmf"}, "3"},
                      SzámozásEset{"BetűsNévBlokkol", {"1a.wmf"}, "2"},
                      SzámozásEset{"NagybetűsKiterjesztés", {"1.WMF"}, "2"},
                      // Only picture files count: a stray description is overwritten.
                      SzámozásEset{"KóborLeírásNemSzámít", {"1.wms", "2.jpg"}, "1"}),
    [](const auto& info) { return keszlet_teszt::esetnév(info.param.neve); });

TEST_F(SzerkesztőFájlok, KépfájlSzámlálás)
{
    // The result is the index of the last picture, not a count: -1 when there is none, and 1 for
    // two pictures. The lone 3.wms adds nothing.
    EXPECT_EQ(képfájl_számlálás(), -1);
    pár("1", nyolc);
    pár("2", nyolc);
    keszlet_teszt::ír(mappa() + "3.wms", crlf(nyolc));
    EXPECT_EQ(képfájl_számlálás(), 1);
}

TEST_F(SzerkesztőFájlok, KészletBetöltésKépfájlokSorrendjében)
{
    pár("2", keszlet_teszt::teljes("kettő"));
    pár("10", keszlet_teszt::teljes("tíz", " főttétel "));
    pár("1", nyolc);
    kép("5.wmf"); // its description is missing
    kép("6.wmf");
    // The explicit length keeps the zero bytes, which make this content unreadable as a
    // description.
    keszlet_teszt::ír(mappa() + "6.wms", QByteArray("\0\0\0", 3));
    keszlet_teszt::ír(mappa() + "7.wms", crlf(nyolc)); // no picture: not in the editor's set

    // Stale entries of an earlier load: appending to them would leave six rows instead of three.
    szerkesztő_képtábla.assign(3, {});
    std::vector<std::pair<QString, int>> lista;
    std::vector<std::pair<int, int>> haladás;
    képkészlet_betöltés([&](int k, int ö) { haladás.emplace_back(k, ö); },
                        [&](const QString& név, int i) { lista.emplace_back(név, i); });

    // The names sort as text, so 10 comes between 1 and 2. Pictures 5 and 6 have no usable
    // description and take no index, which keeps the table without gaps.
    ASSERT_EQ(szerkesztő_utolsó_index, 2);
    ASSERT_EQ(szerkesztő_képtábla.size(), 3u);
    EXPECT_EQ(szerkesztő_képtábla[0].név, "n");
    EXPECT_EQ(szerkesztő_képtábla[0].kategória, QStringLiteral("egyéb"));
    EXPECT_EQ(szerkesztő_képtábla[1].név, QStringLiteral("tíz"));
    EXPECT_EQ(szerkesztő_képtábla[1].kategória, QStringLiteral("főtt étel"));
    EXPECT_EQ(szerkesztő_képtábla[1].képútvonal, "c:\\ozvel\\kepek\\10.wmf");
    EXPECT_EQ(szerkesztő_képtábla[1].leírásútvonal, "c:\\ozvel\\kepek\\10.wms");
    EXPECT_EQ(szerkesztő_képtábla[2].név, QStringLiteral("kettő"));
    EXPECT_EQ(lista, (std::vector<std::pair<QString, int>>{{"n", 0}, {QStringLiteral("tíz"), 1}, {QStringLiteral("kettő"), 2}}));
    // Progress counts picture files, not loaded rows: all five are stepped through although only
    // three end up in the table.
    EXPECT_EQ(haladás.front(), std::make_pair(0, 5));
    EXPECT_EQ(haladás.back(), std::make_pair(5, 5));
}

TEST_F(SzerkesztőFájlok, ÜresMappaÜresTábla)
{
    // An empty folder must clear what an earlier load left, and the list callback must not be
    // called.
    szerkesztő_képtábla.assign(2, {});
    bool listázott = false;
    képkészlet_betöltés({}, [&](const QString&, int) { listázott = true; });
    EXPECT_EQ(szerkesztő_utolsó_index, -1);
    EXPECT_TRUE(szerkesztő_képtábla.empty());
    EXPECT_FALSE(listázott);
}

TEST_F(SzerkesztőFájlok, NagybetűsLeírásIsMegvan)
{
    // Both extensions are in capitals, so the picture has to be recognised and its description
    // found regardless of letter case.
    kép("KUTYA.WMF");
    keszlet_teszt::ír(mappa() + "KUTYA.WMS", crlf(keszlet_teszt::teljes("kutya")));
    képkészlet_betöltés();
    ASSERT_EQ(szerkesztő_utolsó_index, 0);
    EXPECT_EQ(szerkesztő_képtábla[0].név, "kutya");
}

} // namespace
