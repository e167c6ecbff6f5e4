#include "forgolin/betufelesleg/felesleg.h"

#include "platform/rnd.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using forgolin::Felesleg;

QString u(const char* s) { return QString::fromUtf8(s); }

TEST(Felesleg, TheThirtyEightExtraLettersInTheirOrderWithoutDz)
{
    EXPECT_EQ(forgolin::felesleges_betűk().join(','),
              u("cs,gy,ly,ny,sz,ty,zs,e,r,t,z,u,i,o,p,ő,ú,ó,ü,ö,ű,á,é,l,k,j,h,g,f,d,s,a,c,v,b,n,m,í"));
    EXPECT_EQ(forgolin::felesleges_betűk().size(), 38);
}

// The place for n letters over the whole range of the draw: after letter 1
// up to after letter n - 2, each reachable.
TEST(Felesleg, TheExtraLetterNeverStandsFirstLastOrBetweenTheLastTwo)
{
    struct Eset {
        int n;
        int legkisebb, legnagyobb;
    };
    for (const Eset e : {Eset{2, 1, 1}, Eset{3, 1, 1}, Eset{4, 1, 2}, Eset{8, 1, 6}}) {
        SCOPED_TRACE(e.n);
        QSet<int> helyek;
        for (int k = 0; k < 1000; ++k)
            helyek.insert(*forgolin::beszúrási_hely(e.n, k / 1000.0));
        helyek.insert(*forgolin::beszúrási_hely(e.n, 0.9999999));
        EXPECT_EQ(*std::min_element(helyek.begin(), helyek.end()), e.legkisebb);
        EXPECT_EQ(*std::max_element(helyek.begin(), helyek.end()), e.legnagyobb);
        EXPECT_EQ(helyek.size(), std::size_t(e.legnagyobb - e.legkisebb + 1));
    }
    // Fewer than two letters have no place: such names never come.
    EXPECT_FALSE(forgolin::beszúrási_hely(1, 0.5));
    EXPECT_FALSE(forgolin::beszúrási_hely(0, 0.5));
    EXPECT_FALSE(forgolin::felesleg_jelölt(QString(), 12));
    EXPECT_FALSE(forgolin::felesleg_jelölt(u("ő"), 12));
    EXPECT_TRUE(forgolin::felesleg_jelölt(u("ól"), 12));
    EXPECT_TRUE(forgolin::felesleg_jelölt(u("kecske"), 5));  // k e cs k e
    EXPECT_FALSE(forgolin::felesleg_jelölt(u("kecske"), 4));
}

TEST(Felesleg, ADigraphIsOneLabelAndTheExtraLetterGoesBetweenLetters)
{
    const Felesleg f(u("kecske"), u("gy"), 2);
    EXPECT_EQ(f.betűk().join('|'), u("k|e|gy|cs|k|e"));
    EXPECT_EQ(f.jel(), 2);
    EXPECT_EQ(f.összezárva().join(QString()), u("kecske"));
}

// A click on the extra letter, or on an equal next neighbour, is right and
// the word closes up the same; an equal letter farther away is wrong.
TEST(Felesleg, AnEqualNeighbourCountsAndAFartherEqualLetterDoesNot)
{
    struct Eset {
        int kattintás;
        bool jó;
        int jel_utána;
    };
    // "ballon" with an extra "l" after letter 3: b a l l l o n, the mark on
    // index 3.
    const Eset esetek[] = {{3, true, 3}, {2, true, 2}, {4, true, 4}, {1, false, 3}, {5, false, 3}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kattintás);
        Felesleg f(u("ballon"), u("l"), 3);
        ASSERT_EQ(f.betűk().join(QString()), u("balllon"));
        EXPECT_EQ(f.kattintás(e.kattintás), e.jó);
        EXPECT_EQ(f.jel(), e.jel_utána);
        EXPECT_EQ(f.összezárva().join(QString()), u("ballon"));
    }
    // Two steps away is no neighbour, even over an equal letter.
    Felesleg f(u("alma"), u("a"), 2);  // a l a m a
    EXPECT_FALSE(f.kattintás(0));
    // Case counts.
    Felesleg g(u("Lola"), u("l"), 1);  // L l o l a
    EXPECT_FALSE(g.kattintás(0));
}

TEST(Felesleg, FromTheWordsOwnLettersEachPositionIsEquallyLikely)
{
    rnd::seed(132);
    QMap<QString, int> szám;
    const int körök = 6000;
    for (int k = 0; k < körök; ++k) {
        const std::optional<Felesleg> f = Felesleg::húzás(u("kacsa"), true);  // k a cs a
        ASSERT_TRUE(f);
        const QString b = f->betűk()[f->jel()];
        ASSERT_TRUE(QStringList({u("k"), u("a"), u("cs")}).contains(b)) << b.toStdString();
        ++szám[b];
        EXPECT_GE(f->jel(), 1);
        EXPECT_LE(f->jel(), 2);
    }
    // "a" stands twice in four positions.
    EXPECT_NEAR(szám[u("a")] / double(körök), 0.5, 0.03);
    EXPECT_NEAR(szám[u("cs")] / double(körök), 0.25, 0.03);
    EXPECT_FALSE(Felesleg::húzás(u("ó"), false));
}

} // namespace
