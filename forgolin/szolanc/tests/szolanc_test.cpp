#include "forgolin/szolanc/szolanc.h"
#include "forgolin/szolanc/tests/szavak.h"

#include "platform/rnd.h"
#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/data_roots.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatek_segedek.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using testsupport::szavak;
using testsupport::szótagpárok;
namespace mh = Module_hasznos;
namespace sz = forgolin::szólánc;
using sz::Kapcsolás;

// A random source that gives 0 always and records the sizes it was asked
// for.
struct Nullák {
    std::vector<int> kérdezett;
    sz::Véletlen véletlen()
    {
        return [this](int n) {
            kérdezett.push_back(n);
            return 0;
        };
    }
};

QStringList nevek(const std::vector<int>& képek)
{
    QStringList n;
    for (const int k : képek)
        n << mh::képadatbázis[std::size_t(k)][mh::mező_név];
    return n;
}

class Szolanc : public testsupport::ForgolinJátékteszt<> {
protected:
    Szolanc() : ForgolinJátékteszt(QStringLiteral("szólánc.ini")) {}
    void TearDown() override
    {
        testsupport::képtábla_ürítés();
        ForgolinJátékteszt::TearDown();
    }
};

TEST(SzolancSzabalyok, KeysAndHeadsByTheLinkRule)
{
    struct Eset {
        Kapcsolás k;
        const char* név;
        const char* szótagolt;
        const char* kulcs;
        const char* fej;
    };
    const Eset esetek[] = {
        {Kapcsolás::egy_betű, "kulcs", "kulcs", "cs", "k"},
        {Kapcsolás::két_betű, "kulcs", "kulcs", "lcs", "ku"},
        {Kapcsolás::két_betű, "szarvas", "szar-vas", "as", "sza"},
        {Kapcsolás::két_betű, "dzsungel", "dzsun-gel", "el", "dzsu"},
        {Kapcsolás::egy_betű, "könnyű", "köny-nyű", "ű", "k"},
        {Kapcsolás::két_betű, "könny", "könny", "önny", "kö"},
        {Kapcsolás::szótag, "alma", "al-ma", "ma", "al"},
        {Kapcsolás::szótag, "madár", "ma-dár", "dár", "ma"},
        {Kapcsolás::szótag, "ház", "ház", "ház", "ház"},
        {Kapcsolás::szótag, "dal", "", "", ""},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        EXPECT_EQ(sz::kulcs(e.k, QString::fromUtf8(e.név), QString::fromUtf8(e.szótagolt)), QString::fromUtf8(e.kulcs));
        EXPECT_EQ(sz::fej(e.k, QString::fromUtf8(e.név), QString::fromUtf8(e.szótagolt)), QString::fromUtf8(e.fej));
    }
}

// Only words of 3 to the longest letters count, the letters as the text
// class counts them; a record without a name never does.
TEST_F(Szolanc, UsableWordsCountHungarianLetters)
{
    szavak({{"ló", "ló"}, {"tyúk", "tyúk"}, {"csók", "csók"}, {"szúnyog", "szú-nyog"}, {"", ""}, {"kutyák", "ku-tyák"}});
    const sz::Láncépítő négy(Kapcsolás::szótag, 4);
    EXPECT_FALSE(négy.használható(0)) << "two letters";
    EXPECT_TRUE(négy.használható(1)) << "ty-ú-k: three letters";
    EXPECT_TRUE(négy.használható(2));
    EXPECT_FALSE(négy.használható(3)) << "sz-ú-ny-o-g: five letters";
    EXPECT_FALSE(négy.használható(4));
    EXPECT_FALSE(négy.használható(5));
    EXPECT_TRUE(sz::Láncépítő(Kapcsolás::szótag, 5).használható(3));
}

// With every draw 0, each link starts at its first candidate: the dead end
// "bazu" is tried first, and the chain goes on through
// "bace". Other draws start elsewhere in the list. Places are written only
// along the path that succeeded; a start word without a chain leaves them.
TEST_F(Szolanc, TheSearchTriesCandidatesInACircleFromARandomStart)
{
    szavak(szótagpárok({"ka-ba", "ba-zu", "ba-ce", "ce-xo", "ce-di", "di-fe", "fe-gi", "gi-ho", "ho-ju", "ho-ka"}));
    Nullák nullák;
    sz::Láncépítő é(Kapcsolás::szótag, 12, nullák.véletlen());
    sz::Lánc lánc;
    lánc.fill(-2);
    int maradt = 1000;
    ASSERT_TRUE(é.lánckeresés(0, lánc, maradt));
    EXPECT_EQ(lánc, (sz::Lánc{-2, 2, 4, 5, 6, 7, 8}));
    // Each word looked at is a step: the lists of ba, ce, di, fe, gi, ho.
    EXPECT_EQ(maradt, 1000 - 9);
    // The lists of "ba", "ce" and "ho" hold two candidates each.
    EXPECT_EQ(nullák.kérdezett, (std::vector<int>{2, 2, 1, 1, 1, 2}));

    // A draw of 1 at every list of two starts at its second entry.
    sz::Láncépítő egyes(Kapcsolás::szótag, 12, [](int n) { return n > 1 ? 1 : 0; });
    lánc.fill(-2);
    ASSERT_TRUE(egyes.lánckeresés(0, lánc, maradt));
    EXPECT_EQ(lánc, (sz::Lánc{-2, 2, 4, 5, 6, 7, 9}));

    lánc.fill(-2);
    EXPECT_FALSE(é.lánckeresés(1, lánc, maradt)) << "bazu leads nowhere";
    EXPECT_FALSE(é.lánckeresés(3, lánc, maradt));
    EXPECT_EQ(lánc, (sz::Lánc{-2, -2, -2, -2, -2, -2, -2}));

    const std::optional<sz::Feladat> f = é.feladat(7);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->lánc, (sz::Lánc{0, 2, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(sz::láncellenőrzés(Kapcsolás::szótag, f->lánc));
    std::vector<int> kártyák = f->kártyák;
    std::sort(kártyák.begin(), kártyák.end());
    EXPECT_EQ(kártyák, (std::vector<int>{0, 2, 4, 5, 6, 7, 8}));
}

// Under a letter rule a word may begin with its own end, yet no name stands
// twice in a chain, not even from two records of one name: six names that
// all begin and end in "a" give no chain, a seventh does.
TEST_F(Szolanc, NoNameTwiceInAChainUnderAnyRule)
{
    std::vector<std::pair<QString, QString>> a_k = {{"ada", "a-da"}, {"aba", "a-ba"}, {"aka", "a-ka"},
                                                    {"ara", "a-ra"}, {"asa", "a-sa"}, {"ata", "a-ta"},
                                                    {"ada", "a-da"}};
    szavak(a_k);
    EXPECT_FALSE(sz::Láncépítő(Kapcsolás::egy_betű, 12).feladat(7));
    a_k.emplace_back("ava", "a-va");
    szavak(a_k);
    const std::optional<sz::Feladat> f = sz::Láncépítő(Kapcsolás::egy_betű, 12).feladat(28);
    ASSERT_TRUE(f);
    const QStringList lánc = nevek({f->lánc.begin(), f->lánc.end()});
    EXPECT_EQ(QSet<QString>(lánc.begin(), lánc.end()).size(), 7);
    EXPECT_EQ(f->kártyák.size(), 7u) << "no name is left for extras";
}

// Six names of five records each: every start word's tree is far larger
// than its share of the budget and holds no chain of seven. The task gives
// up after the whole budget, never more.
TEST_F(Szolanc, ASetWithoutAChainEndsWithinTheBudget)
{
    std::vector<std::pair<QString, QString>> sorok;
    for (int másolat = 0; másolat < 5; ++másolat)
        for (const char* n : {"ada", "aba", "aka", "ara", "asa", "ata"})
            sorok.emplace_back(n, n);
    szavak(sorok);
    sz::Láncépítő é(Kapcsolás::egy_betű, 12);
    sz::Lánc lánc;
    lánc.fill(-2);
    int maradt = 100;
    EXPECT_FALSE(é.lánckeresés(0, lánc, maradt, 30));
    EXPECT_EQ(maradt, 70);
    const std::optional<sz::Feladat> f = é.feladat(28);
    EXPECT_FALSE(f);

    // A sparse set: links that never reach seven.
    szavak(szótagpárok({"ka-ba", "ba-ce", "ce-di", "ma-ka", "xo-ma"}));
    EXPECT_FALSE(sz::Láncépítő(Kapcsolás::szótag, 12).feladat(28));
    szavak({});
    EXPECT_FALSE(sz::Láncépítő(Kapcsolás::szótag, 12).feladat(28));
}

// The extras: names that differ from each other and from the chain's, a
// name twice in the table shown once; with too few names whole rows go.
TEST_F(Szolanc, ExtrasHaveDistinctNamesAndTooFewNamesDealWholeRows)
{
    std::vector<std::pair<QString, QString>> sorok = szótagpárok({"ka-ba", "ba-ce", "ce-di", "di-fe", "fe-gi",
                                                                   "gi-ho", "ho-ju"});
    for (int i = 0; i < 10; ++i) {
        const QString n = QStringLiteral("mező%1").arg(QChar(u'a' + i));
        sorok.emplace_back(n, n);
        sorok.emplace_back(n, n);
    }
    sorok.emplace_back("kaba", "ka-ba");
    rnd::seed(7);
    szavak(sorok);
    for (int n : {28, 14, 12}) {
        SCOPED_TRACE(n);
        const std::optional<sz::Feladat> f = sz::Láncépítő(Kapcsolás::szótag, 12).feladat(n);
        ASSERT_TRUE(f);
        const QStringList k = nevek(f->kártyák);
        EXPECT_EQ(QSet<QString>(k.begin(), k.end()).size(), k.size());
        // Ten extra names: one row of extras for 28 and 14, five for 12.
        EXPECT_EQ(int(k.size()), n == 12 ? 12 : 14);
        for (const int l : f->lánc)
            EXPECT_TRUE(std::find(f->kártyák.begin(), f->kártyák.end(), l) != f->kártyák.end());
    }
}

// The extras are the family's draw of pictures with different names: the
// same draws from the program's random source pick the same pictures, among
// the usable ones whose names are not the chain's.
TEST_F(Szolanc, ExtrasAreTheFamilysDrawOfDifferentNames)
{
    std::vector<std::pair<QString, QString>> sorok = szótagpárok({"ka-ba", "ba-ce", "ce-di", "di-fe", "fe-gi",
                                                                   "gi-ho", "ho-ju"});
    for (int i = 0; i < 12; ++i) {
        const QString n = QStringLiteral("mező%1").arg(QChar(u'a' + i));
        sorok.emplace_back(n, n);
        if (i % 3 == 0)
            sorok.emplace_back(n, n);
    }
    // Unusable: too short, too long, a chain word's name again.
    sorok.emplace_back("ló", "ló");
    sorok.emplace_back("abcdefghijklmnop", "abcdefghijklmnop");
    sorok.emplace_back("ceba", "ce-ba");
    sorok.emplace_back("kaba", "ka-ba");
    szavak(sorok);
    const auto nulla = [](int) { return 0; };
    for (const int n : {28, 14, 12}) {
        for (const std::uint64_t mag : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << n << " " << mag);
            // The chain and the shuffle draw from `nulla`: only the extras
            // draw from the program's source.
            rnd::seed(mag);
            const std::optional<sz::Feladat> f = sz::Láncépítő(Kapcsolás::szótag, 12, nulla).feladat(n);
            ASSERT_TRUE(f);
            std::vector<int> töltelék;
            for (const int k : f->kártyák)
                if (std::find(f->lánc.begin(), f->lánc.end(), k) == f->lánc.end())
                    töltelék.push_back(k);
            const sz::Láncépítő é(Kapcsolás::szótag, 12);
            const QStringList láncnevek = nevek({f->lánc.begin(), f->lánc.end()});
            rnd::seed(mag);
            std::vector<int> várt = játékkészlet::különböző_nevű_képek(int(töltelék.size()), [&](int i) {
                return é.használható(i) && !láncnevek.contains(mh::képadatbázis[std::size_t(i)][mh::mező_név]);
            });
            std::sort(töltelék.begin(), töltelék.end());
            std::sort(várt.begin(), várt.end());
            EXPECT_EQ(töltelék, várt);
            // Thirteen names besides the chain's ("ceba" among them): one
            // row of extras for 28 and 14, five for 12.
            EXPECT_EQ(int(töltelék.size()), n == 12 ? 5 : 7);
        }
    }
}

// The index of the words is kept from task to task, but a table changed in
// place, lengthened or shortened, or another rule or longest length, gives
// the task of the table and settings as they are now.
TEST_F(Szolanc, TheKeptIndexFollowsTheTableAndTheSettings)
{
    szavak(szótagpárok({"ka-ba", "ba-ce", "ce-di", "di-fe", "fe-gi", "gi-ho", "ho-ju"}));
    const sz::Lánc lánc{0, 1, 2, 3, 4, 5, 6};
    const auto feladat = [](Kapcsolás k = Kapcsolás::szótag, int hossz = 12) {
        return sz::Láncépítő(k, hossz).feladat(7);
    };
    ASSERT_TRUE(feladat());
    EXPECT_EQ(feladat()->lánc, lánc);
    EXPECT_FALSE(feladat(Kapcsolás::egy_betű)) << "no name begins with the letter another ends in";

    // Only the syllabified name changed: the syllable rule breaks, the
    // letter rules do not see it.
    mh::képadatbázis[3][mh::mező_szótagolva] = QStringLiteral("dif-e");
    EXPECT_FALSE(feladat());
    mh::képadatbázis[3][mh::mező_szótagolva] = QStringLiteral("di-fe");
    EXPECT_EQ(feladat()->lánc, lánc);

    // A name of five letters left out and taken in by the longest length.
    mh::képadatbázis[3][mh::mező_név] = QStringLiteral("difee");
    EXPECT_FALSE(feladat(Kapcsolás::szótag, 4));
    EXPECT_EQ(feladat(Kapcsolás::szótag, 5)->lánc, lánc);
    EXPECT_TRUE(sz::Láncépítő(Kapcsolás::szótag, 4).használható(2));
    EXPECT_FALSE(sz::Láncépítő(Kapcsolás::szótag, 4).használható(3));

    // The last word gone, then a new last word in its place.
    mh::képadatbázis.pop_back();
    mh::utolsó_képindex = 5;
    EXPECT_FALSE(feladat());
    EXPECT_FALSE(sz::Láncépítő(Kapcsolás::szótag, 12).használható(6));
    mh::képadat r = mh::képadatbázis[0];
    r[mh::mező_név] = QStringLiteral("homo");
    r[mh::mező_szótagolva] = QStringLiteral("ho-mo");
    mh::képadatbázis.push_back(r);
    mh::utolsó_képindex = 6;
    ASSERT_TRUE(feladat());
    EXPECT_EQ(nevek({feladat()->lánc[6]}), QStringList{"homo"});
    // A record past the last index does not count.
    mh::utolsó_képindex = 5;
    EXPECT_FALSE(feladat());
}

// However the draws fall, at most (n - 1) / 6 cards keep the picture they
// were dealt, and every picture stays on the table.
TEST(SzolancKeveres, AtMostASixthOfTheCardsKeepTheirDealtPicture)
{
    rnd::seed(11);
    for (int n : {7, 10, 14, 21, 25, 28}) {
        SCOPED_TRACE(n);
        std::vector<int> osztott(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            osztott[std::size_t(i)] = 100 + i;
        for (int kör = 0; kör < 200; ++kör) {
            std::vector<int> k = osztott;
            sz::keverés(k, sz::programvéletlen());
            int helyben = 0;
            for (int i = 0; i < n; ++i)
                helyben += k[std::size_t(i)] == osztott[std::size_t(i)];
            ASSERT_LE(helyben, (n - 1) / 6.0);
            std::sort(k.begin(), k.end());
            ASSERT_EQ(k, osztott);
        }
    }
    // A source that always says 0 still ends.
    std::vector<int> k{1, 2, 3, 4, 5, 6, 7};
    sz::keverés(k, [](int) { return 0; });
    EXPECT_EQ(k.size(), 7u);
}

// Any seven linked pictures win, by the rule in force; an empty slot or one
// broken link fails, and texts compare exactly.
TEST_F(Szolanc, AnyLinkedRowOfSevenWins)
{
    szavak({{"alma", "al-ma"}, {"madár", "ma-dár"}, {"dárda", "dár-da"}, {"dada", "da-da"},
            {"dalos", "da-los"}, {"lostor", "los-tor"}, {"torta", "tor-ta"}, {"tanya", "ta-nya"},
            {"Tanya", "Ta-nya"}, {"kulcs", "kulcs"}, {"csiga", "csi-ga"}, {"alom", "a-lom"},
            {"róka", "ró-ka"}, {"ablak", "ab-lak"}, {"lotto", "lot-to"}, {"nyakas", "nya-kas"},
            {"asó", "a-só"}, {"sóder", "só-der"}, {"erdő", "er-dő"}});
    struct Eset {
        Kapcsolás k;
        sz::Lánc sor;
        bool jó;
    };
    const Eset esetek[] = {
        {Kapcsolás::szótag, {0, 1, 2, 3, 4, 5, 6}, true},
        {Kapcsolás::szótag, {1, 2, 3, 4, 5, 6, 7}, true},
        {Kapcsolás::szótag, {1, 2, 3, 4, 5, 6, 8}, false},   // "ta" is not "Ta"
        {Kapcsolás::szótag, {0, 1, 2, 3, 4, 5, -1}, false},  // an empty slot
        {Kapcsolás::szótag, {0, 1, 3, 2, 4, 5, 6}, false},
        {Kapcsolás::egy_betű, {9, 10, 0, 11, 1, 12, 13}, true},  // "cs" is one letter
        {Kapcsolás::egy_betű, {10, 9, 0, 11, 1, 12, 13}, false},
        {Kapcsolás::két_betű, {14, 6, 7, 15, 16, 17, 18}, true},  // "nya", then "as"
        {Kapcsolás::egy_betű, {14, 6, 7, 15, 16, 17, 18}, false},
        {Kapcsolás::két_betű, {0, 1, 2, 3, 4, 5, 6}, false},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(testing::Message() << int(e.k) << " " << e.sor[0] << e.sor[1] << e.sor[2] << e.sor[6]);
        EXPECT_EQ(sz::láncellenőrzés(e.k, e.sor), e.jó);
    }
}

class SzolancKeszleteken : public Szolanc, public ::testing::WithParamInterface<testsupport::Képkészlet> {};

// On every set the collection's harness knows, the builder ends under every
// rule with a chain that links, on cards of distinct names, or with none.
TEST_P(SzolancKeszleteken, TheBuilderEndsWithALinkedChainOrNone)
{
    készlet(GetParam());
    for (const Kapcsolás k : {Kapcsolás::szótag, Kapcsolás::két_betű, Kapcsolás::egy_betű}) {
        SCOPED_TRACE(int(k));
        const std::optional<sz::Feladat> f = sz::Láncépítő(k, 17).feladat(28);
        // The starter set has chains by the last letter at least.
        if (GetParam() == testsupport::Képkészlet::kezdő && k == Kapcsolás::egy_betű) {
            ASSERT_TRUE(f);
        }
        if (!f)
            continue;
        EXPECT_TRUE(sz::láncellenőrzés(k, f->lánc));
        EXPECT_LE(f->lépések, sz::Láncépítő::kFeladatkeret);
        const QStringList n = nevek(f->kártyák);
        EXPECT_EQ(QSet<QString>(n.begin(), n.end()).size(), n.size());
        EXPECT_EQ(f->kártyák.size() % 7, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Keszletek, SzolancKeszleteken,
                         ::testing::Values(testsupport::Képkészlet::üres, testsupport::Képkészlet::egy,
                                           testsupport::Képkészlet::négy, testsupport::Képkészlet::vékony,
                                           testsupport::Képkészlet::kezdő),
                         testsupport::készletnév);

} // namespace
