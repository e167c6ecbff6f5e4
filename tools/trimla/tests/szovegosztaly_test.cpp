/*
 * Exercises trimla directly, with no bus in between. Small helpers build an object from a text and
 * a language, read its letters back one by one, and reduce a raised Hiba to its kind. The tests
 * lean on the split between two pieces of state, the text and the letters taken from it when value
 * was last assigned, and check which calls touch which. The table-driven tests build their object
 * anew for each row, or share a const one, so a row cannot be disturbed by the calls of an earlier
 * row.
 */
#include "tools/trimla/szovegosztaly.h"

#include "shared/text/tests/betubontas_esetek.h"
#include "testsupport/qt_printers.h"
#include "testsupport/utf8.h"
#include "tools/trimla/hiba.h"

#include <gtest/gtest.h>

#include <functional>

using namespace szövegosztály_szerver;

namespace {

using testsupport::u8;

// The language has to be set before the text, because the letters are split while value is
// assigned. In the other order the text would be split under the language a new object starts
// with, which is 2, Hungarian.
trimla szöveggel(const char* szöveg, qint32 nyelv = 2)
{
    trimla t;
    t.szövegnyelv(Érték(nyelv));
    t.value(Érték(u8(szöveg)));
    return t;
}

// Collects the letters through the public members: positions run from 1 up to the letter count,
// both ends included.
QStringList betűi(const trimla& t)
{
    QStringList betűk;
    const qint32 n = t.magyarbetűkszáma().számérték();
    for (qint32 i = 1; i <= n; ++i) {
        // szóbetűje takes its position by reference and may write it back, so it gets a copy and
        // the loop counter stays out of its reach.
        qint32 sorszám = i;
        betűk << t.szóbetűje(sorszám).szövegként();
    }
    return betűk;
}

// The kind of error a call raises, or nothing when it raises none.
std::optional<Hibafajta> hibája(const std::function<void()>& hívás)
{
    // Only Hiba is turned into a value. Another exception passes through and fails the test that
    // made the call.
    try {
        hívás();
    } catch (const Hiba& h) {
        return h.fajta();
    }
    return std::nullopt;
}

// What a caller can see of an object: its text and every letter member.
struct Állapot {
    QString szöveg;
    QString vesszős;
    Érték betűszám;
    Érték nyelv;
    Érték töltelék;
    // Compares every field, so a field added here joins the check that a failed call changed
    // nothing, provided állapota fills it too.
    bool operator==(const Állapot&) const = default;
};

// The values are matched to the fields by position alone. The last three are all Érték, so
// swapping two of them would still compile.
Állapot állapota(const trimla& t)
{
    return {t.value().szövegként(), t.vesszősszöveg(), t.magyarbetűkszáma(), t.szövegnyelv(), t.töltelékkarakter()};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Állapot.
void PrintTo(const Állapot& á, std::ostream* os)
{
    *os << á.szöveg.toStdString() << " " << á.vesszős.toStdString();
}

} // namespace

TEST(SzervertTrimla, SplitsAsTheSharedTableSaysForTheServer)
{
    for (const betűbontás::Eset& e : betűbontás::esetek) {
        SCOPED_TRACE(testing::Message() << e.szöveg << " " << e.nyelv);
        // The table joins the expected letters with '|'. An empty entry needs its own branch,
        // since splitting an empty QString gives a list holding one empty string, not an empty
        // list.
        const QStringList várt = e.szerver[0] ? u8(e.szerver).split(u'|') : QStringList();
        const trimla t = szöveggel(e.szöveg, e.nyelv);
        EXPECT_EQ(betűi(t), várt);
        EXPECT_EQ(t.value(), Érték(u8(e.szöveg))); // the text keeps its own case
    }
}

TEST(SzervertTrimla, OnlyAssigningValueSplitsTheOtherMembersEditTheTextAlone)
{
    trimla t = szöveggel("banana");
    QString a = "a";
    QString aa = "aa";
    // Each of the three letters a in "banana" becomes "aa", which gives b-aa-n-aa-n-aa. The
    // inserted letters are not searched again.
    t.csere(a, aa);
    EXPECT_EQ(t.value(), Érték("baanaanaa"));
    EXPECT_EQ(a, "a"); // neither argument is written back
    EXPECT_EQ(aa, "aa");
    EXPECT_EQ(t.vesszősszöveg(), ",b,a,n,a,n,a,");
    EXPECT_EQ(t.magyarbetűkszáma(), Érték(6));

    // The edits build on each other: "baanaanaa" loses 3 characters and is "baanaa", "sz" at place
    // 1 makes it "szbaanaa", and length 4 leaves "szba".
    Érték hossz(3);
    t.levág_jobbról(hossz);
    Érték hely(1);
    QString sz = "sz";
    t.beszúr(hely, sz);
    t.lenght(Érték(4));
    EXPECT_EQ(t.value(), Érték("szba"));
    QString kérdés = "sz";
    EXPECT_FALSE(t.vanebenne(kérdés)); // still the letters of "banana"
    qint32 első = 1;
    EXPECT_EQ(t.szóbetűje(első), Érték("b"));

    // The language at the assignment decides; changing it later changes none.
    t.value(Érték("szép"));
    t.szövegnyelv(Érték(4));
    // Under Hungarian "szép" splits into sz, é and p. So "sz" is found and a lone "s" is not,
    // although the language is 4 by now.
    EXPECT_TRUE(t.vanebenne(kérdés));
    QString s = "s";
    EXPECT_FALSE(t.vanebenne(s));
}

TEST(SzervertTrimla, CutsAndInsertionsClampAndWriteBackAsTheyShould)
{
    struct Eset {
        const char* név;
        // The argument is a reference so that the row can also check what the member writes back
        // into it.
        std::function<Érték(trimla&, Érték&)> hívás;
        Érték be;
        Érték eredmény;   // the result, or nothing for a method
        const char* szöveg; // the text after the call
        Érték vissza;     // the argument after the call
    };
    const auto jobbról = [](trimla& t, Érték& h) { return t.jobbrólvágott(h); };
    const auto balról = [](trimla& t, Érték& h) { return t.balrólvágott(h); };
    // The cutting methods return nothing, so the wrapper supplies an empty Érték and one table can
    // hold functions and methods alike.
    const auto levágj = [](trimla& t, Érték& h) { t.levág_jobbról(h); return Érték(); };
    const auto levágb = [](trimla& t, Érték& h) { t.levág_balról(h); return Érték(); };
    const auto beszúr = [](trimla& t, Érték& h) { QString x = "X"; t.beszúr(h, x); return Érték(); };
    const auto beszúrne = [](trimla& t, Érték& h) { QString x = "X"; return t.beszúr_nem_változik(h, x); };
    // For the four characters of "alma" a cut is limited to 0..4 and a place to 1..5, so place 99
    // becomes 5 and place 0 becomes 1. The two kinds of cut differ below zero: jobbrólvágott
    // writes -3 back as 0, while levág_jobbról leaves the -3 alone. An argument that needs no
    // limiting keeps its form, as the text "1" does.
    const Eset esetek[] = {
        {"jobbrólvágott -3", jobbról, Érték(-3), Érték("alma"), "alma", Érték(0)},
        {"jobbrólvágott 1", jobbról, Érték(1), Érték("alm"), "alma", Érték(1)},
        {"jobbrólvágott 9", jobbról, Érték(9), Érték(""), "alma", Érték(4)},
        {"jobbrólvágott text 1", jobbról, Érték("1"), Érték("alm"), "alma", Érték("1")},
        {"balrólvágott -3", balról, Érték(-3), Érték("alma"), "alma", Érték(0)},
        {"balrólvágott 3", balról, Érték(3), Érték("a"), "alma", Érték(3)},
        {"levág_jobbról -3", levágj, Érték(-3), Érték(), "alma", Érték(-3)},
        {"levág_jobbról 1", levágj, Érték(1), Érték(), "alm", Érték(1)},
        {"levág_jobbról 9", levágj, Érték(9), Érték(), "", Érték(4)},
        {"levág_balról 0", levágb, Érték(0), Érték(), "alma", Érték(0)},
        {"levág_balról 2", levágb, Érték(2), Érték(), "ma", Érték(2)},
        {"levág_balról nothing", levágb, Érték(), Érték(), "alma", Érték()},
        {"beszúr 0", beszúr, Érték(0), Érték(), "Xalma", Érték(1)},
        {"beszúr 3", beszúr, Érték(3), Érték(), "alXma", Érték(3)},
        {"beszúr 99", beszúr, Érték(99), Érték(), "almaX", Érték(5)},
        {"beszúr_nem_változik -7", beszúrne, Érték(-7), Érték("Xalma"), "alma", Érték(1)},
        {"beszúr_nem_változik 5", beszúrne, Érték(5), Érték("almaX"), "alma", Érték(5)},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        trimla t = szöveggel("alma");
        // The rows are const and the call may write to its argument, so it works on a copy.
        Érték arg = e.be;
        EXPECT_EQ(e.hívás(t, arg), e.eredmény);
        EXPECT_EQ(t.value(), Érték(u8(e.szöveg)));
        EXPECT_EQ(arg, e.vissza);
    }
}

TEST(SzervertTrimla, LengthFillCharacterAndLanguage)
{
    trimla t = szöveggel("ab");
    // Only the first character of "*+" is used: growing "ab" to length 5 adds three stars.
    t.töltelékkarakter(Érték("*+"));
    t.lenght(Érték(5));
    EXPECT_EQ(t.value(), Érték("ab***"));
    EXPECT_EQ(t.lenght(), Érték(5));
    // A negative length is no error and empties the text.
    t.lenght(Érték(-1));
    EXPECT_EQ(t.value(), Érték(""));
    // Neither an empty text nor an empty value replaces the fill character, so the star set above
    // is still there.
    t.töltelékkarakter(Érték(""));
    t.töltelékkarakter(Érték());
    EXPECT_EQ(t.töltelékkarakter(), Érték("*"));
    t.töltelékkarakter(Érték(70));
    EXPECT_EQ(t.töltelékkarakter(), Érték("7")); // a number counts by its digits

    // Numbers, digits in a text and names in either case are accepted for the language. A value
    // that is not recognised, null included, raises nothing and leaves the language as it was.
    struct Nyelv {
        Érték érték;
        qint32 utána; // starting from Hungarian
    };
    const Nyelv nyelvek[] = {{Érték("4"), 4},  {Érték(4), 4},         {Érték("ANGOL"), 4}, {Érték("English"), 4},
                             {Érték("német"), 2}, {Érték(3), 2},      {Érték(Érték::Null{}), 2},
                             {Érték::logikai(true), 2}, {Érték(), 2}};
    for (const Nyelv& n : nyelvek) {
        SCOPED_TRACE(testing::PrintToString(n.érték));
        trimla m;
        m.szövegnyelv(n.érték);
        EXPECT_EQ(m.szövegnyelv(), Érték(n.utána));
    }
    // These start from 4 because in the loop above a switch to 2 would look the same as a value
    // that was ignored.
    trimla vissza;
    vissza.szövegnyelv(Érték(4));
    vissza.szövegnyelv(Érték(" 2 "));
    EXPECT_EQ(vissza.szövegnyelv(), Érték(2));
    vissza.szövegnyelv(Érték(4));
    vissza.szövegnyelv(Érték("Magyar"));
    EXPECT_EQ(vissza.szövegnyelv(), Érték(2));
}

TEST(SzervertTrimla, LetterReadsByPositionAndTheirLimits)
{
    // The letters are sz, i, g, e and t. A text whose letter count and length differ shows which
    // of the two a limit follows.
    const trimla t = szöveggel("sziget"); // 5 letters in 6 characters
    struct Eset {
        qint32 be;
        Érték betű;
        qint32 vissza;
    };
    // A position above the count is lowered to the last letter and written back, so 99 returns as
    // 5. Zero and negative positions give an empty value and are not written back.
    for (const Eset& e : {Eset{99, Érték("t"), 5}, Eset{1, Érték("sz"), 1}, Eset{0, Érték(), 0}, Eset{-2, Érték(), -2}}) {
        qint32 n = e.be;
        EXPECT_EQ(t.szóbetűje(n), e.betű) << e.be;
        EXPECT_EQ(n, e.vissza) << e.be;
    }

    qint32 n = 2;
    EXPECT_TRUE(t.EzabetűMagánhangzóE(n));
    // Position 5 holds t, a consonant, while 0 and 6 lie outside the letters but still inside the
    // table, so they answer false instead of raising.
    for (qint32 hely : {0, 5, 6}) { // the empty entries of the table
        EXPECT_FALSE(t.EzabetűMagánhangzóE(hely)) << hely;
    }
    qint32 egy = 1;
    EXPECT_FALSE(szöveggel("A").EzabetűMagánhangzóE(egy)); // capitals are no vowel here

    // The members take the count by reference, so the by-value parameter gives each call a
    // variable of its own.
    const auto bal = [&t](qint32 k) { return t.magyarleft(k); };
    const auto jobb = [&t](qint32 k) { return t.magyarright(k); };
    EXPECT_EQ(bal(2), "szi");
    EXPECT_EQ(bal(5), "sziget");
    EXPECT_EQ(bal(6), "sziget"); // above the count, within the text's length
    EXPECT_EQ(bal(0), "");
    EXPECT_EQ(jobb(2), "et");
    EXPECT_EQ(jobb(6), "sziget"); // the count + 1 starts at the empty entry 0
    EXPECT_EQ(jobb(-1), "");

    struct Hibás {
        const char* név;
        std::function<void()> hívás;
    };
    // The limit here is the text's length of 6, not its 5 letters, so 7 is the first count to
    // raise. Unlike szóbetűje, these members do not lower a value that is too high.
    const Hibás hibásak[] = {
        {"EzabetűMagánhangzóE 7", [&t] { qint32 k = 7; t.EzabetűMagánhangzóE(k); }},
        {"EzabetűMagánhangzóE -1", [&t] { qint32 k = -1; t.EzabetűMagánhangzóE(k); }},
        {"magyarleft 7", [&t] { qint32 k = 7; t.magyarleft(k); }},
        {"magyarright 7", [&t] { qint32 k = 7; t.magyarright(k); }},
    };
    for (const Hibás& h : hibásak)
        EXPECT_EQ(hibája(h.hívás), Hibafajta::tartományon_kívül) << h.név;
}

TEST(SzervertTrimla, BeforeTheFirstValueThereIsNoLetterTable)
{
    trimla t;
    qint32 öt = 5;
    // With no letters the upper limit is 0, so 5 is written back as 0.
    EXPECT_EQ(t.szóbetűje(öt), Érték());
    EXPECT_EQ(öt, 0);
    EXPECT_EQ(t.vesszősszöveg(), ",");
    QString a = "a";
    EXPECT_FALSE(t.vanebenne(a));
    // The count is an empty value before the first assignment, not the number 0.
    EXPECT_EQ(t.magyarbetűkszáma(), Érték());
    qint32 nulla = 0;
    EXPECT_EQ(t.magyarleft(nulla), "");
    EXPECT_EQ(t.magyarright(nulla), "");
    // Index 0 raises here, though it is accepted once a text has been assigned.
    EXPECT_EQ(hibája([&] { qint32 k = 0; t.EzabetűMagánhangzóE(k); }), Hibafajta::tartományon_kívül);
    EXPECT_EQ(hibája([&] { qint32 k = 1; t.magyarleft(k); }), Hibafajta::tartományon_kívül);
    EXPECT_EQ(hibája([&] { qint32 k = 1; t.magyarright(k); }), Hibafajta::tartományon_kívül);
    // A text edited before any assignment still has no letters.
    Érték hely(1);
    QString x = "x";
    t.beszúr(hely, x);
    EXPECT_EQ(t.magyarbetűkszáma(), Érték());
}

TEST(SzervertTrimla, WrongArgumentsRaiseAndChangeNothing)
{
    struct Eset {
        const char* név;
        std::function<void(trimla&)> hívás;
        Hibafajta hiba;
    };
    const Érték nemszám("hat");
    const Érték null(Érték::Null{});
    // Exactly at the limit, so one more character, or inserting it into a text that is not empty,
    // goes over.
    const QString nagy(kSzöveghatár, QChar(u'x'));
    // In the csere row both letters a of "ablak" become half the limit each, and the three letters
    // left over push the total past it.
    const Eset esetek[] = {
        {"value null", [&](trimla& t) { t.value(null); }, Hibafajta::null_használata},
        {"value too long", [&](trimla& t) { t.value(Érték(nagy + "x")); }, Hibafajta::túl_nagy},
        {"lenght text", [&](trimla& t) { t.lenght(nemszám); }, Hibafajta::típuseltérés},
        {"lenght null", [&](trimla& t) { t.lenght(null); }, Hibafajta::null_használata},
        {"lenght 2147483647", [&](trimla& t) { t.lenght(Érték(2147483647)); }, Hibafajta::túl_nagy},
        {"lenght 3e10", [&](trimla& t) { t.lenght(Érték("3e10")); }, Hibafajta::túl_nagy},
        {"jobbrólvágott text", [&](trimla& t) { Érték h = nemszám; t.jobbrólvágott(h); }, Hibafajta::típuseltérés},
        {"levág_balról text", [&](trimla& t) { Érték h = nemszám; t.levág_balról(h); }, Hibafajta::típuseltérés},
        {"beszúr text", [&](trimla& t) { Érték h = nemszám; QString x = "x"; t.beszúr(h, x); }, Hibafajta::típuseltérés},
        {"beszúr too long", [&](trimla& t) { Érték h(1); QString x = nagy; t.beszúr(h, x); }, Hibafajta::túl_nagy},
        {"csere too long",
         [&](trimla& t) { QString a = "a"; QString b(kSzöveghatár / 2, QChar(u'b')); t.csere(a, b); },
         Hibafajta::túl_nagy},
        {"töltelékkarakter null", [&](trimla& t) { t.töltelékkarakter(null); }, Hibafajta::null_használata},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        trimla t = szöveggel("ablak");
        // Taken before the call, so that a member which altered the text or the letters and raised
        // only afterwards is caught.
        const Állapot előtte = állapota(t);
        EXPECT_EQ(hibája([&] { e.hívás(t); }), e.hiba);
        EXPECT_EQ(állapota(t), előtte);
    }

    // The argument is not written back either when the call fails.
    trimla t = szöveggel("ablak");
    // A successful call would write this 0 back as 1, so finding 0 afterwards shows that the
    // length is checked before the write.
    Érték h(0);
    QString x = nagy;
    EXPECT_EQ(hibája([&] { t.beszúr_nem_változik(h, x); }), Hibafajta::túl_nagy);
    EXPECT_EQ(h, Érték(0));

    // Up to the cap is fine: the cap is on what is kept, not on the request.
    t.lenght(Érték(static_cast<qint32>(kSzöveghatár)));
    EXPECT_EQ(t.lenght(), Érték(static_cast<qint32>(kSzöveghatár)));
}

TEST(SzervertTrimla, ValuesConvertAsCallersExpect)
{
    EXPECT_EQ(Érték().szövegként(), "");
    EXPECT_EQ(Érték(-12).szövegként(), "-12");
    EXPECT_EQ(Érték::logikai(true).szövegként(), "True");
    // True counts as -1, not 1.
    EXPECT_EQ(Érték::logikai(true).számként(), -1);
    EXPECT_EQ(Érték(" 2.5 ").számként(), 2); // half to even
    EXPECT_EQ(Érték("3.5").számként(), 4);
    EXPECT_EQ(Érték().számként(), 0);
    trimla t;
    t.value(Érték(123));
    EXPECT_EQ(t.value(), Érték("123"));
    t.value(Érték::logikai(false));
    // The logical value is split as its text, which has five letters.
    EXPECT_EQ(t.magyarbetűkszáma(), Érték(5));
}
