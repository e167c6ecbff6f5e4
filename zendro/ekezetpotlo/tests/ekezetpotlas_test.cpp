/*
 * Checks the rules behind the game: the mark a letter has, how it starts, when a task is right and
 * which pictures may come. The first suite drives ékezetfajta, kezdőállapot and Feladat directly;
 * a Feladat takes a word by kirakás, then marks by letter index, counted from 0 with hyphens
 * included. The second suite fills the picture table through the fixture and asks alkalmas,
 * szóválasztás and van_alkalmas.
 */
#include "ekezet_fixture.h"

#include "zendro/ekezetpotlo/ekezetpotlas.h"

#include <QSet>

namespace {

using namespace ékezetpótló;

Betűválasztás mind()
{
    Betűválasztás b;
    b.fill(true);
    return b;
}

Betűválasztás egyik_sem()
{
    Betűválasztás b;
    b.fill(false);
    return b;
}

// Whole strings are compared, so a text that is not one of the practised letters gives the same as
// egyik_sem.
Betűválasztás csak_ez(const QString& betű)
{
    Betűválasztás b = egyik_sem();
    for (int i = 0; i < kGyakorolhatóBetűk; ++i)
        b[std::size_t(i)] = gyakorolható_betűk()[std::size_t(i)] == betű;
    return b;
}

TEST(EkezetSzabalyok, EveryLetterHasItsKindAndCapitalsHyphensAndDigraphsHaveNone)
{
    const std::pair<const char*, int> esetek[] = {
        {"á", kVessző}, {"é", kVessző}, {"í", kVessző}, {"ó", kVessző}, {"ú", kVessző},
        {"ö", kKétPont}, {"ü", kKétPont}, {"ő", kKettősVessző}, {"ű", kKettősVessző}, {"i", kIPont},
        {"a", kNincsJel}, {"e", kNincsJel}, {"o", kNincsJel}, {"u", kNincsJel}, {"b", kNincsJel},
        {"Á", kNincsJel}, {"Ő", kNincsJel}, {"I", kNincsJel}, {"Ü", kNincsJel}, {"-", kNincsJel},
        {"cs", kNincsJel}, {"dzs", kNincsJel}, {"", kNincsJel}, {" ", kNincsJel},
    };
    for (const auto& [betű, fajta] : esetek)
        EXPECT_EQ(ékezetfajta(QString::fromUtf8(betű)), fajta) << betű;
}

// Three choices are tried per letter: only itself, none, and only another one. The other one is á,
// or é when the letter under test is á itself.
TEST(EkezetSzabalyok, APractisedLetterStartsBareAndAnUnpractisedOneWholeWithItsKind)
{
    struct Eset {
        const char* betű;
        const char* gyakorolva;  // shown when practised
        int fajta;
    };
    // The numbers are kinds of mark: 0 is kVessző, 1 is kKétPont and 2 is kKettősVessző.
    const Eset esetek[] = {{"á", "a", 0}, {"é", "e", 0}, {"ó", "o", 0}, {"ú", "u", 0}, {"ö", "o", 1},
                           {"ü", "u", 1}, {"ő", "o", 2}, {"ű", "u", 2}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.betű);
        const QString betű = QString::fromUtf8(e.betű);
        const Kezdet be = kezdőállapot(betű, csak_ez(betű));
        EXPECT_EQ(be.látszik, QString::fromUtf8(e.gyakorolva));
        EXPECT_EQ(be.állapot, kNincsJel);
        EXPECT_EQ(be.takarás, Takarás::nincs);
        const Kezdet ki = kezdőállapot(betű, egyik_sem());
        EXPECT_EQ(ki.látszik, betű);
        EXPECT_EQ(ki.állapot, e.fajta);
        EXPECT_EQ(ki.takarás, Takarás::nincs);
        // Another practised letter leaves this one whole.
        const Kezdet más = kezdőállapot(betű, csak_ez(betű == QStringLiteral("á") ? "é" : "á"));
        EXPECT_EQ(más.állapot, e.fajta);
    }
    // A letter without a mark is itself in every case.
    for (const char* b : {"b", "A", "Á", "-", "sz"}) {
        const Kezdet k = kezdőállapot(QString::fromUtf8(b), mind());
        EXPECT_EQ(k.látszik, QString::fromUtf8(b));
        EXPECT_EQ(k.állapot, kNincsJel);
    }
}

// These two keep their real letter in látszik and are not swapped for a bare one as á is for a;
// takarás tells which mark has to be covered.
TEST(EkezetSzabalyok, PractisedIAndIAcuteBothShowAsACoveredStem)
{
    const Kezdet i = kezdőállapot(QStringLiteral("i"), csak_ez(QStringLiteral("i")));
    EXPECT_EQ(i.látszik, QStringLiteral("i"));
    EXPECT_EQ(i.állapot, kNincsJel);
    EXPECT_EQ(i.takarás, Takarás::i_pontja);
    const Kezdet í = kezdőállapot(QStringLiteral("í"), csak_ez(QStringLiteral("í")));
    EXPECT_EQ(í.látszik, QStringLiteral("í"));
    EXPECT_EQ(í.állapot, kNincsJel);
    EXPECT_EQ(í.takarás, Takarás::í_ékezete);
    // Unpractised, each keeps its mark and is right untouched.
    EXPECT_EQ(kezdőállapot(QStringLiteral("i"), egyik_sem()).állapot, kIPont);
    EXPECT_EQ(kezdőállapot(QStringLiteral("í"), egyik_sem()).állapot, kVessző);
    EXPECT_EQ(kezdőállapot(QStringLiteral("í"), egyik_sem()).takarás, Takarás::nincs);

    // "víz-i-pi" with "i" practised: every "i" needs the dot, "í" is whole.
    Feladat f;
    f.kirakás(QStringLiteral("ví-zi"), csak_ez(QStringLiteral("i")));
    EXPECT_EQ(f.betűk().join('|'), QStringLiteral("v|í|-|z|i"));
    EXPECT_FALSE(f.helyes());
    // The letters are v, í, -, z, i, so the hyphen takes index 2 and the last letter has index 4.
    f.jel(4, kIPont);
    EXPECT_TRUE(f.helyes());
    // A second kirakás starts afresh. Now i is whole and right untouched, and only í at index 1
    // lacks its mark.
    f.kirakás(QStringLiteral("ví-zi"), csak_ez(QStringLiteral("í")));
    EXPECT_FALSE(f.helyes());
    f.jel(1, kVessző);
    EXPECT_TRUE(f.helyes());
}

TEST(EkezetSzabalyok, AMarkOnALetterWithoutOneIsWrongUntilTheLetterIsReset)
{
    Feladat f;
    f.kirakás(QStringLiteral("Bé-ka"), csak_ez(QStringLiteral("é")));
    ASSERT_EQ(f.darab(), 5);
    // é is solved first, so helyes turns false only through the extra mark, and its turning true
    // again shows that visszaállítás left é alone.
    f.jel(1, kVessző);
    EXPECT_TRUE(f.helyes());
    for (int k : {0, 2, 3}) {  // a capital, the hyphen, a plain letter
        SCOPED_TRACE(k);
        f.jel(k, kKétPont);
        EXPECT_FALSE(f.helyes());
        f.visszaállítás(k);
        EXPECT_TRUE(f.helyes());
    }
    // A wrong mark on an unpractised letter, and Esc for every letter.
    Feladat g;
    g.kirakás(QStringLiteral("tűz"), egyik_sem());
    EXPECT_TRUE(g.helyes()) << "an unpractised letter is right untouched";
    g.jel(1, kKettősVessző);
    EXPECT_TRUE(g.helyes()) << "its own mark keeps it right";
    // Two letters are spoiled, so resetting just one of them would not be enough to pass.
    g.jel(1, kKétPont);
    g.jel(2, kVessző);
    EXPECT_FALSE(g.helyes());
    g.mind_vissza();
    EXPECT_TRUE(g.helyes());
    // Going back means the start state, not a bare letter: the unpractised ű has its own mark
    // again.
    EXPECT_EQ(g.állapot(1), kKettősVessző);
}

TEST(EkezetSzabalyok, TheLastMarkDroppedWins)
{
    Feladat f;
    f.kirakás(QStringLiteral("őz"), mind());
    // The right mark comes first and is then replaced, so a task that remembered an earlier right
    // mark would fail here.
    f.jel(0, kKettősVessző);
    f.jel(0, kKétPont);
    EXPECT_EQ(f.állapot(0), kKétPont);
    EXPECT_FALSE(f.helyes());
    f.jel(0, kKettősVessző);
    EXPECT_TRUE(f.helyes());
    // No task is never right.
    Feladat üres;
    EXPECT_FALSE(üres.helyes());
}

class EkezetValasztas : public EkezetTeszt {};

TEST_F(EkezetValasztas, TwelveMeansNoUpperLimitAndLettersCountAsHungarianLetters)
{
    képtábla({{QStringLiteral("napraforgómag"), QStringLiteral("nap-ra-for-gó-mag")},
              {QStringLiteral("csúszdapálya"), QStringLiteral("csúsz-da-pá-lya")}});
    ASSERT_EQ(betűszám(QStringLiteral("napraforgómag")), 13);
    ASSERT_EQ(betűszám(QStringLiteral("csúszdapálya")), 9) << "cs, sz and ly count once";
    const Betűválasztás b = mind();
    // The limits are shortest, longest and syllabified. The word has 13 letters, so 12 lets it
    // pass only as no limit, while 11 refuses it.
    EXPECT_TRUE(alkalmas(0, b, {2, 12, false})) << "12 means no upper limit";
    EXPECT_FALSE(alkalmas(0, b, {2, 11, false}));
    // Both bounds include their own value: nine letters pass 9 to 9 but fail 2 to 8 and 10 to 12.
    EXPECT_TRUE(alkalmas(1, b, {9, 9, false})) << "twelve characters, nine letters";
    EXPECT_FALSE(alkalmas(1, b, {2, 8, false}));
    EXPECT_FALSE(alkalmas(1, b, {10, 12, false}));
    // The plain name is counted also when the syllabified one is shown.
    EXPECT_TRUE(alkalmas(1, b, {9, 9, true}));
}

TEST_F(EkezetValasztas, APictureComesOnlyWithAPractisedSmallLetterInItsName)
{
    // The names cover a capital with a mark, a small á, a different marked letter and an empty
    // syllabified form.
    képtábla({{QStringLiteral("Ágnes"), QStringLiteral("Ág-nes")},
              {QStringLiteral("kád"), QStringLiteral("kád")},
              {QStringLiteral("tűz"), QStringLiteral("tűz")},
              {QStringLiteral("ló"), QStringLiteral("")}});
    const Szókorlátok k{2, 12, false};
    EXPECT_FALSE(alkalmas(0, csak_ez(QStringLiteral("á")), k)) << "a capital is not practised";
    EXPECT_TRUE(alkalmas(1, csak_ez(QStringLiteral("á")), k));
    EXPECT_FALSE(alkalmas(2, csak_ez(QStringLiteral("á")), k));
    EXPECT_FALSE(alkalmas(1, egyik_sem(), k));

    // One draw could hit the right picture by chance; 50 draws that give only index 1 show that
    // the others are left out.
    QSet<int> jött;
    for (int n = 0; n < 50; ++n) {
        const std::optional<int> kép = szóválasztás(csak_ez(QStringLiteral("á")), k);
        ASSERT_TRUE(kép);
        jött.insert(*kép);
    }
    EXPECT_EQ(jött, QSet<int>{1});

    // In syllabified mode a picture without a syllabified name would give a
    // word without letters: it never comes.
    EXPECT_TRUE(alkalmas(3, csak_ez(QStringLiteral("ó")), {2, 12, false}));
    EXPECT_FALSE(alkalmas(3, csak_ez(QStringLiteral("ó")), {2, 12, true}));

    // No candidate: the draw ends at once with nothing.
    EXPECT_FALSE(szóválasztás(csak_ez(QStringLiteral("ü")), k));
    // van_alkalmas must agree with the draw, since the settings window enables OK by it.
    EXPECT_FALSE(van_alkalmas(csak_ez(QStringLiteral("ü")), k));
    EXPECT_TRUE(van_alkalmas(csak_ez(QStringLiteral("ű")), k));
    // The longest name in the table, Ágnes, has five letters.
    EXPECT_FALSE(szóválasztás(mind(), {6, 12, false})) << "no name is that long";
}

} // namespace
