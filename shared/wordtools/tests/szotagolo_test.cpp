#include "shared/wordtools/szotagolo.h"
#include "shared/text/szotagsor.h"
#include "testsupport/temp_drive.h"

#include "platform/textfile.h"

using testsupport::TempDriveTest;

namespace {

// The Hungarian letters, each digraph and the trigraph before the letters
// that begin them, the fourteen lower-case vowels marked as vowels.
QStringList betűsorok(bool tElőbbMintTy = false)
{
    const QString betűk = QString::fromUtf8(
        "a á b cs c dzs dz d e é f gy g h i í j k ly l m ny n o ó ö ő p q r sz s ty t u ú ü ű v w "
        "x y zs z");
    const QString magánhangzók = QString::fromUtf8("aáeéiíoóöőuúüű");
    QStringList lista = betűk.split(' ');
    if (tElőbbMintTy)
        lista.swapItemsAt(lista.indexOf("ty"), lista.indexOf("t"));
    QStringList sorok;
    for (const QString& b : lista) {
        sorok << b << (b.size() == 1 && magánhangzók.contains(b) ? QString::fromUtf8("magánhangzó")
                                                                  : QString::fromUtf8("mássalhangzó"));
    }
    return sorok;
}

} // namespace

class SzótagolóTest : public TempDriveTest {
protected:
    Szótagoló betöltve(const QStringList& cserék, bool tElőbbMintTy = false)
    {
        EXPECT_TRUE(textfile::writeLines(QString::fromUtf8("c:\\máscsere.txt"), cserék));
        EXPECT_TRUE(textfile::writeLines(QString::fromUtf8("c:\\magánmással.txt"), betűsorok(tElőbbMintTy)));
        Szótagoló sz;
        sz.szótagolási_táblák_betöltés(QString::fromUtf8("c:\\máscsere.txt"),
                                        QString::fromUtf8("c:\\magánmással.txt"));
        return sz;
    }
    // Six pairs that occur in none of the plain examples.
    const QStringList semleges{"qqq", "q", "xxx", "x", "www", "w", "yyy", "y", "kkkk", "k", "jjjj", "j"};
};

TEST_F(SzótagolóTest, PlainNames)
{
    const Szótagoló sz = betöltve(semleges);
    EXPECT_EQ(sz.cserepárok().size(), 6);
    EXPECT_EQ(sz.betűosztályok().size(), 44);
    struct Eset {
        const char* név;
        const char* szótagolva;
    } esetek[] = {
        {"alma", "al-ma"},       {"autó", "a-u-tó"},      {"kutya", "ku-tya"},
        {"gólya", "gó-lya"},     {"madár", "ma-dár"},     {"ceruza", "ce-ru-za"},
        {"kalapács", "ka-la-pács"}, {"hattyú", "hat-tyú"}, {"sztár", "sztár"},
        {"Alma", "Alma"},        {"fa alma", "fa- al-ma"}, {"kis sztár", "kis sz-tár"},
        {"főtt étel", "főtt- é-tel"}, {"a", "a"},         {"edzés", "e-dzés"},
        {"bodzsa", "bo-dzsa"},   {"", ""},
    };
    for (const auto& [név, szótagolva] : esetek)
        EXPECT_EQ(sz.szótagol(QString::fromUtf8(név)), QString::fromUtf8(szótagolva)) << név;
}

// What the editors propose is what the syllable game can build from the
// name's row, where only the first doubled long consonant is split, its
// first half written whole before the hyphen. The six rewrites the set
// ships give that already for ssz, nny, lly, ggy, ccs and zzs before a
// vowel; tty has none, and a rewrite before a consonant, a second long
// consonant or "ddz" gives what the row cannot build.
TEST_F(SzótagolóTest, ProposalsAreWhatTheSyllableGameCanBuild)
{
    const Szótagoló sz = betöltve({"ssz", "szsz", "nny", "nyny", "lly", "lyly", "ggy", "gygy", "ccs", "cscs", "zzs",
                                   "zszs"});
    struct Eset {
        const char* név;
        const char* javaslat;
    } esetek[] = {
        {"hattyú", "haty-tyú"},       {"pattyogó", "paty-tyo-gó"},  {"pöttyös", "pöty-työs"},
        {"hosszú", "hosz-szú"},       {"asszony", "asz-szony"},     {"könnyű", "köny-nyű"},
        {"gallyak", "galy-lyak"},     {"meggyes", "megy-gyes"},     {"meccsek", "mecs-csek"},
        {"rizzsel", "rizs-zsel"},     {"eddzen", "e-ddzen"},        {"meggyfa", "meggy-fa"},
        {"asszonyhosszú", "asz-szony-ho-sszú"}, {"hossz", "hossz"}, {"Hattyú", "Haty-tyú"},
        {"kis sztár", "kis sz-tár"},  {"alma", "al-ma"},            {"", ""},
    };
    for (const auto& [név, javaslat] : esetek) {
        const QString n = QString::fromUtf8(név);
        EXPECT_EQ(sz.javaslat(n), QString::fromUtf8(javaslat)) << név;
        EXPECT_TRUE(szótagsor::szótagolható(n, sz.javaslat(n))) << név;
    }
}

TEST_F(SzótagolóTest, RewritesSkipTheLastCharacter)
{
    QStringList cserék = semleges;
    cserék[0] = "ssz";
    cserék[1] = "szsz";
    const Szótagoló sz = betöltve(cserék);
    EXPECT_EQ(sz.szótagol(QString::fromUtf8("hosszú")), QString::fromUtf8("hosz-szú"));
    EXPECT_EQ(sz.szótagol(QString::fromUtf8("asszony")), QString::fromUtf8("asz-szony"));
    EXPECT_EQ(sz.szótagol(QString::fromUtf8("hossz")), QString::fromUtf8("hossz"));
    // A name pasted at any length: every rewrite and every letter, 10,000
    // characters and more.
    const QStringList szavak(1700, QString::fromUtf8("hosszú"));
    EXPECT_EQ(sz.szótagol(szavak.join(QString())), QStringList(1700, QString::fromUtf8("hosz-szú")).join('-'));
}

// After each rewrite the search starts over, so a rewrite can join the
// letters before it into a new occurrence; one that ends the text stays.
TEST_F(SzótagolóTest, ARewriteIsSoughtAgainFromTheFront)
{
    struct Eset {
        const char *keresett, *csere, *név, *átírva;
    } esetek[] = {
        {"ab", "b", "aaabx", "bx"},   {"ab", "b", "aaab", "aaab"},  {"ab", "b", "aaabb", "bb"},
        {"xy", "yx", "xxyz", "yxxz"}, {"aa", "b", "aaaaa", "bba"},  {"aa", "b", "aaaa", "baa"},
    };
    for (const auto& e : esetek) {
        Szótagoló sz;
        sz.beállít({{e.keresett, e.csere}}, {});
        EXPECT_EQ(sz.szótagol(e.név), e.átírva) << e.keresett << " " << e.név;
    }
}

TEST_F(SzótagolóTest, ListOrderDecidesWhichLetterIsFound)
{
    const Szótagoló sz = betöltve(semleges, true);
    EXPECT_EQ(sz.szótagol("kutya"), "kut-ya");
}

TEST_F(SzótagolóTest, PairsThatWouldRepeatForEverAreSkipped)
{
    Szótagoló sz;
    sz.beállít({{"", "x"}, {"a", "aa"}, {"l", "ll"}}, {{"", true}, {"a", true}});
    EXPECT_EQ(sz.szótagol("alma"), "al-ma");
}

TEST_F(SzótagolóTest, APairThatRebuildsItselfWithItsNeighboursEnds)
{
    // "aab": "ab" becomes "bbaa", which with the "a" before it holds "ab"
    // again, for ever. The rewriting ends, and the later pairs still apply.
    Szótagoló sz;
    sz.beállít({{"ab", "bbaa"}, {"c", "d"}}, {});
    const QString eredmény = sz.szótagol("aabcz");
    EXPECT_FALSE(eredmény.contains('c'));
    EXPECT_TRUE(eredmény.endsWith("dz"));
    EXPECT_LT(eredmény.size(), 30);
}

TEST_F(SzótagolóTest, MissingOrShortFilesLeaveAUsableSyllabifier)
{
    Szótagoló sz;
    sz.szótagolási_táblák_betöltés("c:\\nincs1.txt", "c:\\nincs2.txt");
    EXPECT_TRUE(sz.cserepárok().isEmpty());
    EXPECT_EQ(sz.szótagol("alma"), "alma");

    ASSERT_TRUE(textfile::writeLines("c:\\rovid.txt", {"ssz"}));
    ASSERT_TRUE(textfile::writeLines("c:\\betuk.txt", {"a", QString::fromUtf8("magánhangzó"), "l"}));
    sz.szótagolási_táblák_betöltés("c:\\rovid.txt", "c:\\betuk.txt");
    EXPECT_TRUE(sz.cserepárok().isEmpty());
    EXPECT_EQ(sz.betűosztályok().size(), 1);
    EXPECT_EQ(sz.szótagol("alma"), "al-ma");
}
