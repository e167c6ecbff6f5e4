/*
 * Checks the glossary in memory, its file form and file names, and the two small state files kept
 * on drive C: the recent list and the mini window's place. Most tests are tables of cases run
 * through one loop, with the case named in the failure message. Glossaries are compared whole, as
 * one string from lista, so a wrong order or a stray pair shows as well as a wrong text. The file
 * tests work on a temporary drive C and compare raw bytes where the written form matters.
 */
#include "dictionary/allapotfajlok.h"
#include "dictionary/szoszedet.h"
#include "platform/textfile.h"
#include "shared/windows/geometry.h"
#include "testsupport/temp_drive.h"
#include "testsupport/utf8.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using szótár::Kisablakállapot;
using szótár::Szószedet;
namespace fájl = szótár::szószedetfájl;
namespace legutóbbiak = szótár::legutóbbiak;

using testsupport::u8;

// A glossary as text, one pair a line, to compare whole.
QString lista(const Szószedet& sz)
{
    // Each pair is written by the same function that makes a file line, then joined with "|": two
    // pairs give "cat:macska|dog:kutya", an empty glossary gives an empty string.
    QStringList sorok;
    for (const Szószedet::Pár& p : sz.párok())
        sorok << fájl::sorrá(p);
    return sorok.join(QLatin1Char('|'));
}

// The indexes matter to the removal test: cat is 0, dog is 1, cow is 2.
Szószedet háromból()
{
    Szószedet sz;
    sz.hozzáfűz({{"cat", u8("macska")}, {"dog", "kutya"}, {"cow", u8("tehén")}});
    return sz;
}

// Adding from the look-up: the whole glossary is searched for the English
// side, a new meaning is joined with ", ", a meaning it holds already
// changes nothing, and only whole meanings count.
TEST(Szoszedet, AddingMergesMeaningsOfTheSameEnglishWord)
{
    // "utolsó_index" is what the last addition returns: the place of the pair it added, merged
    // into or found unchanged. In the last case six pairs fill 0 to 5, and "f:hat" joins the one
    // at 5 instead of becoming number 6.
    const struct {
        const char* eset;
        std::vector<std::pair<const char*, const char*>> hozzáadások;
        const char* várt;
        int utolsó_index;
    } esetek[] = {
        {"new pairs append", {{"cat", "macska"}, {"dog", "kutya"}}, "cat:macska|dog:kutya", 1},
        {"a second meaning merges", {{"cat", "macska"}, {"cat", "cica"}}, "cat:macska, cica", 0},
        {"a repeated pair stays", {{"cat", "macska"}, {"cat", "macska"}}, "cat:macska", 0},
        {"a meaning in the middle is found", {{"cat", "macska"}, {"cat", "cica"}, {"cat", "macska"}},
         "cat:macska, cica", 0},
        {"part of a meaning is not the meaning", {{"cat", "cicamica"}, {"cat", "cica"}}, "cat:cicamica, cica", 0},
        {"case counts", {{"cat", "macska"}, {"Cat", "macska"}}, "cat:macska|Cat:macska", 1},
        {"a pair far down is still found",
         {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", "6"}, {"f", "hat"}},
         "a:1|b:2|c:3|d:4|e:5|f:6, hat", 5},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.eset);
        Szószedet sz;
        int index = -1;
        // Each call overwrites the index, so only the last addition's result is checked.
        for (const auto& [angol, magyar] : e.hozzáadások)
            index = sz.hozzáad(u8(angol), u8(magyar));
        EXPECT_EQ(lista(sz), u8(e.várt));
        EXPECT_EQ(index, e.utolsó_index);
    }
}

// Removing a pair selects the one that followed it, none after the last.
TEST(Szoszedet, RemovingSelectsTheFollowingPair)
{
    // After removing 1, cow moves from 2 to 1, so the index to select is the removed one again.
    // Removing 2 leaves nothing at that place, hence no selection. The indexes 3 and -1 lie
    // outside the list: nothing is removed and nothing selected.
    const struct {
        int törölt;
        std::optional<int> kijelölt;
        const char* marad;
    } esetek[] = {
        {2, std::nullopt, "cat:macska|dog:kutya"},
        {1, 1, "cat:macska|cow:tehén"},
        {0, 0, "dog:kutya|cow:tehén"},
        {3, std::nullopt, "cat:macska|dog:kutya|cow:tehén"},
        {-1, std::nullopt, "cat:macska|dog:kutya|cow:tehén"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.törölt);
        Szószedet sz = háromból();
        EXPECT_EQ(sz.töröl(e.törölt), e.kijelölt);
        EXPECT_EQ(lista(sz), u8(e.marad));
    }
    // A lone pair is both first and last: no selection remains and the glossary is empty.
    Szószedet egy;
    egy.hozzáad("cat", u8("macska"));
    EXPECT_EQ(egy.töröl(0), std::nullopt);
    EXPECT_TRUE(egy.üres());
}

TEST(Szoszedet, ChangingIsOfferedWhenBothSidesAreFilledAndOneDiffers)
{
    const Szószedet::Pár p{"cat", u8("macska")};
    // With no selected pair there is nothing to change, even when both sides are filled. The case
    // "cat " shows that a trailing space counts as a difference.
    const struct {
        const char* angol;
        const char* magyar;
        const Szószedet::Pár* kijelölt;
        bool várt;
    } esetek[] = {
        {"cat", "macska", &p, false}, {"cat", "cica", &p, true},  {"kitten", "macska", &p, true},
        {"", "cica", &p, false},      {"cat", "", &p, false},     {"kitten", "cica", nullptr, false},
        {"cat ", "macska", &p, true},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(Szószedet::módosítható(u8(e.angol), u8(e.magyar), e.kijelölt), e.várt)
            << e.angol << " / " << e.magyar;
}

// Long sides take the edit boxes seconds to lay out: no side grows past the
// limit by adding or changing.
TEST(Szoszedet, NoSideGrowsPastTheLimit)
{
    const qsizetype határ = Szószedet::kLeghosszabbOldal;
    Szószedet sz;
    // Room is left for exactly six characters, the length of ", cica" with its separator, so the
    // next addition lands right on the limit.
    sz.hozzáad("cat", QString(határ - 6, QLatin1Char('m')));
    sz.hozzáad("cat", "cica");
    EXPECT_EQ(sz.pár(0).magyar.size(), határ) << "a meaning that fits is taken";
    // ", x" would need three more characters. The meaning is left out whole, and the side is not
    // cut to make room.
    sz.hozzáad("cat", "x");
    EXPECT_EQ(sz.pár(0).magyar.size(), határ) << "one that does not is left out";
    // A new pair is treated differently from a merged meaning: both of its sides are cut to the
    // limit and the pair is still added.
    sz.hozzáad(QString(határ + 1, QLatin1Char('e')), QString(3 * határ, QLatin1Char('h')));
    EXPECT_EQ(sz.pár(1).angol.size(), határ);
    EXPECT_EQ(sz.pár(1).magyar.size(), határ);

    // A change is refused rather than cut: a side at the limit passes, one character more on
    // either side does not.
    const Szószedet::Pár p{"cat", "macska"};
    EXPECT_TRUE(Szószedet::módosítható(QString(határ, QLatin1Char('e')), "macska", &p));
    EXPECT_FALSE(Szószedet::módosítható(QString(határ + 1, QLatin1Char('e')), "macska", &p));
    EXPECT_FALSE(Szószedet::módosítható("cat", QString(határ + 1, QLatin1Char('h')), &p));
}

class Szoszedetfajl : public testsupport::TempDriveTest {};

// A glossary of one word of a megabyte once froze the window for minutes:
// such a file is refused at once, naming the line; a side at the limit
// reads.
TEST_F(Szoszedetfajl, ASideLongerThanThePairsLimitRefusesTheFile)
{
    const QString út = driveC() + "/hosszú.szs";
    // Both sides are at the limit, so the line is twice as long plus the colon: the limit holds
    // for a side, not for the line.
    const QByteArray határon = QByteArray(Szószedet::kLeghosszabbOldal, 'e') + ":"
                               + QByteArray(Szószedet::kLeghosszabbOldal, 'h') + "\r\n";
    writeFile(út, "cat:macska\r\n" + határon);
    EXPECT_TRUE(fájl::beolvas(út).hiba.isEmpty());
    for (const QByteArray& hosszú :
         {QByteArray(1024 * 1024, 'e'), "cat:" + QByteArray(Szószedet::kLeghosszabbOldal + 1, 'h')}) {
        writeFile(út, "cat:macska\r\n" + hosszú + "\r\n");
        const fájl::Olvasás o = fájl::beolvas(út);
        EXPECT_TRUE(o.hiba.contains(u8("2. sorában túl hosszú"))) << o.hiba.toStdString();
        EXPECT_TRUE(o.párok.empty());
    }
}

// A line splits at its first ":"; the Hungarian side keeps the rest.
TEST_F(Szoszedetfajl, ReadsPairsSplitAtTheFirstColon)
{
    const QString út = driveC() + u8("/szavak/állatok.szs");
    // Eight lines give six pairs, as the empty line and the one of two spaces are skipped. One
    // line ends in a bare "\n" and the last has no line end.
    writeFile(út, textfile::encode(u8("cat:macska, cica\r\na:b:c\r\n\r\n  \r\nalone\r\n:üres angol\r\n"
                                     "őz:roe deer\nlast:utolsó")));
    // The file was written under a lower-case name; the DOS path with other capitals, the accented
    // one included, must still reach it.
    const fájl::Olvasás o = fájl::beolvas(u8("c:\\SZAVAK\\Állatok.szs"));
    ASSERT_TRUE(o.hiba.isEmpty()) << o.hiba.toStdString();
    Szószedet sz;
    sz.hozzáfűz(o.párok);
    EXPECT_EQ(lista(sz), u8("cat:macska, cica|a:b:c|alone:|:üres angol|őz:roe deer|last:utolsó"));
    // The joined text reads "a:b:c" wherever the split falls, and "alone:" would hide a colon kept
    // in the word. Only comparing the sides themselves settles it.
    EXPECT_EQ(sz.pár(1), (Szószedet::Pár{"a", "b:c"}));
    EXPECT_EQ(sz.pár(2), (Szószedet::Pár{"alone", ""}));
}

TEST_F(Szoszedetfajl, WritesCodePage1250WithCrLfAndReadsItBack)
{
    Szószedet sz;
    // "to run" and "run" are different English sides and stay two lines, while the two meanings of
    // "run" share one. The colon inside the last meaning survives reading, because only the first
    // colon splits.
    sz.hozzáad(u8("to run"), u8("fut"));
    sz.hozzáad(u8("run"), u8("futás"));
    sz.hozzáad(u8("run"), u8("menet"));
    sz.hozzáad(u8("egg"), u8("tojás: tyúké"));
    const QString út = driveC() + "/sz.szs";
    ASSERT_TRUE(fájl::ment(út, sz));
    EXPECT_EQ(readFile(út), textfile::encode(u8("to run:fut\r\nrun:futás, menet\r\negg:tojás: tyúké\r\n")));
    const fájl::Olvasás o = fájl::beolvas(út);
    EXPECT_EQ(o.párok, sz.párok());
    // An empty glossary is an empty file.
    ASSERT_TRUE(fájl::ment(út, Szószedet{}));
    EXPECT_TRUE(readFile(út).isEmpty());
}

TEST_F(Szoszedetfajl, AFileThatCannotBeReadOrWrittenIsSaidInHungarianAndNothingIsDamaged)
{
    EXPECT_TRUE(fájl::beolvas(driveC() + "/nincs.szs").hiba.contains(u8("nem található")));
    // A folder under the file's name is answered like a missing file.
    QDir().mkpath(driveC() + "/mappa.szs");
    EXPECT_TRUE(fájl::beolvas(driveC() + "/mappa.szs").hiba.contains(u8("nem található")));
    const QString nagy = driveC() + "/nagy.szs";
    {
        QFile f(nagy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Resizing gives the file its length, one byte over the limit, without writing any
        // content. The block closes it before it is read.
        f.resize(fájl::kLegnagyobbMéret + 1);
    }
    EXPECT_TRUE(fájl::beolvas(nagy).hiba.contains(u8("túl nagy")));

    // A save that cannot be made says so; what stood there stays.
    EXPECT_FALSE(fájl::ment(driveC() + "/mappa.szs", háromból()));
    EXPECT_TRUE(QFileInfo(driveC() + "/mappa.szs").isDir());
    EXPECT_FALSE(fájl::ment(driveC() + "/nincs/ilyen/mappa.szs", háromból()));
}

TEST(SzoszedetNev, TheProposedNameIsAPlainFileName)
{
    // In "../../etc/passwd" the slashes go, then the leading dots, leaving "etcpasswd". When
    // nothing is left, as with "...", the name falls back to "szószedet". Inner spaces,
    // apostrophes and accented letters stay.
    const struct {
        const char* angol;
        const char* név;
    } esetek[] = {
        {"apple", "apple.szs"},
        {"cat's eye", "cat's eye.szs"},
        {"../../etc/passwd", "etcpasswd.szs"},
        {"..\\win\\x", "winx.szs"},
        {".hidden", "hidden.szs"},
        {"a\tb\nc", "abc.szs"},
        {"what? *now*", "what now.szs"},
        {"", "szószedet.szs"},
        {"...", "szószedet.szs"},
        {"őszibarack", "őszibarack.szs"},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(fájl::javasolt_név(u8(e.angol)), u8(e.név)) << e.angol;
    // The cut is made before the extension is added: 64 letters and ".szs".
    EXPECT_EQ(fájl::javasolt_név(QString(300, 'x')), QString(64, 'x') + ".szs");
}

// Only the file name is judged: a dotted folder is fine, a name without
// ".szs" gets it, and a dot before the extension is refused with a reason.
TEST(SzoszedetNev, OnlyTheFileNameDecides)
{
    // "út" is the completed path and "elfogadva" tells whether that path passes. "szavak.txt"
    // first becomes "szavak.txt.szs" and is then refused for the dot left inside the name. ".SZS"
    // already counts as the extension, and a backslash ends a folder as a slash does.
    const struct {
        const char* választott;
        const char* út;
        bool elfogadva;
    } esetek[] = {
        {"/home/a/.local/szavak.szs", "/home/a/.local/szavak.szs", true},
        {"/tmp/a.b/szavak", "/tmp/a.b/szavak.szs", true},
        {"/tmp/szavak.SZS", "/tmp/szavak.SZS", true},
        {"c:\\a.b\\szavak", "c:\\a.b\\szavak.szs", true},
        {"/tmp/szavak.txt", "/tmp/szavak.txt.szs", false},
        {"/tmp/.szs", "/tmp/.szs", false},
        {"/tmp/a.b.szs", "/tmp/a.b.szs", false},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.választott);
        const QString út = fájl::kiterjesztéssel(u8(e.választott));
        EXPECT_EQ(út, u8(e.út));
        // Judged after completion, so the path checked is the one that would be used.
        const QString hiba = fájl::névhiba(út);
        EXPECT_EQ(hiba.isEmpty(), e.elfogadva) << hiba.toStdString();
    }
}

class Allapotfajlok : public testsupport::TempDriveTest {};

TEST_F(Allapotfajlok, TheRecentListShowsOnlyExistingFilesUpToFour)
{
    for (const char* n : {"a", "b", "c", "d", "e"})
        writeFile(driveC() + "/" + n + ".szs", "x:y\r\n");
    const QString a = driveC() + "/a.szs", b = driveC() + "/b.szs", c = u8("c:\\C.szs");
    // The empty line and the missing file are dropped in reading, the rest keep their order. The
    // DOS path finds "c.szs" and comes back as it was written.
    writeFile(driveC() + "/ozvelfnh.ini",
              textfile::encode("\r\n" + a + "\r\n" + driveC() + "/nincs.szs\r\n" + b + "\r\n" + c + "\r\n"));
    EXPECT_EQ(legutóbbiak::olvas(), QStringList({a, b, c}));

    // The open file first, the menu's paths after it without it.
    const QStringList menü{b, "", a, driveC() + "/d.szs"};
    EXPECT_EQ(legutóbbiak::sorok(a, menü), QStringList({a, b, "", driveC() + "/d.szs"}));
    ASSERT_TRUE(legutóbbiak::ír(driveC() + "/e.szs", menü));
    EXPECT_EQ(legutóbbiak::olvas(), QStringList({driveC() + "/e.szs", b, a, driveC() + "/d.szs"}));

    QFile::remove(driveC() + "/ozvelfnh.ini");
    EXPECT_TRUE(legutóbbiak::olvas().isEmpty());
}

TEST_F(Allapotfajlok, TheMiniWindowStateReadsWhatItCanAndIsWrittenOnlyBesideOtherFiles)
{
    // An odd height on purpose: half of 16201 is 8100.5, and the expected 8101 shows that it is
    // rounded up.
    windows::setScreenTwips(QSizeF(28800, 16201));
    const QString ini = driveC() + "/ozvel/angol/kisablak.ini";
    // These values stand in for whatever the file cannot give.
    const Kisablakállapot memória{100, 200, 1};
    // No file: the middle of the screen and the main window.
    EXPECT_EQ(Kisablakállapot::olvas(memória), (Kisablakállapot{14400, 8101, 0}));

    // Reading stops at the first line that is no usable number, and the rest comes from memory:
    // after "szemét" the 0 on the third line is not taken. 99999999999 is too large, so all three
    // values stay, and 70000 is refused for the third. An empty file gives memory, unlike a
    // missing one, which gives the middle of the screen.
    const struct {
        const char* tartalom;
        Kisablakállapot várt;
    } esetek[] = {
        {" 1200 \r\n 900 \r\n 1 \r\n", {1200, 900, 1}},
        {"-30\r\n40", {-30, 40, 1}},
        {" 1200 \r\nszemét\r\n 0 \r\n", {1200, 200, 1}},
        {"99999999999\r\n 5 \r\n", {100, 200, 1}},
        {" 7 \r\n 8 \r\n 70000 \r\n", {7, 8, 1}},
        {"", {100, 200, 1}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.tartalom);
        writeFile(ini, e.tartalom);
        EXPECT_EQ(Kisablakállapot::olvas(memória), e.várt);
    }

    // Written as " 1200 ", and only into a folder that holds a file.
    ASSERT_TRUE((Kisablakállapot{1200, -5, 1}).ír());
    // A number is followed by a space and led by one too, unless a minus sign takes that place.
    EXPECT_EQ(readFile(ini), " 1200 \r\n-5 \r\n 1 \r\n");
    // The folder still exists but is now empty, so nothing may be written into it.
    QFile::remove(ini);
    EXPECT_FALSE(memória.ír());
    EXPECT_FALSE(QFile::exists(ini));
    // With the folder gone as well, the write must fail without creating it anew.
    QDir(driveC() + "/ozvel").removeRecursively();
    EXPECT_FALSE(memória.ír());
    EXPECT_FALSE(QDir(driveC() + "/ozvel").exists());
    // The screen size is shared by the whole process, so it is cleared for the tests that follow.
    windows::setScreenTwips({});
}

} // namespace
