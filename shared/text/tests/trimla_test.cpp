/*
 * Checks a class that holds an editable text next to the letters of its last split. Setting the
 * text with value() or calling csere() splits again, whereas the cutting, inserting and padding
 * members change only the text, so the letter count, the comma form and the article keep answering
 * from the older letters. Some members clamp a number and hand it back through the caller's
 * variable, which the tests follow for several variable types. The helper szöveggel sets the
 * language before the text, because the language acts on the next split only.
 */
#include "shared/text/trimla.h"
#include "shared/text/tests/betubontas_esetek.h"

#include "testsupport/qt_printers.h"
#include "testsupport/utf8.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::u8;

// The letters of a split, read back through the class's own members.
QStringList betűi(const trimla& t)
{
    QStringList result;
    // The count is a Variant that is empty before the first split; toNumber then gives 0 and the
    // loop does not run.
    const int n = static_cast<int>(t.MAGYARBETŰKSZÁMA().toNumber());
    for (int i = 1; i <= n; ++i) {
        // szóbetűje may write to its argument, so it gets a copy and the loop counter stays as it
        // is.
        int sorszám = i;
        result << t.szóbetűje(sorszám).toText();
    }
    return result;
}

trimla szöveggel(const char* szöveg, int nyelv = 2)
{
    trimla t;
    t.szövegnyelv(nyelv);
    t.value(u8(szöveg));
    return t;
}

} // namespace

TEST(Trimla, SplitsHungarianLetters)
{
    struct Case {
        const char* text;
        const char* letters; // joined with "|"
    };
    // The longest unit is taken first, so "ddzs" is cut as "ddz" and "s". Units match in any mix
    // of case and keep their letters, as "sZ" does. Of the compounds, "Karosszék" and
    // "MAGÁNNYOMOZÓ" come back in small letters, while "RAJZSZEG" keeps its capitals.
    const Case cases[] = {
        {"csésze", "cs|é|sz|e"},
        {"hosszú", "h|o|ssz|ú"},
        {"edzés", "e|dz|é|s"},
        {"Csősz", "Cs|ő|sz"},
        {"Dzsungel", "Dzs|u|n|g|e|l"},
        {"ddzs", "ddz|s"}, // the doubled dzs is no unit
        {"öccse", "ö|ccs|e"},
        {"meggy", "m|e|ggy"},
        {"gally", "g|a|lly"},
        {"könnyű", "k|ö|nny|ű"},
        {"hattyú", "h|a|tty|ú"},
        {"rizzsel", "r|i|zzs|e|l"},
        {"Asszony", "A|ssz|o|ny"},
        {"bodza", "b|o|dz|a"},
        {"moly kutya rózsa", "m|o|ly| |k|u|ty|a| |r|ó|zs|a"},
        {"SZÉP sZó", "SZ|É|P| |sZ|ó"},
        {"x1, z!", "x|1|,| |z|!"},
        {"", ""},
        // the four compounds, split at their seam
        {"rajzszög", "r|a|j|z|sz|ö|g"},
        {"Rajzszög", "R|a|j|z|sz|ö|g"},
        {"RAJZSZEG", "R|A|J|Z|SZ|E|G"},
        {"Karosszék", "k|a|r|o|s|sz|é|k"},
        {"MAGÁNNYOMOZÓ", "m|a|g|á|n|ny|o|m|o|z|ó"},
        // only the whole text is a compound; inside a longer one the walk decides
        {"rajzszögek", "r|a|j|zs|z|ö|g|e|k"},
        {"magánnyomozók", "m|a|g|á|nny|o|m|o|z|ó|k"},
        {"a rajzszög", "a| |r|a|j|zs|z|ö|g"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const trimla t = szöveggel(c.text);
        // Splitting an empty literal at bars would give one empty entry, so a text without letters
        // needs its own empty list.
        const QStringList expected = c.letters[0] ? u8(c.letters).split(u'|') : QStringList();
        EXPECT_EQ(betűi(t), expected);
        EXPECT_EQ(t.MAGYARBETŰKSZÁMA(), Variant(static_cast<int>(expected.size())));
        EXPECT_EQ(t.value(), u8(c.text)); // the text keeps its case, even for karosszék
    }
}

// The table both text classes run, each against its own column.
TEST(Trimla, SplitsAsTheSharedTableSaysForTheGames)
{
    for (const betűbontás::Eset& e : betűbontás::esetek) {
        SCOPED_TRACE(testing::Message() << e.szöveg << " " << e.nyelv);
        const QStringList várt = e.játék[0] ? u8(e.játék).split(u'|') : QStringList();
        EXPECT_EQ(betűi(szöveggel(e.szöveg, e.nyelv)), várt);
    }
}

TEST(Trimla, EnglishModeCountsEveryCharacter)
{
    struct Case {
        const char* text;
        int count;
    };
    // With no units in English, the count equals the length: "rajzszög" has 8 characters but 7
    // Hungarian letters, and "csésze" 6 against 4.
    const Case cases[] = {{"ship", 4}, {"rajzszög", 8}, {"Karosszék", 9}, {"csésze", 6}, {"dzsungel", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const trimla t = szöveggel(c.text, 4);
        EXPECT_EQ(t.MAGYARBETŰKSZÁMA(), Variant(c.count));
        EXPECT_EQ(t.magyarleft(2), u8(c.text).left(2));
    }
}

TEST(Trimla, EveryAccentedLetterInBothCases)
{
    const QString kicsik = u8("áéíóöőúüű");
    const QString nagyok = u8("ÁÉÍÓÖŐÚÜŰ");
    trimla t;
    t.value(kicsik + nagyok);
    // Small letters sit at 1 to 9 and their capitals at 10 to 18 in the same order, so i + 9 is
    // the capital of letter i.
    ASSERT_EQ(t.MAGYARBETŰKSZÁMA(), Variant(18));
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.szóbetűje(i).toText(), kicsik.mid(i - 1, 1));
        EXPECT_EQ(t.szóbetűje(i + 9).toText(), nagyok.mid(i - 1, 1));
        EXPECT_TRUE(t.EzabetűMagánhangzóE(i));
        EXPECT_FALSE(t.EzabetűMagánhangzóE(i + 9)); // the test is exact: capitals are no vowels
        trimla szó;
        szó.value(kicsik.mid(i - 1, 1) + u8("sz"));
        EXPECT_EQ(szó.Névelővel(false), u8("az ") + szó.value());
        szó.value(nagyok.mid(i - 1, 1) + u8("sz"));
        EXPECT_EQ(szó.Névelővel(true), u8("A ") + szó.value());
    }
}

TEST(Trimla, FreshAndEmptyTextsHaveNoLetters)
{
    trimla friss;
    trimla üres;
    üres.value("");
    // In this test an unset text and an empty one differ in the count alone: an empty Variant
    // against 0. The checks in the loop hold for both.
    EXPECT_TRUE(friss.MAGYARBETŰKSZÁMA().isEmpty()); // no split yet
    EXPECT_EQ(friss.MAGYARBETŰKSZÁMA().toNumber(), 0);
    EXPECT_EQ(üres.MAGYARBETŰKSZÁMA(), Variant(0));
    for (const trimla* t : {&friss, &üres}) {
        EXPECT_EQ(t->value(), "");
        EXPECT_EQ(t->VesszősSzöveg(), ",");
        EXPECT_FALSE(t->vanebenne(""));
        EXPECT_FALSE(t->vanebenne("a"));
        EXPECT_EQ(t->magyarleft(3), "");
        EXPECT_EQ(t->magyarright(3), "");
        EXPECT_FALSE(t->EzabetűMagánhangzóE(1));
        EXPECT_EQ(t->Névelővel(false), "a ");
        EXPECT_EQ(t->Névelővel(true), "A ");
        // 5 is above the count of 0, so it is written back as 0.
        int sorszám = 5;
        EXPECT_TRUE(t->szóbetűje(sorszám).isEmpty());
        EXPECT_EQ(sorszám, 0);
    }
    EXPECT_EQ(friss.töltelékkarakter(), Variant(" "));
    EXPECT_EQ(friss.szövegnyelv(), Variant(2));
}

// Cutting and inserting: what each member leaves in the text, returns, and
// writes back to the caller's argument.
TEST(Trimla, CutsAndInsertsClampTheirArgumentAndWriteItBack)
{
    struct Case {
        const char* name;
        std::function<Variant(trimla&, Variant&)> member;
        int argument;
        const char* result; // nullptr: a procedure
        const char* valueAfter;
        int argumentAfter;
    };
    // Each lambda passes the argument as a Variant reference, so the write-back can be compared;
    // the procedures return an empty Variant that is not looked at.
    const auto jobbról = [](trimla& t, Variant& h) { return t.jobbrólvágott(h); };
    const auto balról = [](trimla& t, Variant& h) { return t.balrólvágott(h); };
    const auto levágJ = [](trimla& t, Variant& h) { t.levág_jobbról(h); return Variant(); };
    const auto levágB = [](trimla& t, Variant& h) { t.levág_balról(h); return Variant(); };
    const auto beszúr = [](trimla& t, Variant& h) { t.beszúr(h, "x"); return Variant(); };
    const auto beszúrNem = [](trimla& t, Variant& h) { return t.beszúr_nem_változik(h, "x"); };
    // Cuts are held within 0 to 4, the length of "alma", and insert places within 1 to 5, where
    // place n makes "x" the nth character: 10 puts it at the end and writes back 5. The two levág
    // members leave a negative number as it is, while the vágott members turn -3 into 0.
    const Case cases[] = {
        {"jobbrólvágott -3", jobbról, -3, "alma", "alma", 0},
        {"jobbrólvágott 9", jobbról, 9, "", "alma", 4},
        {"jobbrólvágott 1", jobbról, 1, "alm", "alma", 1},
        {"balrólvágott -3", balról, -3, "alma", "alma", 0},
        {"balrólvágott 9", balról, 9, "", "alma", 4},
        {"balrólvágott 1", balról, 1, "lma", "alma", 1},
        {"levág_jobbról -3", levágJ, -3, nullptr, "alma", -3}, // nothing, and nothing written back
        {"levág_jobbról 0", levágJ, 0, nullptr, "alma", 0},
        {"levág_jobbról 1", levágJ, 1, nullptr, "alm", 1},
        {"levág_jobbról 9", levágJ, 9, nullptr, "", 4},
        {"levág_balról -3", levágB, -3, nullptr, "alma", -3},
        {"levág_balról 2", levágB, 2, nullptr, "ma", 2},
        {"levág_balról 9", levágB, 9, nullptr, "", 4},
        {"beszúr 0", beszúr, 0, nullptr, "xalma", 1},
        {"beszúr -7", beszúr, -7, nullptr, "xalma", 1},
        {"beszúr 3", beszúr, 3, nullptr, "alxma", 3},
        {"beszúr 5", beszúr, 5, nullptr, "almax", 5},
        {"beszúr 10", beszúr, 10, nullptr, "almax", 5},
        {"beszúr_nem_változik 0", beszúrNem, 0, "xalma", "alma", 1},
        {"beszúr_nem_változik 10", beszúrNem, 10, "almax", "alma", 5},
        {"beszúr_nem_változik 2", beszúrNem, 2, "axlma", "alma", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trimla t = szöveggel("alma");
        Variant argument(c.argument);
        const Variant result = c.member(t, argument);
        if (c.result) {
            EXPECT_EQ(result, Variant(u8(c.result)));
        }
        EXPECT_EQ(t.value(), u8(c.valueAfter));
        EXPECT_EQ(argument, Variant(c.argumentAfter));
        // none of them splits: the letters are still those of "alma"
        EXPECT_EQ(t.VesszősSzöveg(), ",a,l,m,a,");
        EXPECT_EQ(t.MAGYARBETŰKSZÁMA(), Variant(4));
    }
}

TEST(Trimla, WriteBacksReachEveryKindOfCallerVariable)
{
    trimla t = szöveggel("alma");
    int egész = -3;
    EXPECT_EQ(t.jobbrólvágott(egész), Variant("alma"));
    EXPECT_EQ(egész, 0);
    qint16 rövid = 9;
    EXPECT_EQ(t.balrólvágott(rövid), Variant(""));
    EXPECT_EQ(rövid, 4);
    long long hosszú = 10;
    t.beszúr(hosszú, "!");
    EXPECT_EQ(hosszú, 5);
    EXPECT_EQ(t.value(), "alma!");
    Variant szövegként("2"); // a text that reads as a number is a number
    t.levág_balról(szövegként);
    EXPECT_EQ(t.value(), "ma!");
    Variant nemszám("sok"); // and one that does not counts as 0
    EXPECT_EQ(t.jobbrólvágott(nemszám), Variant("ma!"));
    EXPECT_EQ(nemszám, Variant(0));
    // literals and constants are accepted where nobody needs the write-back
    EXPECT_EQ(t.jobbrólvágott(1), Variant("ma"));
    const int állandó = 9;
    EXPECT_EQ(t.balrólvágott(állandó), Variant(""));
    EXPECT_EQ(t.beszúr_nem_változik(0, "x"), Variant("xma!"));
    // The letters are still the 4 of "alma", though the text is now "ma!" with 3 characters, so 99
    // is written back as 4.
    int sorszám = 99;
    EXPECT_EQ(t.szóbetűje(sorszám), Variant("a"));
    EXPECT_EQ(sorszám, 4);
    long long sorszám64 = 2;
    EXPECT_EQ(t.szóbetűje(sorszám64), Variant("l"));
    EXPECT_EQ(sorszám64, 2);
}

TEST(Trimla, EditsLeaveTheLettersOfTheLastSplit)
{
    trimla t = szöveggel("alma");
    t.levág_jobbról(1);
    EXPECT_EQ(t.value(), "alm");
    EXPECT_EQ(t.MAGYARBETŰKSZÁMA(), Variant(4));
    EXPECT_EQ(t.VesszősSzöveg(), ",a,l,m,a,");
    t.levág_balról(1);
    // the article is chosen from the letters, the text is the edited one
    EXPECT_EQ(t.Névelővel(false), "az lm");
    // Setting the text to itself splits the edited text again. Its first letter is now l, so the
    // article changes from "az" to "a".
    t.value(t.value());
    EXPECT_EQ(t.VesszősSzöveg(), ",l,m,");
    EXPECT_EQ(t.Névelővel(false), "a lm");
    t.MAGYARBETŰKSZÁMA(Variant(10)); // ignored
    EXPECT_EQ(t.MAGYARBETŰKSZÁMA(), Variant(2));
}

TEST(Trimla, LengthPadsWithTheFillCharacterOrCuts)
{
    // Padding goes on the right up to the asked length, a shorter length cuts from the right, and
    // a negative one empties the text.
    trimla t = szöveggel("alma");
    EXPECT_EQ(t.lenght(), Variant(4));
    t.lenght(6);
    EXPECT_EQ(t.value(), "alma  ");
    t.lenght(2);
    EXPECT_EQ(t.value(), "al");
    t.lenght(-1);
    EXPECT_EQ(t.value(), "");
    EXPECT_EQ(t.MAGYARBETŰKSZÁMA(), Variant(4)); // no split

    trimla ab = szöveggel("ab");
    ab.töltelékkarakter("*#"); // the first character only
    EXPECT_EQ(ab.töltelékkarakter(), Variant("*"));
    ab.töltelékkarakter(""); // ignored
    ab.töltelékkarakter(Variant());
    EXPECT_EQ(ab.töltelékkarakter(), Variant("*"));
    ab.lenght(5);
    EXPECT_EQ(ab.value(), "ab***");
    ab.töltelékkarakter(70); // a number counts by its digits
    EXPECT_EQ(ab.töltelékkarakter(), Variant("7"));
    // The text is 5 long here, so a length of 7 adds two fill characters; a length given as text
    // counts as a number.
    ab.lenght(Variant("7"));
    EXPECT_EQ(ab.value(), "ab***77");
    ab.töltelékkarakter(u8("ő"));
    ab.lenght(8);
    EXPECT_EQ(ab.value(), u8("ab***77ő"));
}

TEST(Trimla, LetterAccess)
{
    const trimla csésze = szöveggel("csésze");
    struct Case {
        int n;
        const char* left;
        const char* right;
    };
    // The count is in Hungarian letters, not characters: 2 from the left is "cs" and "é", three
    // characters, and 2 from the right is "sz" and "e". Counts below 1 give nothing, and counts
    // over 4 the whole text.
    const Case cases[] = {{-1, "", ""}, {0, "", ""}, {1, "cs", "e"}, {2, "csé", "sze"}, {4, "csésze", "csésze"},
                          {9, "csésze", "csésze"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(csésze.magyarleft(c.n), u8(c.left));
        EXPECT_EQ(csésze.magyarright(c.n), u8(c.right));
    }
    EXPECT_EQ(csésze.VesszősSzöveg(), u8(",cs,é,sz,e,"));

    int sorszám = 0;
    EXPECT_TRUE(csésze.szóbetűje(sorszám).isEmpty());
    EXPECT_EQ(sorszám, 0);
    sorszám = -2;
    EXPECT_TRUE(csésze.szóbetűje(sorszám).isEmpty());
    EXPECT_EQ(sorszám, -2); // only a number above the count is written back
    EXPECT_EQ(csésze.szóbetűje(3), Variant("sz"));

    const trimla alma = szöveggel("alma");
    // Letters 0 and 5 lie outside "alma" and count as no vowel; a stands at 1 and 4.
    const bool vowels[] = {false, true, false, false, true, false}; // letters 0 to 5
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(alma.EzabetűMagánhangzóE(i), vowels[i]) << i;
}

TEST(Trimla, MembershipInTheCommaForm)
{
    struct Case {
        const char* text;
        const char* question;
        bool found;
    };
    // A question is found when it stands between commas. "Csősz" is ",Cs,ő,sz,", so "sz" is in it
    // and "s" is not, nor is "cs", as case counts; "l,m" is found because it is a run of
    // neighbouring letters in ",a,l,m,a,".
    const Case cases[] = {
        {"Csősz", "sz", true},  {"Csősz", "s", false}, {"Csősz", "cs", false}, {"Csősz", "Cs", true},
        {"Szó", "sz", false},   {"alma", "l,m", true}, {"alma", "a", true},    {"alma", "al", false},
        {"alma", "", false},    {"szép", "sz", true},  {"szép", "s", false},   {"hosszú", "ssz", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.question);
        EXPECT_EQ(szöveggel(c.text).vanebenne(u8(c.question)), c.found);
    }
}

TEST(Trimla, ArticleFollowsTheExactFirstLetter)
{
    struct Case {
        const char* text;
        const char* small;
        const char* capital;
    };
    // A capital first vowel takes "a", not "az", since only small vowels pass the test; a text
    // with no letters takes "a" as well.
    const Case cases[] = {
        {"alma", "az alma", "Az alma"}, {"Alma", "a Alma", "A Alma"}, {"kutya", "a kutya", "A kutya"},
        {"ősz", "az ősz", "Az ősz"},     {"Ősz", "a Ősz", "A Ősz"},     {"", "a ", "A "},
        {"ember", "az ember", "Az ember"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const trimla t = szöveggel(c.text);
        EXPECT_EQ(t.Névelővel(false), u8(c.small));
        EXPECT_EQ(t.Névelővel(true), u8(c.capital));
    }
}

TEST(Trimla, ReplaceWorksInOnePassAndSplitsAgain)
{
    struct Case {
        const char* text;
        const char* what;
        const char* with;
        const char* result;
    };
    // The text put in is not searched again: "alma" gives "aalmaa" and stops. Matches are taken
    // from the left without overlap, so "aaa" with "aa" turned into "b" is "ba". An empty search
    // leaves the text as it is.
    const Case cases[] = {
        {"alma", "a", "aa", "aalmaa"},    {"banana", "a", "aa", "baanaanaa"}, {"aaa", "aa", "b", "ba"},
        {"Alma", "a", "o", "Almo"},       {"alma", "", "x", "alma"},          {"alma", "körte", "x", "alma"},
        {"kasza", "sz", "s", "kasa"},     {"", "a", "b", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        trimla t = szöveggel(c.text);
        t.csere(u8(c.what), u8(c.with));
        EXPECT_EQ(t.value(), u8(c.result));
        EXPECT_EQ(t.MAGYARBETŰKSZÁMA(), szöveggel(c.result).MAGYARBETŰKSZÁMA());
    }
    // even an empty search splits the edited text again
    trimla t = szöveggel("csésze");
    // Cutting 2 leaves "csés" with the four letters of "csésze"; after csere they are cs, é and s.
    t.levág_jobbról(2);
    t.csere("", "x");
    EXPECT_EQ(t.VesszősSzöveg(), u8(",cs,é,s,"));
}

TEST(Trimla, LanguageSetting)
{
    struct Case {
        int from;
        Variant set;
        int to;
    };
    // The name "angol" is taken in capitals or small letters, and an unknown name, an empty value
    // or another number keeps the language from before. A text that reads as 2 sets Hungarian even
    // with blanks around it, while the text "4" does not set English.
    const Case cases[] = {
        {2, Variant("ANGOL"), 4},   {2, Variant("English"), 4}, {2, Variant(4), 4},
        {4, Variant("Magyar"), 2},  {4, Variant(2), 2},         {4, Variant("2"), 2},
        {4, Variant(" 2 "), 2},     {2, Variant(3), 2},         {4, Variant(3), 4},
        {2, Variant(u8("német")), 2}, {4, Variant(), 4},        {4, Variant(""), 4},
        {2, Variant("4"), 2}, // English comes as the number or by name only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set.toText().toStdString());
        trimla t;
        // The starting language is set first, so that an ignored value shows as the old language
        // staying.
        t.szövegnyelv(c.from);
        t.szövegnyelv(c.set);
        EXPECT_EQ(t.szövegnyelv(), Variant(c.to));
    }
    // the setting rules the next split only
    trimla t = szöveggel("csésze");
    t.szövegnyelv("angol");
    EXPECT_EQ(t.MAGYARBETŰKSZÁMA(), Variant(4));
    t.value(t.value());
    EXPECT_EQ(t.MAGYARBETŰKSZÁMA(), Variant(6));
}
