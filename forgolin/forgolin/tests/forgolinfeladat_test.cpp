/*
 * Checks the game's rules without opening its window: cutting a name into letters, drawing a word,
 * judging an answer, the message texts, revealing, the teacher's chord and reading the settings
 * file. Tests that need pictures fill the shared picture table through `nevek`, and files go to a
 * temporary drive. The draws run from fixed seeds, so a failure can be repeated.
 */
#include "forgolin/forgolin/forgolinfeladat.h"

#include "platform/rnd.h"
#include "platform/textfile.h"
#include "shared/gamekit/beallitasfajl.h"
#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/temp_drive.h"
#include "nevek.h"

#include <QDir>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace forgolin;

const QString kLista = QStringLiteral("c:\\ozvel\\ms.skt");

class ForgolinSzabalyok : public testsupport::TempDriveTest {
protected:
    // The picture table and the last index are global and outlive a test. They are emptied here so
    // that the next test does not draw from this one's names.
    void TearDown() override
    {
        Module_hasznos::képadatbázis.clear();
        Module_hasznos::utolsó_képindex = -1;
        TempDriveTest::TearDown();
    }
    static void nevek(const QStringList& n) { névtábla(n); }
    // Collects the indexes that 300 draws give, with no previous picture to avoid. Comparing the
    // whole set shows both that unfitting names stay out and that the fitting ones do turn up. The
    // width is 10 for a character, not for a letter, so "szalag" measures 60 with its 5 letters.
    // The default limit is far above any name used here.
    static std::set<int> húzottak(Betűszabály szabály, int n, double határ = 1e9)
    {
        std::set<int> volt;
        for (int k = 0; k < 300; ++k) {
            const std::optional<int> i =
                szóválasztás(-1, szabály, n, [](const QString& s) { return 10.0 * s.size(); }, határ);
            // A draw without a result ends the collection, and the caller sees the empty set.
            if (!i)
                return {};
            volt.insert(*i);
        }
        return volt;
    }
};

TEST_F(ForgolinSzabalyok, MultiCharacterLettersAreOneTile)
{
    EXPECT_EQ(betűk(QStringLiteral("szalag")),
              (QStringList{"sz", "a", "l", "a", "g"}));
    // The longest match wins: "Dzs" is one tile rather than "Dz" and "s", and the doubled "ssz"
    // stays whole. The capital is kept as written.
    EXPECT_EQ(betűk(QStringLiteral("Dzsessz")), (QStringList{"Dzs", "e", "ssz"}));
    EXPECT_EQ(betűk(QStringLiteral("kis-ló")), (QStringList{"k", "i", "s", "-", "l", "ó"}));
}

TEST_F(ForgolinSzabalyok, TheDrawKeepsTheRuleOfTheChosenOption)
{
    rnd::seed(3);
    // Letters: 4, 5 ("szalag"), 8, 12; and an empty name.
    nevek({QStringLiteral("alma"), QStringLiteral("szalag"), QStringLiteral("pillangó"),
           QStringLiteral("lábtörlőrongy"), QString()});
    ASSERT_EQ(betűk(QStringLiteral("pillangó")).size(), 8);
    ASSERT_EQ(betűk(QStringLiteral("lábtörlőrongy")).size(), 12);
    EXPECT_EQ(húzottak(Betűszabály::pontosan, 4), (std::set<int>{0}));
    // "szalag" has six characters but counts as 5, because the rule works on letters as `betűk`
    // cuts them.
    EXPECT_EQ(húzottak(Betűszabály::pontosan, 5), (std::set<int>{1}));
    EXPECT_EQ(húzottak(Betűszabály::legfeljebb, 5), (std::set<int>{0, 1}));
    EXPECT_EQ(húzottak(Betűszabály::legalább, 8), (std::set<int>{2, 3}));
    EXPECT_EQ(húzottak(Betűszabály::legfeljebb, 12), (std::set<int>{0, 1, 2, 3}));
    // The width limit: exactly the limit is accepted, a hair over it not.
    EXPECT_EQ(húzottak(Betűszabály::legfeljebb, 12, 60.0), (std::set<int>{0, 1}));
    EXPECT_EQ(húzottak(Betűszabály::legfeljebb, 12, 59.9), (std::set<int>{0}));
    // Nothing fits: an answer at once, not an endless draw.
    EXPECT_EQ(húzottak(Betűszabály::legalább, 13), std::set<int>{});
}

TEST_F(ForgolinSzabalyok, TheDrawNeverRepeatsThePreviousPictureWhileAnotherFits)
{
    rnd::seed(5);
    nevek({QStringLiteral("alma"), QStringLiteral("körte")});
    const auto szél = [](const QString&) { return 1.0; };
    // Index 0 was the previous picture and both names fit, so 1 is the sole answer allowed in all
    // thirty draws.
    for (int k = 0; k < 30; ++k)
        EXPECT_EQ(szóválasztás(0, Betűszabály::legfeljebb, 12, szél, 10), 1);
    // An empty name has 0 letters, which is within "at most 12", yet it must not be dealt. The
    // draw then returns no value.
    nevek({QString(), QString()});
    EXPECT_FALSE(szóválasztás(-1, Betűszabály::legfeljebb, 12, szél, 10));
}

TEST_F(ForgolinSzabalyok, TheCheckJudgesExactly)
{
    nevek({QStringLiteral("tál"), QStringLiteral("lát"), QStringLiteral("alma"), QStringLiteral("lát")});
    writeFile(driveC() + QStringLiteral("/ozvel/ms.skt"), textfile::encode(QStringLiteral("tlá\r\ntál\r\nÁlt\r\n")));
    struct Eset {
        const char* kirakott;
        int eredmény;
        int képindex;
    } esetek[] = {
        {"tál", -1, 0},
        {"lát", -1, 1},  // another picture's name: the lowest index
        {"tlá", 2, 0},   // a word of the list only
        {"Tál", 0, 0},   // case counts against the names...
        {"ált", 0, 0},   // ...and against the list
        {"átl", 0, 0},
    };
    // The result is -1 for a picture's name, 2 for a word found in the list alone and 0 for
    // neither. "tál" stands in both places and gives -1, so the names go first. The index stays at
    // the current picture, 0, unless another picture bears the word: "lát" is at 1 and 3, and 1 is
    // returned.
    for (const Eset& e : esetek) {
        const Ellenőrzés ered = megoldás_ellenőrzése(QString::fromUtf8(e.kirakott), 0, kLista);
        EXPECT_EQ(ered.eredmény, e.eredmény) << e.kirakott;
        EXPECT_EQ(ered.képindex, e.képindex) << e.kirakott;
    }
}

TEST_F(ForgolinSzabalyok, AMissingWordListIsNotFoundRatherThanAnError)
{
    nevek({QStringLiteral("tál")});
    // "tlá" is no picture's name, so the answer depends on the list, which has not been written.
    EXPECT_EQ(megoldás_ellenőrzése(QStringLiteral("tlá"), 0, kLista).eredmény, 0);
    // A folder where the list should be cannot be read as one.
    ASSERT_TRUE(QDir().mkpath(driveC() + QStringLiteral("/ozvel/ms.skt")));
    EXPECT_EQ(megoldás_ellenőrzése(QStringLiteral("tlá"), 0, kLista).eredmény, 0);
}

TEST_F(ForgolinSzabalyok, TheMessagesReadAsTheChildSeesThem)
{
    EXPECT_EQ(ellenőrzés_üzenete(2, QStringLiteral("tlá")),
              QStringLiteral("tlá\n\nHelyes megfejtés, de van\nmég egy kirakható szó, melyhez\n"
                             "képet is tudok mutatni.\nKérlek, folytasd!"));
    EXPECT_EQ(ellenőrzés_üzenete(0, QStringLiteral("átl")),
              QStringLiteral("átl\n\nEz a szó sajnos nem szerepel az általam használt adatbázisban. "));
}

TEST_F(ForgolinSzabalyok, RevealingStopsAtTheLetterCount)
{
    // The count goes up by one letter with a call and is changed in place. The first call shows
    // "sz", the fifth the whole word, and the last two leave it at 5.
    int felfedett = 0;
    const QStringList várt = {"sz", "sza", "szal", "szala", "szalag", "szalag", "szalag"};
    for (const QString& v : várt)
        EXPECT_EQ(felfedés(QStringLiteral("szalag"), felfedett), QStringLiteral("A szó kezdete: \n\n") + v);
    EXPECT_EQ(felfedett, 5);
}

TEST_F(ForgolinSzabalyok, OnlyTheMiddleButtonWithAllThreeModifiersIsTheTeachersChord)
{
    const Qt::KeyboardModifiers mind = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    EXPECT_TRUE(tanári_fogás(Qt::MiddleButton, mind));
    // A further modifier beside the three, such as the keypad's, does not spoil the chord.
    EXPECT_TRUE(tanári_fogás(Qt::MiddleButton, mind | Qt::KeypadModifier));
    EXPECT_FALSE(tanári_fogás(Qt::LeftButton, mind));
    EXPECT_FALSE(tanári_fogás(Qt::MiddleButton, Qt::ShiftModifier | Qt::ControlModifier));
    EXPECT_FALSE(tanári_fogás(Qt::MiddleButton, Qt::NoModifier));
}

TEST_F(ForgolinSzabalyok, TheSettingsFileIsReadWithinItsBounds)
{
    const QString fájl = driveC() + QStringLiteral("/kisforgol.ini");
    struct Eset {
        const char* sorok;
        int betűszám;
        Betűszabály szabály;
        bool keverés, rendezés, felfedés;
    } esetek[] = {
        {" 6 \r\nTrue\r\nFalse\r\nFalse\r\n 1 \r\n 0 \r\n 0 \r\n", 6, Betűszabály::pontosan, true, false, false},
        {" 7 \r\nFalse\r\nFalse\r\nTrue\r\n 0 \r\n 1 \r\n 1 \r\n", 7, Betűszabály::legalább, false, true, true},
        // No option on: "Legfeljebb"; the number taken into 4 to 12.
        {" 30 \r\nFalse\r\nFalse\r\nFalse\r\n 0 \r\n 1 \r\n 1 \r\n", 12, Betűszabály::legfeljebb, false, true, true},
        {" 1 \r\nFalse\r\nFalse\r\nFalse\r\n", 4, Betűszabály::legfeljebb, false, true, true},
        {"szemét\r\n", 12, Betűszabály::legfeljebb, false, true, true},
    };
    for (const Eset& e : esetek) {
        testsupport::TempDriveTest::writeFile(fájl, textfile::encode(QString::fromUtf8(e.sorok)));
        // A fresh record for each case, so a line that is absent or unreadable leaves a default
        // and not the previous case's value. The file holds the number, the three options, then
        // reshuffling, lining up and revealing. The " 1 " file ends after the options: its number
        // becomes 4 and the helps keep off, on, on.
        KisforgolBeállítások b;
        játékkészlet::olvasás(b, fájl);
        EXPECT_EQ(b.betűszám, e.betűszám) << e.sorok;
        EXPECT_EQ(b.szabály(), e.szabály) << e.sorok;
        EXPECT_EQ(std::tuple(b.keverés, b.rendezés, b.felfedés), std::tuple(e.keverés, e.rendezés, e.felfedés))
            << e.sorok;
    }
}

} // namespace
