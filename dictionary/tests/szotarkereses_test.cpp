#include "dictionary/szotarkereses.h"
#include "platform/textfile.h"
#include "testsupport/temp_drive.h"
#include "testsupport/utf8.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

using szótár::keres;
using szótár::Találatok;

namespace {

using testsupport::u8;

QStringList u8(std::initializer_list<const char*> szavak)
{
    QStringList l;
    for (const char* s : szavak)
        l << u8(s);
    return l;
}

// An English-Hungarian word file in the shipped order: by the whole line
// with its "to " taken off.
void rendez(QStringList& sorok)
{
    std::sort(sorok.begin(), sorok.end(), [](const QString& a, const QString& b) {
        return std::pair(szótár::lecsupaszít(a), a) < std::pair(szótár::lecsupaszít(b), b);
    });
}

const QStringList kAlap = u8({"cab:taxi÷", "cabbage:káposzta÷", "to calculate:számol÷", "call:hívás÷",
                             "to call:hív÷", "to call up:felhív÷", "can:konzerv÷doboz÷", "Cat:Macska÷",
                             "cat:macska÷cica÷", "caterpillar:hernyó÷", "cattle:marha÷",
                             "cat's eye:macskaszem÷", "run away:elszalad÷", "run-down:lerobbant÷",
                             "to run:fut÷szalad÷", "run:futás÷", "run:menet÷", "runner:futó÷",
                             "to run over:elgázol÷", "rung:létrafok÷", "go ahead:rajta÷",
                             "to go, went, gone:megy÷", "go-between:közvetítő÷", "goal:gól÷"});

class Keresés : public testsupport::TempDriveTest {
protected:
    QString fájl() const { return driveC() + "/am.txt"; }
    // The entries with filler lines around them, enough that the halving
    // and the stepping back really run.
    void szótár(QStringList sorok, int töltelék = 400)
    {
        for (int i = 0; i < töltelék; ++i) {
            sorok << QStringLiteral("B%1:töltelék÷").arg(i, 4, 10, QChar('0'));
            sorok << QStringLiteral("x%1:töltelék÷").arg(i, 4, 10, QChar('0'));
        }
        rendez(sorok);
        ASSERT_TRUE(textfile::writeLines(fájl(), sorok));
    }
};

TEST_F(Keresés, ListsEveryHeadwordBeginningWithTheTextAndSelectsByTheRules)
{
    for (const int töltelék : {0, 400}) {
        szótár(kAlap, töltelék);
        const struct {
            const char* T;
            QStringList címszavak;
            int kiválasztott;
        } esetek[] = {
            // Verbs are found by their word as well, in the file's order.
            {"ca", u8({"cab", "cabbage", "to calculate", "to call up", "call", "to call", "can", "cat's eye",
                      "cat", "caterpillar", "cattle"}),
             0},
            {"cat", u8({"cat's eye", "cat", "caterpillar", "cattle"}), 1},
            // Capitals are other letters.
            {"Cat", u8({"Cat"}), 0},
            // The exact headword wins over the verb, and the later of two.
            {"run", u8({"run away", "to run over", "run-down", "run", "to run", "run", "rung", "runner"}), 5},
            // With its "to ", only verbs that begin so; the verb itself is
            // chosen by its word.
            {"to run", u8({"to run over", "to run"}), 1},
            {"call", u8({"to call up", "call", "to call"}), 1},
            {"to call", u8({"to call up", "to call"}), 1},
            // No exact headword: the one whose first form is the word.
            {"go", u8({"go ahead", "to go, went, gone", "go-between", "goal"}), 1},
            {"runner", u8({"runner"}), 0},
            {"xyz", {}, -1},
            {"", {}, -1},
        };
        for (const auto& e : esetek) {
            SCOPED_TRACE(std::string(e.T) + " / " + std::to_string(töltelék));
            const Találatok t = keres(u8(e.T), fájl());
            EXPECT_TRUE(t.olvasható);
            EXPECT_EQ(t.címszavak, e.címszavak);
            EXPECT_EQ(t.kiválasztott, e.kiválasztott);
            EXPECT_EQ(t.fordításlisták.size(), t.címszavak.size());
        }
        const Találatok macska = keres("cat", fájl());
        EXPECT_EQ(macska.fordításlisták.value(1), u8("macska÷cica÷"));
    }
}

// The earliest line that stepping back reaches was taken for the rest of a
// line, so the first entry of a file could never be found.
TEST_F(Keresés, TheFirstAndLastLinesOfAFileAreFound)
{
    for (const int töltelék : {0, 1, 3, 400}) {
        QStringList sorok = u8({"AAA:első÷", "zzz:utolsó÷"});
        szótár(sorok, töltelék);
        EXPECT_EQ(keres("AAA", fájl()).címszavak, QStringList{"AAA"}) << töltelék;
        EXPECT_EQ(keres("A", fájl()).címszavak, QStringList{"AAA"}) << töltelék;
        EXPECT_EQ(keres("zzz", fájl()).címszavak, QStringList{"zzz"}) << töltelék;
    }
}

// A word and its verb alone on their lines, many times, sort as equals:
// stepping back from the bisection must not stop at one of them, or the
// copies above it are passed by.
TEST_F(Keresés, EveryCopyOfAWordAndItsVerbAloneOnTheirLinesIsFound)
{
    for (int példány : {1, 2, 60, 200}) {
        szótár(QStringList(példány, QStringLiteral("leg")) + QStringList(példány, QStringLiteral("to leg"))
               + QStringList{"leg:láb÷"});
        const Találatok t = keres("leg", fájl());
        EXPECT_EQ(t.címszavak, QStringList(példány, QStringLiteral("leg"))
                                   + QStringList(példány, QStringLiteral("to leg")) + QStringList{"leg"})
            << példány;
    }
}

// Files outside the format: a file shorter than two stop widths, a last line
// longer than one, lines without a colon or without "÷", no line end at the
// end. Each look-up must end, and find what can be found.
TEST_F(Keresés, OddFilesNeitherFailNorHang)
{
    const QByteArray hosszú = "zzz:" + QByteArray(400, 'a') + "\xF7";
    const QByteArray alma = "alma:apple\xF7\r\n";
    const struct {
        const char* név;
        QByteArray tartalom;
        const char* T;
        QStringList címszavak;
        QList<QByteArray> fordítások;
    } esetek[] = {
        {"kicsi", "alma:apple\xF7\r\nbarack:peach\xF7\r\n", "barack", {"barack"}, {"peach\xF7"}},
        {"kicsi első", "alma:apple\xF7\r\nbarack:peach\xF7\r\n", "alma", {"alma"}, {"apple\xF7"}},
        {"hosszú utolsó", alma.repeated(40) + hosszú + "\r\n", "zzz", {"zzz"}, {hosszú.mid(4)}},
        {"hosszú utolsó, előtte", alma.repeated(40) + hosszú, "alma", QStringList(40, "alma"),
         QList<QByteArray>(40, "apple\xF7")},
        {"kettőspont nélkül", "alma\r\nalmafa:apple tree\r\nbarack:peach\xF7\r\n", "alma",
         {"alma", "almafa"}, {"", "apple tree"}},
        {"egyetlen hosszú sor", QByteArray(5000, 'q'), "q", {QString(5000, 'q')}, {""}},
        {"nullák", QByteArray(10000, '\0'), "alma", {}, {}},
        {"üres", "", "alma", {}, {}},
        {"csak sorvégek", QByteArray("\r\n").repeated(500), "a", {}, {}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.név);
        writeFile(fájl(), e.tartalom);
        const Találatok t = keres(u8(e.T), fájl());
        EXPECT_TRUE(t.olvasható);
        EXPECT_EQ(t.címszavak, e.címszavak);
        QStringList fordítások;
        for (const QByteArray& f : e.fordítások)
            fordítások << textfile::decode(f);
        EXPECT_EQ(t.fordításlisták, fordítások);
    }
}

TEST_F(Keresés, AMissingFileFindsNothingAndSaysSo)
{
    const Találatok t = keres("alma", driveC() + "/nincs.txt");
    EXPECT_FALSE(t.olvasható);
    EXPECT_TRUE(t.címszavak.isEmpty());
    QDir().mkpath(driveC() + "/mappa.txt");
    EXPECT_TRUE(keres("alma", driveC() + "/mappa.txt").címszavak.isEmpty());
}

// On the shipped files, without a word of filler: every prefix finds exactly
// the lines that a reading of the whole file finds, in the same order, and
// selects the same entry. Prefixes beginning with "t" are left out, since a
// verb lies where its word sorts, not where "to" does.
TEST(KeresésASzállítottFájlokban, FindsWhatReadingTheWholeFileFinds)
{
    for (const char* név : {"am.txt", "ma.txt"}) {
        const QString fájl = QStringLiteral(OZVEL_DATA_DIR "/angol/") + QLatin1String(név);
        const std::optional<QStringList> sorok = textfile::readLines(fájl);
        ASSERT_TRUE(sorok.has_value()) << név;
        QStringList H, Hs;
        for (const QString& sor : *sorok) {
            H << sor.left(sor.indexOf(':'));
            Hs << szótár::lecsupaszít(H.last());
        }
        QStringList próbák;
        for (qsizetype i = 0; i < Hs.size(); i += 997)
            for (const int hossz : {1, 3, 5})
                if (!Hs[i].startsWith('t') && Hs[i].size() >= hossz)
                    próbák << Hs[i].left(hossz);
        próbák << H.first() << H.last();
        próbák.removeDuplicates();
        for (const QString& T : próbák) {
            QStringList várt;
            int kiválasztott = -1;
            for (qsizetype i = 0; i < H.size(); ++i) {
                if (!Hs[i].startsWith(T))
                    continue;
                várt << H[i];
                if (H[i] == T)
                    kiválasztott = int(várt.size() - 1);
                else if (kiválasztott < 0 && Hs[i].left(Hs[i].indexOf(',')) == T)
                    kiválasztott = int(várt.size() - 1);
            }
            const Találatok t = keres(T, fájl);
            ASSERT_EQ(t.címszavak, várt) << név << ": " << T.toStdString();
            ASSERT_EQ(t.kiválasztott, várt.isEmpty() ? -1 : std::max(0, kiválasztott))
                << név << ": " << T.toStdString();
        }
    }
}

// A child looks up an everyday word and takes the translation the dictionary
// selects: the first of the selected entry. The word files rank it first
// whatever order the source dictionaries give ("dog" came out as "láb",
// "nő" as "tail"), and a verb is found by its word alone.
TEST(KeresésASzállítottFájlokban, TheEverydayTranslationComesFirst)
{
    const struct {
        const char* fájl;
        const char* szó;
        const char* első;
    } esetek[] = {
        {"am.txt", "dog", "kutya"},      {"am.txt", "hand", "kéz"},     {"am.txt", "table", "asztal"},
        {"am.txt", "bed", "ágy"},        {"am.txt", "chair", "szék"},   {"am.txt", "green", "zöld"},
        {"am.txt", "ball", "labda"},     {"am.txt", "father", "apa"},   {"am.txt", "head", "fej"},
        {"am.txt", "pen", "toll"},       {"am.txt", "shoe", "cipő"},    {"am.txt", "teacher", "tanár"},
        {"am.txt", "wife", "feleség"},   {"am.txt", "sock", "zokni"},   {"am.txt", "eat", "eszik"},
        {"ma.txt", "lány", "girl"},      {"ma.txt", "nő", "woman, women"},
        {"ma.txt", "hold", "moon"},      {"ma.txt", "férfi", "man, men"},
        {"ma.txt", "száj", "mouth"},     {"ma.txt", "kéz", "hand"},
        {"ma.txt", "anya", "mother"},    {"ma.txt", "tehén", "cow"},
    };
    for (const auto& e : esetek) {
        const QString fájl = QStringLiteral(OZVEL_DATA_DIR "/angol/") + QLatin1String(e.fájl);
        const Találatok t = keres(u8(e.szó), fájl);
        ASSERT_GE(t.kiválasztott, 0) << e.szó;
        const QString lista = t.fordításlisták.at(t.kiválasztott);
        EXPECT_EQ(lista.left(lista.indexOf(QChar(0x00F7))), u8(e.első))
            << e.fájl << ": " << e.szó << " -> " << lista.toStdString();
    }
}

// What a child meets on looking up the words that the lists of offensive
// words flag and the commonest words: the reviewed lines of the shipped
// files. A neutral word holds no slur anywhere in its line, an ordinary word
// leads with no obscenity, the bare word shows its verb, and the nationality
// words FreeDict lacks are there both ways.
TEST(KeresésASzállítottFájlokban, TheLinesAChildMeetsAreReviewed)
{
    enum Próba { Első, NemElső, Benne, NincsBenne };
    const struct {
        const char* fájl;
        const char* szó;
        Próba próba;
        const char* fordítás;
    } esetek[] = {
        {"ma.txt", "tépett", NemElső, "raggedy-ass"},
        {"ma.txt", "cici", NemElső, "tits"},
        {"ma.txt", "rokkant", NemElső, "crippled"},
        {"ma.txt", "kínai ember", NemElső, "john chinaman"},
        {"am.txt", "creampuff", NemElső, "homokos"},
        {"ma.txt", "zsidó", NincsBenne, "ikey"},
        {"ma.txt", "keresztény", NincsBenne, "goy"},
        {"am.txt", "gay", NincsBenne, "homokos"},
        {"am.txt", "slovak", NincsBenne, "tót"},
        {"am.txt", "mine", Első, "enyém"},
        {"am.txt", "dance", Benne, "táncol"},
        {"am.txt", "love", Benne, "szeret"},
        {"am.txt", "work", Benne, "dolgozik"},
        {"ma.txt", "magyar", Első, "hungarian"},
        {"am.txt", "hungarian", Első, "magyar"},
        {"am.txt", "jewish", Első, "zsidó"},
        {"am.txt", "serbian", Első, "szerb"},
        {"am.txt", "romanian", Első, "román"},
        // The basic vocabulary a child of 8-12 looks up: the days and months
        // both ways, the everyday sense ahead of a trade one, the past forms
        // and plurals of a book, and no vulgar word anywhere in an ordinary
        // line.
        {"am.txt", "monday", Első, "hétfő"},
        {"ma.txt", "hétfő", Első, "monday"},
        {"am.txt", "tuesday", Első, "kedd"},
        {"ma.txt", "kedd", Első, "tuesday"},
        {"am.txt", "wednesday", Első, "szerda"},
        {"ma.txt", "szerda", Első, "wednesday"},
        {"am.txt", "thursday", Első, "csütörtök"},
        {"ma.txt", "csütörtök", Első, "thursday"},
        {"am.txt", "friday", Első, "péntek"},
        {"ma.txt", "péntek", Első, "friday"},
        {"am.txt", "saturday", Első, "szombat"},
        {"ma.txt", "szombat", Első, "saturday"},
        {"am.txt", "sunday", Első, "vasárnap"},
        {"ma.txt", "vasárnap", Első, "sunday"},
        {"am.txt", "january", Első, "január"},
        {"ma.txt", "január", Első, "january"},
        {"am.txt", "february", Első, "február"},
        {"ma.txt", "február", Első, "february"},
        {"ma.txt", "március", Első, "march"},
        {"am.txt", "april", Első, "április"},
        {"ma.txt", "április", Első, "april"},
        {"ma.txt", "május", Első, "may"},
        {"am.txt", "june", Első, "június"},
        {"ma.txt", "június", Első, "june"},
        {"am.txt", "july", Első, "július"},
        {"ma.txt", "július", Első, "july"},
        {"am.txt", "august", Első, "augusztus"},
        {"ma.txt", "augusztus", Első, "august"},
        {"am.txt", "september", Első, "szeptember"},
        {"ma.txt", "szeptember", Első, "september"},
        {"am.txt", "october", Első, "október"},
        {"ma.txt", "október", Első, "october"},
        {"am.txt", "november", Első, "november"},
        {"ma.txt", "november", Első, "november"},
        {"am.txt", "december", Első, "december"},
        {"ma.txt", "december", Első, "december"},
        {"am.txt", "hungary", Első, "magyarország"},
        {"am.txt", "germany", Első, "németország"},
        {"ma.txt", "magyarország", Első, "hungary"},
        {"ma.txt", "ausztrál", Első, "australian"},
        {"am.txt", "fork", Első, "villa"},
        {"am.txt", "printer", Első, "nyomtató"},
        {"am.txt", "click", Első, "kattint"},
        {"ma.txt", "csiga", Első, "snail"},
        {"ma.txt", "billentyűzet", Első, "keyboard"},
        {"ma.txt", "elfelejt", Első, "to forget"},
        {"am.txt", "keeps", Első, "tart"},
        {"am.txt", "went", Első, "ment"},
        {"am.txt", "ate", Első, "evett"},
        {"am.txt", "mice", Első, "egerek"},
        {"am.txt", "women", Első, "nők"},
        {"am.txt", "hump", NincsBenne, "kúrás"},
        {"am.txt", "hump", NincsBenne, "toszás"},
        {"am.txt", "crumpet", NincsBenne, "punci"},
        {"am.txt", "screw", NincsBenne, "megkefél"},
        {"ma.txt", "langyos", NincsBenne, "poovey"},
        {"ma.txt", "homoszexuális férfi", Első, "gay man"},
        {"ma.txt", "homoszexuális férfi", NincsBenne, "pederast"},
        // A form leads with its word, an everyday word with its everyday
        // sense, and no ordinary line holds sexual slang or a slur, whole or
        // inside a compound.
        {"am.txt", "apples", Első, "alma"},
        {"am.txt", "apples", NincsBenne, "cicik"},
        {"am.txt", "dogs", Első, "kutya"},
        {"am.txt", "ducks", Első, "kacsa"},
        {"am.txt", "kites", Első, "sárkány"},
        {"am.txt", "spoke", Első, "beszélt"},
        {"am.txt", "bent", Első, "hajlított"},
        {"am.txt", "faster", Első, "gyors"},
        {"am.txt", "happier", Első, "boldog"},
        {"am.txt", "taller", Első, "magas"},
        {"am.txt", "heavier", Első, "nehéz"},
        {"am.txt", "easier", Első, "könnyű"},
        {"am.txt", "tart", Első, "gyümölcslepény"},
        {"am.txt", "tart", NincsBenne, "ringyó"},
        {"am.txt", "balls", NincsBenne, "herék"},
        {"am.txt", "knockers", NincsBenne, "didik"},
        {"am.txt", "suck", NincsBenne, "orális szex"},
        {"am.txt", "doodle", NincsBenne, "fütyülő"},
        {"am.txt", "camp", NincsBenne, "homoszexuális"},
        {"am.txt", "fruits", NincsBenne, "homoszexuális ember"},
        {"am.txt", "mongolian", NincsBenne, "down-betegségben szenvedő személy"},
        {"am.txt", "bantu", NincsBenne, "bantunéger"},
        {"am.txt", "scientist", Első, "tudós"},
        {"am.txt", "charger", Első, "töltő"},
        {"am.txt", "mole", Első, "vakond"},
        {"am.txt", "plumber", Első, "vízvezeték-szerelő"},
        {"am.txt", "referee", Első, "bíró"},
        {"ma.txt", "nőstény", NincsBenne, "bitch"},
        {"ma.txt", "megtöm", NincsBenne, "to roger"},
        {"ma.txt", "letölt", Első, "to download"},
        {"ma.txt", "labdarúgás", Első, "football"},
        {"ma.txt", "horgászat", Első, "fishing"},
        {"ma.txt", "nagyobb", Első, "bigger"},
        {"ma.txt", "írt", Első, "wrote"},
    };
    for (const auto& e : esetek) {
        const QString fájl = QStringLiteral(OZVEL_DATA_DIR "/angol/") + QLatin1String(e.fájl);
        const Találatok t = keres(u8(e.szó), fájl);
        ASSERT_GE(t.kiválasztott, 0) << e.fájl << ": " << e.szó << " is not found";
        ASSERT_EQ(t.címszavak.at(t.kiválasztott), u8(e.szó)) << e.fájl << ": " << e.szó;
        const QString lista = t.fordításlisták.at(t.kiválasztott);
        QStringList fordítások = lista.split(QChar(0x00F7));
        fordítások.removeAll(QString());
        const QString f = u8(e.fordítás);
        // A slur counts wherever it stands as whole words ("goy, goyim").
        const QRegularExpression szóként(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(f) +
                                             QStringLiteral("(?!\\w)"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::UseUnicodePropertiesOption);
        const bool első =
            !fordítások.isEmpty() && fordítások.front().compare(f, Qt::CaseInsensitive) == 0;
        const bool elsőben = !fordítások.isEmpty() && fordítások.front().contains(szóként);
        const bool benne = fordítások.contains(f, Qt::CaseInsensitive);
        const bool bárholBenne = lista.contains(szóként);
        const bool rendben = e.próba == Első      ? első
                             : e.próba == NemElső ? !elsőben
                             : e.próba == Benne   ? benne
                                                  : !bárholBenne;
        EXPECT_TRUE(rendben) << e.fájl << ": " << e.szó << " -> " << lista.toStdString();
    }
}

// A verb, typed bare or with its "to", shows its everyday sense first,
// whichever of its lines the look-up reaches ("to dare, durst" sorts ahead of
// "to dare": a comma before the colon).
TEST(KeresésASzállítottFájlokban, AVerbShowsItsEverydaySenseFirst)
{
    const struct {
        const char* szó;
        const char* első;
    } esetek[] = {
        {"dare", "mer"},         {"to dare", "mer"},          {"to garden", "kertészkedik"},
        {"to click", "kattint"}, {"forget", "elfelejt"},      {"to forget", "elfelejt"},
        {"draw", "rajzol"},      {"to hide", "elrejt"},       {"to print", "nyomtat"},
        {"to download", "letölt"},
    };
    for (const auto& e : esetek) {
        const Találatok t = keres(u8(e.szó), QStringLiteral(OZVEL_DATA_DIR "/angol/am.txt"));
        ASSERT_GE(t.kiválasztott, 0) << e.szó;
        const QString lista = t.fordításlisták.at(t.kiválasztott);
        EXPECT_EQ(lista.left(lista.indexOf(QChar(0x00F7))), u8(e.első))
            << e.szó << " -> " << t.címszavak.at(t.kiválasztott).toStdString() << ": "
            << lista.toStdString();
    }
}

// Headwords that are nothing but vulgar slang do not ship at all: the
// look-up selects no line of theirs.
TEST(KeresésASzállítottFájlokban, VulgarHeadwordsAreNotThere)
{
    for (const char* szó : {"kúrás", "toszás"}) {
        const Találatok t = keres(u8(szó), QStringLiteral(OZVEL_DATA_DIR "/angol/ma.txt"));
        EXPECT_FALSE(t.címszavak.contains(u8(szó))) << szó;
    }
}

} // namespace
