#include "forgolin/szotagolo/szotagolas.h"

#include <gtest/gtest.h>

namespace {

using forgolin::Hatás;
using forgolin::Sorcímke;
using forgolin::Szótagolás;

QStringList szövegek(const QList<Sorcímke>& b)
{
    QStringList s;
    for (const Sorcímke& x : b)
        s << x.szöveg;
    return s;
}

// Only the first doubled long consonant is split, never at the first
// letter, never "ddz" nor a capital one; "karosszék" has none to the text
// class, whose cut already gives s and sz.
TEST(SzótagolóSor, TheRowOfLetters)
{
    struct Eset {
        const char* név;
        QStringList betűk;
        int második_fél;  // -1: none
    } esetek[] = {
        {"asszony", {"a", "s", "sz", "o", "ny"}, 2},
        {"karosszék", {"k", "a", "r", "o", "s", "sz", "é", "k"}, -1},
        {"hosszú", {"h", "o", "s", "sz", "ú"}, 3},
        {"sszó", {"ssz", "ó"}, -1},
        {"meggy-ccs", {"m", "e", "g", "gy", "-", "ccs"}, 3},
        {"bodza", {"b", "o", "dz", "a"}, -1},
        {"Asszony", {"A", "s", "sz", "o", "ny"}, 2},
        {"pottyos", {"p", "o", "t", "ty", "o", "s"}, 3},
    };
    for (const Eset& e : esetek) {
        const QList<Sorcímke> b = forgolin::felbontott_betűk(QString::fromUtf8(e.név));
        EXPECT_EQ(szövegek(b), e.betűk) << e.név;
        for (int i = 0; i < b.size(); ++i)
            EXPECT_EQ(b[i].második_fél, i == e.második_fél) << e.név << " " << i;
    }
    EXPECT_EQ(forgolin::hosszú_mássalhangzó_helye({"a", "ddz", "a"}), 0);
}

TEST(SzótagolóHúzás, AsszonyIsDividedAroundTheLongConsonant)
{
    Szótagolás s(QStringLiteral("asszony"));
    EXPECT_EQ(s.húzás(2, true), Hatás::beszúrás);
    EXPECT_EQ(szövegek(s.betűk()), (QStringList{"a", "sz-", "sz", "o", "ny"}));
    EXPECT_TRUE(s.jó(QStringLiteral("asz-szony")));
    EXPECT_EQ(s.húzás(2, true), Hatás::semmi) << "never a second hyphen";
    EXPECT_EQ(s.húzás(2, false), Hatás::törlés);
    EXPECT_EQ(s.szó(), QStringLiteral("asszony"));
    EXPECT_EQ(s.húzás(2, false), Hatás::semmi) << "no hyphen to take";
    EXPECT_EQ(s.húzás(0, true), Hatás::semmi);
}

TEST(SzótagolóHúzás, KaroszszekTakesItsHyphenBetweenSAndSz)
{
    Szótagolás s(QStringLiteral("karosszék"));
    s.húzás(2, true);
    s.húzás(5, true);
    EXPECT_TRUE(s.jó(QStringLiteral("ka-ros-szék")));
    EXPECT_FALSE(s.jó(QStringLiteral("ka-rosz-szék")));
}

TEST(SzótagolóHúzás, AOneSyllableWordIsRightWithNoHyphen)
{
    EXPECT_TRUE(Szótagolás(QStringLiteral("ház")).jó(QStringLiteral("ház")));
}

// Which pictures the game's own moves can solve.
TEST(SzótagolóHúzás, SolvableNames)
{
    struct Eset {
        const char* név;
        const char* szótagolva;
        bool jó;
    } esetek[] = {
        {"asszony", "asz-szony", true},
        {"karosszék", "ka-ros-szék", true},
        {"ház", "ház", true},
        {"alma", "al-ma", true},
        {"alma", "alma", true},
        {"alma", "Al-ma", false},        // differs in more than hyphens
        {"alma", "al-ma-", false},       // never a hyphen after the last letter
        {"alma", "al--ma", false},
        {"hosszú", "hosz-szú", true},
        {"asszonyhosszú", "asz-szony-hosz-szú", false},  // the second "ssz" stays whole
        {"asszonyhosszú", "asz-szony-hosszú", true},
        {"sszó", "sz-szó", false},       // not split at the first letter
        {"tehén-itató", "te-hén-i-ta-tó", true},  // the name's own hyphen is a label
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(forgolin::szótagolható(QString::fromUtf8(e.név), QString::fromUtf8(e.szótagolva)), e.jó)
            << e.név << " " << e.szótagolva;
}

} // namespace
