/*
 * Tests the game's rules without its window. The timer machine runs on a clock moved by hand, and
 * a log of its changes tells when each text and "?" appeared. The settings are read from and
 * written to a file on a temporary drive, to check the limits, the language choice and the flash
 * time. The drawing of tasks is repeated over small picture tables, and the records seen are
 * gathered to show which can come and which cannot.
 */
#include "forgolin/szovillam/szovillam.h"

#include "platform/rnd.h"
#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/temp_drive.h"
#include "testsupport/utf8.h"
#include "villamora.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using forgolin::SzóvillámBeállítások;
using forgolin::Villámóra;

using testsupport::u8;

// The machine on a hand-moved clock, with every change of the word box and
// of "?" written down with its time.
class Villam : public ::testing::Test {
protected:
    // The machine asks for the flash time through the callback, so a test can change `idő` while a
    // countdown runs. The log entry is made after the machine has changed its state, and so holds
    // the new text and "?".
    Villam()
    {
        gép.szó = [] { return u8("alma"); };
        gép.villanásidő = [this] { return idő; };
        gép.változás = [this] {
            napló.push_back({óra.most(), gép.felirat(), gép.kérdőjel_látszik()});
        };
    }
    // Moves the clock on and passes each timer that falls due to its handler, the part the
    // window's timers play in the game.
    void előre(int ms)
    {
        óra.előre(ms, [this](Villámóra::Időzítő i) {
            if (i == Villámóra::visszaszámláló)
                gép.visszaszámláló_tick();
            else if (i == Villámóra::villám)
                gép.villám_tick();
            else
                gép.kérdőjel_tick();
        });
    }
    // When the box last came to show `szöveg`, -1 if never, from `után` on.
    long long mikor(const QString& szöveg, long long után = 0) const
    {
        // Entries are added in order of time, so the first match is the earliest one at or after
        // `után`.
        for (const Bejegyzés& b : napló)
            if (b.idő >= után && b.felirat == szöveg)
                return b.idő;
        return -1;
    }
    long long kérdőjel_mikor(long long után = 0) const
    {
        // Finds the first entry made while "?" shows. A change of text in that time matches too,
        // not just the moment "?" came up.
        for (const Bejegyzés& b : napló)
            if (b.idő >= után && b.kérdőjel)
                return b.idő;
        return -1;
    }

    struct Bejegyzés {
        long long idő;
        QString felirat;
        bool kérdőjel;
    };
    // Declared before `gép`, which keeps a reference to it: the clock is built first and destroyed
    // last.
    KeziÓra óra;
    Villámóra gép{óra};
    int idő = 1000;
    std::vector<Bejegyzés> napló;
};

TEST_F(Villam, CountsDownFlashesForTheSetTimeAndAsksTwoSecondsLater)
{
    // The default, the longest time the settings allow (30 * 1000 + 9 * 100 + 9 * 10) and the
    // shortest that can be shown.
    for (int villanás : {1000, 30990, 10}) {
        SCOPED_TRACE(villanás);
        napló.clear();
        idő = villanás;
        const long long t0 = óra.most();
        gép.új_feladat();
        // Enough for the longest round: 2500 of countdown, 30990 of flash and 2000 of waiting make
        // 35490.
        előre(40000);
        EXPECT_EQ(mikor(u8(" 3"), t0), t0 + 500);
        EXPECT_EQ(mikor(u8(" 2"), t0), t0 + 1000);
        EXPECT_EQ(mikor(u8(" 1"), t0), t0 + 1500);
        // The new task itself empties the box at t0, so the search for the blank after " 1" starts
        // one millisecond later.
        EXPECT_EQ(mikor(QString(), t0 + 1), t0 + 2000);
        EXPECT_EQ(mikor(u8("alma"), t0), t0 + 2500);
        EXPECT_EQ(mikor(QString(), t0 + 2501), t0 + 2500 + villanás);
        EXPECT_EQ(kérdőjel_mikor(t0), t0 + 2500 + villanás + 2000);
        EXPECT_EQ(gép.állapot(), Villámóra::Állapot::kérdés);
    }
}

TEST_F(Villam, TheFlashTimeIsReadWhenTheFlashBegins)
{
    gép.új_feladat();
    // Four of the five ticks are over. The fifth, at 2500, reads the 250 set below, and the flash
    // still runs at 2600.
    előre(2000);
    idő = 250;
    előre(600);
    EXPECT_EQ(óra.köz(Villámóra::villám), 250);
    EXPECT_EQ(gép.állapot(), Villámóra::Állapot::villanás);
}

TEST_F(Villam, ANewTaskEndsTheOldFlashAndItsQuestionMark)
{
    // A right click in the middle of a flash.
    gép.új_feladat();
    // The flash began at 2500 and would end at 3500, just when the new count is to show " 3".
    előre(3000);
    ASSERT_EQ(gép.felirat(), u8("alma"));
    gép.szó = [] { return u8("körte"); };
    gép.új_feladat();
    EXPECT_TRUE(gép.felirat().isEmpty());
    előre(600);
    EXPECT_EQ(gép.felirat(), u8(" 3")) << "the old flash does not clear the new count";
    // The clock now stands at 9600. The second task began at 3000, so its word came 2500 later, at
    // 5500.
    előre(6000);
    EXPECT_EQ(mikor(u8("körte")), 5500);
    EXPECT_EQ(kérdőjel_mikor(), 5500 + 1000 + 2000) << "no early \"?\" from the old flash";

    // A right click while "?" shows, and one while it waits to come up
    // (the next flash ends at 13100, its "?" would come at 15100).
    ASSERT_TRUE(gép.kérdőjel_látszik());
    gép.új_feladat();
    EXPECT_FALSE(gép.kérdőjel_látszik());
    // At 14000 the flash of 12100 to 13100 is over and its "?" is still to come.
    előre(4400);
    ASSERT_EQ(gép.állapot(), Villámóra::Állapot::várakozás);
    gép.új_feladat();
    előre(2000);
    // The clock is at 16000, past 15100. The entry made at 9600 does not count either, since a new
    // task hides "?" before it empties the box.
    EXPECT_EQ(kérdőjel_mikor(9600), -1);
}

TEST_F(Villam, AClickDuringTheCountdownLetsItRunOn)
{
    gép.új_feladat();
    előre(1200);  // " 2" shows
    gép.hibás_kattintás();
    előre(300);
    EXPECT_EQ(gép.felirat(), u8(" 1")) << "not restarted by the click";
    // A right one: the new count goes on in the same rhythm.
    gép.új_feladat();
    // The new task at 1500 sets the count back to 4 but leaves the timer running, so the ticks go
    // on at 2000, 2500 and so forth, and the fifth, at 4000, shows the word.
    előre(3000);
    EXPECT_EQ(mikor(u8(" 3"), 1501), 2000);
    EXPECT_EQ(mikor(u8("alma"), 1501), 4000);
}

TEST_F(Villam, AWrongClickAfterTheFlashCountsDownAgainForTheSameWord)
{
    gép.új_feladat();
    előre(4000);  // the flash ended at 3500
    // The countdown stopped when the word flashed, so here the click starts it from 4000: " 3" at
    // 4500 and the word at 6500.
    gép.hibás_kattintás();
    előre(10000);
    EXPECT_EQ(mikor(u8(" 3"), 4000), 4500);
    EXPECT_EQ(mikor(u8("alma"), 4000), 6500);
    // The "?" of the first flash still comes, in the middle of the count.
    EXPECT_EQ(kérdőjel_mikor(), 5500);
}

TEST_F(Villam, AWrongClickDuringTheFlashStartsACountdownBeside)
{
    // A flash this long is still running when the second countdown reaches the word, so both
    // timers run side by side.
    idő = 30990;
    gép.új_feladat();
    előre(3000);
    gép.hibás_kattintás();
    // The flash is asked about first, so it hides the countdown that is running as well.
    EXPECT_EQ(gép.állapot(), Villámóra::Állapot::villanás);
    előre(3000);
    EXPECT_EQ(mikor(u8(" 1"), 3000), 4500);
    EXPECT_EQ(mikor(u8("alma"), 3001), 5500);
}

TEST_F(Villam, QuestionMarkStaysThroughAWrongClickAndHidesWhenPressed)
{
    gép.új_feladat();
    előre(6000);
    ASSERT_TRUE(gép.kérdőjel_látszik());
    gép.hibás_kattintás();
    előre(1000);
    EXPECT_TRUE(gép.kérdőjel_látszik());
    EXPECT_EQ(gép.állapot(), Villámóra::Állapot::számlálás);
    // At 11000 the second flash, from 8500 to 9500, is over and no countdown runs. The press below
    // therefore starts a full one of 2500.
    előre(4000);

    napló.clear();
    const long long t = óra.most();
    gép.újra();
    EXPECT_FALSE(gép.kérdőjel_látszik());
    előre(3000);
    EXPECT_EQ(mikor(u8("alma"), t), t + 2500);
}

TEST(SzovillamBeallitasok, TimeShownAndReadAsTheFlashLength)
{
    SzóvillámBeállítások b;
    EXPECT_EQ(b.idő_szöveg(), u8("1.00"));
    EXPECT_EQ(b.villanásidő(), 1000);
    b.mp = 12;
    b.tizedmp = 0;
    b.századmp = 5;
    EXPECT_EQ(b.idő_szöveg(), u8("12.05"));
    EXPECT_EQ(b.villanásidő(), 12050);
    b.mp = 0;
    // 10 ms is exactly the shortest flash and is kept; only a time below it gives way to the
    // default.
    b.századmp = 1;
    EXPECT_EQ(b.villanásidő(), 10);
    b.századmp = 0;
    EXPECT_EQ(b.idő_szöveg(), u8("0.00"));
    EXPECT_EQ(b.villanásidő(), 1000) << "a zero time flashes for the default second";
}

class SzovillamFajl : public testsupport::TempDriveTest {};

TEST_F(SzovillamFajl, ValuesAreClampedShortestFirstAndOneLanguageChosen)
{
    struct Eset {
        const char* sorok;
        int min, max;
        bool angol;
        int villanás;
    };
    // In the last row the first line is no number and most lines are missing, and the defaults are
    // expected to stay.
    const Eset esetek[] = {
        {"3\n10\n1\n0\n0\nTrue\nFalse\n", 3, 10, false, 1000},
        {"5\n14\n0\n2\n5\nFalse\nTrue\n", 5, 14, true, 250},
        {"12\n15\n1\n0\n0\nTrue\nFalse\n", 10, 15, false, 1000},  // the shortest at most 10
        {"8\n5\n1\n0\n0\nTrue\nFalse\n", 8, 8, false, 1000},       // the longest not below it
        {"2\n20\n31\n0\n0\nTrue\nTrue\n", 3, 17, false, 30000},    // both languages: Magyar
        {"4\n9\n0\n0\n0\nFalse\nFalse\n", 4, 9, false, 1000},      // a zero time, no language
        {"x\n\n", 3, 10, false, 1000},
    };
    const QString út = driveC() + QStringLiteral("/szovillam.ini");
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.sorok);
        writeFile(út, QByteArray(e.sorok).replace("\n", "\r\n"));
        // A new object for each row, because the shortest is also held by the longest in force
        // before the reading, which must be the default 10 each time.
        SzóvillámBeállítások b;
        játékkészlet::olvasás(b, út);
        EXPECT_EQ(b.betszámmin, e.min);
        EXPECT_EQ(b.betszámmax, e.max);
        EXPECT_EQ(b.angol, e.angol);
        EXPECT_NE(b.magyar, b.angol);
        EXPECT_EQ(b.villanásidő(), e.villanás);
    }
    SzóvillámBeállítások b;
    b.angol = true;
    b.magyar = false;
    ASSERT_TRUE(játékkészlet::írás(b, út));
    // Numbers are written with a space on each side, True and False without.
    EXPECT_EQ(readFile(út), QByteArray(" 3 \r\n 10 \r\n 1 \r\n 0 \r\n 0 \r\nFalse\r\nTrue\r\n"));
}

class SzovillamHuzas : public ::testing::Test {
protected:
    // The fixed seed makes the draws the same in every run.
    void SetUp() override { rnd::seed(81); }
    // The picture table is shared by the whole program, so this test's names are taken out of it
    // again.
    void TearDown() override { testsupport::képtábla_ürítés(); }
    static void képek(const std::vector<std::pair<const char*, const char*>>& nevek)
    {
        testsupport::névpárok(nevek, Module_hasznos::mező_angol);
    }
    // Every record seen over many draws.
    static QSet<int> láttak(const SzóvillámBeállítások& b)
    {
        QSet<int> l;
        for (int i = 0; i < 50; ++i) {
            const std::optional<forgolin::SzóvillámFeladat> f = forgolin::feladat_választás(b);
            // A draw that gives no task makes the whole result empty, which is how the tests below
            // recognise too few names.
            if (!f)
                return {};
            // Names are gathered beside the record numbers, since two different records may carry
            // the same name.
            QSet<QString> nevek;
            for (int k : f->képek) {
                l.insert(k);
                nevek.insert(forgolin::villanó_név(k, b.angol));
            }
            EXPECT_EQ(nevek.size(), 6) << "six names that differ";
            EXPECT_GE(f->helyes, 0);
            EXPECT_LT(f->helyes, 6);
        }
        return l;
    }
};

TEST_F(SzovillamHuzas, SixPicturesOfDifferentNamesWithinTheLimits)
{
    képek({{"alma", "apple"},   {"körte", "pear"},   {"szilva", "plum"}, {"barack", "peach"},
           {"ló", "horse"},     {"meggy", "cherry"}, {"alma", "apple"},  {"hosszú", "long"},
           {"kecske", ""},      {"zsiráf", "giraffe"}});
    SzóvillámBeállítások b;
    // "alma" twice: never both; "ló" is too short; "hosszú" counts four.
    const QSet<int> magyar = láttak(b);
    EXPECT_FALSE(magyar.contains(4));
    EXPECT_TRUE(magyar.contains(7));
    // "kecske" has no English name, which does not matter while the Hungarian names are shown.
    EXPECT_TRUE(magyar.contains(8));
    EXPECT_TRUE(magyar.contains(9)) << "the last record too";
    // Only "körte", "szilva", "barack", "kecske" and "zsiráf" have five letters or more; "sz",
    // "cs" and "zs" count as one letter each.
    b.betszámmin = 5;
    EXPECT_TRUE(láttak(b).isEmpty()) << "fewer than six: no task";

    // English: characters counted, a record without an English name never
    // comes ("pear" and "plum" are four characters).
    b.betszámmin = 3;
    b.angol = true;
    b.magyar = false;
    const QSet<int> angol = láttak(b);
    EXPECT_FALSE(angol.contains(8));
    EXPECT_TRUE(angol.contains(1));
    // Six records reach five characters, but "apple" is two of them, which leaves five names.
    b.betszámmin = 5;
    EXPECT_TRUE(láttak(b).isEmpty());
}

TEST_F(SzovillamHuzas, TwoPicturesOfOneNameInTheLanguageShownNeverComeTogether)
{
    // "kutya" and "eb" are both "dog"; "labda" is "ball" twice over.
    képek({{"kutya", "dog"}, {"ebek", "dog"}, {"macska", "cat"}, {"labda", "ball"}, {"lasztik", "ball"},
           {"ló", "horse"}, {"tehén", "cow"}, {"kecske", "goat"}});
    SzóvillámBeállítások b;
    b.betszámmin = 2;
    b.angol = true;
    b.magyar = false;
    const QSet<int> l = láttak(b);  // checks every task's six names
    // The table holds exactly six English names, so each task shows all six. All eight records can
    // be seen only if both of each pair, "dog" and "ball", take their turn.
    EXPECT_EQ(l.size(), 8);
    képek({{"kutya", "dog"}, {"ebek", "dog"}, {"macska", "cat"}, {"labda", "ball"}, {"ló", "horse"},
           {"tehén", "cow"}});
    EXPECT_TRUE(láttak(b).isEmpty()) << "five names in English";
}

} // namespace
