#include "zendro/tomzi/tomzi.h"

#include "platform/rnd.h"
#include "testsupport/utf8.h"

#include <gtest/gtest.h>

namespace {

using testsupport::u8;

TEST(TomziBetűsor, ValidatorTable)
{
    const struct {
        const char* betűsor;
        bool jó;
    } esetek[] = {
        {"a,b", true},
        {"sz,a,dzs,ő", true},
        {",a,b", true},
        {"a,b,", true},
        {"k,a,é,j,l,s,d,e,ú,sz,f,ó,r,u,p,v,á", true},
        {"", false},
        {"a, b", false},    // a blank after a comma
        {"a,b ", false},    // a blank at the end
        {",,", false},
        {"a,,b", false},    // two commas in the middle
        {"a,b,,", false},   // two at the end
        {",,a,b", false},
        {"a,e", false},     // only vowels
        {"b,c", false},     // only consonants
        {"q,a", false},
        {"a,b,xyz", false}, // a last item that is no letter
        {"a,b,ab", false},
        {"A,b", false},     // capitals are lowered before the check
        {"a,b,1", false},
        {"a,b,-", false},
        {"../a,b", false},
        {"a/b,e", false},
        {"õ,b", false},     // not one of the 40 letters, though in range
    };
    for (const auto& e : esetek)
        EXPECT_EQ(tomzi::betűsor_érvényes(u8(e.betűsor)), e.jó) << e.betűsor;
}

TEST(TomziBetűsor, GivenLettersMakeOneTileALetter)
{
    tomzi::Betűválasztás v;
    v.betűsor = u8("k,a,k,sz,");
    const QString sor = tomzi::betűsor_összeállítása(v);
    EXPECT_EQ(sor, u8(",k,a,k,sz,,"));
    EXPECT_EQ(tomzi::lapkák(sor), (QStringList{u8("k"), u8("a"), u8("sz")}));
    EXPECT_TRUE(tomzi::lapkák(QStringLiteral(",")).isEmpty());
}

TEST(TomziBetűsor, RandomLettersConsonantsFirstEachOnce)
{
    rnd::seed(7);
    tomzi::Betűválasztás v;
    v.megadott = false;
    v.mássalhangzók = tomzi::mássalhangzók();
    v.magánhangzók = tomzi::magánhangzók();
    v.mássalhangzószám = 13;
    v.magánhangzószám = 7;
    for (int kör = 0; kör < 20; ++kör) {
        const QString sor = tomzi::betűsor_összeállítása(v);
        ASSERT_TRUE(sor.startsWith(QLatin1Char(',')) && sor.endsWith(QLatin1Char(',')));
        const QStringList betűk = sor.mid(1).chopped(1).split(QLatin1Char(','));
        ASSERT_EQ(betűk.size(), 20);
        EXPECT_EQ(tomzi::lapkák(sor).size(), 20) << "a letter drawn twice: " << sor.toStdString();
        for (int i = 0; i < 13; ++i)
            EXPECT_TRUE(tomzi::mássalhangzók().contains(betűk[i]));
        for (int i = 13; i < 20; ++i)
            EXPECT_TRUE(tomzi::magánhangzók().contains(betűk[i]));
    }
    // Fewer ticked than asked: all the ticked ones, and no endless draw.
    v.mássalhangzók = {u8("b")};
    v.magánhangzók = {};
    EXPECT_EQ(tomzi::betűsor_összeállítása(v), u8(",b,"));
}

TEST(TomziBetűsor, ListsSplitTheAlphabet)
{
    EXPECT_EQ(tomzi::mássalhangzók().size(), 26);
    EXPECT_EQ(tomzi::magánhangzók().size(), 14);
    EXPECT_EQ(tomzi::mássalhangzók().front(), u8("b"));
    EXPECT_EQ(tomzi::mássalhangzók().back(), u8("zs"));
    EXPECT_EQ(tomzi::magánhangzók().join(QString()), u8("aáeéiíoóöőuúüű"));
}

TEST(TomziPont, CharactersSquaredMinusThree)
{
    const struct {
        const char* szó;
        int pont;
    } esetek[] = {{"a", -2}, {"ég", 1}, {"kéz", 6}, {"szék", 13}, {"almás", 22}, {"szőlős", 33}};
    for (const auto& e : esetek)
        EXPECT_EQ(tomzi::pontszám(u8(e.szó)), e.pont) << e.szó;
}

TEST(TomziRekord, FileNamesOfLetterSets)
{
    EXPECT_EQ(tomzi::rekordfájl_neve(true, u8("k,a,é,j,l,s,d,e,ú,sz,f,ó,r,u,p,v,á"), 7, 10),
              u8("tomzikaéjlsdeúszfórupvá.leg"));
    EXPECT_EQ(tomzi::rekordfájl_neve(false, u8("../../x"), 7, 10), u8("tomzi0710.leg"));
    EXPECT_EQ(tomzi::rekordfájl_neve(false, {}, 2, 13), u8("tomzi0213.leg"));
    // A letter string that could not be dealt names no file at all.
    for (const char* rossz : {"../a,b", "a/../e,b", "", "a,b c"})
        EXPECT_FALSE(tomzi::rekordfájl_neve(true, u8(rossz), 7, 10)) << rossz;
}

TEST(TomziSáv, OnlyAPositiveOverlapSelects)
{
    const QRect lapka(100, 100, 50, 40);
    const struct {
        QRect sáv;
        bool benne;
    } esetek[] = {
        {{150, 100, 30, 30}, false}, // touches the right edge
        {{60, 100, 40, 40}, false},  // touches the left edge
        {{100, 140, 50, 20}, false}, // touches the bottom edge
        {{100, 60, 50, 40}, false},  // touches the top edge
        {{149, 139, 30, 30}, true},  // one unit inside the corner
        {{0, 0, 400, 400}, true},    // around it
        {{110, 110, 5, 5}, true},    // inside it
    };
    for (const auto& e : esetek)
        EXPECT_EQ(tomzi::sávban(e.sáv, lapka), e.benne) << e.sáv.x() << "," << e.sáv.y();
}

TEST(TomziSor, ReadsLeftToRightAndEndsAtTheEdge)
{
    // z rightmost, k leftmost, é in the middle, at any heights.
    const std::vector<tomzi::Lapka> kéz{{2, u8("z"), 900, 50, 300, 200},
                                        {0, u8("k"), 100, 700, 300, 220},
                                        {1, u8("é"), 500, 300, 300, 210}};
    const tomzi::Sor s = tomzi::sorba_rakás(kéz, 5000);
    EXPECT_EQ(s.szó, u8("kéz"));
    EXPECT_EQ(s.fent, 700);
    ASSERT_EQ(s.helyek.size(), 3u);
    EXPECT_EQ(s.helyek[0], std::make_pair(0, 100));
    EXPECT_EQ(s.helyek[1], std::make_pair(1, 320));
    EXPECT_EQ(s.helyek[2], std::make_pair(2, 530));

    // A row that would stick out is moved to end at the board's edge.
    const tomzi::Sor szélen = tomzi::sorba_rakás(kéz, 1000);
    EXPECT_EQ(szélen.helyek[0].second, 1000 - 900);
    EXPECT_TRUE(tomzi::sorba_rakás({}, 1000).szó.isEmpty());
}

} // namespace
