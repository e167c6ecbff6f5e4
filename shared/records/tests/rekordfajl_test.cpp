/*
 * Checks the list functions without a window: which file names are accepted, where a score goes,
 * how entries move, and which bytes a saved list has. Ranking, insertion and parsing work on
 * values in memory. The tests that save or load run on the temporary drive of their fixture, where
 * a path on c: is found again under driveC().
 */
#include "platform/textfile.h"
#include "shared/records/rekordfajl.h"
#include "testsupport/temp_drive.h"

#include <gtest/gtest.h>

using rekordok::Lista;

namespace {

// The names J0, J1 and so on record the starting index, so a moved entry can be recognised later.
// At most ten scores may be given, as the list has no more places; those left over stay blank.
Lista pontokkal(std::initializer_list<int> pontok)
{
    Lista l;
    int i = 0;
    for (int p : pontok) {
        l[std::size_t(i)] = {QStringLiteral("J%1").arg(i), p};
        ++i;
    }
    return l;
}

} // namespace

TEST(RekordfajlTest, OnlyABareFileNameIsAccepted)
{
    // Dots are refused only when they are the whole name, so "terkep..leg" passes. "c:x.leg" has
    // no separator and fails on its colon, "a\nb.leg" on its control character.
    const struct {
        const char* név;
        bool jó;
    } esetek[] = {
        {"betpoty.leg", true},   {"zuhatag1.rec", true},   {"doboz 3 4 igaz.leg", true},
        {"tomzi_áéőű.leg", true}, {"terkep..leg", true},   {"", false},
        {"   ", false},          {".", false},             {"..", false},
        {"../x.leg", false},     {"..\\..\\x.leg", false}, {"zendro/x.leg", false},
        {"c:x.leg", false},      {"c:\\ozvel\\x.leg", false}, {"a\nb.leg", false},
    };
    for (const auto& e : esetek) {
        const auto út = rekordok::útvonal(QString::fromUtf8(e.név));
        EXPECT_EQ(út.has_value(), e.jó) << e.név;
        if (út) {
            EXPECT_EQ(*út, QStringLiteral("c:\\ozvel\\zendro\\") + QString::fromUtf8(e.név));
        }
    }
}

class RekordfajlMentés : public testsupport::TempDriveTest {};

// 248 bytes and the seven more make exactly 255, so 248 is the longest name that can be saved.
TEST_F(RekordfajlMentés, ANameThatCouldNotBeSavedIsRefused)
{
    // The save writes first under the name and seven characters more, so a
    // name of 249 to 255 bytes could be read but never saved.
    EXPECT_TRUE(rekordok::mentés(*rekordok::útvonal(QString(248, 'a')), Lista{}));
    EXPECT_TRUE(rekordok::betöltés(*rekordok::útvonal(QString(248, 'a'))).has_value());
    EXPECT_FALSE(rekordok::útvonal(QString(249, 'a')));
    // The limit counts bytes, not characters: this letter takes two, so 125 of them make 250 and
    // are refused, while 124 make 248 and just fit.
    EXPECT_FALSE(rekordok::útvonal(QString(125, QChar(0x0151)))) << "250 bytes in UTF-8";
    EXPECT_TRUE(rekordok::útvonal(QString(124, QChar(0x0151))));
}

TEST(RekordfajlTest, AScoreTakesThePlaceOfTheFirstEntryItBeats)
{
    const Lista friss;
    // The tie at 80 shows that equal scores are passed over: 80 goes to index 3, below both, and
    // 100 to index 1. 4 beats only the closing 3 and gets index 9, while 3 gets no place.
    const Lista döntetlen = pontokkal({100, 80, 80, 50, 40, 30, 20, 10, 5, 3});
    const struct {
        const Lista* lista;
        int pont;
        std::optional<int> hely;
    } esetek[] = {
        {&friss, 1, 0},          {&friss, 0, std::nullopt},      {&friss, -5, std::nullopt},
        {&döntetlen, 80, 3},     {&döntetlen, 100, 1},           {&döntetlen, 101, 0},
        {&döntetlen, 3, std::nullopt}, {&döntetlen, 4, 9},       {&döntetlen, 51, 3},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(rekordok::helyezés(*e.lista, e.pont), e.hely) << e.pont;
}

TEST(RekordfajlTest, InsertingPushesTheRestDownAndDropsTheTenth)
{
    Lista l = pontokkal({100, 80, 80, 50, 40, 30, 20, 10, 5, 3});
    rekordok::beszúrás(l, 3, {QStringLiteral("Új"), 80});
    EXPECT_EQ(l[2], (rekordok::Bejegyzés{QStringLiteral("J2"), 80}));
    EXPECT_EQ(l[3], (rekordok::Bejegyzés{QStringLiteral("Új"), 80}));
    EXPECT_EQ(l[4], (rekordok::Bejegyzés{QStringLiteral("J3"), 50}));
    // J8 has moved from index 8 to 9, and J9 with its 3 is gone.
    EXPECT_EQ(l[9], (rekordok::Bejegyzés{QStringLiteral("J8"), 5}));

    // Inserting at the top is the longest shift, as all nine remaining entries move.
    Lista teli = pontokkal({100, 80, 80, 50, 40, 30, 20, 10, 5, 3});
    rekordok::beszúrás(teli, 0, {QStringLiteral("Első"), 500});
    EXPECT_EQ(teli[0].név, QStringLiteral("Első"));
    EXPECT_EQ(teli[9], (rekordok::Bejegyzés{QStringLiteral("J8"), 5}));
}

class RekordfajlFileTest : public testsupport::TempDriveTest {};

TEST_F(RekordfajlFileTest, AListIsTwentyLinesOfCodePage1250WithCrLf)
{
    Lista l;
    l[0] = {QStringLiteral("Győző"), 120};
    l[1] = {QStringLiteral(" két szó "), -7};
    ASSERT_TRUE(rekordok::mentés(QStringLiteral("c:\\ozvel\\zendro\\zuhatag.rec"), l));
    // A positive number has a blank where a negative one has its sign, hence " 120 " but "-7 ".
    // The name " két szó " is first marked by " two" and put in encoded on the next line.
    QByteArray várt = "Gy\xF5z\xF5\r\n 120 \r\n two\r\n-7 \r\n";
    várt.replace(" two", textfile::encode(QStringLiteral(" két szó ")));
    for (int i = 2; i < 10; ++i)
        várt += " \r\n 0 \r\n";
    const QByteArray írt = readFile(driveC() + "/ozvel/zendro/zuhatag.rec");
    EXPECT_EQ(írt, várt);
    EXPECT_EQ(írt.count('\n'), 20);

    const auto vissza = rekordok::betöltés(QStringLiteral("c:\\ozvel\\zendro\\zuhatag.rec"));
    ASSERT_TRUE(vissza.has_value());
    // The whole list is compared, so the outer blanks of the second name must survive the round
    // trip too.
    EXPECT_EQ(*vissza, l);

    // A line break inside a name would shift every entry below it.
    l[0].név = QStringLiteral("Kis\r\nPista");
    ASSERT_TRUE(rekordok::mentés(QStringLiteral("c:\\ozvel\\zendro\\zuhatag.rec"), l));
    const auto újra = rekordok::betöltés(QStringLiteral("c:\\ozvel\\zendro\\zuhatag.rec"));
    ASSERT_TRUE(újra.has_value());
    EXPECT_EQ((*újra)[0], (rekordok::Bejegyzés{QStringLiteral("Kis  Pista"), 120}));
    // The entry after the broken name is still in its own place, which shows that no line was
    // added.
    EXPECT_EQ((*újra)[1], l[1]);
    EXPECT_EQ(readFile(driveC() + "/ozvel/zendro/zuhatag.rec").count('\n'), 20);
}

TEST_F(RekordfajlFileTest, ADamagedFileStillReads)
{
    // Three lines only, a score line without a number, one with trailing
    // junk and one beyond the 32-bit range.
    const Lista rövid = rekordok::olvasás({QStringLiteral("Anna"), QStringLiteral("x"), QStringLiteral("Béla")});
    EXPECT_EQ(rövid[0], (rekordok::Bejegyzés{QStringLiteral("Anna"), 0}));
    EXPECT_EQ(rövid[1], (rekordok::Bejegyzés{QStringLiteral("Béla"), 0}));
    EXPECT_EQ(rövid[2], rekordok::Bejegyzés{});
    EXPECT_EQ(rövid[9], rekordok::Bejegyzés{});

    // Values beyond the range stop at its nearest end. The lowest one is written as a subtraction,
    // because 2147483648 does not fit a 32-bit int.
    const std::pair<const char*, std::int32_t> számok[] = {
        {" 120 ", 120}, {"-7 ", -7}, {"12 pont", 12}, {"", 0}, {"abc", 0},
        {" 99999999999 ", 2147483647}, {"-99999999999", -2147483647 - 1},
    };
    for (const auto& [szöveg, szám] : számok)
        EXPECT_EQ(rekordok::szám_eleje(QString::fromUtf8(szöveg)), szám) << szöveg;

    // A missing file is not a failure: it reads as a blank list, not as nullopt.
    EXPECT_EQ(rekordok::betöltés(QStringLiteral("c:\\ozvel\\zendro\\nincs.leg")), Lista{});
}
