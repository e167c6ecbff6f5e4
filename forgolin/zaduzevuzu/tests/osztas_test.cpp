#include "forgolin/zaduzevuzu/beallitasok.h"
#include "forgolin/zaduzevuzu/osztas.h"

#include "platform/rnd.h"
#include "platform/textfile.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

namespace mh = Module_hasznos;
namespace z = forgolin::zaduzevuzu;

struct Rekord {
    QString név;
    QString szótagolva;
    QString angol;
};

void tábla(const std::vector<Rekord>& rekordok)
{
    mh::képadatbázis.clear();
    for (const Rekord& r : rekordok) {
        mh::képadat k;
        k[mh::mező_kép] = QStringLiteral("/nincs/%1.wmf").arg(mh::képadatbázis.size());
        k[mh::mező_név] = r.név;
        k[mh::mező_szótagolva] = r.szótagolva;
        k[mh::mező_angol] = r.angol;
        mh::képadatbázis.push_back(k);
    }
    mh::utolsó_képindex = std::int16_t(int(rekordok.size()) - 1);
}

std::vector<Rekord> nevek(int db)
{
    std::vector<Rekord> r;
    for (int i = 0; i < db; ++i)
        r.push_back({QStringLiteral("szó%1").arg(i), QStringLiteral("szó-%1").arg(i), QStringLiteral("w%1").arg(i)});
    return r;
}

class Osztas : public ::testing::Test {
protected:
    void SetUp() override { rnd::seed(7); }
    void TearDown() override
    {
        mh::képadatbázis.clear();
        mh::utolsó_képindex = -1;
    }
    static z::Osztáskérés kérés(int párok)
    {
        z::Osztáskérés k;
        k.párok = párok;
        k.betűhatár = 100;
        return k;
    }
    // Every card on its own place, the pairs' texts distinct.
    static void ép(const std::vector<z::Pár>& párok)
    {
        QSet<int> helyek;
        QSet<QString> szövegek;
        for (const z::Pár& p : párok) {
            helyek << p.képhely << p.párhely;
            szövegek << p.szöveg;
            EXPECT_EQ(p.szöveg, z::kártyaszöveg(p.kép, true, false));
        }
        EXPECT_EQ(helyek.size(), 2 * qsizetype(párok.size()));
        EXPECT_EQ(szövegek.size(), qsizetype(párok.size()));
        for (int h : helyek)
            EXPECT_TRUE(h >= 0 && h < z::kHelyek);
    }
};

// The rounding draw: 0 and n take half a step each, the numbers between a
// whole one; taken numbers are passed over and the odds close up.
TEST_F(Osztas, RoundedDrawGivesTheEndsHalfAStepAndSkipsTakenNumbers)
{
    const auto mind = [](int) { return true; };
    const double lépés = 1.0 / 35;
    struct Eset {
        double r;
        std::function<bool(int)> szabad;
        std::optional<int> várt;
    } esetek[] = {
        {0.0, mind, 0},
        {0.49 * lépés, mind, 0},
        {0.51 * lépés, mind, 1},
        {1.49 * lépés, mind, 1},
        {1 - 0.51 * lépés, mind, 34},
        {1 - 0.49 * lépés, mind, 35},
        {0.9999999, mind, 35},
        {0.0, [](int k) { return k >= 2; }, 2},
        {0.0, [](int k) { return k == 35; }, 35},
        {0.5, [](int k) { return k == 0 || k == 35; }, 35},
        {0.3, [](int) { return false; }, std::nullopt},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(z::kerekített_húzás(e.r, 35, e.szabad), e.várt) << e.r;
    EXPECT_EQ(z::kerekített_húzás(0.7, 0, mind), 0);
    EXPECT_EQ(z::kerekített_húzás(0.7, -1, mind), std::nullopt);

    // Over many draws the two ends come about half as often as a middle place.
    std::vector<int> db(36, 0);
    for (int i = 0; i < 70000; ++i)
        ++db[std::size_t(*z::kerekített_húzás(rnd::next(), 35, mind))];
    EXPECT_NEAR(db[0], 1000, 150);
    EXPECT_NEAR(db[35], 1000, 150);
    EXPECT_NEAR(db[17], 2000, 250);
}

// As many pairs as asked while the table has them, never more than 18; a
// thin table gives what it has, and the caller decides.
TEST_F(Osztas, DealsTheAskedPairsUpToEighteenAndNoMoreThanExist)
{
    tábla(nevek(30));
    struct Eset {
        int kért;
        int nevek;
        std::size_t várt;
    } esetek[] = {{18, 30, 18}, {25, 30, 18}, {5, 30, 5}, {17, 7, 7}, {17, 1, 1}, {17, 0, 0}};
    for (const Eset& e : esetek) {
        tábla(nevek(e.nevek));
        const std::vector<z::Pár> p = z::osztás(kérés(e.kért));
        EXPECT_EQ(p.size(), e.várt) << e.kért << " of " << e.nevek;
        ép(p);
    }
}

// Each test of the deal keeps a record out: an empty name, a text twice, one
// over the letter limit, one too wide, a picture that does not load.
TEST_F(Osztas, EveryTestOfTheDealKeepsItsRecordOut)
{
    tábla({{"alma", "al-ma", "apple"},
           {"alma", "al-ma", "apple"},
           {"", "", "empty"},
           {"csészealj", "csé-sze-alj", "saucer"},
           {"széles", "szé-les", "wide"},
           {"rossz", "rossz", "broken"},
           {"ló", "ló", "horse"}});
    z::Osztáskérés k = kérés(18);
    k.betűhatár = 6;
    k.elfér = [](const QString& s) { return s != QStringLiteral("széles"); };
    k.betölthető = [](int kép) { return kép != 5; };
    QStringList szövegek;
    for (int i = 0; i < 20; ++i) {
        szövegek.clear();
        for (const z::Pár& p : z::osztás(k))
            szövegek << p.szöveg;
        szövegek.sort();
        EXPECT_EQ(szövegek, (QStringList{"alma", "ló"}));
    }
    // "csészealj" is 7 Hungarian letters (cs, sz one each); with its
    // syllables' hyphens, 9 against the limit.
    EXPECT_EQ(z::betűszám_magyarul(QStringLiteral("csészealj")), 7);
    k.betűhatár = 8;
    szövegek.clear();
    for (const z::Pár& p : z::osztás(k))
        szövegek << p.szöveg;
    EXPECT_TRUE(szövegek.contains("csészealj"));
    k.szótagolva = true;
    szövegek.clear();
    for (const z::Pár& p : z::osztás(k))
        szövegek << p.szöveg;
    EXPECT_FALSE(szövegek.contains("csé-sze-alj"));
    EXPECT_TRUE(szövegek.contains("al-ma"));

    // English: the English names, the Hungarian name's emptiness no matter.
    k.magyar = false;
    k.betűhatár = 100;
    szövegek.clear();
    for (const z::Pár& p : z::osztás(k))
        szövegek << p.szöveg;
    szövegek.sort();
    EXPECT_EQ(szövegek, (QStringList{"apple", "empty", "horse", "saucer", "wide"}));
}

// A measurer where a text is as wide as its characters at the size.
class Arányos : public windows::FontMeasurer {
public:
    windows::TextSize measure(const QFont&, int points, const QString& text) override
    {
        return {double(points * 20 * text.size()), double(points * 20)};
    }
};

// One size for all cards: the largest at which the widest fits 0.9 of the
// card from 8 points up, 7 when even 8 does not, bounded for empty texts.
TEST_F(Osztas, CardFontFitsTheWidestTextOrFallsToSeven)
{
    Arányos m;
    const QFont f;
    struct Eset {
        QStringList szövegek;
        double szélesség;
        int várt;
    } esetek[] = {
        {{"", "ab", "abcd", "abc"}, 1000, 11},  // 4 chars: 80 × p ≤ 900
        {{"abcd"}, 1000, 11},
        {{"ab"}, 1000, 22},
        {{"abcdefghij"}, 1000, 7},               // 1600 > 900 at 8
        {{"", ""}, 1000, 50},                    // only the card's height bounds it
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(z::kártyabetűméret(m, f, e.szövegek, e.szélesség, 1000), e.várt) << e.szövegek.join(',').toStdString();
}

// The dialog's count: distinct names within the limit, at most 18; in
// English by characters.
TEST_F(Osztas, DialogCountsDistinctNamesWithinTheLimitUpToEighteen)
{
    tábla(nevek(30));
    EXPECT_EQ(z::megfelelő_szavak(12, true), 18);
    tábla(nevek(7));
    EXPECT_EQ(z::megfelelő_szavak(12, true), 7);
    tábla({{"ló", "", "horse"},
           {"ló", "", "horse"},
           {"cső", "", "tube"},
           {"", "", "x"},
           {"szőlő", "", ""},
           {"dzsungel", "", "jungle"}});
    EXPECT_EQ(z::megfelelő_szavak(2, true), 2);   // ló, cső (cs one letter)
    EXPECT_EQ(z::megfelelő_szavak(4, true), 3);   // + szőlő
    EXPECT_EQ(z::megfelelő_szavak(13, true), 4);  // + dzsungel
    EXPECT_EQ(z::megfelelő_szavak(4, false), 2);  // x, tube
    EXPECT_EQ(z::megfelelő_szavak(13, false), 4);
    EXPECT_EQ(z::időszöveg(2), "00:00:02");
    EXPECT_EQ(z::időszöveg(10), "00:00:10");
}

// The fourteen lines in order; a number past its spinner's range and a line
// that is no value keep what was there; an option pair of which neither is
// chosen takes the design value.
TEST(ZaduzevuzuBeallitasok, FourteenLinesRefusedValuesKeptAndOptionDefaults)
{
    QTemporaryDir mappa;
    const QString fájl = mappa.path() + QStringLiteral("/móbrit.ini");
    z::Beállítások b;
    b.szópárszám = 9;
    b.nyelv = z::kAngol;
    b.pár = 0;
    b.segít = true;
    b.finomság = 55;
    b.szótagolva = true;
    ASSERT_TRUE(játékkészlet::írás(b, fájl));
    EXPECT_EQ(textfile::readLines(fájl),
              (QStringList{" 9 ", " 12 ", " 2 ", " 12 ", "False", "True", "True", "False", " 1 ", " 1 ", " 1 ",
                           " 55 ", " 1 ", " 1 "}));
    ASSERT_TRUE(textfile::writeBytes(
        fájl, textfile::encode(QStringLiteral("19\r\n3\r\n11\r\nx\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n0\r\n"))));
    z::Beállítások c;
    c.nyelv = z::kAngol;
    ASSERT_TRUE(játékkészlet::olvasás(c, fájl));
    EXPECT_EQ(c.szópárszám, 17);
    EXPECT_EQ(c.betűméret, 12);
    EXPECT_EQ(c.várid, 2);
    EXPECT_EQ(c.betűszám, 12);
    EXPECT_EQ(c.nyelv, z::kMagyar);
    EXPECT_EQ(c.pár, 1);
    EXPECT_FALSE(c.segítség);
    EXPECT_TRUE(c.animáció);
}

} // namespace
