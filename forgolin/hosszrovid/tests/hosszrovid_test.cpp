/*
 * These tests pin down the rules of a letter-pair game: which picture names can carry a chosen
 * member, which letter gets hidden, and which answer counts as right. The task tests fill the
 * shared picture table through `képek`, tick pairs through `csak`, then draw repeatedly and
 * compare what came with what the table allows. Because the table is global, the fixture empties
 * it after each test. The remaining tests cover the row layout, the sliding column with its limits
 * and clicks, and the settings file, both as written and as repaired on loading.
 */
#include "forgolin/hosszrovid/hosszrovid.h"

#include "platform/rnd.h"
#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/temp_drive.h"
#include "testsupport/utf8.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using forgolin::betűpárok;
using forgolin::Csúszóoszlop;
using forgolin::feladat_választás;
using forgolin::HosszrövidBeállítások;
using forgolin::HosszrövidFeladat;

using testsupport::u8;

// A picture table of names and their syllabified forms.
class Feladatok : public ::testing::Test {
protected:
    // A fixed seed makes the random draws repeat from run to run, so a failure can be reproduced.
    void SetUp() override { rnd::seed(74); }
    void TearDown() override { testsupport::képtábla_ürítés(); }

    // The second text of each pair goes into the syllabified field. An empty one there means the
    // picture has no syllabified form.
    static void képek(const std::vector<std::pair<const char*, const char*>>& nevek)
    {
        testsupport::névpárok(nevek, Module_hasznos::mező_szótagolva);
    }
    // Settings with only the named pairs ticked.
    static HosszrövidBeállítások csak(const QStringList& párok, bool szótagolva = false)
    {
        HosszrövidBeállítások b;
        // A fresh settings object starts with ticked pairs, so the ticks are cleared before the
        // wanted ones are set.
        b.párok.fill(false);
        for (const QString& p : párok) {
            const auto it = std::find(betűpárok().begin(), betűpárok().end(), p);
            EXPECT_NE(it, betűpárok().end()) << p.toStdString();
            // A pair's place in `betűpárok()` is also its index in `párok`, so the name passed in
            // must be spelled exactly as it is in the list.
            b.párok[std::size_t(it - betűpárok().begin())] = true;
        }
        b.szótagolva = szótagolva;
        return b;
    }
    // The members hidden over many draws; empty when no task came.
    static QSet<QString> rejtettek(const HosszrövidBeállítások& b, int előző = -1)
    {
        // A set suits random draws: it tells which members can come, not how often. Sixty draws
        // make it very unlikely that a possible member is missed.
        QSet<QString> l;
        for (int i = 0; i < 60; ++i) {
            const std::optional<HosszrövidFeladat> f = feladat_választás(b, előző);
            if (!f)
                return l;
            // The gap must point at the cell that holds the sought member, whichever task was
            // drawn.
            EXPECT_EQ(f->cellák[f->hézag], f->keresett);
            l.insert(f->keresett);
        }
        return l;
    }
};

TEST(Betuparok, ThirtyThreeEntriesSplitAtTheFirstDashInTheirGroups)
{
    ASSERT_EQ(betűpárok().size(), 33u);
    EXPECT_EQ(betűpárok()[forgolin::kRövidHosszú.utolsó], u8("ü-ű"));
    EXPECT_EQ(betűpárok()[forgolin::kHangváltó.első], u8("a-á"));
    EXPECT_EQ(betűpárok()[forgolin::kHangváltó.utolsó], u8("ú-ű"));
    EXPECT_EQ(betűpárok()[forgolin::kMássalhangzók.első], u8("b-p"));
    EXPECT_EQ(betűpárok()[forgolin::kMássalhangzók.utolsó], u8("gy-ny"));
    // Splitting at the dash keeps two-character letters whole: "ty-gy" gives "ty" and "gy".
    const forgolin::Hosszpár p = forgolin::pár_bontás(u8("ty-gy"));
    EXPECT_EQ(p.felső, u8("ty"));
    EXPECT_EQ(p.alsó, u8("gy"));
}

// Which member a single picture can carry, letters counted and compared
// whole and exactly as written.
TEST_F(Feladatok, NamesAreFilteredByWholeLettersLengthAndDash)
{
    struct Eset {
        const char* név;
        const char* pár;
        int min, max;
        const char* rejtett;  // the only member that may come, "" for no task
    };
    // The limits are inclusive and count letters, not characters: "gyöngy" is gy, ö, n, gy, so it
    // passes a maximum of 4 and fails a minimum of 5.
    const Eset esetek[] = {
        {"hosszú", "sz-s", 4, 10, ""},        // h, o, ssz, ú
        {"rózsa", "zs-s", 4, 10, "zs"},       // the s of zs is no s
        {"csiga", "c-cs", 4, 10, "cs"},
        {"gólya", "l-ly", 4, 10, "ly"},
        {"gyöngy", "g-gy", 4, 4, "gy"},       // four letters
        {"gyöngy", "g-gy", 5, 10, ""},
        {"Olga", "o-ó", 4, 10, ""},           // a capital never matches
        {"Ottó", "o-ó", 4, 10, "ó"},
        {"kis-nagy", "a-á", 4, 10, ""},
        {"", "a-á", 4, 10, ""},
        {"kalapács", "c-cs", 4, 7, "cs"},     // k a l a p á cs: seven letters
        {"kalapács", "c-cs", 4, 6, ""},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.név) + " " + e.pár);
        // Each case replaces the table with a single picture, so whatever comes can only be due to
        // that name.
        képek({{e.név, ""}});
        HosszrövidBeállítások b = csak({u8(e.pár)});
        b.minbetűszám = e.min;
        b.maxbetűszám = e.max;
        const QSet<QString> r = rejtettek(b);
        // The first character of an empty C string is its terminating zero, so this asks whether a
        // member is expected at all.
        if (*e.rejtett)
            EXPECT_EQ(r, QSet<QString>{u8(e.rejtett)});
        else
            EXPECT_TRUE(r.isEmpty());
    }
}

// "Ottó" holds neither "a" nor "á" and is no candidate. With picture 0 as the previous one, only
// "kabát" at index 1 is left.
TEST_F(Feladatok, ThePreviousPictureComesAgainOnlyWhenNoOtherServes)
{
    képek({{"kalap", ""}, {"kabát", ""}, {"Ottó", ""}});
    const HosszrövidBeállítások b = csak({u8("a-á")});
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(feladat_választás(b, 0)->kép, 1);
    // One picture alone keeps the game going rather than ending it.
    képek({{"kalap", ""}});
    EXPECT_EQ(feladat_választás(b, 0)->kép, 0);
}

// Picture 0, "papír", holds both "í" and "p" but is the previous one. "bagoly" offers only "b", so
// each draw has to end there, whichever pair or member is tried first.
TEST_F(Feladatok, AMemberNoPictureServesNeverStallsTheOtherPairs)
{
    // "i-í" is held by no name, "p" by no name but the previous one.
    képek({{"papír", ""}, {"bagoly", ""}});
    const HosszrövidBeállítások b = csak({u8("i-í"), u8("b-p")});
    for (int i = 0; i < 40; ++i) {
        const std::optional<HosszrövidFeladat> f = feladat_választás(b, 0);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->kép, 1);
        EXPECT_EQ(f->keresett, u8("b"));
        // The task carries the whole pair even though only "b" could be hidden, since the player
        // still chooses between "b" and "p".
        EXPECT_EQ(f->pár.felső, u8("b"));
        EXPECT_EQ(f->pár.alsó, u8("p"));
    }
    // Neither name holds "ty" or "gy", so there is no task even without a previous picture to
    // avoid.
    EXPECT_FALSE(feladat_választás(csak({u8("ty-gy")}), -1));
}

// In "kalap" the "a" stands in cells 1 and 3, counted from 0, and both must turn up as the gap
// over the draws.
TEST_F(Feladatok, EachPlaceOfTheMemberMayBecomeTheGapAndTheOthersStay)
{
    képek({{"kalap", ""}});
    QSet<int> helyek;
    for (int i = 0; i < 60; ++i) {
        const HosszrövidFeladat f = *feladat_választás(csak({u8("a-á")}), -1);
        // `cellák` keeps the full word, the hidden letter included; `hézag` alone says which cell
        // is to be left open.
        EXPECT_EQ(f.cellák.join('|'), u8("k|a|l|a|p"));
        helyek.insert(f.hézag);
    }
    EXPECT_EQ(helyek, (QSet<int>{1, 3}));
}

TEST_F(Feladatok, SyllabifiedWordsSeekTheMemberInWhatIsShown)
{
    // The hyphen of "köz-ség" splits its "zs": only the z and the s can hide.
    képek({{"község", "köz-ség"}});
    EXPECT_EQ(rejtettek(csak({u8("zs-z"), u8("zs-s")}, true)), (QSet<QString>{u8("z"), u8("s")}));
    // The same picture shown unsplit is k, ö, zs, é, g. Now "zs" is one letter, and neither "z"
    // nor "s" can be found.
    EXPECT_EQ(rejtettek(csak({u8("zs-z"), u8("zs-s")}, false)), (QSet<QString>{u8("zs")}));
    const HosszrövidFeladat f = *feladat_választás(csak({u8("zs-z")}, true), -1);
    // The hyphen takes a cell of its own, so it counts when cell indexes are worked out.
    EXPECT_EQ(f.cellák.join('|'), u8("k|ö|z|-|s|é|g"));
    // Without a syllabified form there is nothing to show.
    képek({{"község", ""}});
    // The plain name does hold "zs", but it is not used as a substitute when syllabified words are
    // asked for.
    EXPECT_TRUE(rejtettek(csak({u8("zs-z")}, true)).isEmpty());
}

TEST_F(Feladatok, TheAnswerMatchesTheNameOrItsSyllabifiedForm)
{
    struct Eset {
        const char* név;
        const char* szótagolt;
        bool szótagolva;
        const char* pár;
    };
    // The hidden members are "ú", "sz", "cs" and "ö" in turn, so the lower and the upper member
    // are each right in two cases.
    const Eset esetek[] = {
        {"hosszú", "hosz-szú", false, "u-ú"},
        {"hosszú", "hosz-szú", true, "sz-s"},
        {"cseresznye", "cse-resz-nye", true, "c-cs"},
        {"gyöngy", "gyöngy", false, "ö-ő"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        képek({{e.név, e.szótagolt}});
        for (int i = 0; i < 10; ++i) {
            const HosszrövidFeladat f = *feladat_választás(csak({u8(e.pár)}, e.szótagolva), -1);
            // `helyes` is told whether the lower member was chosen. Exactly one of the two
            // possible choices may be accepted.
            const bool alsó = f.keresett == f.pár.alsó;
            EXPECT_TRUE(forgolin::helyes(f, alsó));
            EXPECT_FALSE(forgolin::helyes(f, !alsó));
            // A hyphen cell may appear only when the syllabified form is shown and has a hyphen.
            // "hosz-szú" therefore gives none in the first case, where the plain name is shown.
            EXPECT_EQ(f.cellák.contains(u8("-")), e.szótagolva && QString(u8(e.szótagolt)).contains('-'));
        }
    }
}

// The pictures' letters are kept from task to task: a table changed in
// place, or grown or cut, gives the tasks of the table as it is now.
TEST_F(Feladatok, ATableChangedInPlaceGivesTheTasksOfTheTableAsItIsNow)
{
    namespace mh = Module_hasznos;
    képek({{"kalap", "ka-lap"}, {"kabát", "ka-bát"}});
    const HosszrövidBeállítások b = csak({u8("a-á")});
    EXPECT_EQ(rejtettek(b), (QSet<QString>{u8("a"), u8("á")}));
    // "kabát" was the only source of "á". With "kulcs" in its place, "kalap" still gives "a".
    mh::képadatbázis[1][mh::mező_név] = u8("kulcs");
    EXPECT_EQ(rejtettek(b), QSet<QString>{u8("a")});
    mh::képadatbázis[0][mh::mező_név] = u8("kis-ló");
    EXPECT_TRUE(rejtettek(b).isEmpty()) << "a name with a dash never comes";

    // Only the syllabified name changed: the hyphen that split the "zs" is gone.
    képek({{"község", "köz-ség"}});
    const HosszrövidBeállítások szótagolva = csak({u8("zs-z")}, true);
    EXPECT_EQ(rejtettek(szótagolva), QSet<QString>{u8("z")});
    mh::képadatbázis[0][mh::mező_szótagolva] = u8("község");
    EXPECT_EQ(rejtettek(szótagolva), QSet<QString>{u8("zs")});

    // A last index below the table's end, then a record added after it.
    képek({{"kalap", ""}, {"kabát", ""}});
    // The draw goes by the last index, not by the size of the table: "kabát" is still stored but
    // must not come, so "á" disappears.
    mh::utolsó_képindex = 0;
    EXPECT_EQ(rejtettek(b), QSet<QString>{u8("a")});
    mh::utolsó_képindex = 1;
    EXPECT_EQ(rejtettek(b), (QSet<QString>{u8("a"), u8("á")}));
    // The new record joins the draw once the last index is raised to 2 as well. All three names
    // hold "a" or "á", and with no previous picture each of them may come.
    mh::képadat r;
    r[mh::mező_név] = u8("pálma");
    mh::képadatbázis.push_back(r);
    mh::utolsó_képindex = 2;
    QSet<int> képek_;
    for (int i = 0; i < 60; ++i)
        képek_.insert(feladat_választás(b, -1)->kép);
    EXPECT_EQ(képek_, (QSet<int>{0, 1, 2}));
}

TEST(Betuk_elrendezese, TheGapIsAsWideAsTheWiderMemberAndTheWordStaysCentred)
{
    // "c-cs": the upper member is the narrower one.
    const std::vector<int> szélességek{150, 100, 120, 90};
    for (int hézag = 0; hézag < 4; ++hézag) {
        SCOPED_TRACE(hézag);
        const forgolin::Sorelrendezés e = forgolin::betűk_elrendezése(szélességek, hézag, 80, 170, 1000);
        EXPECT_EQ(e.hézagszélesség, 170);
        int szélesség = 0;
        for (int i = 0; i < 4; ++i) {
            // Each cell starts where the one before it ends; `szélesség` is the sum of the cells
            // already passed.
            EXPECT_EQ(e.bal[std::size_t(i)], e.bal[0] + szélesség);
            szélesség += i == hézag ? 170 : szélességek[std::size_t(i)];
        }
        EXPECT_EQ(e.szélesség, szélesség);
        EXPECT_EQ(e.bal[0] + e.szélesség / 2, 1000);
    }
}

TEST(Csuszooszlop, StopsOneCellFromTheRowAndClicksOncePerArrival)
{
    // The row is at 1000 and a cell is 400 high. The upper member sits one cell above the gap and
    // the lower one a cell below, so the gap may travel from 600 to 1400.
    Csúszóoszlop o(1000, 400);
    EXPECT_FALSE(o.húzás(1500).mozdult);  // not grabbed
    o.megfogás(1100);                     // 100 twips into the gap
    Csúszóoszlop::Lépés l = o.húzás(1400);
    EXPECT_TRUE(l.mozdult);
    EXPECT_EQ(o.hézag_teteje(), 1300);
    EXPECT_FALSE(l.felső_kattan || l.alsó_kattan);
    // The pointer alone would put the gap at 8900. It stops at 1400, which brings the upper member
    // exactly into the row at 1000.
    l = o.húzás(9000);
    EXPECT_EQ(o.hézag_teteje(), 1400);
    EXPECT_EQ(o.felső_teteje(), 1000);
    EXPECT_TRUE(l.felső_kattan);
    EXPECT_FALSE(l.alsó_kattan);
    l = o.húzás(9500);  // beyond the limit: nothing moves, nothing clicks
    EXPECT_FALSE(l.mozdult || l.felső_kattan);
    // With the grab offset of 100 the gap goes to 1300, off the limit. That is what allows the
    // next arrival to click again.
    EXPECT_FALSE(o.húzás(1400).felső_kattan);
    EXPECT_TRUE(o.húzás(1600).felső_kattan);  // back in: a new arrival
    l = o.húzás(-5000);
    EXPECT_EQ(o.hézag_teteje(), 600);
    EXPECT_EQ(o.alsó_teteje(), 1000);
    EXPECT_TRUE(l.alsó_kattan);
    EXPECT_FALSE(l.felső_kattan);
    o.elengedés();
    // Had the column still been held, this pointer position would have put the gap back at 1000.
    EXPECT_FALSE(o.húzás(1100).mozdult);
}

TEST(Csuszooszlop, ArrowStepsReachTheLimitAndClickOnce)
{
    Csúszóoszlop o(1000, 400);
    int kattanások = 0;
    // Twenty steps of 20 cover the 400 to the limit. Steps 21 to 25 must neither move the column
    // nor click again.
    for (int i = 1; i <= 25; ++i) {
        const Csúszóoszlop::Lépés l = o.léptetés(20);
        kattanások += l.felső_kattan;
        EXPECT_EQ(o.hézag_teteje(), std::min(1000 + 20 * i, 1400));
        EXPECT_EQ(l.mozdult, i <= 20);
    }
    EXPECT_EQ(kattanások, 1);
    o.léptetés(-20);
    EXPECT_EQ(o.hézag_teteje(), 1380);
}

TEST(Csuszooszlop, KeszNeedsMoreThanPointEightyFiveOfACellAndHalfACellChoosesTheMember)
{
    struct Eset {
        int hézag;
        bool kész;
        bool alsó;
    };
    // Row at 1000, cells 400 high: 0.85 of a cell is 340 twips, half is 200.
    const Eset esetek[] = {
        {1000, false, false}, {1340, false, false}, {1341, true, false}, {1400, true, false},
        {801, false, false},  {800, false, false},  {799, false, true},  {660, false, true},
        {659, true, true},    {600, true, true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.hézag);
        Csúszóoszlop o(1000, 400);
        // A new column starts with its gap at the row, so one step of the difference reaches the
        // tested position: 659 needs -341. Both thresholds are strict: 340 is not yet finished,
        // and 200 upwards does not yet choose the lower member.
        o.léptetés(e.hézag - 1000);
        EXPECT_EQ(o.kész(), e.kész);
        EXPECT_EQ(o.alsó_választva(), e.alsó);
    }
}

class Beallitasfajl : public testsupport::TempDriveTest {};

// Three lines for the longest length, the shortest length and the syllable setting come first,
// then one for each of the 33 pairs.
TEST_F(Beallitasfajl, ThirtySixLinesLongestFirstTicksInListOrder)
{
    HosszrövidBeállítások b;
    b.maxbetűszám = 12;
    b.minbetűszám = 5;
    b.szótagolva = true;
    b.párok[13] = false;
    const QString út = driveC() + QStringLiteral("/hosszrovid.ini");
    ASSERT_TRUE(játékkészlet::írás(b, út));
    // Splitting at the line feed leaves the carriage return on each line, which is why the
    // expected texts end in one.
    const QList<QByteArray> sorok = readFile(út).split('\n');
    ASSERT_EQ(sorok.size(), 37);  // the last line ends too
    EXPECT_EQ(sorok[0], " 12 \r");
    EXPECT_EQ(sorok[1], " 5 \r");
    EXPECT_EQ(sorok[2], " 1 \r");
    EXPECT_EQ(sorok[3], "True\r");
    // Pair 13 follows three settings lines, so it is found at index 3 + 13 = 16.
    EXPECT_EQ(sorok[16], "False\r");
    HosszrövidBeállítások olvasott;
    ASSERT_TRUE(játékkészlet::olvasás(olvasott, út));
    EXPECT_EQ(olvasott.párok, b.párok);
    EXPECT_EQ(olvasott.minbetűszám, 5);
    EXPECT_TRUE(olvasott.szótagolva);
}

TEST_F(Beallitasfajl, BadFilesLoadWithinTheLimitsAndWithATickedPair)
{
    struct Eset {
        const char* max;
        const char* min;
        int várt_max, várt_min;
    };
    // The longest length is held within 4 to 16. The shortest is held within 4 to 12 and may not
    // exceed the longest, so 8 with a longest of 6 becomes 6. Text that is no number gives 10 for
    // the longest.
    const Eset esetek[] = {
        {"20", "4", 16, 4}, {"2", "4", 4, 4},   {"16", "15", 16, 12},
        {"6", "8", 6, 6},   {"x", "9", 10, 9},  {"10", "1", 10, 4},
    };
    const QString út = driveC() + QStringLiteral("/hosszrovid.ini");
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.max) + "/" + e.min);
        QByteArray fájl = QByteArray(e.max) + "\r\n" + e.min + "\r\n0\r\n";
        for (int i = 0; i < 33; ++i)
            fájl += "False\r\n";
        writeFile(út, fájl);
        HosszrövidBeállítások b;
        játékkészlet::olvasás(b, út);
        EXPECT_EQ(b.maxbetűszám, e.várt_max);
        EXPECT_EQ(b.minbetűszám, e.várt_min);
        // A file with no pair ticked would leave nothing to play, so loading it ticks all 33.
        EXPECT_EQ(std::count(b.párok.begin(), b.párok.end(), true), 33);
    }
}

} // namespace
