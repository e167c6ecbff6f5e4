// The starter set as two games of the second collection use it, read from
// the data root the build lays out: the word chain must find varied chains
// on its default settings, and the syllable game must be able to ask every
// picture. A change of the set that starves either shows here, not as an
// empty game on a child's screen.

#include "data/tests/shipped.h"
#include "forgolin/szolanc/frm_szolanc_beallitasok.h"
#include "forgolin/szolanc/szolanc.h"
#include "forgolin/szotagolo/szotagolas.h"
#include "shared/pictureset/kepadatbazis.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>
#include <random>

namespace {

namespace mh = Module_hasznos;
namespace sz = forgolin::szólánc;

struct Láncok {
    QSet<QString> láncok;
    QSet<int> képek;
};

// Tasks as the game builds them, from one seed: the chains they hold and
// the pictures those chains draw on.
Láncok láncok_a_játékból(const forgolin::SzóláncBeállítások& b, sz::Kapcsolás k, int feladatok)
{
    std::mt19937 gen(98);
    Láncok l;
    for (int i = 0; i < feladatok; ++i) {
        sz::Láncépítő építő(k, b.betűszám, [&gen](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); });
        const std::optional<sz::Feladat> f = építő.feladat(b.képekszáma);
        if (!f) {
            ADD_FAILURE() << "task " << i << " found no chain";
            return l;
        }
        EXPECT_TRUE(sz::láncellenőrzés(k, f->lánc));
        EXPECT_EQ(int(f->kártyák.size()), b.képekszáma);
        QStringList nevek;
        for (const int kép : f->lánc) {
            nevek << mh::képadatbázis[std::size_t(kép)][mh::mező_név];
            l.képek.insert(kép);
        }
        l.láncok.insert(nevek.join(QStringLiteral(" › ")));
    }
    return l;
}

TEST(StarterSetInTheGames, TheWordChainVariesOnItsDefaultsAndTheSyllableGameAsksEveryPicture)
{
    mh::képadatbázis_betöltés(datatest::installed, {}, mh::Olvasásmód::második());
    ASSERT_GE(mh::utolsó_képindex, 120) << "the starter set is not in the data root";

    // A new user's game: no settings file, so the dialog's own values.
    const forgolin::SzóláncBeállítások alap;
    ASSERT_EQ(alap.kapcsolás(), sz::Kapcsolás::szótag);
    {
        SCOPED_TRACE("syllables, the default rule");
        const Láncok l = láncok_a_játékból(alap, sz::Kapcsolás::szótag, 300);
        EXPECT_GE(l.láncok.size(), 50);
        EXPECT_GE(l.képek.size(), 20);
    }
    {
        SCOPED_TRACE("the last two letters");
        const Láncok l = láncok_a_játékból(alap, sz::Kapcsolás::két_betű, 300);
        EXPECT_GE(l.láncok.size(), 20);
    }

    QStringList kimaradók;
    for (int i = 0; i <= mh::utolsó_képindex; ++i) {
        const mh::képadat& r = mh::képadatbázis[std::size_t(i)];
        if (!forgolin::szótagolható(r[mh::mező_név], r[mh::mező_szótagolva]))
            kimaradók << r[mh::mező_név] + QStringLiteral(" (") + r[mh::mező_szótagolva] + QStringLiteral(")");
    }
    EXPECT_TRUE(kimaradók.isEmpty()) << "never asked in Szótagoló: " << kimaradók.join(", ").toStdString();

    mh::képadatbázis.clear();
    mh::utolsó_képindex = -1;
}

} // namespace
