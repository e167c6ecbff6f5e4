/*
 * Checks how a letter group's text becomes the letters of a game, and when the settings give any
 * letters at all. csoportszöveg sets the case and darabolás cuts its result, while
 * betűcsoport_választás draws one ticked group, or takes the own letters when these are switched
 * on. The drawer is passed in as a function, so fixed ones make the draw repeatable.
 */
#include "zendro/betupotyogo/betucsoportok.h"

#include <gtest/gtest.h>

namespace {

using namespace betűpotyogó;

int első(int) { return 0; }
int utolsó(int n) { return n - 1; }

TEST(Betucsoportok, AGroupIsCutIntoItsLettersInEitherCase)
{
    struct Eset {
        QString szöveg;
        bool nagybetűs;
        QStringList betűk;
    };
    const Eset esetek[] = {
        {QStringLiteral("c - cs - s - sz"), false, {"c", "cs", "s", "sz"}},
        {QStringLiteral("c - cs - s - sz"), true, {"C", "Cs", "S", "Sz"}},
        {QStringLiteral("ty - gy - ny - ly"), true, {"Ty", "Gy", "Ny", "Ly"}},
        {QStringLiteral("Ty - Gy - Ny - Ly"), false, {"ty", "gy", "ny", "ly"}},
        {QStringLiteral("ö - ő - ü - ű"), true, {"Ö", "Ő", "Ü", "Ű"}},
        {QStringLiteral("i - í - e - é"), false, {"i", "í", "e", "é"}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szöveg.toStdString());
        // The case is set before the cut, letter by letter: "cs" gives "Cs" with its second
        // character left small, and "Ty" goes back to "ty".
        EXPECT_EQ(darabolás(csoportszöveg(e.szöveg, e.nagybetűs)), e.betűk);
    }
    EXPECT_EQ(csoportszöveg(3, true), QStringLiteral("C - Cs - S - Sz"));
}

TEST(Betucsoportok, TheGroupIsDrawnAmongTheChosenEntriesOnly)
{
    Beállítások b;
    b.kijelölt.fill(false);
    b.kijelölt[2] = true;   // "b - p - d - t"
    b.kijelölt[13] = true;  // "ty - gy - ny - ly"
    b.nagybetűs = true;
    // With groups 2 and 13 ticked, a draw of 0 gives group 2 and a draw of n - 1 gives group 13,
    // so the drawn number counts ticked entries and not places in the list.
    EXPECT_EQ(betűcsoport_választás(b, első),
              (std::vector<QString>{"B", "P", "D", "T"}));
    EXPECT_EQ(betűcsoport_választás(b, utolsó),
              (std::vector<QString>{"Ty", "Gy", "Ny", "Ly"}));
}

TEST(Betucsoportok, NoChosenGroupGivesNoLettersInsteadOfDrawingForEver)
{
    Beállítások b;
    b.kijelölt.fill(false);
    // A fixed drawer repeats its answer, so redrawing until a ticked group came up would never end
    // here; the result has to be an empty optional.
    EXPECT_FALSE(betűcsoport_választás(b, első).has_value());
}

TEST(Betucsoportok, OwnLettersAreTakenAsTypedAndEmptyOnesLeftOut)
{
    Beállítások b;
    b.saját_csoport = true;
    b.kijelölt.fill(false);  // the list does not count while the own group is on
    b.saját_betűk = {QStringLiteral("dzs"), QStringLiteral("A"), QStringLiteral("ű"), QStringLiteral("x")};
    EXPECT_EQ(betűcsoport_választás(b, első), (std::vector<QString>{"dzs", "A", "ű", "x"}));
    b.saját_betűk = {QStringLiteral("a"), QString(), QStringLiteral("  "), QStringLiteral("b")};
    EXPECT_EQ(betűcsoport_választás(b, első), (std::vector<QString>{"a", "b"}));
    b.saját_betűk = {QString(), QString(), QStringLiteral(" "), QString()};
    EXPECT_FALSE(betűcsoport_választás(b, első).has_value());
}

TEST(Betucsoportok, OkNeedsLettersForTheGame)
{
    struct Eset {
        const char* név;
        bool saját;
        std::array<QString, 4> betűk;
        // Counts the groups to tick from the start of the list. With the own group on, 15 ticks do
        // not make up for an empty own letter.
        int kijelöltek;
        bool ok;
    };
    const QString a = QStringLiteral("a");
    const Eset esetek[] = {
        {"the defaults", false, {}, 15, true},
        {"one group", false, {}, 1, true},
        {"no group", false, {}, 0, false},
        {"four own letters", true, {a, a, a, a}, 0, true},
        {"an empty own letter", true, {a, a, QString(), a}, 15, false},
        {"an own letter of one blank", true, {a, QStringLiteral(" "), a, a}, 15, false},
        {"an own letter of two blanks", true, {a, a, a, QStringLiteral("  ")}, 15, true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        Beállítások b;
        b.saját_csoport = e.saját;
        b.saját_betűk = e.betűk;
        for (int i = 0; i < kCsoportszám; ++i)
            b.kijelölt[std::size_t(i)] = i < e.kijelöltek;
        EXPECT_EQ(ok_engedélyezhető(b), e.ok);
    }
}

} // namespace
