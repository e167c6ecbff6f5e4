#include "szokereso_fixture.h"

#include "zendro/szokereso/szokereses.h"

#include <QSet>

namespace {

using namespace zendro::szókereső;
using Szabalyok = SzokeresoTeszt;

TEST(SzokeresoSzabalyok, LettersAreHungarianLettersAndAMarkCountsAsOne)
{
    const struct {
        const char* token;
        int betűk;
    } esetek[] = {
        {"ugat!", 5}, {"kutya", 4}, {"asszony", 4}, {"dzsungel", 6}, {",", 1}, {"", 0}, {"Csilla", 5},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(betűszám(QString::fromUtf8(e.token)), e.betűk) << e.token;
}

TEST_F(Szabalyok, ARecordGivesATaskOnlyWithASentenceShortEnoughAndAWordOfFittingLength)
{
    mondatok({QString(),                                                   // no statement
              QStringLiteral("Egy kettő három négy öt hat hét nyolc kilenc."), // nine words
              QStringLiteral("Az ő kis ló."),                              // no word of 5 to 10
              QStringLiteral("Egy kettő három négy öt hat hét nyolc."),     // eight words, marks not counted
              QStringLiteral("A kutya ugat!")});
    Beállítások b;
    const bool várt[] = {false, false, false, true, true};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(feladatkép(i, b), várt[i]) << i;

    b.szavakszáma = 9;
    EXPECT_TRUE(feladatkép(1, b));
    b.szóbetűmin = 4;
    b.szóbetűmax = 5;
    EXPECT_FALSE(feladatkép(2, b)) << "\"kis\" has three letters, \"ló\" two";
    b.szóbetűmin = 2;
    EXPECT_TRUE(feladatkép(2, b));
}

TEST_F(Szabalyok, TheTargetIsATokenOfFittingLengthAndTheMarkCountsAsALetter)
{
    // "kutya" has four letters, "ugat!" five: only the second fits 5 to 5.
    mondatok({QString(), QStringLiteral("A kutya ugat!")});
    Beállítások b;
    b.szóbetűmax = 5;
    QSet<QString> célok;
    for (int n = 0; n < 30; ++n) {
        const std::optional<Feladat> f = feladat_készítés(b);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->kép, 1);
        célok.insert(f->szó());
    }
    EXPECT_EQ(célok, QSet<QString>{QStringLiteral("ugat!")});

    b.szóbetűmin = 4;
    célok.clear();
    for (int n = 0; n < 60; ++n)
        célok.insert(feladat_készítés(b)->szó());
    EXPECT_EQ(célok, (QSet<QString>{QStringLiteral("kutya"), QStringLiteral("ugat!")}));

    b.szóbetűmin = 6;
    b.szóbetűmax = 6;
    EXPECT_FALSE(feladat_készítés(b)) << "no picture fits: no task, at once";
}

TEST(SzokeresoSzabalyok, ArrowsSkipMarksAndEmptyTokensAndGoRound)
{
    // "A kutya, ugat ." split into tokens: the lone mark leaves an empty one.
    const QStringList l{"A", "kutya", ",", "ugat", "", "."};
    const struct {
        int honnan;
        int irány;
        int hová;
    } esetek[] = {
        {-1, -1, 3}, // nothing chosen: Left takes the last word
        {-1, 1, 0},  // and Right the first
        {1, 1, 3},   // over the comma
        {3, 1, 0},   // over the empty token and the full stop, round
        {0, -1, 3},  // round the other way
        {3, -1, 1},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(lépés(l, e.honnan, e.irány), e.hová) << e.honnan << " " << e.irány;
    EXPECT_EQ(lépés({".", ","}, -1, 1), -1) << "marks alone: no word to reach, and no endless walk";
    EXPECT_EQ(lépés({}, -1, -1), -1);
}

TEST(SzokeresoSzabalyok, TheAnswerMustReadExactlyAsTheTarget)
{
    EXPECT_TRUE(helyes(QStringLiteral("labda"), QStringLiteral("labda")));
    EXPECT_FALSE(helyes(QStringLiteral("Labda"), QStringLiteral("labda")));
    EXPECT_FALSE(helyes(QStringLiteral(","), QStringLiteral("labda")));
}

} // namespace
