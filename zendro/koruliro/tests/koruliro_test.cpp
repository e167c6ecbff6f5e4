/*
 * Checks the rules of the game without a window: the box places against worked figures, the number
 * and mixing of the words, and the choice of an answer and its neighbours. The place tests need
 * only kTerv. The others set a small table with képtábla and then call szavak or feladat, where a
 * picture's index is its row in that table.
 */
#include "testsupport/szavas_kepek.h"

#include "platform/rnd.h"
#include "zendro/koruliro/koruliro.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace zendro;

namespace {

// The centre box and a choice box as designed.
const körülíró::Méretek kTerv{1680, 1800, 2055, 1935, 1215, 1215};

TEST(KoruliroHelyek, TwoPicturesBesideTheCentre)
{
    // The right box starts at 1680 + 2055 + 120 = 3855, one gap beyond the centre's right edge.
    EXPECT_EQ(körülíró::helyek(2, kTerv), (std::vector<körülíró::Hely>{{345, 2160}, {3855, 2160}}));
}

TEST(KoruliroHelyek, EveryCountByItsTable)
{
    using H = körülíró::Hely;
    // The third box is centred above: 1680 + 1027.5 - 607.5 = 2100 across and 1800 - 120 - 1215 =
    // 465 down.
    EXPECT_EQ(körülíró::helyek(3, kTerv), (std::vector<H>{{345, 2160}, {3855, 2160}, {2100, 465}}));
    EXPECT_EQ(körülíró::helyek(4, kTerv),
              (std::vector<H>{{345, 2353.5}, {3855, 2353.5}, {1278, 465}, {2922, 465}}));
    // The lower side boxes end level with the centre, 1800 + 1935 - 1215 = 2520; the upper ones
    // stand a gap higher, 2520 - 120 - 1215 = 1185.
    EXPECT_EQ(körülíró::helyek(5, kTerv),
              (std::vector<H>{{345, 2520}, {3855, 2520}, {345, 1185}, {3855, 1185}, {2100, 465}}));
    const std::vector<H> hat = körülíró::helyek(6, kTerv);
    ASSERT_EQ(hat.size(), 6u);
    // The upper pair is centred over the centre box, 120 twips apart.
    EXPECT_DOUBLE_EQ(hat[5].bal - (hat[4].bal + 1215), 120);
    EXPECT_DOUBLE_EQ((hat[4].bal + hat[5].bal + 1215) / 2, 1680 + 2055 / 2.0);
    EXPECT_EQ(hat[4].tető, 465);
    EXPECT_EQ(hat[0], (H{1432.5 - 120 - 1215, 2520}));
    EXPECT_EQ(hat[1], (H{hat[5].bal + 1215 + 120, 2520}));
    EXPECT_EQ(hat[2], (H{hat[0].bal, 1185}));
    EXPECT_EQ(hat[3], (H{hat[1].bal, 1185}));
    EXPECT_TRUE(körülíró::helyek(1, kTerv).empty());
    EXPECT_TRUE(körülíró::helyek(7, kTerv).empty());
}

class KoruliroSzabaly : public testsupport::SzavasKépekTeszt {};

// All the words of a short list; exactly V distinct ones of a longer one,
// never an empty entry.
TEST_F(KoruliroSzabaly, TheWordsShown)
{
    // The doubled comma leaves an empty entry between two words. It must not count, so asking for
    // six gives two.
    képtábla({{"kutya", "állat", "csont,, ugat", ""}, {"ló", "állat", "pata, sörény, nyereg, zab, istálló, patkó, csikó", ""}});
    rnd::seed(2);
    QStringList rövid = körülíró::szavak(0, 6).split(QStringLiteral(", "));
    rövid.sort();
    EXPECT_EQ(rövid, (QStringList{"csont", "ugat"}));
    for (int v = 2; v <= 6; ++v) {
        const QStringList l = körülíró::szavak(1, v).split(QStringLiteral(", "));
        EXPECT_EQ(l.size(), v);
        EXPECT_EQ(QSet<QString>(l.begin(), l.end()).size(), v);
        for (const QString& szó : l)
            EXPECT_FALSE(szó.isEmpty());
    }
}

TEST_F(KoruliroSzabaly, AnAnswerAmongPicturesOfOtherCategories)
{
    // The second animal has no words and shares the dog's category, so it can be neither answer
    // nor neighbour. Rows 2 and 3 alone fill the four other boxes, so repeats are certain.
    képtábla({{"kutya", "állat", "csont, ugat", ""},
              {"macska", "állat", "", ""},
              {"kalapács", "szerszám", "", ""},
              {"fűrész", "szerszám", "", ""}});
    rnd::seed(9);
    // Gathers the boxes the answer fell into; over forty tasks it has to reach all five.
    QSet<int> helyek;
    for (int i = 0; i < 40; ++i) {
        const std::optional<körülíró::Feladat> f = körülíró::feladat(5, 3);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->válasz, 0);
        ASSERT_EQ(f->képek.size(), 5u);
        helyek.insert(f->válasz_helye);
        for (int b = 0; b < 5; ++b)
            if (b == f->válasz_helye)
                EXPECT_EQ(f->képek[std::size_t(b)], 0);
            else
                EXPECT_TRUE(f->képek[std::size_t(b)] == 2 || f->képek[std::size_t(b)] == 3);
    }
    EXPECT_EQ(helyek.size(), 5);  // box 0 included
}

TEST_F(KoruliroSzabaly, NoTaskWithoutWordsOrAnotherCategory)
{
    képtábla({{"kutya", "állat", "csont", ""}, {"macska", "állat", "egér", ""}});
    EXPECT_FALSE(körülíró::feladat(2, 2));
    // Two categories are there, but the dog's list has nothing except commas and blanks and the
    // tool has no words, so no picture can be the answer.
    képtábla({{"kutya", "állat", ", ,", ""}, {"kalapács", "szerszám", "", ""}});
    EXPECT_FALSE(körülíró::feladat(2, 2));
    // Now the tool has a word and the dog supplies the other category, which makes row 1 the only
    // possible answer.
    képtábla({{"kutya", "állat", "", ""}, {"kalapács", "szerszám", "szög", ""}});
    const std::optional<körülíró::Feladat> f = körülíró::feladat(2, 2);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->válasz, 1);
}

} // namespace
