/*
 * Checks the rules without a window: cutting names, drawing pictures, judging rows and reading the
 * settings file. The picture table is global, so the tests that need it fill it themselves and
 * TearDown empties it.
 */
#include "forgolin/szotagkereso/szotagkereses.h"

#include "platform/rnd.h"
#include "platform/textfile.h"
#include "shared/gamekit/beallitasfajl.h"
#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/temp_drive.h"
#include "szotagolt_kepek.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace forgolin;

class SzotagkeresoSzabalyok : public testsupport::TempDriveTest {
protected:
    void TearDown() override
    {
        // Table and last index go back together; a leftover index would let a search loop run past
        // the end of an empty table.
        Module_hasznos::képadatbázis.clear();
        Module_hasznos::utolsó_képindex = -1;
        TempDriveTest::TearDown();
    }
    static void szótagolt(const QStringList& n) { szótagolt_képek(n); }
};

TEST_F(SzotagkeresoSzabalyok, SyllablesAreCutAtTheHyphens)
{
    EXPECT_EQ(szótagok(QStringLiteral("al-ma-fa")), (QStringList{"al", "ma", "fa"}));
    EXPECT_EQ(szótagok(QStringLiteral("ló")), (QStringList{"ló"}));
}

TEST_F(SzotagkeresoSzabalyok, TheDrawKeepsTheSyllableCountAndAvoidsThePreviousPicture)
{
    rnd::seed(11);
    szótagolt({QStringLiteral("ló"), QStringLiteral("al-ma"), QStringLiteral("al-ma-fa"),
               QStringLiteral("pa-ra-di-csom"), QStringLiteral("ka-ra-bély")});
    std::set<int> volt;
    // Index 4 is the previous picture, and 0 and 1 have too few syllables, so 2 and 3 remain; 200
    // draws make it all but certain that both turn up.
    for (int k = 0; k < 200; ++k) {
        const std::optional<int> i = szótagkereső_képválasztás(4, 3, 7);
        ASSERT_TRUE(i);
        volt.insert(*i);
    }
    EXPECT_EQ(volt, (std::set<int>{2, 3}));
    // Only index 3 has exactly four syllables, and none has five or more.
    EXPECT_EQ(szótagkereső_képválasztás(-1, 4, 4), 3);
    EXPECT_FALSE(szótagkereső_képválasztás(-1, 5, 7));
}

TEST_F(SzotagkeresoSzabalyok, ARowIsRightWhenItJoinsToTheSyllabifiedName)
{
    // Indexes 1 and 2 hold the same three syllables in another order, so one row can be wrong for
    // its own task and still spell the other picture.
    szótagolt({QStringLiteral("ta-ta-ró"), QStringLiteral("al-ma-fa"), QStringLiteral("fa-al-ma")});
    struct Eset {
        QStringList sor;
        int kép;
        bool képnélkül;
        std::optional<int> várt;
    } esetek[] = {
        {{"al", "ma", "fa"}, 1, false, 1},
        {{"ma", "al", "fa"}, 1, false, std::nullopt},
        // Equal syllables in either order.
        {{"ta", "ta", "ró"}, 0, false, 0},
        // Another picture's name counts only with the picture hidden...
        {{"fa", "al", "ma"}, 1, false, std::nullopt},
        {{"fa", "al", "ma"}, 1, true, 2},
        // ...and only when it is equal character for character.
        {{"Fa", "al", "ma"}, 1, true, std::nullopt},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(szótagsor_ellenőrzése(e.sor, e.kép, e.képnélkül), e.várt) << e.sor.join('-').toStdString();
}

TEST_F(SzotagkeresoSzabalyok, TheSettingsFileIsTakenIntoItsBounds)
{
    const QString fájl = driveC() + QStringLiteral("/szotagkereso.ini");
    // The lines are smallest, largest, flag. 1 and 9 are pulled to 3 and 7; 6 with 4 gives 4 for
    // both; an unreadable line leaves the defaults.
    struct Eset {
        const char* sorok;
        int legkevesebb, legtöbb;
        bool képnélkül;
    } esetek[] = {
        {" 4 \r\n 6 \r\n 1 \r\n", 4, 6, true},
        {" 1 \r\n 9 \r\n 0 \r\n", 3, 7, false},
        {" 6 \r\n 4 \r\n 0 \r\n", 4, 4, false},
        {"x\r\n", 3, 7, false},
    };
    for (const Eset& e : esetek) {
        writeFile(fájl, textfile::encode(QString::fromUtf8(e.sorok)));
        // Fresh for each case, so that a value left at its default is not one from the case
        // before.
        SzótagkeresőBeállítások b;
        játékkészlet::olvasás(b, fájl);
        EXPECT_EQ(std::tuple(b.legkevesebb, b.legtöbb, b.képnélkül), std::tuple(e.legkevesebb, e.legtöbb, e.képnélkül))
            << e.sorok;
    }
}

} // namespace
