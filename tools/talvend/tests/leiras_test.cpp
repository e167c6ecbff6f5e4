#include "tools/talvend/tests/talvend_fixture.h"

#include "tools/talvend/igazitas.h"

using namespace talvend;

using LeírásTest = TalvendTest;

// A record as one text, so a table row shows every field at once.
static QString kiírás(const képrekord& r)
{
    return QStringList{r.tárgyeset, r.név, r.bólből, r.angolul, r.szótagolva, r.meghatározás, r.igaz, r.hamis}
               .join('|') +
           " +" + r.további.join('|');
}

TEST(TalvendLeírás, ShortAndLongFilesReadByTheEightLineRules)
{
    const struct {
        QStringList sorok;
        const char* várt;
    } esetek[] = {
        {{"almát", "alma", "almából", "apple"}, "almát|alma|almából|apple|||| +"},
        {{"almát", "alma", "almából", "apple", "al-ma", "gyümölcs"}, "almát|alma|almából|apple|al-ma|gyümölcs|| +"},
        // A seventh line without an eighth: the false statement is empty.
        {{"a", "b", "c", "d", "e", "f", "g"}, "a|b|c|d|e|f|g| +"},
        {{"a", "b", "c", "d", "e", "f", "g", "h"}, "a|b|c|d|e|f|g|h +"},
        {{"a", "b", "c", "d", "e", "f", "g", "h", "állat", "macska,", "felhő"}, "a|b|c|d|e|f|g|h +állat|macska,|felhő"},
        {{"a"}, "a||||||| +"},
        {{}, "||||||| +"},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(kiírás(leírás_sorokból(e.sorok)), QString::fromUtf8(e.várt)) << e.sorok.join('/').toStdString();
}

TEST_F(LeírásTest, RewritingKeepsLinesNineToElevenAndEightLinesStayEight)
{
    const QString tizenegy = kepek + "/1.wms";
    const QString nyolc = kepek + "/2.wms";
    ASSERT_TRUE(textfile::writeLines(tizenegy, {"a", "b", "c", "d", "e", "f", "g", "h", "állat", "ló, ", " x"}));
    ASSERT_TRUE(textfile::writeLines(nyolc, {"a", "b", "c", "d", "e", "f", "g", "h"}));
    for (const QString& út : {tizenegy, nyolc}) {
        auto r = leírás_olvasás(út);
        ASSERT_TRUE(r.has_value());
        r->leírásútvonal = út;
        r->meghatározás = "új meghatározás";
        ASSERT_TRUE(leírás_írás(*r));
    }
    EXPECT_EQ(textfile::decode(readFile(tizenegy)),
              "a\r\nb\r\nc\r\nd\r\ne\r\núj meghatározás\r\ng\r\nh\r\nállat\r\nló, \r\n x\r\n");
    EXPECT_EQ(textfile::decode(readFile(nyolc)), "a\r\nb\r\nc\r\nd\r\ne\r\núj meghatározás\r\ng\r\nh\r\n");
    // Code page 1250 on disk.
    EXPECT_TRUE(readFile(tizenegy).contains("\xe1llat"));
}

TEST_F(LeírásTest, NextPictureNumberIsTheFirstThatNoFileNameBeginsWith)
{
    const struct {
        std::vector<int> számok;
        const char* várt;
    } esetek[] = {{{}, "1"}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "11"}, {{1, 3, 20}, "4"}};
    for (const auto& e : esetek) {
        QDir(kepek).removeRecursively();
        QDir().mkpath(kepek);
        for (int n : e.számok)
            képfájl(kepek + QString("/%1.wmf").arg(n), qRgb(1, 2, 3));
        EXPECT_EQ(új_képszám(), QString(e.várt));
    }
}

TEST_F(LeírásTest, LoadingListsEveryPictureOnceEvenWithoutItsDescription)
{
    képtábla.assign(3, {});
    képkészlet_betöltés();
    EXPECT_TRUE(képtábla.empty());
    EXPECT_EQ(utolsó_index, -1);

    kép(1, {"almát", "alma"});
    képfájl(kepek + "/2.wmf", qRgb(0, 0, 0));   // no description
    kép(3, {"x", "kutya", "y", "dog", "ku-tya", "állat", "ugat", "repül", "állat"});
    // A description whose name differs from its picture's in letter case
    // only, as a set copied from a Windows disk may have it.
    képfájl(kepek + "/4.wmf", qRgb(0, 0, 0));
    ASSERT_TRUE(textfile::writeLines(kepek + "/4.WMS", {"macskát", "macska"}));
    QStringList lista;
    képkészlet_betöltés({}, [&](const QString& név, int i) { lista.append(QString::number(i) + név); });
    EXPECT_EQ(lista, QStringList({"0alma", "1", "2kutya", "3macska"}));
    EXPECT_EQ(utolsó_index, 3);
    EXPECT_EQ(képtábla[1].képútvonal, "c:\\ozvel\\kepek\\2.wmf");
    EXPECT_EQ(képtábla[1].leírásútvonal, "c:\\ozvel\\kepek\\2.wms");
    EXPECT_EQ(képtábla[2].további, QStringList{"állat"});
}

// Read ahead while the window is built, the set is the same as read at its
// loading; read ahead for another folder, the loading reads its own.
TEST_F(LeírásTest, ALoadingTakesOverWhatWasReadAheadForItsFolderOnly)
{
    kép(1, {"almát", "alma"});
    kép(2, {"x", "kutya"});
    const auto lista = [] {
        QStringList l;
        képkészlet_betöltés({}, [&](const QString& név, int i) { l.append(QString::number(i) + név); });
        return l;
    };
    előolvasás();
    EXPECT_EQ(lista(), QStringList({"0alma", "1kutya"}));
    QDir().mkpath(driveC() + "/masik");
    előolvasás("c:\\masik\\");
    EXPECT_EQ(lista(), QStringList({"0alma", "1kutya"}));
    EXPECT_EQ(képtábla[1].leírásútvonal, "c:\\ozvel\\kepek\\2.wms");
    // Taken over once: a later loading reads anew.
    kép(3, {"y", "ló"});
    EXPECT_EQ(lista(), QStringList({"0alma", "1kutya", "2ló"}));
}

TEST(TalvendIgazítás, HeightDecidesUnlessTheWindowWouldBeTooWide)
{
    const double f = igazítási_tényező({11505, 11490}, {15360, 11520}, 0.85);
    EXPECT_DOUBLE_EQ(f, 11520 * 0.85 / 11490);
    EXPECT_NEAR(11505 * f, 9805, 1);
    // A narrow screen: the width decides, and the window is 0.85 of it.
    const double g = igazítási_tényező({11505, 11490}, {9000, 11520}, 0.85);
    EXPECT_DOUBLE_EQ(11505 * g, 9000 * 0.85);
    // On equality the height decides.
    EXPECT_DOUBLE_EQ(igazítási_tényező({1000, 1000}, {1000, 1000}, 0.5), 0.5);
}
