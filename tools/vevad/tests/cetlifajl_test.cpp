/*
 * Checks the note file and the default-look file by writing them to a temporary drive, often
 * damaging a line or some bytes, and reading them back. Most tests start from the sample note and
 * compare either raw bytes or the structure that was read. Together they pin down the line order,
 * the number format, and what the caller's structure holds after a refused or broken-off reading:
 * fields not reached keep the values they had before the call.
 */
#include "platform/paths.h"
#include "platform/textfile.h"
#include "testsupport/temp_drive.h"
#include "tools/vevad/cetlifajl.h"

#include <QFile>
#include <gtest/gtest.h>

namespace vevad {
namespace {

class Cetlifájl : public testsupport::TempDriveTest {
protected:
    QString út(const char* név) const { return driveC() + '/' + QString::fromUtf8(név); }

    // The size and the italic flag differ from the defaults of 12 and false, so a reading that
    // stopped before them can be told from a full one.
    static Cetliadat minta()
    {
        Cetliadat c;
        c.bal = 2000;
        c.fent = 1500;
        c.megjelenés.betűméret = 8.25;
        c.megjelenés.dőlt = true;
        c.idő = QStringLiteral(" 2026.12.14. 09:05");
        c.szöveg = QStringLiteral("a\r\nb");
        return c;
    }
};

// The file as it stands: each value on its line, numbers with their blanks,
// the window-text colour as the system's number, the text's lines as they are.
TEST_F(Cetlifájl, WritesTheFifteenLinesWithBlanksAroundNumbers)
{
    // Compared as bytes, so the encoding and the line ends count too, not just the values.
    ASSERT_TRUE(cetlifájl_írás(út("a.vevad"), minta()));
    const QByteArray várt = textfile::encode(QString::fromUtf8(
        "cetlifájl\r\n 2000 \r\n 1500 \r\n 1485 \r\n 1995 \r\n 65535 \r\nTimes New Roman\r\n 8.25 \r\n"
        "False\r\nTrue\r\nFalse\r\nFalse\r\n-2147483640 \r\n 2026.12.14. 09:05\r\na\r\nb\r\n"));
    EXPECT_EQ(readFile(út("a.vevad")), várt);
}

// Whatever the text, it reads back exactly as it was written, however
// often: nothing is added to a line and no empty line is dropped.
TEST_F(Cetlifájl, TextsReadBackExactlyAfterRepeatedSaves)
{
    // The awkward cases are leading and trailing line breaks, an empty text, a lone break, outer
    // blanks and accented letters.
    const char* szövegek[] = {"a\r\nb", "\r\n\r\nelső sor\r\n", "", "a\r\n", "\r\n", "  szóközök  \r\n  ",
                              "ő ű Ő Ű áéíóöúü"};
    for (const char* s : szövegek) {
        Cetliadat c = minta();
        c.szöveg = QString::fromUtf8(s);
        Cetliadat olvasott;
        // The first round writes the original, the later ones write what was just read, so a line
        // gained or lost in one pass would show up in the final comparison.
        for (int kör = 0; kör < 3; ++kör) {
            ASSERT_TRUE(cetlifájl_írás(út("k.vevad"), kör == 0 ? c : olvasott));
            olvasott = Cetliadat{};
            const Olvasáseredmény e = cetlifájl_olvasás(út("k.vevad"), olvasott);
            ASSERT_EQ(e.állapot, Olvasás::rendben) << s;
            EXPECT_FALSE(e.levágva);
        }
        EXPECT_EQ(olvasott, c) << s;
    }
}

TEST_F(Cetlifájl, AnEmptyTextIsOneEmptyLine)
{
    // The time label's line is followed by one more line end, which stands for the empty text.
    Cetliadat c = minta();
    c.szöveg.clear();
    ASSERT_TRUE(cetlifájl_írás(út("üres.vevad"), c));
    EXPECT_TRUE(readFile(út("üres.vevad")).endsWith(" 09:05\r\n\r\n"));
}

TEST_F(Cetlifájl, AFileWithoutTheExactMarkIsRefusedAndChangesNothing)
{
    for (const char* jel : {"Cetlifájl", "cetlifájl ", "", "cetlialapértelmezés"}) {
        ASSERT_TRUE(cetlifájl_írás(út("j.vevad"), minta()));
        QByteArray bájtok = readFile(út("j.vevad"));
        // Only the mark's bytes are exchanged; its line end and the rest of the file stay, so the
        // mark alone decides the outcome. The cases are a capital, a trailing blank, no mark at
        // all, and another mark.
        bájtok.replace(0, textfile::encode(kCetlijel).size(), textfile::encode(QString::fromUtf8(jel)));
        writeFile(út("j.vevad"), bájtok);
        Cetliadat c;
        EXPECT_EQ(cetlifájl_olvasás(út("j.vevad"), c).állapot, Olvasás::rossz_jel) << jel;
        EXPECT_EQ(c, Cetliadat{});
    }
    // A file that does not exist gives a different result from one with a wrong mark.
    Cetliadat c;
    EXPECT_EQ(cetlifájl_olvasás(út("nincs.vevad"), c).állapot, Olvasás::nem_olvasható);
}

TEST_F(Cetlifájl, NumbersReadWithAPointOrACommaAndOnlyWhenFinite)
{
    const struct {
        const char* sor;
        std::optional<double> érték;
    } esetek[] = {
        {" 1485 ", 1485}, {"-5 ", -5},   {" 8,25 ", 8.25}, {"8.25", 8.25},  {"\t12\t", 12},
        {"", {}},         {"abc", {}},   {"1.234,5", {}},  {"1,2,3", {}},   {"nan", {}},
        {"inf", {}},      {"-inf", {}},  {"1e999", {}},    {"1e39", {}},    {"12 pt", {}},
    };
    // "1e39" fits a double but exceeds the largest float, about 3.4e38, and is refused like the
    // infinities. A point and a comma together, or two commas, are refused rather than taken as
    // grouping.
    for (const auto& e : esetek)
        EXPECT_EQ(számolvasás(QString::fromUtf8(e.sor)), e.érték) << e.sor;
    // A positive number gets a blank in front where a negative one has its sign; both get one
    // behind.
    EXPECT_EQ(számsor(8.25), QStringLiteral(" 8.25 "));
    EXPECT_EQ(számsor(-120), QStringLiteral("-120 "));
    EXPECT_EQ(színolvasás(QStringLiteral("-2147483640 ")), kAblakszöveg);
    // 2147483648 is one more than a signed 32-bit number holds. It must not wrap round to a
    // negative value, which would name a system colour.
    EXPECT_EQ(színolvasás(QStringLiteral(" 2147483648 ")), std::nullopt);
}

// A file written under a decimal comma reads the same here.
TEST_F(Cetlifájl, AFontSizeWrittenWithACommaReads)
{
    ASSERT_TRUE(cetlifájl_írás(út("v.vevad"), minta()));
    QByteArray bájtok = readFile(út("v.vevad"));
    bájtok.replace(" 8.25 ", " 8,25 ");
    writeFile(út("v.vevad"), bájtok);
    Cetliadat c;
    ASSERT_EQ(cetlifájl_olvasás(út("v.vevad"), c).állapot, Olvasás::rendben);
    EXPECT_DOUBLE_EQ(c.megjelenés.betűméret, 8.25);
}

// A file that ends early or holds a value that does not convert: what
// came before the fault is read, the rest keeps its value.
TEST_F(Cetlifájl, ReadingStopsAtTheFirstFault)
{
    ASSERT_TRUE(cetlifájl_írás(út("h.vevad"), minta()));
    const QStringList sorok = *textfile::readLines(út("h.vevad"));

    // The old text is not the default, so a text left alone can be told from one that was emptied.
    Cetliadat előtte;
    előtte.szöveg = QStringLiteral("régi");
    {
        QStringList rossz = sorok;
        rossz[7] = QStringLiteral("nagy");  // the font size
        ASSERT_TRUE(textfile::writeLines(út("h.vevad"), rossz));
        Cetliadat c = előtte;
        const Olvasáseredmény e = cetlifájl_olvasás(út("h.vevad"), c);
        EXPECT_EQ(e.állapot, Olvasás::félbeszakadt);
        EXPECT_TRUE(e.helyolvasva);
        EXPECT_EQ(c.bal, 2000);
        EXPECT_EQ(c.megjelenés.betűnév, QStringLiteral("Times New Roman"));
        // 12 is the default size. The italic flag stands after the size and is true in the file,
        // so false shows that reading went no further.
        EXPECT_EQ(c.megjelenés.betűméret, 12);
        EXPECT_FALSE(c.megjelenés.dőlt);
        EXPECT_EQ(c.szöveg, QStringLiteral("régi"));
    }
    // Thirteen lines reach the text colour; the time label would be the fourteenth, so in each
    // round both the label and the text stay untouched.
    for (qsizetype n = 1; n <= 13; ++n) {
        ASSERT_TRUE(textfile::writeLines(út("h.vevad"), sorok.mid(0, n)));
        Cetliadat c = előtte;
        EXPECT_EQ(cetlifájl_olvasás(út("h.vevad"), c).állapot, Olvasás::félbeszakadt) << n;
        EXPECT_EQ(c.szöveg, QStringLiteral("régi")) << n;
        EXPECT_EQ(c.idő, QString()) << n;
    }
    // Fourteen lines end with the time label: the text is read from the
    // lines that remain, none, so the note is empty and the file whole.
    ASSERT_TRUE(textfile::writeLines(út("h.vevad"), sorok.mid(0, 14)));
    Cetliadat c = előtte;
    EXPECT_EQ(cetlifájl_olvasás(út("h.vevad"), c).állapot, Olvasás::rendben);
    EXPECT_EQ(c.idő, minta().idő);
    EXPECT_EQ(c.szöveg, QString());
    // Zero and -3 are numbers but no font sizes. They end the reading just as text that does not
    // convert does.
    for (const char* rossz_méret : {" 0 ", "-3 ", " nan "}) {
        QStringList rossz = sorok;
        rossz[7] = QString::fromUtf8(rossz_méret);
        ASSERT_TRUE(textfile::writeLines(út("h.vevad"), rossz));
        Cetliadat c;
        EXPECT_EQ(cetlifájl_olvasás(út("h.vevad"), c).állapot, Olvasás::félbeszakadt) << rossz_méret;
        EXPECT_EQ(c.megjelenés.betűméret, 12);
    }
}

TEST_F(Cetlifájl, AnOverlongTextIsCutAtTheLimit)
{
    Cetliadat c = minta();
    c.szöveg = QString(kSzövegkorlát + 10, QChar('x'));
    ASSERT_TRUE(cetlifájl_írás(út("hosszú.vevad"), c));
    Cetliadat olvasott;
    // Cutting is no fault: the result is still the good one, and a separate flag reports the loss.
    const Olvasáseredmény e = cetlifájl_olvasás(út("hosszú.vevad"), olvasott);
    EXPECT_EQ(e.állapot, Olvasás::rendben);
    EXPECT_TRUE(e.levágva);
    EXPECT_EQ(olvasott.szöveg.size(), kSzövegkorlát);

    // A text of exactly the limit is whole. It uses another letter because the same structure is
    // read into again, so leftovers of the first text would show.
    c.szöveg = QString(kSzövegkorlát, QChar('y'));
    ASSERT_TRUE(cetlifájl_írás(út("épp.vevad"), c));
    EXPECT_FALSE(cetlifájl_olvasás(út("épp.vevad"), olvasott).levágva);
    EXPECT_EQ(olvasott.szöveg, c.szöveg);
}

TEST_F(Cetlifájl, TheDefaultLookRoundTripsAndNeedsItsMark)
{
    Megjelenés m;
    m.szélesség = 3000;
    m.háttérszín = 255;
    m.betűnév = QStringLiteral("Liberation Sans");
    m.betűméret = 14.5;
    m.félkövér = m.aláhúzott = m.áthúzott = true;
    m.szövegszín = 0x00FF0000;
    ASSERT_TRUE(alapértelmezés_írás(út("vevad.def"), m));
    // The mark and the note file's ten lines from width to text colour. Without the two lines of
    // the place, the font size is at index 5 here instead of 7.
    EXPECT_EQ(textfile::readLines(út("vevad.def"))->size(), 11);
    Megjelenés olvasott;
    EXPECT_EQ(alapértelmezés_olvasás(út("vevad.def"), olvasott), Olvasás::rendben);
    EXPECT_EQ(olvasott, m);

    QStringList sorok = *textfile::readLines(út("vevad.def"));
    sorok[0] = QStringLiteral("cetlifájl");
    ASSERT_TRUE(textfile::writeLines(út("vevad.def"), sorok));
    Megjelenés más;
    EXPECT_EQ(alapértelmezés_olvasás(út("vevad.def"), más), Olvasás::rossz_jel);
    EXPECT_EQ(más, Megjelenés{});

    sorok[0] = kAlapjel;
    sorok[5] = QStringLiteral("x");  // the font size
    ASSERT_TRUE(textfile::writeLines(út("vevad.def"), sorok));
    // The structure still had its defaults after the refused mark, so the width of 3000 comes from
    // this reading and the size of 12 is the default.
    EXPECT_EQ(alapértelmezés_olvasás(út("vevad.def"), más), Olvasás::félbeszakadt);
    EXPECT_EQ(más.szélesség, 3000);
    EXPECT_EQ(más.betűméret, 12);

    // Read at every start: a look of megabytes is none, and is not read.
    sorok[5] = QStringLiteral(" 14,5 ");
    // The size is valid again, so the length alone, one added line that takes the file past the
    // limit, causes the refusal.
    sorok << QString(textfile::kSettingsMaxBytes, QLatin1Char('x'));
    ASSERT_TRUE(textfile::writeLines(út("vevad.def"), sorok));
    EXPECT_EQ(alapértelmezés_olvasás(út("vevad.def"), más), Olvasás::nem_olvasható);
}

} // namespace
} // namespace vevad
