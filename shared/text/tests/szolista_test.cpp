/*
 * Checks the word bag by filling it and drawing it empty: duplicates are dropped, each distinct
 * word comes out once, and a drained bag can be filled again. As the order is random, lists of
 * draws are sorted before they are compared.
 */
#include "shared/text/szolista.h"

#include "platform/rnd.h"
#include "testsupport/qt_printers.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Draws until the bag is empty; the words in drawing order.
QStringList kiürít(szólista& zsák)
{
    QStringList szavak;
    // The cap of 100 ends the loop even if the bag never reports empty.
    for (int védelem = 0; zsák.van_tartalom() && védelem < 100; ++védelem)
        szavak << zsák.egyszó();
    return szavak;
}

QStringList rendezve(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

TEST(Szolista, AnEmptyBagGivesNothing)
{
    szólista zsák;
    EXPECT_FALSE(zsák.van_tartalom());
    EXPECT_EQ(zsák.egyszó(), "");
    EXPECT_FALSE(zsák.van_tartalom());
    zsák.szóhozzáadás(""); // equals the empty entry: not kept
    EXPECT_FALSE(zsák.van_tartalom());
}

TEST(Szolista, KeepsDistinctWordsAndHandsEachOutOnce)
{
    rnd::seed(3);
    szólista zsák;
    for (const char* szó : {"kutya", "macska", "kutya", "Kutya"})
        zsák.szóhozzáadás(QString::fromUtf8(szó));
    EXPECT_TRUE(zsák.van_tartalom());
    // "Kutya" differs from "kutya" in case, so three of the four words stay.
    EXPECT_EQ(rendezve(kiürít(zsák)), (QStringList{"Kutya", "kutya", "macska"}));
    EXPECT_FALSE(zsák.van_tartalom());
    EXPECT_EQ(zsák.egyszó(), "");
    // the next word fills the emptied bag again
    zsák.szóhozzáadás(QString::fromUtf8("egér"));
    EXPECT_TRUE(zsák.van_tartalom());
    EXPECT_EQ(zsák.egyszó(), QString::fromUtf8("egér"));
    EXPECT_FALSE(zsák.van_tartalom());
}

TEST(Szolista, AnEmptyWordAmongWordsIsKeptAndDrawn)
{
    rnd::seed(5);
    szólista zsák;
    zsák.szóhozzáadás("alma");
    // The bag already holds "alma", so the blank is appended as a word of its own; the second one
    // is a duplicate.
    zsák.szóhozzáadás("");
    zsák.szóhozzáadás("");
    zsák.szóhozzáadás("körte");
    QStringList húzott;
    for (int i = 0; i < 3; ++i)
        húzott << zsák.egyszó();
    EXPECT_EQ(rendezve(húzott), (QStringList{"", "alma", QString::fromUtf8("körte")}));
}

TEST(Szolista, EveryWordCanComeFirst)
{
    std::set<QString> elsők;
    for (int mag = 0; mag < 200; ++mag) {
        rnd::seed(static_cast<std::uint64_t>(mag));
        szólista zsák;
        for (const char* szó : {"a", "b", "c", "d"})
            zsák.szóhozzáadás(szó);
        elsők.insert(zsák.egyszó());
    }
    // Each of the four words has to be drawn first for at least one of the 200 seeds.
    EXPECT_EQ(elsők.size(), 4u);
}
