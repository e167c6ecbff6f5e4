/*
 * Deals boards from picture folders written for each case and checks which pictures qualify, how
 * they pair up and where cards land. The helpers write the descriptions and JPEG twins, the
 * dealing reads them under a rule of language, letter limit, pair count and text width, and the
 * tests look at the tags left on the cards. The cell draw and the reading of a word are also
 * tested by themselves.
 */
#include "tools/mobrit/leosztas.h"

#include "keszlet.h"
#include "platform/rnd.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace mobrit;
using namespace mobrit_teszt;

namespace {

class MobritLeosztas : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        // The closing slash matters: file names are appended to this path directly.
        mappa = scratch() + "/kepek/";
        QDir().mkpath(mappa);
        // A fixed seed makes each test start from the same random sequence.
        rnd::seed(7);
    }

    // A fake font: "m" is wide, every other letter 120 twips.
    static Leosztási_szabály szabály(int nyelv = 2, int betűk = 12, int párok = 13)
    {
        return {nyelv, betűk, párok, [](const QString& szó) {
                    double w = 0;
                    for (QChar c : szó)
                        w += c == 'm' ? 200 : 120;
                    return w;
                }};
    }

    // The words dealt, read back from the descriptions by tag. The result is dereferenced
    // unchecked, so each dealt picture must have a line for the language asked.
    QSet<QString> szavak(const Leosztás& l, int nyelv = 2)
    {
        QSet<QString> s;
        for (const Lap& lap : l.lapok)
            if (!lap.tag.isEmpty())
                s.insert(*képnévnyelv(mappa + lap.tag + ".wms", nyelv));
        return s;
    }

    QString mappa;
};

// Both cards of a pair carry one tag, so the size of this set is the number of different pictures
// dealt.
QSet<QString> nevek(const Leosztás& l)
{
    QSet<QString> s;
    for (const Lap& lap : l.lapok)
        if (!lap.tag.isEmpty())
            s.insert(lap.tag);
    return s;
}

} // namespace

TEST_F(MobritLeosztas, OnlyPicturesWhoseWordQualifiesAreDealt)
{
    kép(mappa, "jo", "alma", "apple");
    kép(mappa, "hosszu", "sárgadinnye", "melon");          // 11 characters
    kép(mappa, "szeles", "mmmmmmmmmmm", "wide");            // wider than a card
    leírás(mappa, "nincsjpg", {"a", "körte", "b", "pear"});
    leírás(mappa, "rossz", {"a", "szilva", "b", "plum"});
    // The twin exists but is no image, so a check for the file alone would wrongly deal this
    // picture.
    writeFile(mappa + "rossz.jpg", "nem kép");
    kép(mappa, "ures", "", "empty");
    leírás(mappa, "rovid", {"a", "dió"});                  // no English line
    jpeg(mappa, "rovid");
    kép(mappa, "dzs", "dzsem", "jam");                     // "dzs" is three characters
    kép(mappa, "nagy", "Alma", "Apple");                   // differs only in case

    const Leosztás magyar = leosztás(mappa, szabály(2, 5));
    // All nine descriptions count, including "nincsjpg", which has no JPEG, though only four
    // pictures qualify.
    EXPECT_EQ(magyar.képfájlszám, 9);
    EXPECT_EQ(nevek(magyar), (QSet<QString>{"jo", "dzs", "nagy", "rovid"}));
    EXPECT_EQ(szavak(magyar), (QSet<QString>{"alma", "dzsem", "Alma", "dió"}));
    EXPECT_EQ(magyar.párok, 4);

    // The limit is inclusive: "dzsem" with five letters passed at 5 and drops out at 4, where
    // "alma" still fits.
    const Leosztás négy = leosztás(mappa, szabály(2, 4));
    EXPECT_EQ(nevek(négy), (QSet<QString>{"jo", "nagy", "rovid"}));

    // Eleven characters of 120 twips fit a card; eleven "m" do not.
    const Leosztás hosszú = leosztás(mappa, szabály(2, 12));
    EXPECT_EQ(nevek(hosszú), (QSet<QString>{"jo", "hosszu", "dzs", "nagy", "rovid"}));

    const Leosztás angol = leosztás(mappa, szabály(4, 12));
    // The language decides anew: "szeles" and "ures" come in by their English words, and "rovid"
    // goes for want of one.
    EXPECT_EQ(nevek(angol), (QSet<QString>{"jo", "hosszu", "szeles", "ures", "dzs", "nagy"}));
}

TEST_F(MobritLeosztas, AWordGoesOnTheBoardOnce)
{
    kép(mappa, "a", "nyúl", "rabbit");
    kép(mappa, "b", "nyúl", "hare");
    kép(mappa, "c", "macska", "cat");
    // Either "nyúl" picture may be drawn, so the deal is repeated; each time one of the two must
    // join "c".
    for (int kör = 0; kör < 20; ++kör) {
        const Leosztás l = leosztás(mappa, szabály());
        EXPECT_EQ(l.párok, 2);
        EXPECT_TRUE(nevek(l).contains("c"));
        EXPECT_EQ(nevek(l).size(), 2);
    }
    // In English the two rabbits are different words.
    EXPECT_EQ(leosztás(mappa, szabály(4)).párok, 3);
}

TEST_F(MobritLeosztas, EachPairIsOnePictureCardAndOnePartner)
{
    képek(mappa, 30);
    for (int párszám : {5, 13, 18}) {
        const Leosztás l = leosztás(mappa, szabály(2, 12, párszám));
        EXPECT_EQ(l.párok, párszám);
        QMap<QString, int> képlap, társ;
        int foglalt = 0;
        for (const Lap& lap : l.lapok) {
            if (lap.tag.isEmpty())
                continue;
            ++foglalt;
            // Counts cards by tag and side; a tag seen for the first time starts at zero.
            ++(lap.képoldal ? képlap : társ)[lap.tag];
        }
        EXPECT_EQ(foglalt, 2 * párszám);
        EXPECT_EQ(képlap.size(), párszám);
        for (auto it = képlap.begin(); it != képlap.end(); ++it) {
            EXPECT_EQ(it.value(), 1);
            // A picture without a partner would read as 0 here and fail.
            EXPECT_EQ(társ.value(it.key()), 1);
        }
    }
}

TEST_F(MobritLeosztas, AThinSetDealsWhatItHasAndAnEmptyOneNothing)
{
    // A folder that does not exist deals like an empty one.
    EXPECT_EQ(leosztás(scratch() + "/nincs/", szabály()).párok, 0);
    EXPECT_EQ(leosztás(mappa, szabály()).párok, 0);
    leírás(mappa, "a", {"a", "alma", "b", "apple"});
    EXPECT_EQ(leosztás(mappa, szabály()).párok, 0);   // no JPEG at all
    képek(mappa, 3);
    const Leosztás l = leosztás(mappa, szabály());
    // Thirteen pairs were asked for and three are dealt; "a" counts as a description but cannot be
    // dealt without its JPEG.
    EXPECT_EQ(l.párok, 3);
    EXPECT_EQ(l.képfájlszám, 4);
}

TEST_F(MobritLeosztas, CellsAreDrawnAsTheNearestWholeNumberAmongTheFreeOnes)
{
    std::array<bool, kártyaszám> foglalt{};
    // r × 35 to the nearest cell while all are free.
    EXPECT_EQ(szabad_hely(foglalt, 0.0), 0);
    // 0.49 rounds down to cell 0 and 0.51 up to cell 1, so the two end cells get only half the
    // share of an inner one.
    EXPECT_EQ(szabad_hely(foglalt, 0.49 / 35), 0);
    EXPECT_EQ(szabad_hely(foglalt, 0.51 / 35), 1);
    EXPECT_EQ(szabad_hely(foglalt, 10.2 / 35), 10);
    EXPECT_EQ(szabad_hely(foglalt, 0.9999), 35);
    // Taken cells are skipped as drawing again would skip them.
    foglalt.fill(true);
    // With no cell free the answer is -1, which must not be used as an index.
    EXPECT_EQ(szabad_hely(foglalt, 0.5), -1);
    foglalt[0] = false;
    foglalt[35] = false;
    // Cells 0 and 35 have equal shares, so with only these free the number splits between them at
    // one half.
    EXPECT_EQ(szabad_hely(foglalt, 0.3), 0);
    EXPECT_EQ(szabad_hely(foglalt, 0.7), 35);
    foglalt[35] = true;
    EXPECT_EQ(szabad_hely(foglalt, 0.9999), 0);
}

TEST_F(MobritLeosztas, TheWordIsTheLineAsItStands)
{
    leírás(mappa, "x", {"a", " alma ", "b", "apple"});
    // The language number is the line number counted from one: 2 reads the second line, 4 the
    // fourth. Blanks around the word stay.
    EXPECT_EQ(képnévnyelv(mappa + "x.wms", 2), " alma ");
    EXPECT_EQ(képnévnyelv(mappa + "x.wms", 4), "apple");
    leírás(mappa, "y", {"a", "alma"});
    // A missing line and a missing file both give no value, which differs from a line that is
    // there but empty.
    EXPECT_FALSE(képnévnyelv(mappa + "y.wms", 4));
    EXPECT_FALSE(képnévnyelv(mappa + "nincs.wms", 2));
}
