#include "zendro/betuvadasz/betuvadaszat.h"

#include "platform/rnd.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/trimla.h"
#include "testsupport/jatek_segedek.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

using zendro::Betűjelölések;
using zendro::Betűvadászat;
using zendro::vadászbetűk;
using zendro::vadászfeladat_választás;

// A picture table of true statements alone.
class Kepek : public ::testing::Test {
protected:
    void TearDown() override { testsupport::képtábla_ürítés(); }
    static void mondatok(const QStringList& igazak) { testsupport::igaz_mondatok(igazak); }
    static Betűjelölések csak(const QStringList& betűk)
    {
        Betűjelölések b{};
        for (const QString& betű : betűk)
            b[std::size_t(vadászbetűk().indexOf(betű))] = true;
        return b;
    }
    static Betűjelölések mind()
    {
        Betűjelölések b;
        b.fill(true);
        return b;
    }
};

TEST(Vadaszbetuk, ThirtyNineSmallHungarianLettersWithoutDzsAndForeignOnes)
{
    EXPECT_EQ(vadászbetűk().join(','),
              QString::fromUtf8("a,á,b,c,cs,d,dz,e,é,f,g,gy,h,i,í,j,k,l,ly,m,n,ny,o,ó,ö,ő,p,r,s,sz,t,ty,u,ú,ü,ű,v,z,zs"));
    EXPECT_EQ(vadászbetűk().size(), zendro::kVadászbetűszám);
}

TEST(Vadaszbetuk, SentencesSplitIntoWholeHungarianUnitsAfterTrimming)
{
    struct Eset {
        const char* mondat;
        const char* egységek;  // joined by "|"
    };
    const Eset esetek[] = {
        {"Az asszony sétál.", "A|z| |a|ssz|o|ny| |s|é|t|á|l|."},
        {"  Szép madzag. ", "Sz|é|p| |m|a|dz|a|g|."},
        {"Hosszú, lyukas zsák!", "H|o|ssz|ú|,| |ly|u|k|a|s| |zs|á|k|!"},
        {"ŐZ ÜGY", "Ő|Z| |Ü|GY"},
        {"", ""},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mondat);
        EXPECT_EQ(zendro::betűegységek(QString::fromUtf8(e.mondat)).join('|'), QString::fromUtf8(e.egységek));
    }
}

// The marks are judged unit by unit against the target in small letters.
TEST(Betuvadaszat, JudgesMarksByWholeUnitsInSmallLetters)
{
    struct Eset {
        const char* mondat;
        const char* betű;
        std::vector<int> jelöltek;
        bool helyes;
        int első_hiba;
    };
    // "Az asszony sétál.": A z _ a ssz o ny _ s é t á l .
    // "Szép a szó.":       Sz é p _ a _ sz ó .
    const Eset esetek[] = {
        {"Az asszony sétál.", "s", {8}, true, -1},
        {"Az asszony sétál.", "s", {}, false, 8},
        {"Az asszony sétál.", "s", {4, 8}, false, 4},  // "ssz" is no "s"
        {"Az asszony sétál.", "sz", {4}, false, 4},    // nor "sz"
        {"Az asszony sétál.", "a", {3}, false, 0},     // the capital "A" is "a" too
        {"Az asszony sétál.", "a", {0, 3}, true, -1},
        {"Az asszony sétál.", "a", {0, 3, 11}, false, 11}, // "á" is another letter
        {"Szép a szó.", "sz", {6}, false, 0},          // "Sz" at the start must be marked
        {"Szép a szó.", "sz", {0, 6}, true, -1},
        {"Szép a szó.", "sz", {0, 6, 8}, false, 8},    // a marked full stop is wrong
        {"Asszony.", "s", {}, true, -1},               // nothing to mark is right as it is
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.mondat) + " / " + e.betű);
        Betűvadászat v;
        v.kirakás(QString::fromUtf8(e.betű), QString::fromUtf8(e.mondat));
        for (int i : e.jelöltek)
            ASSERT_TRUE(v.kattintás(i));
        EXPECT_EQ(v.helyes(), e.helyes);
        EXPECT_EQ(v.első_hiba(), e.első_hiba);
    }
    Betűvadászat üres;
    EXPECT_FALSE(üres.helyes()) << "without a task there is nothing to solve";
}

TEST(Betuvadaszat, ClicksToggleMarksBlanksAreDeafAndTheHighlightStaysOnlyWhereClicked)
{
    Betűvadászat v;
    v.kirakás(QStringLiteral("s"), QStringLiteral("Az asszony sétál."));
    EXPECT_FALSE(v.kattintás(2)) << "a blank";
    EXPECT_FALSE(v.jelölt(2));
    EXPECT_FALSE(v.kattintás(-1));
    EXPECT_FALSE(v.kattintás(v.darab()));

    ASSERT_TRUE(v.kattintás(8));
    EXPECT_TRUE(v.jelölt(8));
    ASSERT_TRUE(v.kattintás(8));
    EXPECT_FALSE(v.jelölt(8)) << "twice leaves it unmarked";

    // The highlight on the clicked unit stays; on another it goes.
    ASSERT_TRUE(v.jobbra());
    ASSERT_EQ(v.kurzor(), 0);
    v.kattintás(0);
    EXPECT_EQ(v.kurzor(), 0);
    v.kattintás(3);
    EXPECT_EQ(v.kurzor(), -1);

    // Space works on the highlight only.
    EXPECT_FALSE(v.szóköz_billentyű());
    EXPECT_TRUE(v.jelölt(3));
    v.balra();
    ASSERT_TRUE(v.szóköz_billentyű());
    EXPECT_TRUE(v.jelölt(v.darab() - 1));

    // A new task starts without marks and without a highlight.
    v.kirakás(QStringLiteral("a"), QStringLiteral("Az alma."));
    EXPECT_EQ(v.kurzor(), -1);
    for (int i = 0; i < v.darab(); ++i)
        EXPECT_FALSE(v.jelölt(i));
}

TEST(Betuvadaszat, ArrowsStepOverBlanksAndRoundTheEnds)
{
    struct Eset {
        const char* mondat;
        const char* billentyűk;  // "<" Left, ">" Right
        std::vector<int> kurzorok;
    };
    const Eset esetek[] = {
        // a _ ny _ b .
        {"a ny b.", ">>>>>", {0, 2, 4, 5, 0}},
        {"a ny b.", "<<<<<", {5, 4, 2, 0, 5}},
        {"a ny b.", "><", {0, 5}},
        {"a ny b.", "<>", {5, 0}},
        {"Sz", ">>", {0, 0}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.mondat) + " " + e.billentyűk);
        Betűvadászat v;
        v.kirakás(QStringLiteral("b"), QString::fromUtf8(e.mondat));
        std::vector<int> kurzorok;
        for (const char* k = e.billentyűk; *k; ++k) {
            EXPECT_TRUE(*k == '<' ? v.balra() : v.jobbra());
            kurzorok.push_back(v.kurzor());
        }
        EXPECT_EQ(kurzorok, e.kurzorok);
    }
    // Nothing to step on: no task, or a sentence of nothing but a blank.
    Betűvadászat v;
    EXPECT_FALSE(v.jobbra());
    EXPECT_FALSE(v.balra());
    EXPECT_EQ(v.kurzor(), -1);
}

TEST_F(Kepek, TheTargetIsALetterThatSomeStatementHoldsSmallAndWhole)
{
    rnd::seed(21);
    mondatok({QStringLiteral("Szép idő van."), QStringLiteral("Az asszony ül."), QStringLiteral("A kutya ugat."),
              QStringLiteral("A szék áll.")});
    struct Eset {
        QStringList bejelölt;
        std::optional<int> kép;  // none: no task
    };
    const Eset esetek[] = {
        {{QStringLiteral("sz")}, 3},                 // not the capital of 0, nor "ssz" of 1
        {{QStringLiteral("s")}, std::nullopt},       // "ssz" holds no "s"
        {{QStringLiteral("dz")}, std::nullopt},      // no statement holds it
        {{QStringLiteral("ty")}, 2},
        {{QStringLiteral("p"), QStringLiteral("dz")}, 0},
        {{}, std::nullopt},                          // nothing checked
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.bejelölt.join(',').toStdString());
        for (int i = 0; i < 20; ++i) {
            const std::optional<zendro::Vadászfeladat> f = vadászfeladat_választás(csak(e.bejelölt));
            ASSERT_EQ(f.has_value(), e.kép.has_value());
            if (f) {
                EXPECT_EQ(f->kép, *e.kép);
            }
        }
    }
}

// A thin set without "dz" where every letter is checked: every task can be
// built, none asks for "dz", and each sentence really holds its letter.
TEST_F(Kepek, WithEveryLetterCheckedOnlyHuntableLettersComeUp)
{
    rnd::seed(7);
    mondatok({QStringLiteral("A kutya ugat."), QStringLiteral("A macska nyávog."), QStringLiteral("A ló nyerít."),
              QStringLiteral("A gyík sütkérezik.")});
    QMap<QString, int> látott;
    for (int i = 0; i < 500; ++i) {
        const std::optional<zendro::Vadászfeladat> f = vadászfeladat_választás(mind());
        ASSERT_TRUE(f);
        ++látott[f->betű];
        trimla t;
        t.value(Module_hasznos::képadatbázis[std::size_t(f->kép)][Module_hasznos::mező_igaz]);
        EXPECT_TRUE(t.vanebenne(f->betű)) << f->betű.toStdString();
    }
    EXPECT_FALSE(látott.contains(QStringLiteral("dz")));
    EXPECT_FALSE(látott.contains(QStringLiteral("f")));
    EXPECT_TRUE(látott.contains(QStringLiteral("gy")));
    EXPECT_TRUE(látott.contains(QStringLiteral("ny")));

    mondatok({});
    EXPECT_FALSE(vadászfeladat_választás(mind())) << "an empty set has nothing to hunt";
}

// The letter is drawn first and the picture after it, as before the draws
// were bounded: a letter of one picture is as likely as a letter of many.
TEST_F(Kepek, EachUsableLetterIsEquallyLikelyWhateverItsNumberOfPictures)
{
    rnd::seed(3);
    mondatok({QStringLiteral("ab"), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a")});
    int b = 0;
    QMap<int, int> aképek;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        const std::optional<zendro::Vadászfeladat> f =
            vadászfeladat_választás(csak({QStringLiteral("a"), QStringLiteral("b")}));
        ASSERT_TRUE(f);
        if (f->betű == QLatin1String("b")) {
            ++b;
            EXPECT_EQ(f->kép, 0);
        } else {
            ++aképek[f->kép];
        }
    }
    EXPECT_NEAR(double(b) / n, 0.5, 0.05);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(double(aképek[k]) / (n - b), 0.25, 0.05) << k;
}

} // namespace
