/*
 * Checks how description files turn into picture records, how a foreground or background load
 * fills the shared table, and how category draws, syllable counts and folder creation treat their
 * edge cases. The record rules run on lines held in memory; the loading tests write a small set
 * under a temporary root, call the loader and then look at the globals. Those globals outlive a
 * test, so the fixture overwrites them before each of its tests, and the random-draw tests assign
 * `kategóriák` themselves.
 */
#include "shared/pictureset/kepadatbazis.h"

#include "keszlet_segito.h"
#include "platform/rnd.h"
#include "testsupport/temp_drive.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>
#include <utility>

using namespace Module_hasznos;
using keszlet_teszt::crlf;

namespace {

// Fields 2 to 10 joined, so a case states the whole record at a glance.
QString mezők(const képadat& a)
{
    // The join keeps empty fields, so nine fields always give eight bars: a two-line file with the
    // name "b" reads "b||||||||", and a value that slips into the wrong field changes the text.
    QStringList m;
    for (std::size_t i = mező_név; i <= mező_nem_kapcsolódó; ++i)
        m.append(a[i]);
    return m.join('|');
}

struct OlvasásEset {
    const char* neve;
    QStringList sorok;
    const char* várt; // fields 2..10
};

// GoogleTest finds this by argument-dependent lookup and prints the case name when a parameter is
// shown, instead of a dump of the struct's bytes.
void PrintTo(const OlvasásEset& e, std::ostream* os) { *os << e.neve; }

class ElsőGyűjteményOlvasó : public ::testing::TestWithParam<OlvasásEset> {};

TEST_P(ElsőGyűjteményOlvasó, Mezők)
{
    // The lines are passed in directly, so no such file has to exist; the path serves only to show
    // that the picture path comes from the description path, "7.wms" giving "7.wmf".
    const képadat a = képadat_sorokból("/g/kepek/7.wms", GetParam().sorok);
    EXPECT_EQ(mezők(a), QString::fromUtf8(GetParam().várt));
    EXPECT_EQ(a[mező_leírás], "/g/kepek/7.wms");
    EXPECT_EQ(a[mező_kép], "/g/kepek/7.wmf");
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, ElsőGyűjteményOlvasó,
    ::testing::Values(
        OlvasásEset{"TizenegySor",
                    {"kutyát", "kutya", "kutyából", "dog", "ku-tya", "Ugat.", "A kutya ugat.", "A kutya repül.",
                     "állat", "macska, csont", "felhő"},
                    "kutya|dog|ku-tya|Ugat.|A kutya ugat.|A kutya repül.|állat|macska, csont|felhő"},
        // The older editor's files end after line 8: no category at all.
        OlvasásEset{"NyolcSor", {"a", "b", "c", "d", "e", "f", "g", "h"}, "b|d|e|f|g|h|||"},
        OlvasásEset{"ÖtSor", {"a", "b", "c", "d", "e"}, "b|d|e||||||"},
        OlvasásEset{"KevesebbMintÖt", {"a", "b"}, "b||||||||"},
        OlvasásEset{"ÜresKategóriaEgyéb", {"a", "b", "c", "d", "e", "f", "g", "h", "", "x", "y"}, "b|d|e|f|g|h|egyéb|x|y"},
        OlvasásEset{"SzóközösKategóriaEgyéb", {"a", "b", "c", "d", "e", "f", "g", "h", "   "}, "b|d|e|f|g|h|egyéb||"},
        OlvasásEset{"KategóriaVágva", {"a", "b", "c", "d", "e", "f", "g", "h", "  háziállat  "}, "b|d|e|f|g|h|háziállat||"},
        // Trailing blanks and commas go in any mix; inner ones stay.
        OlvasásEset{"KapcsolódóSzavakVége",
                    {"a", "b", "c", "d", "e", "f", "g", "h", "k", "a, b , ,  ", "x,y,, ,"},
                    "b|d|e|f|g|h|k|a, b|x,y"},
        OlvasásEset{"TizedikSorTizenegyedikNélkül",
                    {"a", "b", "c", "d", "e", "f", "g", "h", "k", "p, q,"}, "b|d|e|f|g|h|k|p, q|"},
        // Trailing blanks of the other fields stay as typed.
        OlvasásEset{"MásMezőNemVágva", {"a", " b ", "c", "d ", "e", "f ", "g", "h "}, " b |d |e|f |g|h |||"}),
    [](const auto& info) { return keszlet_teszt::esetnév(info.param.neve); });

class KépadatbázisTeszt : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        gyökér = scratch() + "/ozvel/";
        képadatbázis.clear();
        // No set in these tests is large enough to give 99, so this value still standing means
        // that no load has assigned the index; "maradék" below does the same for the category
        // list.
        utolsó_képindex = 99;
        kategóriák = {"maradék"};
    }
    void leírás(const QString& név, const QStringList& sorok)
    {
        keszlet_teszt::ír(gyökér + "kepek/" + név, crlf(sorok));
    }
    QString gyökér;
};

TEST_F(KépadatbázisTeszt, ListázásiSorrendbenTöltIndexAListaHelye)
{
    // The listing sorts by name ignoring case, not by number.
    for (const char* név : {"10.wms", "2.wms", "1.wms", "B.wms", "a.wms"})
        leírás(név, keszlet_teszt::teljes(QString::fromUtf8(név).chopped(4)));
    // Neither the lone picture nor the category file is a description, so the five .wms files
    // alone make the table and the last index is 4.
    keszlet_teszt::ír(gyökér + "kepek/3.wmf", "csak kép");
    keszlet_teszt::ír(gyökér + "kepek/categ.kat", crlf({"állat"}));

    képadatbázis_betöltés(gyökér);

    ASSERT_EQ(utolsó_képindex, 4);
    ASSERT_EQ(képadatbázis.size(), 5u);
    QStringList nevek;
    for (const auto& a : képadatbázis)
        nevek.append(a[mező_név]);
    EXPECT_EQ(nevek, QStringList({"1", "10", "2", "a", "B"}));
    EXPECT_EQ(képadatbázis[4][mező_leírás], gyökér + "kepek/B.wms");
    EXPECT_EQ(képadatbázis[4][mező_kép], gyökér + "kepek/B.wmf");
}

TEST_F(KépadatbázisTeszt, HáttérbenOlvasottTáblaCsakÁtvételkorKerülBe)
{
    for (const char* név : {"b.wms", "a.wms"})
        leírás(név, keszlet_teszt::teljes(QString::fromUtf8(név).chopped(4)));
    // With no reading begun, the takeover has to return at once and leave the marker 99 from the
    // set-up.
    képadatbázis_átvétel();  // nothing under way: nothing changes
    EXPECT_EQ(utolsó_képindex, 99);

    képadatbázis_háttérbetöltés(gyökér);
    // This holds whether or not the worker has already finished, because the globals change only
    // in the takeover, on the calling thread.
    EXPECT_EQ(utolsó_képindex, 99);
    EXPECT_TRUE(képadatbázis.empty());
    képadatbázis_átvétel();
    ASSERT_EQ(utolsó_képindex, 1);
    EXPECT_EQ(képadatbázis, képadatbázis_olvasás(gyökér));

    // A reading in the foreground afterwards is the one that stays.
    képadatbázis_háttérbetöltés(gyökér);
    // Written after the background reading began, so that reading may know only a and b. The
    // foreground load sees all three files, and the takeover after it must not put the earlier
    // table back: the index stays 2.
    leírás("c.wms", keszlet_teszt::teljes("c"));
    képadatbázis_betöltés(gyökér);
    képadatbázis_átvétel();
    EXPECT_EQ(utolsó_képindex, 2);
}

TEST_F(KépadatbázisTeszt, WindowsGyökérnélAzÚtvonalakIsAzok)
{
    // The file is written through the local path of the temporary drive but loaded through "c:\",
    // so the test covers both the drive mapping and the backslash paths kept in the record.
    keszlet_teszt::ír(driveC() + "/ozvel/kepek/5.wms", crlf(keszlet_teszt::teljes("öt")));
    képadatbázis_betöltés("c:\\ozvel\\");
    ASSERT_EQ(utolsó_képindex, 0);
    EXPECT_EQ(képadatbázis[0][mező_leírás], "c:\\ozvel\\kepek\\5.wms");
    EXPECT_EQ(képadatbázis[0][mező_kép], "c:\\ozvel\\kepek\\5.wmf");
    EXPECT_EQ(képadatbázis[0][mező_név], QStringLiteral("öt"));
}

TEST_F(KépadatbázisTeszt, MásBetűméretűMappaIsMegvan)
{
    keszlet_teszt::ír(gyökér + "Kepek/1.wms", crlf(keszlet_teszt::teljes("egy")));
    képadatbázis_betöltés(gyökér);
    ASSERT_EQ(utolsó_képindex, 0);
    // The record names the folder as it is on disk, so it opens without mapping.
    EXPECT_EQ(képadatbázis[0][mező_leírás], gyökér + "Kepek/1.wms");
    EXPECT_EQ(képadatbázis[0][mező_név], "egy");
}

TEST_F(KépadatbázisTeszt, ÜresVagyHiányzóMappaÜresTábla)
{
    std::vector<std::pair<int, int>> hívások;
    const auto jelző = [&](int kész, int össz) { hívások.emplace_back(kész, össz); };

    // The set-up creates no "kepek" folder, so this load meets a missing one; the second load
    // finds the folder with a picture but no description. Each reports (0, 0) once, hence two
    // equal entries at the end.
    képadatbázis_betöltés(gyökér, jelző);
    EXPECT_EQ(utolsó_képindex, -1);
    EXPECT_TRUE(képadatbázis.empty());

    QDir().mkpath(gyökér + "kepek");
    keszlet_teszt::ír(gyökér + "kepek/1.wmf", "kép leírás nélkül");
    képadatbázis_betöltés(gyökér, jelző);
    EXPECT_EQ(utolsó_képindex, -1);
    EXPECT_TRUE(képadatbázis.empty());
    EXPECT_EQ(hívások, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}}));
}

TEST_F(KépadatbázisTeszt, RosszFájlKimaradAtöbbiBetölt)
{
    leírás("1.wms", keszlet_teszt::teljes("egy"));
    // The explicit length 6 matters: without it the array would end at the first NUL and hold one
    // byte, which would pass as text.
    keszlet_teszt::ír(gyökér + "kepek/2.wms", QByteArray("\x01\x00\x09\x00\x00\x03", 6)); // a metafile
    keszlet_teszt::ír(gyökér + "kepek/3.wms", QByteArray(képkészlet::leírás_max_bájt + 10, 'x'));
    QDir().mkpath(gyökér + "kepek/4.wms"); // a folder is listed by no one
    leírás("5.wms", keszlet_teszt::teljes("öt"));
    leírás("6.wms", {"x", QString(10000, 'h')});

    std::vector<std::pair<int, int>> hívások;
    képadatbázis_betöltés(gyökér, [&](int k, int ö) { hívások.emplace_back(k, ö); });

    // Files 1, 5 and 6 remain: 2 holds NUL bytes and 3 is ten bytes over the limit. The
    // 10000-character name in 6 is cut to 4096 but does not cost the picture its place.
    ASSERT_EQ(utolsó_képindex, 2);
    EXPECT_EQ(képadatbázis[0][mező_név], "egy");
    EXPECT_EQ(képadatbázis[1][mező_név], QStringLiteral("öt"));
    EXPECT_EQ(képadatbázis[2][mező_név].size(), képkészlet::leírás_max_sorhossz);
    // Progress counts the files listed, skipped ones included, and ends full.
    EXPECT_EQ(hívások.front(), std::make_pair(0, 5));
    EXPECT_EQ(hívások.back(), std::make_pair(5, 5));
    // One call before the first file and one after each of the five listed files.
    EXPECT_EQ(hívások.size(), 6u);
}

TEST_F(KépadatbázisTeszt, KategóriaKépszámPontosSzövegre)
{
    leírás("1.wms", keszlet_teszt::teljes("a", "állat"));
    leírás("2.wms", keszlet_teszt::teljes("b", " állat "));
    leírás("3.wms", keszlet_teszt::teljes("c", "Állat"));
    leírás("4.wms", keszlet_teszt::teljes("d", ""));
    // Eight lines mean no ninth line, so this picture does not count as "egyéb"; the single
    // "egyéb" comes from 4.wms, whose ninth line is blank.
    leírás("5.wms", {"e", "e", "e", "e", "e", "e", "e", "e"});
    képadatbázis_betöltés(gyökér);

    const std::map<QString, int> várt{{QStringLiteral("állat"), 2}, {QStringLiteral("Állat"), 1},
                                      {QStringLiteral("ÁLLAT"), 0}, {QStringLiteral("egyéb"), 1},
                                      {QStringLiteral(" állat "), 0}, {QString(), 0}};
    for (const auto& [kategória, szám] : várt)
        EXPECT_EQ(kategória_képszám(kategória), szám) << kategória.toStdString();
}

TEST_F(KépadatbázisTeszt, KategóriákVágvaÜresSorNélkül)
{
    // An older editor kept "állat" and "állat " apart; trimmed, they are one
    // entry, so "állat" is drawn no more often than any other category.
    keszlet_teszt::ír(gyökér + "kepek/categ.kat",
                      crlf({"állat ", "", "  ", " jármű", "egyéb", "állat", "gyümölcs", " állat"}));
    kategóriák_betöltés(gyökér);
    // Entries keep the order of their first appearance; sorting would move "jármű" to the end.
    // "egyéb" stays in the list and is passed over only when a category is drawn.
    EXPECT_EQ(kategóriák, QStringList({"állat", "jármű", "egyéb", "gyümölcs"}));
}

TEST_F(KépadatbázisTeszt, HiányzóVagyÜresKategóriafájlEgyÜresBejegyzés)
{
    kategóriák_betöltés(gyökér);
    EXPECT_EQ(kategóriák, QStringList({QString()}));
    EXPECT_EQ(véletlen_kategória(), QString());

    keszlet_teszt::ír(gyökér + "kepek/categ.kat", "");
    kategóriák_betöltés(gyökér);
    EXPECT_EQ(kategóriák, QStringList({QString()}));
}

TEST(VéletlenKategória, CsakEgyébNélküliJelöltekbőlHúz)
{
    // A fixed seed makes the draws repeatable.
    rnd::seed(7);
    kategóriák = {"egyéb", "állat", "jármű", "egyéb", "gyümölcs"};
    std::map<QString, int> húzások;
    for (int i = 0; i < 3000; ++i)
        ++húzások[véletlen_kategória()];
    ASSERT_EQ(húzások.size(), 3u);
    for (const auto& [kategória, szám] : húzások) {
        EXPECT_NE(kategória, QStringLiteral("egyéb"));
        // Guards against an uneven draw. If a drawn "egyéb" simply moved on to the next entry,
        // "jármű" would keep one place in five, about 600 draws, and fail here.
        EXPECT_GT(szám, 800) << kategória.toStdString(); // about 1000 each
    }
}

TEST(VéletlenKategória, EgyébMellettNincsMitHúzniÜresSzöveg)
{
    for (const QStringList& lista : {QStringList{"egyéb"}, QStringList{"egyéb", "", "egyéb"}, QStringList{QString()}}) {
        kategóriák = lista;
        EXPECT_EQ(véletlen_kategória(), QString()) << lista.join('/').toStdString();
    }
    // "Egyéb" with a capital is a category of its own.
    kategóriák = {"egyéb", "Egyéb"};
    EXPECT_EQ(véletlen_kategória(), QStringLiteral("Egyéb"));
}

TEST(Szótagszám, KötőjelekEggyelTöbb)
{
    // Hyphens are counted, not syllables: "-" alone gives 2, "a--b" gives 3, and the en dash in
    // "ló–tér" does not count.
    const std::pair<const char*, int> esetek[] = {
        {"", 1}, {"kutya", 1}, {"ku-tya", 2}, {"ka-la-pács", 3}, {"-", 2}, {"a--b", 3}, {"ló–tér", 1}};
    for (const auto& [szó, szám] : esetek)
        EXPECT_EQ(szótagszám(QString::fromUtf8(szó)), szám) << szó;
    // 400 hyphens would make 401, which wraps to 145 in eight bits; the result has to stop at 255
    // instead.
    EXPECT_EQ(szótagszám(QString(400, '-')), 255);
}

class MappaBiztosítás : public testsupport::TempDriveTest {};

TEST_F(MappaBiztosítás, MindenSzintetLétrehozésVisszaírja)
{
    // Neither level exists yet, so both have to be created, and the separator is appended to this
    // very string.
    QString út = "c:\\ozvel\\zendro";
    mappa_biztosítás(út);
    EXPECT_EQ(út, "c:\\ozvel\\zendro\\");
    EXPECT_TRUE(QFileInfo(driveC() + "/ozvel/zendro").isDir());

    // An existing folder changes nothing but the separator, which stays put.
    mappa_biztosítás(út);
    EXPECT_EQ(út, "c:\\ozvel\\zendro\\");
}

TEST_F(MappaBiztosítás, MeghajtóNélkülNemHozLétre)
{
    // A relative path would land in the working folder: run from an empty one.
    const QString előző = QDir::currentPath();
    ASSERT_TRUE(QDir().mkpath(scratch() + "/munka"));
    ASSERT_TRUE(QDir::setCurrent(scratch() + "/munka"));
    QString relatív = "ozvel\\angol";
    mappa_biztosítás(relatív);
    EXPECT_EQ(relatív, "ozvel\\angol\\");
    EXPECT_FALSE(QFileInfo::exists(driveC() + "/ozvel"));
    // Also catches a single folder literally named "ozvel\angol", since a backslash is an ordinary
    // character in a Linux file name.
    EXPECT_TRUE(QDir(scratch() + "/munka").isEmpty());
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(előző);

    QString másik = "d:\\adat";
    mappa_biztosítás(másik);
    EXPECT_EQ(másik, "d:\\adat\\");
}

} // namespace
