/*
 * Checks a comma-separated word line: how it is cut and joined again, which words and indexes it
 * answers for, and how it is shuffled into a list of limited length. Counts here are the index of
 * the last word, so a lone word gives 0 and loops include the bound. The shuffle writes its
 * clamped count back into the caller's variable.
 */
#include "shared/text/kapcsolodo_szavak.h"

#include "platform/rnd.h"
#include "testsupport/qt_printers.h"
#include "testsupport/utf8.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using testsupport::u8;

QStringList szavai(const kapcsolódó_szavak& k)
{
    QStringList result;
    for (int i = 0; i <= k.szószám_első_tag_a_0(); ++i)
        result << k.egy_szó(i);
    return result;
}

kapcsolódó_szavak ebből(const char* sor)
{
    kapcsolódó_szavak k;
    k.value(u8(sor));
    return k;
}

} // namespace

TEST(KapcsolodoSzavak, CutsTheLineAtItsCommas)
{
    struct Case {
        const char* line;
        QStringList words;
        const char* joined;
    };
    // Words are trimmed, and empty ones are dropped only at the front: ",kutya" gives one word,
    // while "kutya,,macska" keeps a blank in the middle and "kutya, macska," one at the end. A
    // line of blanks alone still gives one empty word.
    const Case cases[] = {
        {" kutya , macska,egér ", {"kutya", "macska", u8("egér")}, "kutya, macska, egér"},
        {"", {""}, ""},
        {"   ", {""}, ""},
        {"kutya", {"kutya"}, "kutya"},
        {",kutya", {"kutya"}, "kutya"},          // empty pieces in front vanish
        {", ,kutya", {"kutya"}, "kutya"},
        {"kutya,,macska", {"kutya", "", "macska"}, "kutya, , macska"},
        {"kutya, macska,", {"kutya", "macska", ""}, "kutya, macska, "},
        {"ló ,  , tehén", {u8("ló"), "", u8("tehén")}, "ló, , tehén"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const kapcsolódó_szavak k = ebből(c.line);
        EXPECT_EQ(szavai(k), c.words);
        EXPECT_EQ(k.value(), u8(c.joined));
        EXPECT_EQ(k.szószám_első_tag_a_0(), c.words.size() - 1);
    }
}

TEST(KapcsolodoSzavak, MembershipAndIndexErrors)
{
    const kapcsolódó_szavak k = ebből("kutya, macska, egér");
    EXPECT_TRUE(k.kapcsolódik_e("macska"));
    EXPECT_FALSE(k.kapcsolódik_e("Macska")); // case-sensitive
    EXPECT_FALSE(k.kapcsolódik_e(" macska"));
    EXPECT_FALSE(k.kapcsolódik_e(""));
    for (int rossz : {-1, 3, 100})
        EXPECT_EQ(k.egy_szó(rossz), "!!!HIBA!!!") << rossz;

    kapcsolódó_szavak friss; // never set: as if set to ""
    EXPECT_EQ(friss.szószám_első_tag_a_0(), 0);
    EXPECT_EQ(friss.value(), "");
    EXPECT_EQ(friss.egy_szó(0), "");
    // An unset or empty line holds one empty word, so the empty text is a member here, unlike in
    // the three-word line above.
    EXPECT_TRUE(friss.kapcsolódik_e(""));
    EXPECT_TRUE(ebből("").kapcsolódik_e(""));
}

TEST(KapcsolodoSzavak, ShuffledListClampsItsCount)
{
    rnd::seed(11);
    const kapcsolódó_szavak k = ebből("kutya, macska, egér");
    const std::set<QString> mind{"kutya", "macska", u8("egér")};
    struct Case {
        int asked;
        int writtenBack;
        int words; // 0: an empty text
    };
    // The count is the index of the last word asked for, so 1 gives two words. With three words, 0
    // and 99 both become 2, the whole list; -1 is left as it is and gives an empty text.
    const Case cases[] = {{0, 2, 3}, {1, 1, 2}, {2, 2, 3}, {99, 2, 3}, {-1, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        int szószám = c.asked;
        const QString lista = k.kevert_szólista(szószám);
        EXPECT_EQ(szószám, c.writtenBack);
        if (c.words == 0) {
            EXPECT_EQ(lista, "");
            continue;
        }
        const QStringList szavak = lista.split(QStringLiteral(", "));
        ASSERT_EQ(szavak.size(), c.words);
        // A set smaller than the list would mean a word drawn twice.
        const std::set<QString> különbözők(szavak.begin(), szavak.end());
        EXPECT_EQ(különbözők.size(), szavak.size());
        for (const QString& szó : szavak)
            EXPECT_TRUE(mind.count(szó)) << szó.toStdString();
    }
    EXPECT_EQ(ebből("egyetlen").kevert_szólista(0), "egyetlen");
    qint16 rövid = 0; // callers that hold the count in 16 bits get it back too
    EXPECT_EQ(k.kevert_szólista(rövid).split(QStringLiteral(", ")).size(), 3);
    EXPECT_EQ(rövid, 2);
}

TEST(KapcsolodoSzavak, ShuffleReachesEveryOrder)
{
    const kapcsolódó_szavak k = ebből("a,b,c");
    std::set<QString> sorrendek;
    for (int mag = 0; mag < 300; ++mag) {
        rnd::seed(static_cast<std::uint64_t>(mag));
        sorrendek.insert(k.kevert_szólista(0));
    }
    // Three distinct words have 3! = 6 orders; 300 seeds leave room for each to turn up.
    EXPECT_EQ(sorrendek.size(), 6u);
}
