/*
 * Checks how the settings of this game are read and written, how Hungarian letters are counted,
 * and how a task for the four sides is drawn from a global table of picture names. Tests of the
 * drawing fill that table through nevek, pass in the captions now on the sides, and turn the
 * returned picture indices back into names with név. The fixture seeds the random generator before
 * each of its tests and empties the table afterwards, so no test sees another's names.
 */
#include "forgolin/holvan/holvanjatek.h"

#include "platform/rnd.h"
#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/qt_printers.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using forgolin::HolvanBeállítások;
using forgolin::kOldalak;

// Replaces the whole table with records that have just a name. The last-index global is set along
// with it, so an empty list leaves it at -1.
void nevek(const QStringList& n)
{
    Module_hasznos::képadatbázis.clear();
    for (const QString& név : n) {
        Module_hasznos::képadat r;
        r[Module_hasznos::mező_név] = név;
        Module_hasznos::képadatbázis.push_back(r);
    }
    Module_hasznos::utolsó_képindex = std::int16_t(n.size() - 1);
}

QString név(int i) { return Module_hasznos::képadatbázis[std::size_t(i)][Module_hasznos::mező_név]; }

class Holvan : public ::testing::Test {
protected:
    void SetUp() override { rnd::seed(80); }
    void TearDown() override { testsupport::képtábla_ürítés(); }
};

// Four equal captions stand for a start position. The word has three letters, below the default
// minimum of 4, so the length limit rules it out as well.
const std::array<QString, kOldalak> kKezdet = {QStringLiteral("szó"), QStringLiteral("szó"), QStringLiteral("szó"),
                                               QStringLiteral("szó")};

// The shortest is read while the longest still holds its old value.
TEST(HolvanBeallitasok, ReadInFileOrderClampedAndNormalised)
{
    struct Eset {
        QStringList sorok;
        int min, max, irányok;
    };
    // Lines that are absent or unreadable leave the defaults 4, 10 and 0, as the last row shows
    // with "hat" for a number.
    const Eset esetek[] = {
        {{" 5 ", " 12 ", "False", "True", "False"}, 5, 12, 1},
        {{" 12 ", " 14 ", "False", "False", "True"}, 10, 14, 2}, // the longest was still 10
        {{" 3 ", " 20 "}, 4, 16, 0},
        {{" 8 ", " 6 "}, 8, 8, 0},                                // the longest never below the shortest
        {{" 6 ", " 9 ", "False", "False", "False"}, 6, 9, 0},     // no side chosen: all four
        {{"hat", "", "igen"}, 4, 10, 0},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.sorok.join('|').toStdString());
        HolvanBeállítások b;
        játékkészlet::Beállításmezők m;
        b.mezők(m);
        m.sorokból(e.sorok);
        b.kapcsolatok();
        EXPECT_EQ(b.ud_minbetűszám, e.min);
        EXPECT_EQ(b.ud_maxbetűszám, e.max);
        EXPECT_EQ(b.option_irányok, e.irányok);
    }
    // Once the longest stands at 14, a shortest of 12 is kept.
    HolvanBeállítások b;
    // The same two lines as in the second case above, which gave 10: the limit applied to the
    // shortest is whatever the longest holds at that moment.
    b.ud_maxbetűszám = 14;
    játékkészlet::Beállításmezők m;
    b.mezők(m);
    m.sorokból({" 12 ", " 14 "});
    EXPECT_EQ(b.ud_minbetűszám, 12);

    HolvanBeállítások alap;
    játékkészlet::Beállításmezők írt;
    alap.mezők(írt);
    EXPECT_EQ(QString::fromLatin1(írt.bájtok()), QStringLiteral(" 4 \r\n 10 \r\nTrue\r\nFalse\r\nFalse\r\n"));
}

// Digraphs count as one letter, and so does a doubled one written short: "asszony" is a, ssz, o,
// ny, which makes 4.
TEST(HolvanBeallitasok, LettersCountTheHungarianWay)
{
    EXPECT_EQ(forgolin::magyar_betűszám(QStringLiteral("kosz")), 3);
    EXPECT_EQ(forgolin::magyar_betűszám(QStringLiteral("asszony")), 4);
    EXPECT_EQ(forgolin::magyar_betűszám(QString::fromUtf8("bodzás")), 5);
    EXPECT_EQ(forgolin::magyar_betűszám(QString::fromUtf8("kutya")), 4);
}

TEST_F(Holvan, AnswerSideAndButtonsFollowTheSidesOption)
{
    nevek({"kutya", "macska", "egér", "ló", "kecske", "tehén", "alma", "körte"});
    struct Eset {
        int opció;
        QSet<int> oldalak;
    };
    const Eset esetek[] = {{0, {0, 1, 2, 3}}, {1, {0, 2}}, {2, {1, 3}}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.opció);
        HolvanBeállítások b;
        b.option_irányok = e.opció;
        QSet<int> válaszok;
        // Follows one side of the option through the rounds and collects the button places it was
        // offered on.
        QSet<int> helyek_egy_oldalnak;
        for (int i = 0; i < 80; ++i) {
            const auto f = forgolin::holvan_feladat(kKezdet, b);
            ASSERT_TRUE(f);
            válaszok.insert(f->oldal);
            const std::array<int, kOldalak> gombok = forgolin::iránygombok(e.opció);
            QSet<int> kínált;
            for (int h = 0; h < kOldalak; ++h)
                if (gombok[std::size_t(h)] >= 0) {
                    kínált.insert(gombok[std::size_t(h)]);
                    if (gombok[std::size_t(h)] == *e.oldalak.begin())
                        helyek_egy_oldalnak.insert(h);
                }
            EXPECT_EQ(kínált, e.oldalak);
            // Places without a side hold -1, so an option with two sides leaves two of the four
            // places at -1.
            EXPECT_EQ(int(std::count(gombok.begin(), gombok.end(), -1)), kOldalak - int(e.oldalak.size()));
        }
        EXPECT_EQ(válaszok, e.oldalak);
        EXPECT_EQ(helyek_egy_oldalnak.size(), 4); // any word on any place
    }
}

// Four different names, none on a side that showed it, none seen anywhere
// in the task before; names out of the limits never.
TEST_F(Holvan, NamesDifferFromEveryCaptionShownAndKeepTheLimits)
{
    // "kosz" has three letters, "asszonyság" seven, "krokodilkönnyek" thirteen.
    nevek({"kosz", "kutya", "macska", "egér", "kecske", "tehén", "asszonyság", "gólyafészek", "szó",
           "krokodilkönnyek"});
    HolvanBeállítások b;
    std::array<QString, kOldalak> feliratok = kKezdet;
    for (int kör = 0; kör < 60; ++kör) {
        const auto f = forgolin::holvan_feladat(feliratok, b);
        ASSERT_TRUE(f);
        std::array<QString, kOldalak> új;
        for (int o = 0; o < kOldalak; ++o) {
            // Side o must differ from the old captions on sides o to 3 and from the new names on
            // sides 0 to o - 1. An old caption from a lower side may therefore come back: side 1
            // may get what side 0 showed before.
            új[std::size_t(o)] = név(f->képek[std::size_t(o)]);
            for (int p = o; p < kOldalak; ++p)
                EXPECT_NE(új[std::size_t(o)], feliratok[std::size_t(p)]);
            for (int p = 0; p < o; ++p)
                EXPECT_NE(új[std::size_t(o)], új[std::size_t(p)]);
            EXPECT_NE(új[std::size_t(o)], QStringLiteral("kosz"));
            EXPECT_NE(új[std::size_t(o)], QStringLiteral("szó"));
            EXPECT_NE(új[std::size_t(o)], QStringLiteral("krokodilkönnyek"));
        }
        EXPECT_EQ(f->képindex(), f->képek[std::size_t(f->oldal)]);
        // The new names become the captions of the next round, so the rule is tested along a chain
        // of 60 tasks.
        feliratok = új;
    }
}

TEST_F(Holvan, TooFewNamesGiveNoTaskInsteadOfDrawingForEver)
{
    HolvanBeállítások b;
    nevek({"kutya", "macska", "egér", "kecske"});
    const auto első = forgolin::holvan_feladat(kKezdet, b);
    ASSERT_TRUE(első);
    std::array<QString, kOldalak> feliratok;
    for (int o = 0; o < kOldalak; ++o)
        feliratok[std::size_t(o)] = név(első->képek[std::size_t(o)]);
    // The four names are now all on show, so side 0 has nothing left that differs from them.
    EXPECT_FALSE(forgolin::holvan_feladat(feliratok, b));
    // Only three different names count here: "kutya" is there twice and "ló" has two letters,
    // under the minimum of 4.
    nevek({"kutya", "macska", "egér", "kutya", "ló"});
    EXPECT_FALSE(forgolin::holvan_feladat(kKezdet, b));
    nevek({});
    EXPECT_FALSE(forgolin::holvan_feladat(kKezdet, b));
    // Five names always make the next task.
    nevek({"kutya", "macska", "egér", "kecske", "tehén"});
    feliratok = kKezdet;
    for (int kör = 0; kör < 20; ++kör) {
        const auto f = forgolin::holvan_feladat(feliratok, b);
        ASSERT_TRUE(f);
        for (int o = 0; o < kOldalak; ++o)
            feliratok[std::size_t(o)] = név(f->képek[std::size_t(o)]);
    }
}

} // namespace
