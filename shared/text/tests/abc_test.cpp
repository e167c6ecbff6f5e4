/*
 * Checks the letter table of abc: the order of a fresh table, how the two switches shrink and
 * restore it, and which entries count as vowels. The tests read it through érték from 0 up to
 * uboundbetű, which is the last valid index and not the count.
 */
#include "shared/text/abc.h"

#include "testsupport/qt_printers.h"
#include "testsupport/utf8.h"

#include <gtest/gtest.h>

namespace {

using testsupport::u8;

QStringList betűi(const abc& ábécé)
{
    QStringList result;
    for (int i = 0; i <= ábécé.uboundbetű(); ++i)
        result << ábécé.érték(i).toText();
    return result;
}

} // namespace

TEST(Abc, AFreshAlphabetHoldsEveryLetterTwice)
{
    const abc ábécé;
    const QStringList kicsik =
        u8("a,á,b,c,cs,d,dz,dzs,e,é,f,g,gy,h,i,í,j,k,l,ly,m,n,ny,o,ó,ö,ő,p,q,r,s,sz,t,ty,u,ú,ü,ű,v,w,x,y,z,zs").split(u',');
    const QStringList nagyok =
        u8("A,Á,B,C,Cs,D,Dz,Dzs,E,É,F,G,Gy,H,I,Í,J,K,L,Ly,M,N,Ny,O,Ó,Ö,Ő,P,Q,R,S,Sz,T,Ty,U,Ú,Ü,Ű,V,W,X,Y,Z,Zs").split(u',');
    // Each half has 44 letters, so the 88 entries run from 0 to 87.
    EXPECT_EQ(ábécé.uboundbetű(), 87);
    EXPECT_EQ(betűi(ábécé), kicsik + nagyok);
}

TEST(Abc, SwitchesRebuildTheTable)
{
    struct Case {
        bool capitals;
        bool qwxy;
        int ubound;
        std::vector<std::pair<int, const char*>> letters;
    };
    // Dropping q, w, x and y takes 4 from each half: 40 letters end at index 39, and two such
    // halves at 79. Without q the small r moves from 29 to 28, and the capitals start at 40
    // instead of 44.
    const Case cases[] = {
        {true, true, 87, {{0, "a"}, {43, "zs"}, {44, "A"}, {48, "Cs"}, {51, "Dzs"}, {87, "Zs"}}},
        {false, true, 43, {{28, "q"}, {41, "y"}, {43, "zs"}}},
        {false, false, 39, {{27, "p"}, {28, "r"}, {30, "sz"}, {37, "v"}, {38, "z"}, {39, "zs"}}},
        {true, false, 79, {{39, "zs"}, {40, "A"}, {68, "R"}, {79, "Zs"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.capitals << c.qwxy);
        abc ábécé;
        ábécé.nagybetűk_is(c.capitals);
        ábécé.qwxy_is(c.qwxy);
        EXPECT_EQ(ábécé.uboundbetű(), c.ubound);
        for (const auto& [index, letter] : c.letters)
            EXPECT_EQ(ábécé.érték(index), Variant(u8(letter))) << index;
        EXPECT_EQ(betűi(ábécé).contains("w"), c.qwxy);
        EXPECT_EQ(betűi(ábécé).contains("W"), c.capitals && c.qwxy);
    }
    abc vissza; // switching back gives the full table again
    vissza.qwxy_is(false);
    vissza.nagybetűk_is(false);
    vissza.qwxy_is(true);
    vissza.nagybetűk_is(true);
    EXPECT_EQ(betűi(vissza), betűi(abc()));
}

TEST(Abc, VowelsInBothCases)
{
    const abc ábécé;
    const QString magánhangzók = u8("aáeéiíoóöőuúüűAÁEÉIÍOÓÖŐUÚÜŰ");
    int találat = 0;
    for (int i = 0; i <= ábécé.uboundbetű(); ++i) {
        const QString betű = ábécé.érték(i).toText();
        // The length test is needed because contains is true for an empty text.
        const bool várt = betű.size() == 1 && magánhangzók.contains(betű);
        EXPECT_EQ(ábécé.magánhangzó_e(i), várt) << betű.toStdString();
        találat += várt;
    }
    // 14 vowels in each case make 28, as capitals count here too.
    EXPECT_EQ(találat, 28);
    EXPECT_TRUE(ábécé.magánhangzó_e(26)); // ő
    EXPECT_FALSE(ábécé.magánhangzó_e(4));  // cs
    EXPECT_FALSE(ábécé.magánhangzó_e(7));  // dzs
    EXPECT_FALSE(ábécé.magánhangzó_e(88)); // beyond the table
    EXPECT_TRUE(ábécé.érték(88).isEmpty());
    EXPECT_TRUE(ábécé.érték(-1).isEmpty());
}
