#include "testsupport/szavas_kepek.h"

#include "platform/rnd.h"
#include "zendro/szena_szalma/szena_szalma.h"

#include <gtest/gtest.h>

using namespace zendro;

namespace {

class SzenaSzalmaSzabaly : public testsupport::SzavasKépekTeszt {};

// The right picture's three tests, and a right picture that passes them.
TEST_F(SzenaSzalmaSzabaly, TheRightPictureTests)
{
    képtábla({{"kutya", "állat", "csont, ugat, póráz", ""},
              {"macska", "állat", "egér, dorombol", ""},
              {"kalapács", "szerszám", "szög, ütés", ""},
              {"bicikli", "jármű", "pór, kerék", ""},
              {"autó", "jármű", "kerék, ugat", ""},
              {"vonat", "jármű", "sín,, mozdony,", ""},
              {"szék", "bútor", "", ""},
              {"asztal", "bútor", " , ", ""}});
    EXPECT_FALSE(széna_szalma::párja_lehet(0, 0));   // the left picture itself
    EXPECT_FALSE(széna_szalma::párja_lehet(0, 1));   // the same category
    EXPECT_TRUE(széna_szalma::párja_lehet(0, 2));
    EXPECT_FALSE(széna_szalma::párja_lehet(0, 3));   // "pór" begins "póráz"
    EXPECT_FALSE(széna_szalma::párja_lehet(0, 4));   // "ugat" is a word of both
    EXPECT_TRUE(széna_szalma::párja_lehet(0, 5));    // its empty entries match nothing
    EXPECT_FALSE(széna_szalma::párja_lehet(0, 6));   // no words
    EXPECT_FALSE(széna_szalma::párja_lehet(0, 7));   // only empty entries
    EXPECT_TRUE(széna_szalma::párja_lehet(5, 0));
}

TEST_F(SzenaSzalmaSzabaly, OnlyPairsThatMakeATaskAreDrawn)
{
    képtábla({{"kutya", "állat", "csont", ""},
              {"macska", "állat", "egér", ""},
              {"szög", "szerszám", "", ""},
              {"kalapács", "szerszám", "szög", ""}});
    rnd::seed(5);
    for (int i = 0; i < 30; ++i) {
        const std::optional<széna_szalma::Pár> p = széna_szalma::pár_sorsolás();
        ASSERT_TRUE(p);
        EXPECT_TRUE(széna_szalma::párja_lehet(p->bal, p->jobb));
        EXPECT_NE(p->bal, 2);
        EXPECT_NE(p->jobb, 2);
    }
    // One category alone offers no pair.
    képtábla({{"kutya", "állat", "csont", ""}, {"macska", "állat", "egér", ""}});
    EXPECT_EQ(széna_szalma::pár_sorsolás(), std::nullopt);
}

TEST_F(SzenaSzalmaSzabaly, TheFirstWordsOfTheListAreTheCards)
{
    képtábla({{"kutya", "állat", "csont,, ugat , póráz, ól, bolha, farok, mancs", ""}});
    EXPECT_EQ(széna_szalma::kártyaszavak(0, 3), (QStringList{"csont", "ugat", "póráz"}));
    EXPECT_EQ(széna_szalma::kártyaszavak(0, 6).size(), 6);
    képtábla({{"kutya", "állat", "csont, ugat, póráz, ól, bolha", ""}});
    EXPECT_EQ(széna_szalma::kártyaszavak(0, 6).size(), 5);
}

// A card counts by its own text against the whole list of its picture;
// one left in the middle fails the sorting.
TEST_F(SzenaSzalmaSzabaly, JudgingTheSorting)
{
    képtábla({{"kutya", "állat", "csont, ugat, póráz", ""}, {"kalapács", "szerszám", "szög, ütés", ""}});
    const széna_szalma::Pár pár{0, 1};
    using K = széna_szalma::Kártya;
    EXPECT_TRUE(széna_szalma::helyes(pár, {K{"csont", 0}, K{"póráz", 0}, K{"szög", 1}}));
    EXPECT_FALSE(széna_szalma::helyes(pár, {K{"csont", 0}, K{"szög", 2}}));
    EXPECT_FALSE(széna_szalma::helyes(pár, {K{"csont", 1}, K{"szög", 1}}));
    EXPECT_FALSE(széna_szalma::helyes(pár, {K{"Csont", 0}}));
    EXPECT_FALSE(széna_szalma::helyes(pár, {K{"cson", 0}}));
}

} // namespace
