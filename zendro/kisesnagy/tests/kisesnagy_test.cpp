/*
 * Checks the rules of the game without opening a window: changing case, counting letters, drawing
 * a task from the picture table, judging the filled slots, sending a word back to the bank and
 * moving the keyboard markers. The task tests fill the global picture table through képtábla and
 * read the drawn records back by index. The slot, bank and key tests build their arrays by hand
 * and need no table.
 */
#include "zendro/kisesnagy/kisesnagy.h"

#include "kepkeszlet.h"
#include "platform/rnd.h"

#include <QSet>
#include <gtest/gtest.h>
#include <algorithm>

using namespace zendro::kisésnagy;
using kisesnagy_teszt::képtábla;

namespace {

// The mapping is one character to one character. Full Unicode upper-casing would turn ß into SS
// and µ into the Greek capital mu, so both rows expect the sign unchanged.
TEST(KisEsNagyEsetek, EveryLetterChangesCaseTheCodePageWay)
{
    const struct {
        const char* szó;
        const char* kicsi;
        const char* nagy;
    } esetek[] = {
        {"őz", "őz", "ŐZ"},
        {"Űrhajó", "űrhajó", "ŰRHAJÓ"},
        {"áéíóöőúüű", "áéíóöőúüű", "ÁÉÍÓÖŐÚÜŰ"},
        {"ÁÉÍÓÖŐÚÜŰ", "áéíóöőúüű", "ÁÉÍÓÖŐÚÜŰ"},
        {"ku-tya", "ku-tya", "KU-TYA"},
        {"Dzsungel", "dzsungel", "DZSUNGEL"},
        // No letter turns into two, and none leaves the code page.
        {"Straße", "straße", "STRAßE"},
        {"µ", "µ", "µ"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.szó);
        EXPECT_EQ(kisbetűs(QString::fromUtf8(e.szó)), QString::fromUtf8(e.kicsi));
        EXPECT_EQ(nagybetűs(QString::fromUtf8(e.szó)), QString::fromUtf8(e.nagy));
    }
}

// A digraph or trigraph counts as one letter: dzsungel is dzs, u, n, g, e, l, so 6. A doubled one
// is also a single letter: hattyú is h, a, tty, ú, so 4.
TEST(KisEsNagyBetuszam, CountsHungarianLetters)
{
    const std::pair<const char*, int> esetek[] = {{"alma", 4}, {"kutya", 4}, {"sas", 3},     {"gyík", 3},
                                                 {"dzsungel", 6}, {"hattyú", 4}, {"", 0}};
    for (const auto& [név, n] : esetek)
        EXPECT_EQ(betűszám(QString::fromUtf8(név)), n) << név;
}

// The fixed seed makes a failing draw repeatable. The picture table is global, so it is emptied
// afterwards to keep one test's pictures from reaching the next.
class KisEsNagyFeladat : public ::testing::Test {
protected:
    void SetUp() override { rnd::seed(25); }
    void TearDown() override { képtábla({}); }

    QStringList nevek(const Feladat& f)
    {
        QStringList n;
        for (int r : f.képek)
            n << Module_hasznos::képadatbázis[std::size_t(r)][Module_hasznos::mező_név];
        return n;
    }
};

// Six names fit and a task needs six, so each draw must take all of them. The 30 rounds are there
// to catch a name outside the limits, such as zebra with five letters.
TEST_F(KisEsNagyFeladat, LimitsAtFourAndFourTakeOnlyFourLetterNames)
{
    képtábla(kisesnagy_teszt::négybetűsek());
    const Korlátok négy{4, 4, false};
    QSet<QString> látott;
    for (int i = 0; i < 30; ++i) {
        const std::optional<Feladat> f = feladat(négy);
        ASSERT_TRUE(f);
        for (const QString& n : nevek(*f))
            látott.insert(n);
    }
    // Exactly the six names of four letters ("kutya" is k, u, ty, a),
    // never "sas" nor "gyík" (gy, í, k).
    EXPECT_EQ(látott, QSet<QString>({"alma", "kutya", "teve", "kacsa", "hajó", "eper"}));
}

TEST_F(KisEsNagyFeladat, SixDifferentNamesEachOnceInEachCaseInEveryTask)
{
    képtábla(kisesnagy_teszt::négybetűsek());
    for (const bool szótagolva : {false, true}) {
        const Korlátok k{2, 8, szótagolva};
        for (int i = 0; i < 40; ++i) {
            const std::optional<Feladat> f = feladat(k);
            ASSERT_TRUE(f);
            const QStringList n = nevek(*f);
            EXPECT_EQ(QSet<QString>(n.begin(), n.end()).size(), kSorok) << n.join(',').toStdString();
            QStringList vártak;
            for (int r : f->képek) {
                EXPECT_TRUE(alkalmas(r, k));
                const QString szó = sorszó(r, szótagolva);
                vártak << kisbetűs(szó) << nagybetűs(szó);
            }
            QStringList csempék(f->csempék.begin(), f->csempék.end());
            // The order in the bank is random, so both lists are sorted; lists, unlike sets, also
            // show a word present twice.
            vártak.sort();
            csempék.sort();
            EXPECT_EQ(csempék, vártak);
        }
    }
}

TEST_F(KisEsNagyFeladat, WordsLandOnEveryTileOfTheBank)
{
    képtábla(kisesnagy_teszt::négybetűsek());
    // Over many tasks a row's lower-case word lands on every tile: the
    // places are drawn, not fixed.
    QSet<int> helyek;
    // With even odds, a given tile is missed in all 200 tasks with a chance of (11/12)^200, about
    // 3 in 100 million.
    for (int i = 0; i < 200; ++i) {
        const std::optional<Feladat> f = feladat({2, 8, false});
        ASSERT_TRUE(f);
        const QString első = kisbetűs(sorszó(f->képek[0], false));
        helyek.insert(int(std::find(f->csempék.begin(), f->csempék.end(), első) - f->csempék.begin()));
    }
    EXPECT_EQ(helyek.size(), kCsempék);
}

TEST_F(KisEsNagyFeladat, FewerThanSixDistinctNamesGiveNoTaskAtOnce)
{
    // Nine pictures, but only five names; and the empty table.
    képtábla({{"alma", "al-ma"}, {"alma", "al-ma"}, {"teve", "te-ve"}, {"teve", "te-ve"}, {"kacsa", "ka-csa"},
              {"hajó", "ha-jó"}, {"eper", "e-per"}, {"eper", "e-per"}, {"sas", "sas"}});
    // Four letters leave alma, teve, kacsa, hajó and eper. Lowering the minimum to 3 admits sas as
    // the sixth name.
    EXPECT_FALSE(feladat({4, 4, false}));
    EXPECT_TRUE(feladat({3, 4, false}));
    képtábla({});
    EXPECT_FALSE(feladat({2, 8, false}));
}

TEST_F(KisEsNagyFeladat, NoRecordThatCouldNeverBeJudgedRight)
{
    // Line 5 of "teve" is empty; "1984" has no letter that changes case;
    // "Alma" gives the same tiles as "alma".
    képtábla({{"alma", "al-ma"}, {"kutya", "ku-tya"}, {"teve", ""}, {"kacsa", "ka-csa"}, {"hajó", "ha-jó"},
              {"eper", "e-per"}, {"1984", "1984"}, {"Alma", "Al-ma"}, {"zebra", "zeb-ra"}});
    const auto kép = [](const char* név) {
        for (std::size_t i = 0; i < Module_hasznos::képadatbázis.size(); ++i)
            if (Module_hasznos::képadatbázis[i][Module_hasznos::mező_név] == QString::fromUtf8(név))
                return int(i);
        return -1;
    };
    EXPECT_TRUE(alkalmas(kép("teve"), {2, 8, false}));
    EXPECT_FALSE(alkalmas(kép("teve"), {2, 8, true}));
    EXPECT_FALSE(alkalmas(kép("1984"), {2, 8, false}));
    EXPECT_FALSE(alkalmas(kép("1984"), {2, 8, true}));

    // Syllabified, the pictures left are alma, kutya, kacsa, hajó, eper,
    // Alma and zebra: "Alma" cannot join "alma", so every task is the six
    // others and one of the two.
    for (int i = 0; i < 30; ++i) {
        const std::optional<Feladat> f = feladat({2, 8, true});
        ASSERT_TRUE(f);
        const QStringList n = nevek(*f);
        EXPECT_FALSE(n.contains("teve"));
        EXPECT_FALSE(n.contains("1984"));
        // On two bools, != means that exactly one is true: kutya, kacsa, hajó, eper and zebra fill
        // five rows and one of the alma pair fills the sixth.
        EXPECT_TRUE(n.contains("alma") != n.contains("Alma")) << n.join(',').toStdString();
        const QSet<QString> csempék(f->csempék.begin(), f->csempék.end());
        // With alma and Alma together, al-ma and AL-MA would each appear twice, leaving 10
        // distinct tiles instead of 12.
        EXPECT_EQ(csempék.size(), kCsempék);
        EXPECT_FALSE(csempék.contains(QString()));
    }
    // Without "zebra" only five fit.
    Module_hasznos::utolsó_képindex = 7;
    // The vector still holds nine records; a last index of 7 puts zebra, record 8, out of reach.
    // The draw must therefore go by that index, not by the vector's size.
    EXPECT_FALSE(feladat({2, 8, true}));
}

// Slots 0 to 5 hold the lower-case words and 6 to 11 the capitals, with row i at i and i + kSorok.
// Each wrong case alters a fresh copy of the right answer, so that one change alone must make it
// fail.
TEST(KisEsNagyItelet, RightOnlyWhenEverySlotHoldsItsOwnForm)
{
    const std::array<QString, kSorok> szavak{"alma", "kutya", "őz", "teve", "ló", "hajó"};
    Helyszavak jó;
    for (int i = 0; i < kSorok; ++i) {
        jó[std::size_t(i)] = kisbetűs(szavak[std::size_t(i)]);
        jó[std::size_t(i + kSorok)] = nagybetűs(szavak[std::size_t(i)]);
    }
    EXPECT_EQ(jó[kSorok + 2], QStringLiteral("ŐZ"));
    EXPECT_TRUE(helyes(jó, szavak));

    struct Eset {
        const char* neve;
        std::function<void(Helyszavak&)> csere;
    };
    const Eset esetek[] = {
        {"a capital word in a lower-case slot", [](Helyszavak& h) { std::swap(h[0], h[kSorok]); }},
        {"words beside the wrong pictures", [](Helyszavak& h) {
             // Both columns are swapped alike, so each row's two words still agree with each other
             // and only the picture is wrong.
             std::swap(h[1], h[2]);
             std::swap(h[kSorok + 1], h[kSorok + 2]);
         }},
        {"a free slot", [](Helyszavak& h) { h[5].clear(); }},
        {"a capital without its accent", [](Helyszavak& h) { h[kSorok + 2] = QStringLiteral("OZ"); }},
    };
    for (const Eset& e : esetek) {
        Helyszavak h = jó;
        e.csere(h);
        EXPECT_FALSE(helyes(h, szavak)) << e.neve;
    }
}

// The search gives the lowest hidden tile with that exact text, or -1 when there is none. Here
// alma is on tiles 0 and 11, so the answer is 0 while both are hidden.
TEST(KisEsNagyVisszateves, AWordGoesBackToAHiddenTileHoldingIt)
{
    Csempeszavak csempék{"alma", "ALMA", "teve", "TEVE", "ló", "LÓ", "őz", "ŐZ", "sas", "SAS", "kés", "alma"};
    Láthatóság látható{};
    látható.fill(false);
    EXPECT_EQ(visszatétel_csempéje(csempék, látható, "TEVE"), 3);
    EXPECT_EQ(visszatétel_csempéje(csempék, látható, "alma"), 0);
    // A tile already in the bank does not take the word again.
    látható[0] = true;
    EXPECT_EQ(visszatétel_csempéje(csempék, látható, "alma"), 11);
    EXPECT_EQ(visszatétel_csempéje(csempék, látható, "nincs"), -1);
}

// One key press: hely and szó are the markers before it, várt_hely and várt_szó those after it,
// and -1 stands for no marker.
struct Kulcseset {
    const char* neve;
    int kulcs;
    bool visszafelé;
    int hely;
    int szó;
    int várt_hely;
    int várt_szó;
    Teendő teendő;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Kulcseset; without it a failure prints raw bytes.
void PrintTo(const Kulcseset& e, std::ostream* os) { *os << e.neve; }

class KisEsNagyBillentyuk : public ::testing::TestWithParam<Kulcseset> {};

TEST_P(KisEsNagyBillentyuk, MovesTheMarkers)
{
    const Kulcseset& e = GetParam();
    // Tiles 2, 5 and 9 are still in the bank.
    Láthatóság látható{};
    látható.fill(false);
    látható[2] = látható[5] = látható[9] = true;
    const Billentyűhatás h = billentyű(e.kulcs, e.visszafelé, e.hely, e.szó, látható);
    EXPECT_TRUE(h.kezelve);
    EXPECT_EQ(h.hely, e.várt_hely);
    EXPECT_EQ(h.szó, e.várt_szó);
    EXPECT_EQ(h.teendő, e.teendő);
}

// Up and Down wrap inside a column of six, so 5 goes to 0 and 11 to 6, while Left and Right both
// cross to the same row of the other column, as 3 to 9. Space walks the visible tiles 2, 5 and 9
// in a ring, and from hidden tile 3 it goes on to 5. Enter drops only with both a place and a
// word; Esc needs a place.
INSTANTIATE_TEST_SUITE_P(
    Tabla, KisEsNagyBillentyuk,
    ::testing::Values(
        Kulcseset{"Down5To0", Qt::Key_Down, false, 5, -1, 0, -1, Teendő::semmi},
        Kulcseset{"Down11To6", Qt::Key_Down, false, 11, -1, 6, -1, Teendő::semmi},
        Kulcseset{"Down2To3", Qt::Key_Down, false, 2, 5, 3, 5, Teendő::semmi},
        Kulcseset{"Up0To5", Qt::Key_Up, false, 0, -1, 5, -1, Teendő::semmi},
        Kulcseset{"Up6To11", Qt::Key_Up, false, 6, -1, 11, -1, Teendő::semmi},
        Kulcseset{"Up8To7", Qt::Key_Up, false, 8, -1, 7, -1, Teendő::semmi},
        Kulcseset{"Right3To9", Qt::Key_Right, false, 3, -1, 9, -1, Teendő::semmi},
        Kulcseset{"Right9To3", Qt::Key_Right, false, 9, -1, 3, -1, Teendő::semmi},
        Kulcseset{"LeftAsRight", Qt::Key_Left, false, 0, -1, 6, -1, Teendő::semmi},
        Kulcseset{"NoPlaceDownTo0", Qt::Key_Down, false, -1, -1, 0, -1, Teendő::semmi},
        Kulcseset{"NoPlaceUpTo5", Qt::Key_Up, false, -1, -1, 5, -1, Teendő::semmi},
        Kulcseset{"NoPlaceRightTo5", Qt::Key_Right, false, -1, -1, 5, -1, Teendő::semmi},
        Kulcseset{"SpaceFirstTile", Qt::Key_Space, false, -1, -1, -1, 2, Teendő::semmi},
        Kulcseset{"SpaceBackFirstTile", Qt::Key_Space, true, -1, -1, -1, 9, Teendő::semmi},
        Kulcseset{"SpaceNext", Qt::Key_Space, false, 4, 2, 4, 5, Teendő::semmi},
        Kulcseset{"SpaceWraps", Qt::Key_Space, false, 4, 9, 4, 2, Teendő::semmi},
        Kulcseset{"SpaceBackWraps", Qt::Key_Space, true, 4, 2, 4, 9, Teendő::semmi},
        Kulcseset{"SpaceFromHiddenTile", Qt::Key_Space, false, -1, 3, -1, 5, Teendő::semmi},
        Kulcseset{"EnterDrops", Qt::Key_Return, false, 7, 5, 7, 5, Teendő::ejtés},
        Kulcseset{"KeypadEnterDrops", Qt::Key_Enter, false, 7, 5, 7, 5, Teendő::ejtés},
        Kulcseset{"EnterWithoutWord", Qt::Key_Return, false, 7, -1, 7, -1, Teendő::semmi},
        Kulcseset{"EnterWithoutPlace", Qt::Key_Return, false, -1, 5, -1, 5, Teendő::semmi},
        Kulcseset{"EscTakesBack", Qt::Key_Escape, false, 7, 5, 7, 5, Teendő::visszavétel},
        Kulcseset{"EscWithoutPlace", Qt::Key_Escape, false, -1, 5, -1, 5, Teendő::semmi}),
    [](const auto& info) { return std::string(info.param.neve); });

// With no tile to stop on, the search must still end and clear the word marker instead of keeping
// 7. The place stays, and the key counts as handled.
TEST(KisEsNagyUresBank, SpaceHidesTheWordMarker)
{
    Láthatóság üres{};
    üres.fill(false);
    const Billentyűhatás h = billentyű(Qt::Key_Space, false, 3, 7, üres);
    EXPECT_TRUE(h.kezelve);
    EXPECT_EQ(h.szó, -1);
    EXPECT_EQ(h.hely, 3);
    // Other keys are not the game's.
    EXPECT_FALSE(billentyű(Qt::Key_A, false, 3, 7, üres).kezelve);
}

} // namespace
