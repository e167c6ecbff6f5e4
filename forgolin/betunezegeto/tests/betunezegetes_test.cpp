/*
 * Checks the rules behind the letter game without opening a window: the key table, the random
 * letters, the saved settings, the picture search, the coloured name row and the state that
 * Betűnézegetés keeps from one letter to the next. The picture tests share one global table,
 * Module_hasznos::képadatbázis, which nevek() refills, so it has to run before the first search or
 * letter of a test. Functions under test then work on indexes into that table, and the results are
 * compared either as indexes or as the Hungarian names behind them.
 */
#include "forgolin/betunezegeto/betunezegetes.h"

#include "platform/rnd.h"
#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/qt_printers.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using forgolin::Betűnézegetés;
using forgolin::Betűnézegető_beállítások;
using forgolin::Nézet;

// Decodes as UTF-8, so "ő" arrives as one QChar and not as its two bytes; comparisons by letter
// depend on that.
QString u(const char* s) { return QString::fromUtf8(s); }

// The member order matters: the tests fill it by position, as in {"kosár", "basket", "ko-sár"}.
struct Név {
    const char* magyar;
    const char* angol;
    const char* szótagolva;
};

// A picture table of names alone; a picture's path is its Hungarian name.
void nevek(const std::vector<Név>& képek)
{
    // Replaces the whole table, so a test may call nevek() again to act out a change of picture
    // set.
    Module_hasznos::képadatbázis.clear();
    for (const Név& n : képek) {
        Module_hasznos::képadat r;
        r[Module_hasznos::mező_kép] = u(n.magyar) + QStringLiteral(".wmf");
        r[Module_hasznos::mező_név] = u(n.magyar);
        r[Module_hasznos::mező_angol] = u(n.angol);
        r[Module_hasznos::mező_szótagolva] = u(n.szótagolva);
        Module_hasznos::képadatbázis.push_back(r);
    }
    // The last index has to follow the table's size. The size is made a signed int before the
    // subtraction, so an empty list gives -1.
    Module_hasznos::utolsó_képindex = std::int16_t(int(képek.size()) - 1);
}

// The index is not checked: it must be a row of the table, so the -1 that stands for no picture
// must not be passed here.
QString magyar_név(int i) { return Module_hasznos::képadatbázis[std::size_t(i)][Module_hasznos::mező_név]; }

// The table is global and outlives a test. The clean-up sits in TearDown, which runs even when an
// ASSERT has ended the test early, so that names do not leak into the next one.
class Kepek : public ::testing::Test {
protected:
    // A constant seed repeats the same random picks in each run, so a failure can be reproduced.
    void SetUp() override { rnd::seed(75); }
    void TearDown() override { testsupport::képtábla_ürítés(); }
};

// Sets the three values the search depends on and leaves the rest at their defaults. The option
// values are button indexes: 0 is first letter or Hungarian, 1 is anywhere or English. A korlát of
// 13 means no limit.
Betűnézegető_beállítások beállítás(bool első, bool angol, int korlát)
{
    Betűnézegető_beállítások b;
    b.opt_betűhelyzet = első ? 0 : 1;
    b.opt_nyelv = angol ? 1 : 0;
    b.udbetszám = korlát;
    return b;
}

// In Hungarian the digits 1 to 9 stand for the letters of two or three characters and 0 for none;
// in English neither digits nor accented letters count. Capitals give the same small letter as
// their key without Shift.
TEST(Billentyubetu, TheCharacterCountsInBothLanguages)
{
    struct Eset {
        char16_t c;
        const char* magyar; // "" when ignored
        const char* angol;
    };
    const Eset esetek[] = {
        {u'k', "k", "k"},       {u'K', "k", "k"},       {u'q', "q", "q"},     {u'Y', "y", "y"},
        {u'ő', "ő", ""},        {u'Ű', "ű", ""},        {u'á', "á", ""},      {u'É', "é", ""},
        {u'1', "cs", ""},       {u'2', "dz", ""},       {u'3', "dzs", ""},    {u'4', "gy", ""},
        {u'5', "ly", ""},       {u'6', "ny", ""},       {u'7', "sz", ""},     {u'8', "ty", ""},
        {u'9', "zs", ""},       {u'0', "", ""},         {u' ', "", ""},       {u'!', "", ""},
        {u'-', "", ""},         {u'ä', "", ""},         {u'ô', "", ""},       {u'\r', "", ""},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(QString(QChar(e.c)).toStdString());
        // An ignored key gives an empty optional, which value_or turns into the empty string that
        // the table uses for "ignored".
        EXPECT_EQ(forgolin::billentyűbetű(QChar(e.c), false).value_or(QString()), u(e.magyar));
        EXPECT_EQ(forgolin::billentyűbetű(QChar(e.c), true).value_or(QString()), u(e.angol));
    }
}

// "dzs" becomes "Dzs", not "DZS". The name row compares with this form exactly, so the capital
// form decides which letters turn red.
TEST(Billentyubetu, CapitalFormsTakeOnlyTheFirstCharacterUp)
{
    EXPECT_EQ(forgolin::nagybetűs_alak(u("k")), u("K"));
    EXPECT_EQ(forgolin::nagybetűs_alak(u("ő")), u("Ő"));
    EXPECT_EQ(forgolin::nagybetűs_alak(u("cs")), u("Cs"));
    EXPECT_EQ(forgolin::nagybetűs_alak(u("dzs")), u("Dzs"));
}

// A shown letter clicked stands for the character that gives it back.
TEST(Billentyubetu, ClickedLetterStandsForItsKey)
{
    struct Eset {
        const char* felirat;
        char16_t karakter; // 0: none
    };
    // Capitals do not matter, and a letter with a digit key gives that digit. A long form such as
    // "ssz" has no key, so its first character stands for it. "-" is handed on as it is, though
    // the key table then ignores it; only the empty caption gives nothing.
    const Eset esetek[] = {
        {"k", u'k'}, {"K", u'k'}, {"Ő", u'ő'}, {"Cs", u'1'}, {"DZS", u'3'}, {"dz", u'2'},
        {"Ny", u'6'}, {"zs", u'9'}, {"ssz", u's'}, {"ccs", u'c'}, {"-", u'-'}, {"", 0},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.felirat);
        const std::optional<QChar> c = forgolin::felirat_karaktere(u(e.felirat));
        if (e.karakter == 0) {
            EXPECT_FALSE(c);
        } else {
            // ASSERT and not EXPECT, because the next line dereferences the optional.
            ASSERT_TRUE(c);
            EXPECT_EQ(*c, QChar(e.karakter));
        }
    }
    // Through the key table again, "dzs" comes back whole.
    EXPECT_EQ(forgolin::billentyűbetű(*forgolin::felirat_karaktere(u("Dzs")), false), u("dzs"));
}

// Every random letter is one the key table takes in its language.
TEST(Veletlenbetu, LettersOfTheKeyboardThatTheLanguageTakes)
{
    // Only single characters are drawn, never "cs" or "sz". Without q, w, x and y the English
    // alphabet leaves 26 - 4 = 22, and the nine accented letters make it 31 in Hungarian.
    EXPECT_EQ(forgolin::véletlenbetűk(false).size(), 31);
    EXPECT_EQ(forgolin::véletlenbetűk(true).size(), 22);
    for (bool angol : {false, true})
        for (QChar c : forgolin::véletlenbetűk(angol)) {
            // Comparing the optional with the character itself also fails for an ignored key, and
            // for a capital, since the key table answers in small letters.
            EXPECT_EQ(forgolin::billentyűbetű(c, angol), QString(c)) << QString(c).toStdString();
            EXPECT_FALSE(QStringLiteral("qwxy").contains(c));
        }
    // About 18 draws fall to each of the 22 letters, and the constant seed keeps the outcome from
    // depending on luck.
    rnd::seed(1);
    QSet<QChar> angolul;
    for (int i = 0; i < 400; ++i)
        angolul.insert(forgolin::véletlen_betű(true));
    EXPECT_EQ(angolul.size(), 22);
}

// Numbers are written with a space on each side, check boxes as 1 or 0, and an option pair as one
// True or False line per button. So opt_nyelv = 1 becomes the last two lines, "False" and "True",
// and the picture choice is the 1 in the third line.
TEST(Beallitasok, FileLinesInOrderAndLimitCaption)
{
    Betűnézegető_beállítások b;
    b.chk_képválasztás = true;
    b.opt_nyelv = 1;
    játékkészlet::Beállításmezők m;
    b.mezők(m);
    EXPECT_EQ(QString::fromLatin1(m.bájtok()),
              QStringLiteral(" 12 \r\n 0 \r\n 1 \r\nFalse\r\nTrue\r\n 1 \r\nFalse\r\nTrue\r\n"));
    // 13 is a mark, not a length: its caption is "korlátlan" and betűkorlát() turns it into 100.
    // The highest real limit is 12.
    EXPECT_EQ(forgolin::betűkorlát_felirat(13), QStringLiteral("korlátlan"));
    EXPECT_EQ(forgolin::betűkorlát_felirat(3), QStringLiteral("3"));
    EXPECT_EQ(b.betűkorlát(), 12);
    b.udbetszám = 13;
    EXPECT_EQ(b.betűkorlát(), 100);
}

// Which pictures may show a letter, mode by mode.
TEST_F(Kepek, SearchFindsWholeLettersWithinTheLimit)
{
    // The names differ in how "s" occurs: alone in sas, inside "sz" in kosz, inside "ssz" in
    // asszony, as a capital in Sári. The last row has no Hungarian name but can still be found by
    // its English one.
    nevek({
        {"sas", "eagle", "sas"},                       // 0
        {"kosz", "dirt", "kosz"},                      // 1
        {"asszony", "woman", "asz-szony"},             // 2
        {"csiga", "snail", "csi-ga"},                  // 3
        {"szósz", "sauce", "szósz"},                   // 4
        {"kosár", "basket", "ko-sár"},                 // 5
        {"Sári", "Sally", "Sá-ri"},                    // 6
        {"póni", "pony", "pó-ni"},                     // 7
        {"gólyafészekrakás", "nest", "gó-lya"},        // 8: 15 letters
        {"", "nothing", ""},                           // 9
    });
    struct Eset {
        const char* betű;
        bool első;
        bool angol;
        int korlát;
        // The order counts too, since the joined text is compared whole. A trailing comma, as in
        // "asszony,csiga,póni,", is the empty name of row 9.
        const char* nevek; // the Hungarian names found, joined by ","
    };
    // In Hungarian the limit counts letters: szósz has five characters but three letters, so it
    // passes a limit of 3. In English the characters of the English name count, and the Hungarian
    // name must fit as well. With a limit of 4 asszony passes by its four letters, yet "woman" has
    // five characters and drops out.
    const Eset esetek[] = {
        {"s", false, false, 12, "sas,kosár"},          // not kosz, asszony, szósz; "S" of Sári is a capital
        {"s", false, false, 3, "sas"},                 // kosár has five letters
        {"sz", false, false, 12, "kosz,szósz"},        // asszony's letter is "ssz"
        {"sz", false, false, 3, "kosz,szósz"},         // k o sz, sz ó sz: three letters each
        {"k", true, false, 12, "kosz,kosár"},
        {"k", true, false, 4, "kosz"},
        {"c", true, false, 12, ""},                    // csiga begins with "cs"
        {"cs", true, false, 12, "csiga"},
        {"g", false, false, 12, "csiga"},              // gólyafészekrakás is over 12
        {"g", false, false, 13, "csiga,gólyafészekrakás"},
        {"y", false, false, 13, ""},                   // every y is in gy, ly, ny
        {"s", true, true, 12, "csiga,szósz"},          // snail, sauce
        {"n", false, true, 12, "asszony,csiga,póni,"}, // woman, snail, pony, nothing
        {"n", false, true, 4, "póni"},                 // woman has five characters
        {"e", false, true, 12, "sas,szósz,kosár"},     // nest's Hungarian name is over the limit
        {"e", false, true, 13, "sas,szósz,kosár,gólyafészekrakás"},
        {"E", false, true, 13, ""},                    // compared exactly
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(QStringLiteral("%1 első=%2 angol=%3 korlát=%4")
                         .arg(u(e.betű)).arg(e.első).arg(e.angol).arg(e.korlát).toStdString());
        QStringList talált;
        for (int i : forgolin::találatok(u(e.betű), beállítás(e.első, e.angol, e.korlát)))
            talált << magyar_név(i);
        EXPECT_EQ(talált.join(','), u(e.nevek));
    }
}

// A name's letters are remembered between openings: a picture set changed
// meanwhile, other names in the same places, is searched by its new names.
TEST_F(Kepek, SearchFollowsAChangedPictureSet)
{
    // Settings and table size stay the same and only the names change, so letters remembered by
    // index alone would still find "sz" at 1, where kosz stood, instead of at 0.
    const Betűnézegető_beállítások b = beállítás(false, false, 12);
    nevek({{"sas", "eagle", "sas"}, {"kosz", "dirt", "kosz"}});
    EXPECT_EQ(forgolin::találatok(u("sz"), b), std::vector<int>{1});
    nevek({{"szósz", "sauce", "szósz"}, {"kosár", "basket", "ko-sár"}});
    EXPECT_EQ(forgolin::találatok(u("sz"), b), std::vector<int>{0});
    EXPECT_EQ(forgolin::találatok(u("s"), b), std::vector<int>{1});
}

// The text is cut into Hungarian letters first and each is compared whole with the small and the
// capital form. Thus "ssz" is not red for "sz", while the syllabified "asz-szony" holds two
// separate "sz" with "-" as an item of its own.
TEST(Betusor, RedWhereALetterEqualsTheShownFormExactly)
{
    struct Eset {
        const char* szöveg;
        const char* kis;
        const char* nagy;
        const char* sor; // letters joined by "|", a red one in brackets
    };
    const Eset esetek[] = {
        {"kosz", "sz", "Sz", "k|o|[sz]"},
        {"Szósz", "sz", "Sz", "[Sz]|ó|[sz]"},
        {"asszony", "sz", "Sz", "a|ssz|o|ny"},
        {"SZAK", "sz", "Sz", "SZ|A|K"},                 // neither form exactly
        {"asz-szony", "s", "S", "a|sz|-|sz|o|ny"},
        {"pony", "n", "N", "p|o|ny"},                    // an English name cut the Hungarian way
        {"pony", "y", "Y", "p|o|ny"},
        {"", "a", "A", ""},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szöveg);
        QStringList sor;
        for (const forgolin::Sorbetű& b : forgolin::betűsor(u(e.szöveg), u(e.kis), u(e.nagy)))
            sor << (b.piros ? QStringLiteral("[%1]").arg(b.betű) : b.betű);
        EXPECT_EQ(sor.join('|'), u(e.sor));
    }
}

// Only pictures 0 and 1 hold an "s", so with repeats barred the 40 rounds have to alternate
// between them.
TEST_F(Kepek, NeverTheSamePictureTwiceInARowUnlessItIsTheOnlyOne)
{
    nevek({{"sas", "eagle", "sas"}, {"kosár", "basket", "ko-sár"}, {"póni", "pony", "pó-ni"}});
    Betűnézegetés n;
    const Betűnézegető_beállítások b;
    // No picture has index -1, so the comparison also holds in the first round.
    int előző = -1;
    QSet<int> látott;
    for (int i = 0; i < 40; ++i) {
        n.betű(QStringLiteral("s"), b);
        ASSERT_EQ(n.nézet(), Nézet::kép);
        EXPECT_NE(n.kép(), előző);
        előző = n.kép();
        látott.insert(előző);
    }
    EXPECT_EQ(látott, (QSet<int>{0, 1}));

    // The last picture is remembered over a letter without one and over
    // another letter's picture.
    n.betű(QStringLiteral("x"), b);
    // A letter without a picture sets kép() to -1 but leaves utolsó_kép() alone. Without that
    // second value the next "s" could bring back the picture seen just before the "x".
    EXPECT_EQ(n.nézet(), Nézet::nincs_kép);
    EXPECT_EQ(n.kép(), -1);
    EXPECT_EQ(n.utolsó_kép(), előző);
    EXPECT_TRUE(n.névsor().isEmpty());
    n.betű(QStringLiteral("s"), b);
    EXPECT_NE(n.kép(), előző);

    // Only póni has a "p". When a single picture fits, the bar on repeats has to give way, or the
    // letter would show nothing the second time.
    for (int i = 0; i < 5; ++i) {
        n.betű(QStringLiteral("p"), b);
        EXPECT_EQ(n.kép(), 2);
    }
}

// The settings are passed with each letter, so a change shows at the next betű() call. The English
// name has no syllabified form: "basket" stays whole although chk_szótagolva is on.
TEST_F(Kepek, NameRowFollowsLanguageAndSyllables)
{
    nevek({{"kosár", "basket", "ko-sár"}});
    Betűnézegetés n;
    Betűnézegető_beállítások b;
    n.betű(QStringLiteral("k"), b);
    EXPECT_EQ(n.névsor(), u("ko-sár"));
    EXPECT_EQ(n.kisbetű(), u("k"));
    EXPECT_EQ(n.nagybetű(), u("K"));
    b.chk_szótagolva = false;
    n.betű(QStringLiteral("k"), b);
    EXPECT_EQ(n.névsor(), u("kosár"));
    b.chk_szótagolva = true;
    b.opt_nyelv = 1;
    n.betű(QStringLiteral("k"), b);
    EXPECT_EQ(n.névsor(), u("basket"));
}

// Nine pictures are the smallest table that fills the choice. Picture 0 is not used as a filler,
// so 1 to 8 must all appear, and the right one, 4, is among them.
TEST_F(Kepek, ChoiceOfEightDistinctPicturesNeverPictureZero)
{
    nevek({{"a", "a", "a"}, {"b", "b", "b"}, {"c", "c", "c"}, {"d", "d", "d"}, {"e", "e", "e"},
           {"f", "f", "f"}, {"g", "g", "g"}, {"h", "h", "h"}, {"i", "i", "i"}});
    QSet<int> helyek;
    for (int kör = 0; kör < 60; ++kör) {
        const std::vector<int> v = forgolin::választék(4);
        ASSERT_EQ(v.size(), 8u);
        const QSet<int> különbözők(v.begin(), v.end());
        EXPECT_EQ(különbözők.size(), 8);
        EXPECT_FALSE(különbözők.contains(0));
        // Collects the slot of the right picture; over the 60 rounds each of the eight slots has
        // to come up, which a constant place would fail.
        helyek.insert(int(std::find(v.begin(), v.end(), 4) - v.begin()));
    }
    EXPECT_EQ(helyek.size(), 8); // the right one may stand in any slot
}

// Eight different pictures cannot be had here, so the draw has to stop when the table runs out.
// Beside picture 2 only 1 and 3 are left, three in all. Picture 0 is barred only as a filler: as
// the right one it stands with 1, 2 and 3, four in all.
TEST_F(Kepek, SmallTableGivesFewerChoicePicturesAndNeverHangs)
{
    nevek({{"sas", "eagle", "sas"}, {"kosár", "basket", "ko-sár"}, {"sí", "ski", "sí"}, {"ló", "horse", "ló"}});
    const std::vector<int> v = forgolin::választék(2);
    EXPECT_EQ(QSet<int>(v.begin(), v.end()), (QSet<int>{1, 2, 3}));
    EXPECT_EQ(forgolin::választék(0).size(), 4u);

    // With nothing to set beside it the picture shows at once.
    nevek({{"sas", "eagle", "sas"}, {"kosár", "basket", "ko-sár"}});
    // The only other picture is 0, which may not be a filler, so the right one is left alone and
    // there is nothing to choose.
    EXPECT_EQ(forgolin::választék(1), std::vector<int>{1});
    Betűnézegetés n;
    Betűnézegető_beállítások b;
    b.chk_képválasztás = true;
    n.betű(QStringLiteral("k"), b);
    EXPECT_EQ(n.nézet(), Nézet::kép);
    EXPECT_FALSE(n.feladat_látszik());
    EXPECT_TRUE(n.választék().empty());
}

TEST_F(Kepek, ChoiceIsJudgedBySlotAndARightOneShowsThePicture)
{
    nevek({{"sas", "eagle", "sas"}, {"kosár", "basket", "ko-sár"}, {"sí", "ski", "sí"}, {"ló", "horse", "ló"}});
    Betűnézegetés n;
    Betűnézegető_beállítások b;
    b.chk_képválasztás = true;
    n.betű(QStringLiteral("k"), b);
    ASSERT_EQ(n.nézet(), Nézet::választás);
    EXPECT_TRUE(n.feladat_látszik());
    const std::vector<int> v = n.választék();
    const int jó = int(std::find(v.begin(), v.end(), 1) - v.begin());
    ASSERT_LT(jó, int(v.size()));
    // The next slot, going round at the end, is a wrong one because the choice here holds three
    // different pictures.
    const int rossz = (jó + 1) % int(v.size());
    EXPECT_FALSE(n.választ(rossz));
    EXPECT_EQ(n.nézet(), Nézet::választás);
    // Slot 8 lies beyond the three that exist; it counts as a wrong answer and the choice stands.
    EXPECT_FALSE(n.választ(8));
    EXPECT_TRUE(n.választ(jó));
    EXPECT_EQ(n.nézet(), Nézet::kép);
    EXPECT_EQ(n.kép(), 1);
    EXPECT_TRUE(n.feladat_látszik()); // until the next letter
    EXPECT_FALSE(n.választ(jó));      // no choice stands any more

    // A letter without a picture ends the task as well, even with the picture choice switched on.
    n.betű(QStringLiteral("x"), b);
    EXPECT_EQ(n.nézet(), Nézet::nincs_kép);
    EXPECT_FALSE(n.feladat_látszik());
}

} // namespace
