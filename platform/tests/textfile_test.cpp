#include "platform/textfile.h"
#include "testsupport/temp_drive.h"

#include <QFile>

using testsupport::TempDriveTest;

TEST(CodePage1250, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = textfile::decode(all);
    // One byte gives exactly one UTF-16 unit, undefined bytes included.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(textfile::encode(text), all);
}

TEST(CodePage1250, HungarianAndTypographicLetters)
{
    struct Case {
        const char* utf8;
        unsigned char byte;
    } cases[] = {
        {"á", 0xE1}, {"é", 0xE9}, {"í", 0xED}, {"ó", 0xF3}, {"ö", 0xF6}, {"ő", 0xF5},
        {"ú", 0xFA}, {"ü", 0xFC}, {"ű", 0xFB}, {"Á", 0xC1}, {"É", 0xC9}, {"Í", 0xCD},
        {"Ó", 0xD3}, {"Ö", 0xD6}, {"Ő", 0xD5}, {"Ú", 0xDA}, {"Ü", 0xDC}, {"Ű", 0xDB},
        {"€", 0x80}, {"„", 0x84}, {"”", 0x94}, {"–", 0x96}, {"÷", 0xF7}, {"Š", 0x8A},
        {"ž", 0x9E}, {"ł", 0xB3}, {"˙", 0xFF}, {"\u00a0", 0xA0},
    };
    // Both directions are checked against the literal byte, since a round trip alone would also
    // pass with two letters swapped in the table.
    for (const auto& [utf8, byte] : cases) {
        const QString letter = QString::fromUtf8(utf8);
        EXPECT_EQ(textfile::encode(letter), QByteArray(1, static_cast<char>(byte))) << utf8;
        EXPECT_EQ(textfile::decode(QByteArray(1, static_cast<char>(byte))), letter) << utf8;
    }
}

TEST(CodePage1250, UndefinedBytesAndForeignCharacters)
{
    // Windows-1250 assigns no character to these five bytes. They decode to the code point of the
    // same value, which lets files holding them be written back unchanged.
    for (const unsigned char b : {0x81, 0x83, 0x88, 0x90, 0x98}) {
        const QString text = textfile::decode(QByteArray(1, static_cast<char>(b)));
        EXPECT_EQ(text.at(0).unicode(), b);
    }
    // Letters outside the code page become "?", the rest is kept.
    EXPECT_EQ(textfile::encode(QString::fromUtf8("õ ñ ж 中 a")), QByteArray("? ? ? ? a"));
    // The emoji is a surrogate pair, and each half is replaced separately, hence two question
    // marks.
    EXPECT_EQ(textfile::encode(QString::fromUtf8("😀")), QByteArray("??"));
}

TEST(TextLines, SplitToleratesEveryLineEnd)
{
    struct Case {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
        {"egy \r\n", {"egy "}},
    };
    // A line end closes a line and opens no further one: "\r\n" is one empty line, while empty
    // text has none. Blanks before the line end are kept.
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(textfile::splitLines(QString::fromUtf8(text)), lines) << text;
}

TEST(TextNumbers, WrittenWithASignPlaceAndReadIgnoringBlanks)
{
    // The leading blank stands where a minus sign would, so 5 becomes " 5 " and -5 becomes "-5 ".
    EXPECT_EQ(textfile::formatNumber(5), " 5 ");
    EXPECT_EQ(textfile::formatNumber(0), " 0 ");
    EXPECT_EQ(textfile::formatNumber(-5), "-5 ");
    // One more than a signed 32-bit integer can hold.
    EXPECT_EQ(textfile::formatNumber(2147483648LL), " 2147483648 ");
    EXPECT_EQ(textfile::parseNumber(" 5 "), 5);
    EXPECT_EQ(textfile::parseNumber("-12"), -12);
    EXPECT_EQ(textfile::parseNumber("\t7  "), 7);
    EXPECT_EQ(textfile::parseNumber("öt"), std::nullopt);
    EXPECT_EQ(textfile::parseNumber(""), std::nullopt);
    EXPECT_EQ(textfile::parseNumber("5x"), std::nullopt);

    EXPECT_EQ(textfile::formatBool(true), "True");
    EXPECT_EQ(textfile::formatBool(false), "False");
    EXPECT_EQ(textfile::parseBool("True"), true);
    EXPECT_EQ(textfile::parseBool(" false "), false);
    // Numbers count as truth values too: 0 is false and any other is true.
    EXPECT_EQ(textfile::parseBool("-1"), true);
    EXPECT_EQ(textfile::parseBool("0"), false);
    EXPECT_EQ(textfile::parseBool("igen"), std::nullopt);
}

class TextFileTest : public TempDriveTest {};

TEST_F(TextFileTest, WriterWritesCodePage1250WithCrLf)
{
    textfile::Writer writer;
    writer.line(QString::fromUtf8("Tűzoltó")).number(5).number(-3).boolean(true).line("");
    ASSERT_TRUE(writer.save("c:\\beall.ini"));
    // The number 5 carries its leading blank and -3 does not, while the empty last line leaves a
    // bare CR LF.
    EXPECT_EQ(readFile(driveC() + "/beall.ini"), QByteArray("T\xFBzolt\xF3\r\n 5 \r\n-3 \r\nTrue\r\n\r\n"));

    // Opened in other letter case than it was saved, so the path lookup must ignore case.
    auto reader = textfile::Reader::open("C:\\BEALL.INI");
    ASSERT_TRUE(reader.has_value());
    EXPECT_EQ(reader->line(), QString::fromUtf8("Tűzoltó"));
    EXPECT_EQ(reader->number(), 5);
    EXPECT_EQ(reader->number(), -3);
    EXPECT_EQ(reader->boolean(), true);
    EXPECT_EQ(reader->line(), "");
    EXPECT_TRUE(reader->atEnd());
    // Past the end line() returns the same empty text as for a real empty line, so only atEnd()
    // tells them apart. number() returns no value instead.
    EXPECT_EQ(reader->line(), "");
    EXPECT_EQ(reader->number(), std::nullopt);
}

TEST_F(TextFileTest, ReadsLfFilesAndAMissingLastLineEnd)
{
    writeFile(driveC() + "/lf.txt", "els\xF5\nm\xE1sodik");
    EXPECT_EQ(textfile::readLines("c:\\lf.txt"),
              (QStringList{QString::fromUtf8("első"), QString::fromUtf8("második")}));
    EXPECT_EQ(textfile::readLines("c:\\nincs.txt"), std::nullopt);
    writeFile(driveC() + "/nagy.txt", QByteArray(100, 'x'));
    // The limit is inclusive: 100 bytes are refused at 99 and read whole at 100.
    EXPECT_EQ(textfile::readLines("c:\\nagy.txt", 99), std::nullopt);
    EXPECT_EQ(textfile::readBytes("c:\\nagy.txt", 100), QByteArray(100, 'x'));
    // A device is no file: refused as a missing one, never read on.
    EXPECT_EQ(textfile::readBytes("/dev/zero", 100000), std::nullopt);
}

TEST_F(TextFileTest, AFailedWriteLeavesTheOldFileWhole)
{
    writeFile(driveC() + "/regi.txt", "regi\r\n");
    // A folder that does not exist: nothing is written, nothing half-written.
    EXPECT_FALSE(textfile::writeLines("c:\\nincs\\uj.txt", {"uj"}));
    EXPECT_FALSE(QFile::exists(driveC() + "/nincs/uj.txt"));
    // Writing over a folder fails and reports it.
    writeFile(driveC() + "/mappa/x", "x");
    // Writing mappa/x made mappa a folder, so it cannot be replaced by a file.
    EXPECT_FALSE(textfile::writeLines("c:\\mappa", {"uj"}));
    EXPECT_FALSE(textfile::writeLines("d:\\x.txt", {"uj"}));
    EXPECT_EQ(readFile(driveC() + "/regi.txt"), QByteArray("regi\r\n"));
    // A successful write replaces the old content entirely, and the empty second item becomes a
    // line end of its own.
    EXPECT_TRUE(textfile::writeLines("c:\\regi.txt", {"uj", ""}));
    EXPECT_EQ(readFile(driveC() + "/regi.txt"), QByteArray("uj\r\n\r\n"));
}
