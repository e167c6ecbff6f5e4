/*
 * Checks the code behind the window without opening one: a saved game turned into bytes and read
 * back, the refusal of malformed files, and the insertion of a word into the word list. A saved
 * game holds the letters one to a line, a line "-", the found words, another "-", and the points.
 * The insertion tests work on a real list file in a temporary folder and compare it line by line
 * or byte by byte.
 */
#include "zendro/tomzi/jatekmentes.h"
#include "zendro/tomzi/szobeszuras.h"

#include "platform/textfile.h"
#include "testsupport/temp_drive.h"
#include "testsupport/utf8.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using testsupport::u8;
// Lets expected file contents be written as readable UTF-8 literals and turns them into the
// encoding that textfile uses for files.
QByteArray cp(const char* utf8) { return textfile::encode(u8(utf8)); }

// What a reader made of a file, as one text to compare.
QString kiírás(const std::optional<tomzi::Játékmentés>& m)
{
    // A refused file becomes a text as well, so an unexpected refusal shows up in the comparison
    // and an empty optional is not read.
    if (!m)
        return QStringLiteral("(nem játékmentés)");
    return m->betűk.join(QLatin1Char(' ')) + QStringLiteral(" | ") + m->szavak.join(QLatin1Char(' '))
           + QStringLiteral(" | ") + QString::number(m->pont);
}

TEST(TomziJátékmentés, RoundTrips)
{
    const tomzi::Játékmentés m{{u8("k"), u8("é"), u8("z"), u8("sz")}, {u8("kéz"), u8("szék")}, 19};
    const QByteArray b = tomzi::bájtok(m);
    EXPECT_EQ(b, cp("k\r\né\r\nz\r\nsz\r\n-\r\nkéz\r\nszék\r\n-\r\n19\r\n"));
    EXPECT_EQ(kiírás(tomzi::olvasás(b)), u8("k é z sz | kéz szék | 19"));

    // With no words found the two "-" lines follow each other directly; both must still be there.
    const tomzi::Játékmentés üres{{u8("a"), u8("b")}, {}, 0};
    EXPECT_EQ(tomzi::bájtok(üres), cp("a\r\nb\r\n-\r\n-\r\n0\r\n"));
    EXPECT_EQ(kiírás(tomzi::olvasás(tomzi::bájtok(üres))), u8("a b |  | 0"));
    // Bare LF, blanks around items, a negative total, no last line end.
    EXPECT_EQ(kiírás(tomzi::olvasás(cp(" a \nb\n-\nab \n-\n-2"))), u8("a b | ab | -2"));
    // A letter listed twice stays listed twice: the letter string holds it
    // so, and only the tiles show it once.
    EXPECT_EQ(kiírás(tomzi::olvasás(cp("a\nb\na\n-\n-\n0\n"))), u8("a b a |  | 0"));
}

TEST(TomziJátékmentés, MalformedFilesAreRefusedWithAReason)
{
    // Each line is a proper letter here and the rest of the file is well formed, so it can be
    // refused only for the number of letters.
    QByteArray ötszáz;
    for (int i = 0; i < 500; ++i)
        ötszáz += i % 2 ? "a\r\n" : "b\r\n";
    QByteArray bináris(2000, '\0');
    // 37 is odd, so i * 37 runs through all 256 byte values before it repeats: zero bytes, control
    // characters and line ends all occur.
    for (int i = 0; i < bináris.size(); ++i)
        bináris[i] = char(i * 37);
    QByteArray sokszó = "a\r\nb\r\n-\r\n";
    for (int i = 0; i < 6000; ++i)
        sokszó += "ab\r\n";
    // The file is completed with valid points, which leaves the 6000 words as the only reason to
    // refuse it.
    sokszó += "-\r\n0\r\n";
    const struct {
        // Names the case in a failure message.
        const char* mi;
        QByteArray bájtok;
    } esetek[] = {
        {"empty", {}},
        {"no \"-\"", cp("a\nb\nkéz\n13\n")},
        {"one \"-\"", cp("a\nb\n-\nkéz\n13\n")},
        {"a letter outside the alphabet", cp("a\nq\n-\n-\n0\n")},
        {"only vowels", cp("a\ne\n-\n-\n0\n")},
        {"500 letters", ötszáz + "-\r\n-\r\n0\r\n"},
        {"binary", bináris},
        {"a path as a letter", cp("../../etc\na\nb\n-\n-\n0\n")},
        {"points not a number", cp("a\nb\n-\n-\nsok\n")},
        {"points with a fraction", cp("a\nb\n-\n-\n1.5\n")},
        {"points out of range", cp("a\nb\n-\n-\n99999999999\n")},
        {"something after the points", cp("a\nb\n-\n-\n0\nmég\n")},
        {"no points", cp("a\nb\n-\n-\n")},
        {"a word far too long", cp("a\nb\n-\n") + QByteArray(300, 'a') + "\n-\n0\n"},
        {"too many words", sokszó},
        {"a control character in a word", QByteArray("a\nb\n-\nk\x01z\n-\n0\n")},
        {"far too big", QByteArray(2 * 1024 * 1024, 'a')},
    };
    for (const auto& e : esetek) {
        // A new string for each case, so that a reason left by the case before cannot pass for
        // this one's.
        QString hiba;
        EXPECT_FALSE(tomzi::olvasás(e.bájtok, &hiba)) << e.mi;
        EXPECT_FALSE(hiba.isEmpty()) << e.mi;
    }
}

TEST(TomziJátékmentés, LettersForTheSettings)
{
    // Only the part before the first "-" is used. Each letter is followed by a comma, the last one
    // too.
    EXPECT_EQ(tomzi::betűsor_mentésből(cp("k\r\na\r\nsz\r\n-\r\nkasza\r\n-\r\n22\r\n")), u8("k,a,sz,"));
    EXPECT_EQ(tomzi::betűsor_mentésből(cp("-\r\n")), u8(""));
    // Without a "-" line there is no telling where the letters end, so nothing is returned even
    // though all three lines are letters.
    EXPECT_FALSE(tomzi::betűsor_mentésből(cp("k\r\na\r\nsz\r\n")));
    EXPECT_FALSE(tomzi::betűsor_mentésből({}));
}

// Gives each test a word list of its own in a temporary folder, so the insertion can overwrite it
// freely.
class TomziSzóbeszúrás : public testsupport::TempDriveTest {
protected:
    QString lista() const { return driveC() + QStringLiteral("/ms.skt"); }
    // A failed ASSERT leaves only this helper: the test is marked as failed but goes on.
    void ír(const QStringList& sorok) { ASSERT_TRUE(textfile::writeLines(lista(), sorok)); }
    // A list that cannot be read gives a text no test expects, so it is not mistaken for an empty
    // one.
    QStringList sorok() const { return textfile::readLines(lista()).value_or(QStringList{u8("(nincs)")}); }
};

// The order is that of the character codes and not of the Hungarian alphabet: á (U+00E1) comes
// after z (U+007A), so "ág" goes behind "zab"; Z (U+005A) comes before a (U+0061); ő (U+0151)
// falls between ö (U+00F6) and ű (U+0171).
TEST_F(TomziSzóbeszúrás, TheWordGoesToItsPlaceInCodePointOrder)
{
    const struct {
        QStringList előtte;
        const char* szó;
        QStringList utána;
        const char* előző;
        const char* következő;
    } esetek[] = {
        {{u8("b"), u8("c")}, "a", {u8("a"), u8("b"), u8("c")}, "", "b"},
        {{u8("alma"), u8("zab")}, "kéz", {u8("alma"), u8("kéz"), u8("zab")}, "alma", "zab"},
        {{u8("alma"), u8("zab")}, "ág", {u8("alma"), u8("zab"), u8("ág")}, "zab", ""},
        {{}, "kéz", {u8("kéz")}, "", ""},
        {{u8("alma")}, "Zoli", {u8("Zoli"), u8("alma")}, "", "alma"},
        {{u8("ö"), u8("ű")}, "ő", {u8("ö"), u8("ő"), u8("ű")}, "ö", "ű"},
    };
    for (const auto& e : esetek) {
        ír(e.előtte);
        // The list is both the source and the target here; the tests of failures below give two
        // different paths.
        const tomzi::Beszúrás b = tomzi::szó_beszúrása(u8(e.szó), lista(), lista());
        EXPECT_TRUE(b.sikerült) << e.szó << ": " << b.hiba.toStdString();
        EXPECT_EQ(sorok(), e.utána) << e.szó;
        EXPECT_EQ(b.előző, u8(e.előző)) << e.szó;
        EXPECT_EQ(b.következő, u8(e.következő)) << e.szó;
    }
    EXPECT_TRUE(textfile::readBytes(lista())->endsWith("\r\n"));
}

// The look-up ends lines at a lone CR or LF too: the insertion reads them so,
// finds the word's place among them and writes the list back with CR LF.
TEST_F(TomziSzóbeszúrás, LinesEndAsTheLookUpEndsThem)
{
    for (const QByteArray& előtte : {QByteArray("alma\rzab\r"), QByteArray("alma\nzab"), QByteArray("alma\r\nzab\r")}) {
        SCOPED_TRACE(előtte.toStdString());
        QFile f(lista());
        // The bytes are written directly, since the line ends are what is being tested and must
        // reach the file unchanged.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(előtte) == előtte.size());
        f.close();
        const tomzi::Beszúrás b = tomzi::szó_beszúrása(u8("kéz"), lista(), lista());
        EXPECT_TRUE(b.sikerült) << b.hiba.toStdString();
        EXPECT_EQ(*textfile::readBytes(lista()), cp("alma\r\nkéz\r\nzab\r\n"));
        EXPECT_TRUE(tomzi::szó_beszúrása(u8("zab"), lista(), lista()).megvolt);
    }
}

TEST_F(TomziSzóbeszúrás, AListedWordOrAFailingWriteLeavesTheListAsItWas)
{
    ír({u8("alma"), u8("kéz"), u8("zab")});
    const QByteArray előtte = *textfile::readBytes(lista());
    const tomzi::Beszúrás megvolt = tomzi::szó_beszúrása(u8("kéz"), lista(), lista());
    EXPECT_TRUE(megvolt.megvolt);
    EXPECT_FALSE(megvolt.sikerült);
    EXPECT_EQ(*textfile::readBytes(lista()), előtte);

    // Further on in a list that is not sorted: its place comes first.
    ír({u8("b"), u8("a")});
    const QByteArray rendezetlen = *textfile::readBytes(lista());
    EXPECT_TRUE(tomzi::szó_beszúrása(u8("a"), lista(), lista()).megvolt);
    EXPECT_EQ(*textfile::readBytes(lista()), rendezetlen);
    // The sorted list is put back, as the failing calls below are compared with its bytes in
    // előtte.
    ír({u8("alma"), u8("kéz"), u8("zab")});

    // The source can be read, but the target's folder does not exist, so only the write fails.
    const tomzi::Beszúrás hiba =
        tomzi::szó_beszúrása(u8("láb"), lista(), driveC() + QStringLiteral("/nincs/ilyen/mappa/ms.skt"));
    EXPECT_FALSE(hiba.sikerült);
    EXPECT_FALSE(hiba.hiba.isEmpty());
    EXPECT_EQ(*textfile::readBytes(lista()), előtte);

    // A missing source is an error and is not taken for an empty list, which would have replaced
    // the target with a single word.
    const tomzi::Beszúrás nincs = tomzi::szó_beszúrása(u8("láb"), driveC() + QStringLiteral("/nincs.skt"), lista());
    EXPECT_FALSE(nincs.sikerült);
    EXPECT_EQ(*textfile::readBytes(lista()), előtte);
    // The pattern also matches names that go on after ".skt", so a temporary file left beside the
    // list would be found.
    EXPECT_TRUE(QDir(driveC()).entryList({"*.skt*"}, QDir::Files) == QStringList{"ms.skt"}) << "no leftovers";
}

} // namespace
