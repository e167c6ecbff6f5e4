#include "shared/wordtools/szotarban_van.h"
#include "testsupport/temp_drive.h"
#include "testsupport/utf8.h"

#include "platform/textfile.h"

#include <QDir>
#include <algorithm>
#include <random>

using testsupport::TempDriveTest;

namespace {

const QString kLista = QStringLiteral("c:\\ozvel\\ms.skt");

using testsupport::u8;

} // namespace

class SzótárbanVanTest : public TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        QDir().mkpath(driveC() + "/ozvel");
    }
    // Writes the words sorted by code point, as the list ships, with filler
    // words around them so that the list is far longer than the window.
    QStringList lista(QStringList szavak, int töltelék = 300)
    {
        for (int i = 0; i < töltelék; ++i) {
            szavak << QStringLiteral("b%1").arg(i, 4, 10, QChar('0'));
            szavak << QStringLiteral("k%1x").arg(i, 5, 10, QChar('0'));
        }
        std::sort(szavak.begin(), szavak.end());
        szavak.erase(std::unique(szavak.begin(), szavak.end()), szavak.end());
        EXPECT_TRUE(textfile::writeLines(kLista, szavak));
        return szavak;
    }
};

TEST_F(SzótárbanVanTest, EveryListedWordIsFoundAndNothingElse)
{
    const QStringList szavak = lista({u8("a"), u8("almafa"), u8("alma"), u8("ökör"), u8("őz"), u8("ős"), u8("öt"),
                                      u8("ütő"), u8("űr"), u8("Zoli"), u8("zsák"), u8("kéz")});
    ASSERT_GT(QFileInfo(driveC() + "/ozvel/ms.skt").size(), 4000);
    // Every line, the first and the last included, and so every line the
    // bisection threw away on its way.
    for (const QString& szó : szavak)
        EXPECT_TRUE(szótár_keresés::szótárban_van(szó, kLista)) << szó.toStdString();

    const char* hiányzók[] = {
        "",       // an empty word is no line
        "A",      // before the first line (capitals come first)
        "űrű",    // after the last line
        "Alma",   // a capitalised form of a listed word
        "fa",     // the end of the line "almafa"
        "lmafa",  // the same from further in
        "ő",      // between the neighbours of ö and ő
        "öz",     // ö where the list has ő
        "ür",     // ü where the list has ű
        "b00",    // the start of a line
        "k00010", // a filler without its end
        "alma ",  // no trimming
    };
    for (const char* szó : hiányzók)
        EXPECT_FALSE(szótár_keresés::szótárban_van(u8(szó), kLista)) << szó;
}

// A list edited on another system keeps only one of CR and LF; one with lone
// CRs would otherwise be one line, in which no word is ever found.
TEST_F(SzótárbanVanTest, EitherHalfOfTheLineEndAloneEndsALine)
{
    const QStringList szavak = lista({u8("alma"), u8("almafa"), u8("ökör"), u8("őz"), u8("zsák")});
    QFile fájl(driveC() + "/ozvel/ms.skt");
    ASSERT_TRUE(fájl.open(QIODevice::ReadOnly));
    const QByteArray crlf = fájl.readAll();
    fájl.close();
    for (const char* vég : {"\r", "\n"}) {
        writeFile(fájl.fileName(), QByteArray(crlf).replace("\r\n", vég));
        for (const QString& szó : szavak)
            EXPECT_TRUE(szótár_keresés::szótárban_van(szó, kLista)) << szó.toStdString();
        for (const char* szó : {"fa", "b00", "alma\ralmafa", "A"})
            EXPECT_FALSE(szótár_keresés::szótárban_van(u8(szó), kLista)) << szó;
    }
}

// Lines of every length, long ones too, against a reading of the whole list.
TEST_F(SzótárbanVanTest, AgreesWithTheWholeListOnRandomLists)
{
    std::mt19937 gen(42);
    const QString betűk = u8("abcdeéöőzA");
    for (int kör = 0; kör < 20; ++kör) {
        QStringList szavak;
        const int n = 1 + int(gen() % 400);
        for (int i = 0; i < n; ++i) {
            QString s;
            const int hossz = 1 + int(gen() % (gen() % 10 == 0 ? 700 : 8));
            for (int j = 0; j < hossz; ++j)
                s += betűk[qsizetype(gen() % betűk.size())];
            szavak << s;
        }
        const QStringList lista_ = lista(szavak, 0);
        for (int p = 0; p < 60; ++p) {
            QString próba = p % 2 ? lista_[qsizetype(gen() % lista_.size())] : QString();
            if (próba.isEmpty() || p % 3 == 0)
                for (int j = 0; j < 1 + int(gen() % 4); ++j)
                    próba += betűk[qsizetype(gen() % betűk.size())];
            EXPECT_EQ(szótár_keresés::szótárban_van(próba, kLista), lista_.contains(próba))
                << "round " << kör << ": " << próba.toStdString();
        }
    }
}

TEST_F(SzótárbanVanTest, ShortEmptyAndMissingLists)
{
    EXPECT_FALSE(szótár_keresés::szótárban_van(u8("alma"), kLista)) << "no list";
    ASSERT_TRUE(textfile::writeBytes(kLista, {}));
    EXPECT_FALSE(szótár_keresés::szótárban_van(u8("alma"), kLista)) << "an empty list";
    ASSERT_TRUE(textfile::writeLines(kLista, {u8("kéz")}));
    EXPECT_TRUE(szótár_keresés::szótárban_van(u8("kéz"), kLista));
    EXPECT_FALSE(szótár_keresés::szótárban_van(u8("ké"), kLista));
    // Without the last line end, and with bare LF.
    ASSERT_TRUE(textfile::writeBytes(kLista, textfile::encode(u8("alma\nkéz"))));
    EXPECT_TRUE(szótár_keresés::szótárban_van(u8("alma"), kLista));
    EXPECT_TRUE(szótár_keresés::szótárban_van(u8("kéz"), kLista));
    // A list whose line ends were lost is one long line, probed again and
    // again by the bisection: it is read through once, and holds no word.
    ASSERT_TRUE(textfile::writeBytes(kLista, "alma" + QByteArray(800 * 1024, 'z')));
    EXPECT_FALSE(szótár_keresés::szótárban_van(u8("alma"), kLista));
}

TEST(KódpontSorrend, CapitalsFirstAccentsAfterZ)
{
    using szótár_keresés::kódpont_előbb;
    EXPECT_TRUE(kódpont_előbb(u8("Zoli"), u8("alma")));
    EXPECT_TRUE(kódpont_előbb(u8("zsák"), u8("ág")));
    EXPECT_TRUE(kódpont_előbb(u8("ö"), u8("ő")));
    EXPECT_TRUE(kódpont_előbb(u8("ü"), u8("ű")));
    EXPECT_TRUE(kódpont_előbb(u8("alma"), u8("almafa")));
    EXPECT_FALSE(kódpont_előbb(u8("alma"), u8("alma")));
}
