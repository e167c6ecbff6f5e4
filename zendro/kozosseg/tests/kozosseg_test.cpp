#include "testsupport/szavas_kepek.h"

#include "platform/rnd.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "zendro/kozosseg/kozosseg.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace zendro;
using közösség::Feladat;
using közösség::Típus;

namespace {

TEST(KozossegHezag, TheAnswerBoxesSpreadOverThePicturesHeight)
{
    const double várt[] = {715, 442, 279, 170, 92};
    for (int n = 2; n <= 6; ++n)
        EXPECT_EQ(közösség::hézag(2895, 375, n), várt[n - 2]) << n;
    // A half goes to the even neighbour.
    EXPECT_EQ(közösség::hézag(2895 + 4, 375, 3), 444);
    EXPECT_EQ(közösség::hézag(2895 + 8, 375, 3), 444);
}

class KozossegSzabaly : public testsupport::SzavasKépekTeszt {
protected:
    const QString& kategóriája(int k) { return Module_hasznos::képadatbázis[std::size_t(k)][Module_hasznos::mező_kategória]; }
};

// Two pictures of one category; no lone picture, no "egyéb"; the category
// in one box, and no box with a name inside the names shown before it,
// while a name that holds one may come.
TEST_F(KozossegSzabaly, CategoryTasks)
{
    képtábla({{"kutya", "állat", "", ""},
              {"macska", "állat", "", ""},
              {"kalapács", "szerszám", "", ""},
              {"szék", "egyéb", "", ""},
              {"asztal", "egyéb", "", ""}});
    Module_hasznos::kategóriák = {"egyéb", "állat", "ál", "háziállat", "szerszám", "", "jármű", "bútor"};
    rnd::seed(4);
    bool hosszabb = false;
    bool egyéb = false;
    for (int i = 0; i < 60; ++i) {
        const std::optional<Feladat> f = közösség::kategóriafeladat(6);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->típus, Típus::kategória);
        EXPECT_EQ(kategóriája(f->első), "állat");
        EXPECT_EQ(kategóriája(f->második), "állat");
        EXPECT_NE(f->első, f->második);
        ASSERT_EQ(f->dobozok.size(), 6);
        EXPECT_EQ(f->dobozok[f->válasz_helye], "állat");
        EXPECT_EQ(f->dobozok.count("állat"), 1);
        EXPECT_FALSE(f->dobozok.contains("ál"));
        EXPECT_FALSE(f->dobozok.contains(""));
        EXPECT_GE(f->minta, 0);
        EXPECT_LE(f->minta, 2);
        hosszabb |= f->dobozok.contains("háziállat");
        egyéb |= f->dobozok.contains("egyéb");
    }
    EXPECT_TRUE(hosszabb);
    EXPECT_TRUE(egyéb);
    // Too few other names for the boxes: no task.
    Module_hasznos::kategóriák = {"állat", "szerszám"};
    EXPECT_FALSE(közösség::kategóriafeladat(3));
    // Each category alone: no task.
    képtábla({{"kutya", "állat", "", ""}, {"kalapács", "szerszám", "", ""}});
    EXPECT_FALSE(közösség::kategóriafeladat(2));
}

// The box offers the last shared word of the second picture's list; any
// shared word passes; the other boxes take the unrelated words the two do
// not share, and those the bag cannot fill stay empty.
TEST_F(KozossegSzabaly, RelatedWordTasks)
{
    képtábla({{"kutya", "állat", "csont, ugat,, ól", "felhő, hegy"},
              {"farkas", "állat", "ól,, erdő, ugat", "hegy, tenger"},
              {"kő", "egyéb", ",", "víz"}});
    rnd::seed(1);
    for (int i = 0; i < 20; ++i) {
        const std::optional<Feladat> f = közösség::kapcsolódófeladat(5);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->típus, Típus::kapcsolódó_szavak);
        ASSERT_TRUE((f->első == 0 && f->második == 1) || (f->első == 1 && f->második == 0));
        EXPECT_EQ(f->dobozok[f->válasz_helye], f->második == 1 ? "ugat" : "ól");
        QStringList többi = f->dobozok;
        többi.removeAt(f->válasz_helye);
        többi.sort();
        EXPECT_EQ(többi, (QStringList{"", "", "felhő", "tenger"}));
        EXPECT_TRUE(közösség::helyes(*f, "ugat"));
        EXPECT_TRUE(közösség::helyes(*f, "ól"));
        EXPECT_FALSE(közösség::helyes(*f, "csont"));
        EXPECT_FALSE(közösség::helyes(*f, ""));
        EXPECT_FALSE(közösség::helyes(*f, Module_hasznos::kéne_írni));
    }
    // Only empty entries in common: no partner, no task.
    képtábla({{"kutya", "állat", "csont,,", ""}, {"kő", "egyéb", ",erdő,", ""}});
    EXPECT_FALSE(közösség::kapcsolódófeladat(2));
}

TEST_F(KozossegSzabaly, TheSentences)
{
    képtábla({{"alma", "gyümölcs", "", ""}, {"Alma", "gyümölcs", "", ""}, {"körte", "gyümölcs", "", ""}});
    Feladat f{Típus::kategória, 0, 2, {}, 0, 0};
    EXPECT_EQ(közösség::mondat(f, "gyümölcs"), "Mindkét képen gyümölcs látható.");
    f.minta = 1;
    EXPECT_EQ(közösség::mondat(f, közösség::kRövidHely), "Mindkét keretben ___________ képét láthatjuk.");
    f.minta = 2;
    EXPECT_EQ(közösség::mondat(f, "gyümölcs"), "Az alma is, és a körte is gyümölcs.");
    f.első = 1;
    f.második = 0;
    EXPECT_EQ(közösség::mondat(f, "gyümölcs"), "A Alma is, és az alma is gyümölcs.");
    f.típus = Típus::kapcsolódó_szavak;
    EXPECT_EQ(közösség::mondat(f, közösség::kHosszúHely),
              "A következő szó kapcsolódik mindkét képhez: ________________");
    EXPECT_TRUE(közösség::helyes(Feladat{Típus::kategória, 0, 2, {}, 0, 0}, "gyümölcs"));
    EXPECT_FALSE(közösség::helyes(Feladat{Típus::kategória, 0, 2, {}, 0, 0}, "Gyümölcs"));
}

} // namespace
