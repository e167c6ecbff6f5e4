#include "forgolin/betukevero/keveres.h"

#include "platform/rnd.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

TEST(Keveres, APictureQualifiesByThreeDifferentInnerFirstCharacters)
{
    struct Eset {
        const char* szó;
        bool magyar;
        bool keverhető;
    };
    const Eset esetek[] = {
        {"alma", true, false},     // l, m
        {"macska", true, true},    // a, cs, k
        {"kassza", true, false},   // a, ssz, a: two
        {"asztal", true, true},    // sz, t, a
        {"szusz", true, false},    // u alone inside
        {"kosár", true, true},     // o, s, á
        {"kaszsa", true, false},   // a, sz, s: "sz" and "s" share their first character
        {"sunny", false, false},   // u, n, n
        {"table", false, true},    // a, b, l
        {"dog", false, false},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szó);
        EXPECT_EQ(forgolin::keverhető(u(e.szó), e.magyar), e.keverhető);
    }
}

TEST(Keveres, MacskaReachesTheFiveOtherOrdersOfItsInnerLetters)
{
    QStringList m = forgolin::elérhető_írásmódok(u("macska"), true);
    m.sort();
    EXPECT_EQ(m, (QStringList{u("makcsa"), u("mcsaka"), u("mcskaa"), u("mkacsa"), u("mkcsaa")}));
    // English by characters: "cat" has one inner letter, nothing to exchange.
    EXPECT_TRUE(forgolin::elérhető_írásmódok(u("cat"), false).isEmpty());
    QStringList h = forgolin::elérhető_írásmódok(u("bird"), false);
    h.sort();
    EXPECT_EQ(h, QStringList{u("brid")});
}

// Letters that an exchange brings together are one letter for the next:
// from "macsk" nothing guarantees the cut stays; the walk still ends.
TEST(Keveres, TheWalkEndsAndStaysWithinItsBound)
{
    const QStringList hosszú = forgolin::elérhető_írásmódok(u("magánnyomozó"), true, 50);
    EXPECT_EQ(hosszú.size(), 50);
    EXPECT_EQ(QSet<QString>(hosszú.begin(), hosszú.end()).size(), 50);
    // c + s brought together read as "cs" in the next cut.
    EXPECT_EQ(forgolin::betűcsere(u("mcsak"), 3, 4, true), u("mcska"));
}

TEST(Keveres, TheHyphenationRuleCarriesItsSeenMark)
{
    struct Eset {
        const char* szó;
        const char* szótagolva;
    };
    const Eset esetek[] = {
        {"makcsa", "mak-csa"}, {"mkacsa", "mka-csa"}, {"macska", "macs-ka"}, {"kaland", "ka-land"},
        {"fiaú", "fi-a-ú"},
        {"sas ál", "sas- ál"},  // the blank counts as a consonant
        {"ló sas", "ló sas"},   // no "-" after a blank
        {"Alma", "Alma"},       // a capital is no vowel, so nothing is seen
        {"", ""},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szó);
        EXPECT_EQ(forgolin::szótagolás(u(e.szó)), u(e.szótagolva));
    }
}

TEST(Keveres, TheRightSpellingIsNeverOnTopAndFewerChoicesComeWhenFewerExist)
{
    rnd::seed(141);
    for (int választás = 3; választás <= 6; ++választás) {
        SCOPED_TRACE(választás);
        QSet<int> helyek;
        for (int k = 0; k < 200; ++k) {
            const forgolin::Választék v = forgolin::választék(u("macska"), true, választás);
            ASSERT_EQ(v.szavak.size(), választás);
            ASSERT_GE(v.helyes, 1);
            EXPECT_EQ(v.szavak[v.helyes], u("macska"));
            EXPECT_EQ(QSet<QString>(v.szavak.begin(), v.szavak.end()).size(), választás);
            helyek.insert(v.helyes);
        }
        EXPECT_EQ(helyek.size(), std::size_t(választás - 1));
    }
    // "bird" has one misspelling: two choices, the right one second.
    const forgolin::Választék v = forgolin::választék(u("bird"), false, 6);
    EXPECT_EQ(v.szavak, (QStringList{u("brid"), u("bird")}));
    EXPECT_TRUE(forgolin::választék(u("cat"), false, 4).szavak.isEmpty());
}

} // namespace
