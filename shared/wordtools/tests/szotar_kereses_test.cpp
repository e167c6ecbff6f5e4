#include "shared/wordtools/frm_sajatszotar.h"
#include "shared/wordtools/szotar_kereses.h"
#include "testsupport/temp_drive.h"
#include "testsupport/utf8.h"

#include "platform/textfile.h"

#include <QTest>
#include <algorithm>

using testsupport::TempDriveTest;

namespace {

const QString kFájl = QStringLiteral("c:\\ozvel\\angol\\ma.txt");

using testsupport::u8;

} // namespace

class SzótárKeresésTest : public TempDriveTest {
protected:
    // Writes a word file of the given lines, sorted by character code as the
    // dictionary ships it, with enough filler lines around them that the
    // bisection and the step back really run.
    void szótár(QStringList sorok, int töltelék = 400)
    {
        for (int i = 0; i < töltelék; ++i) {
            sorok << QStringLiteral("b%1:filler%1÷").arg(i, 4, 10, QChar('0'));
            sorok << QStringLiteral("A%1:filler÷").arg(i, 4, 10, QChar('0'));
        }
        std::sort(sorok.begin(), sorok.end());
        paths_ok = textfile::writeLines(kFájl, sorok);
    }
    void SetUp() override
    {
        TempDriveTest::SetUp();
        QDir().mkpath(driveC() + "/ozvel/angol");
    }
    bool paths_ok = false;
    const QStringList alap{u8("alma:apple÷apple tree÷"), u8("almafa:apple tree÷"), u8("almalé:apple juice÷"),
                           u8("almás:with apples÷"), u8("alom:litter÷"), u8("zöld:green÷"),
                           u8("ütő:bat÷racket÷"), u8("őz:roe deer÷"), u8("űr:space÷")};
};

TEST_F(SzótárKeresésTest, PrefixesExactWordsAndCase)
{
    szótár(alap);
    ASSERT_TRUE(paths_ok);
    struct Eset {
        const char* szó;
        QStringList címszavak;
        int kiválasztott;
    } esetek[] = {
        {"alma", {"alma", "almafa", u8("almalé")}, 0},
        {"almaf", {"almafa"}, 0},
        {"alm", {"alma", "almafa", u8("almalé"), u8("almás")}, 0},
        {"almalé", {u8("almalé")}, 0},
        {"Alma", {}, -1},
        {"xyz", {}, -1},
        {"ő", {u8("őz")}, 0},
        {"ű", {u8("űr")}, 0},
        {"ü", {u8("ütő")}, 0},
        {"", {}, -1},
    };
    for (const auto& [szó, címszavak, kiválasztott] : esetek) {
        const auto t = szótár_keresés::keres(u8(szó), kFájl);
        EXPECT_EQ(t.címszavak, címszavak) << szó;
        EXPECT_EQ(t.kiválasztott, kiválasztott) << szó;
        EXPECT_EQ(t.fordítások.size(), t.címszavak.size()) << szó;
    }
    EXPECT_EQ(szótár_keresés::keres("alma", kFájl).fordítások.value(0), u8("apple÷apple tree÷"));
}

// A word file edited on another system keeps only one of CR and LF: with
// lone CRs it would read as one line, and a look-up would find nothing or
// read the whole file at every keystroke.
TEST_F(SzótárKeresésTest, EitherHalfOfTheLineEndAloneEndsALine)
{
    szótár(alap);
    ASSERT_TRUE(paths_ok);
    const QString helyi = driveC() + "/ozvel/angol/ma.txt";
    QFile fájl(helyi);
    ASSERT_TRUE(fájl.open(QIODevice::ReadOnly));
    const QByteArray crlf = fájl.readAll();
    fájl.close();
    for (const char* vég : {"\r", "\n"}) {
        writeFile(helyi, QByteArray(crlf).replace("\r\n", vég));
        const auto t = szótár_keresés::keres("alma", kFájl);
        EXPECT_EQ(t.címszavak, QStringList({"alma", "almafa", u8("almalé")})) << int(*vég);
        EXPECT_EQ(t.fordítások.value(0), u8("apple÷apple tree÷")) << int(*vég);
        EXPECT_EQ(szótár_keresés::keres(u8("űr"), kFájl).címszavak, QStringList{u8("űr")}) << int(*vég);
        EXPECT_TRUE(szótár_keresés::keres("lma", kFájl).címszavak.isEmpty()) << int(*vég);
    }
}

TEST_F(SzótárKeresésTest, AHeadwordOnTwoLinesIsListedTwiceAndTheLaterSelected)
{
    szótár({u8("alma:apple÷"), u8("alma:apple tree÷"), u8("almafa:apple tree÷")});
    const auto t = szótár_keresés::keres("alma", kFájl);
    EXPECT_EQ(t.címszavak, (QStringList{"alma", "alma", "almafa"}));
    EXPECT_EQ(t.kiválasztott, 1);
}

// A headword without translations, written many times: stepping back from
// the bisection stopped at the first copy it met, which passed by the copies
// above it whenever the bisection ended among them, as it must in a run
// longer than its last range.
TEST_F(SzótárKeresésTest, EveryCopyOfAHeadwordAloneOnItsLineIsFound)
{
    for (int példány : {1, 2, 100, 300}) {
        szótár(QStringList(példány, QStringLiteral("leg")) + QStringList{"leg:latest news÷", "legjobb:best÷"});
        const auto t = szótár_keresés::keres("leg", kFájl);
        EXPECT_EQ(t.címszavak, QStringList(példány + 1, QStringLiteral("leg")) + QStringList{"legjobb"})
            << példány;
        EXPECT_EQ(t.kiválasztott, példány) << példány;
    }
}

TEST_F(SzótárKeresésTest, TheFirstAndLastHeadwordsAreFound)
{
    for (const int töltelék : {0, 3, 400}) {
        szótár({u8("AAA:first÷"), u8("zzzz:last÷")}, töltelék);
        EXPECT_EQ(szótár_keresés::keres("AAA", kFájl).címszavak, QStringList{"AAA"}) << töltelék;
        EXPECT_EQ(szótár_keresés::keres("zzzz", kFájl).címszavak, QStringList{"zzzz"}) << töltelék;
    }
}

TEST_F(SzótárKeresésTest, BrokenFilesFindNothingAndNeverHang)
{
    EXPECT_TRUE(szótár_keresés::keres("alma", "c:\\nincs.txt").címszavak.isEmpty());
    writeFile(driveC() + "/ures.txt", "");
    EXPECT_TRUE(szótár_keresés::keres("alma", "c:\\ures.txt").címszavak.isEmpty());
    // No colon, no "÷", no last line end, one long line: as long as the one
    // that once cost each look-up seconds, for every probe read it again.
    writeFile(driveC() + "/rossz.txt", "alma\r\nalmafa:apple tree\r\n" + QByteArray(800 * 1024, 'z'));
    const auto t = szótár_keresés::keres("alma", "c:\\rossz.txt");
    EXPECT_EQ(t.címszavak, (QStringList{"alma", "almafa"}));
    EXPECT_EQ(t.fordítások, (QStringList{"", "apple tree"}));
    EXPECT_TRUE(szótár_keresés::keres("z", "c:\\rossz.txt").címszavak.size() == 1);
    writeFile(driveC() + "/bin.txt", QByteArray(10000, '\0'));
    EXPECT_TRUE(szótár_keresés::keres("alma", "c:\\bin.txt").címszavak.isEmpty());
}

TEST(AngolSzavak, CutAtEveryDivisionSign)
{
    EXPECT_EQ(szótár_keresés::angol_szavak(u8("apple÷apple tree÷")), (QStringList{"apple", "apple tree"}));
    EXPECT_EQ(szótár_keresés::angol_szavak(u8("apple÷extra")), QStringList{"apple"});
    EXPECT_TRUE(szótár_keresés::angol_szavak("no sign").isEmpty());
    EXPECT_TRUE(szótár_keresés::angol_szavak("").isEmpty());
}

TEST_F(SzótárKeresésTest, TheWindowGrowsWithMatchesAndShrinksWithout)
{
    szótár(alap);
    frm_sajátszótár ablak(nullptr, kFájl);
    QString beszúrt;
    ablak.beszúrás = [&](const QString& angol) { beszúrt = angol; };
    EXPECT_EQ(ablak.méret_twipben(), QSize(1915, 615));
    EXPECT_EQ(ablak.pos(), QPoint(0, 0));

    ablak.beírás("alma");
    EXPECT_EQ(ablak.állapot(), frm_sajátszótár::Állapot::kinyitva);
    EXPECT_EQ(ablak.méret_twipben(), QSize(3735, 1855));
    EXPECT_EQ(ablak.lst_keresettszavak.count(), 3);
    EXPECT_EQ(ablak.lst_keresettszavak.currentRow(), 0);
    ASSERT_EQ(ablak.lst_angolszavak.count(), 2);
    EXPECT_EQ(ablak.lst_angolszavak.currentItem()->text(), "apple");
    EXPECT_EQ(ablak.lst_keresettszavak.toolTip(), "alma");

    // The arrow keys of the English-name box step through the translations.
    EXPECT_EQ(ablak.lépés(true, "valami"), "apple");
    EXPECT_EQ(ablak.lépés(true, "apple"), "apple tree");
    EXPECT_EQ(ablak.lépés(true, "apple tree"), "apple tree");
    EXPECT_EQ(ablak.lépés(false, "apple tree"), "apple");
    EXPECT_EQ(ablak.lépés(false, "apple"), "apple");

    ablak.show();
    ablak.lst_angolszavak.setCurrentRow(1);
    QTest::mouseClick(&ablak.cmd_beszúr, Qt::LeftButton);
    EXPECT_EQ(beszúrt, "apple tree");

    ablak.beírás("nincsilyen");
    EXPECT_EQ(ablak.állapot(), frm_sajátszótár::Állapot::összecsukva);
    EXPECT_EQ(ablak.lst_keresettszavak.count(), 0);
    EXPECT_EQ(ablak.lst_angolszavak.count(), 0);
    EXPECT_EQ(ablak.lépés(true, ""), std::nullopt);
    EXPECT_EQ(ablak.pos(), QPoint(0, 0));

    ablak.beírás("alma");
    ablak.beírás("");
    EXPECT_EQ(ablak.méret_twipben(), QSize(1915, 615));
    EXPECT_EQ(ablak.lst_keresettszavak.count(), 0);
}

TEST_F(SzótárKeresésTest, ClosingTheWindowTellsTheEditor)
{
    szótár(alap);
    frm_sajátszótár ablak(nullptr, kFájl);
    bool bezárva = false;
    ablak.bezárás = [&] { bezárva = true; };
    ablak.show();
    ablak.close();
    EXPECT_TRUE(bezárva);
}
