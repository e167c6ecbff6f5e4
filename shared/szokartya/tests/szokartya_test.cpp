#include "shared/szokartya/szokartya.h"

#include "platform/rnd.h"

#include <gtest/gtest.h>

using namespace szókártya;

namespace {

Kártyahely kártya(double bal, double tető, int doboz = 0) { return {bal, tető, 2000, 375, doboz}; }

TEST(Kartyaszavak, OneCardPerRealWord)
{
    struct Eset {
        const char* lista;
        QStringList szavak;
    };
    const Eset esetek[] = {
        {"alma, körte", {"alma", "körte"}},
        {"alma,,körte", {"alma", "körte"}},
        {" alma ,  , körte,", {"alma", "körte"}},
        {",alma", {"alma"}},
        {"", {}},
        {" , ,", {}},
        {"fa ág, szép virág", {"fa ág", "szép virág"}},
    };
    // The second round answers from the lists read before, whatever the
    // caller did to the list it got.
    for (int kör = 0; kör < 2; ++kör) {
        for (const Eset& e : esetek) {
            QStringList kapott = kártyaszavak(QString::fromUtf8(e.lista));
            EXPECT_EQ(kapott, e.szavak) << e.lista;
            kapott << QStringLiteral("másik");
        }
    }
}

TEST(Kartyaszavak, OverlapIsStrict)
{
    const Kártyahely a = kártya(0, 0);
    EXPECT_TRUE(átfed(a, kártya(10, 10)));
    EXPECT_TRUE(átfed(kártya(1999, 374), a));
    // Touching edges, below and beside.
    EXPECT_FALSE(átfed(kártya(0, 375), a));
    EXPECT_FALSE(átfed(a, kártya(0, 375)));
    EXPECT_FALSE(átfed(kártya(2000, 0), a));
    EXPECT_FALSE(átfed(kártya(-2000, 0), a));
    EXPECT_FALSE(átfed(kártya(0, -375), a));
}

TEST(Kartyaszoras, CardsInARoomyBoxNeitherOverlapNorLeaveIt)
{
    rnd::seed(7);
    std::vector<Kártyahely> h(8, kártya(0, 0));
    const std::vector<int> sorrend{0, 1, 2, 3, 4, 5, 6, 7};
    const QSizeF belső(9300, 3000);
    szétszórás(h, sorrend, belső, {});
    for (std::size_t i = 0; i < h.size(); ++i) {
        EXPECT_GE(h[i].bal, 0);
        EXPECT_GE(h[i].tető, 0);
        EXPECT_LE(h[i].bal + h[i].szélesség, belső.width());
        EXPECT_LE(h[i].tető + h[i].magasság, belső.height());
        EXPECT_EQ(h[i].bal, std::floor(h[i].bal));
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(átfed(h[i], h[j])) << i << " over " << j;
    }
}

// A box with room for two cards only: the draws end at their limit and the
// rest of the cards lie where their last draw put them.
TEST(Kartyaszoras, TheDrawsEndAtTheirLimit)
{
    rnd::seed(3);
    std::vector<Kártyahely> h(6, kártya(0, 0));
    szétszórás(h, {0, 1, 2, 3, 4, 5}, QSizeF(2100, 800), {});
    for (const Kártyahely& k : h) {
        EXPECT_LE(k.tető + k.magasság, 800);
        EXPECT_LE(k.bal + k.szélesség, 2100);
    }
}

// Twelve cards in the narrow column of the two-picture game: once the draws
// are spent, the rest take the free card-high slots from the top, so no two
// overlap while the column has room.
TEST(Kartyaszoras, AFullColumnFillsItsSlots)
{
    for (std::uint64_t mag : {1u, 2u, 3u, 4u, 5u}) {
        rnd::seed(mag);
        std::vector<Kártyahely> h(12, Kártyahely{0, 0, 1935, 375, 0});
        std::vector<int> sorrend(12);
        for (int i = 0; i < 12; ++i)
            sorrend[std::size_t(i)] = i;
        Szórás sz;
        sz.tető_előbb = false;
        sz.oszlopba = true;
        szétszórás(h, sorrend, QSizeF(3075, 4500), sz);
        for (std::size_t i = 0; i < h.size(); ++i) {
            EXPECT_LE(h[i].tető + h[i].magasság, 4500);
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(átfed(h[i], h[j])) << "seed " << mag << ": " << i << " over " << j;
        }
    }
}

TEST(Kartyaszoras, ClampedIntoTheBox)
{
    Kártyahely k = kártya(-50, 5000);
    tárolóba(k, QSizeF(3000, 2800));
    EXPECT_EQ(k.bal, 0);
    EXPECT_EQ(k.tető, 2800 - 375);
    k = kártya(2500, -1);
    tárolóba(k, QSizeF(3000, 2800));
    EXPECT_EQ(k.bal, 1000);
    EXPECT_EQ(k.tető, 0);
}

TEST(Kartyatolas, ANeighbourGoesAThirdOfACardAwayOnItsOwnSide)
{
    const std::vector<QSizeF> belső{QSizeF(9000, 3000), QSizeF(9000, 3000)};
    // Below p, above p, the same top, and one in another box.
    std::vector<Kártyahely> h{kártya(100, 1000), kártya(150, 1050), kártya(1000, 0), kártya(100, 1000, 1)};
    széttolás(h, 0, belső);
    EXPECT_EQ(h[1].tető, 1125);
    EXPECT_EQ(h[3].tető, 1000);

    h = {kártya(100, 1000), kártya(150, 950)};
    széttolás(h, 0, belső);
    EXPECT_EQ(h[1].tető, 875);

    h = {kártya(100, 1000), kártya(200, 1000)};
    széttolás(h, 0, belső);
    EXPECT_EQ(h[0].tető, 1000);
    EXPECT_EQ(h[1].tető, 1000);
}

// Cards laid so that each push lands a card just above the next one: the
// chain runs eleven pushes deep (depth 0 to 10) and no further.
TEST(Kartyatolas, TheChainIsBounded)
{
    std::vector<Kártyahely> h{kártya(100, 0)};
    for (int k = 1; k < 14; ++k)
        h.push_back(kártya(100, 125 * (k - 1) + 5));
    széttolás(h, 0, {QSizeF(9000, 9000)});
    for (std::size_t k = 1; k < h.size(); ++k)
        EXPECT_EQ(h[k].tető, k <= 11 ? 125 * double(k) : 125 * (double(k) - 1) + 5) << k;
}

// A card pushed past the bottom of its box stays inside it, where it can
// still be dragged.
TEST(Kartyatolas, APushedCardStaysInItsBox)
{
    std::vector<Kártyahely> h{kártya(100, 1100), kártya(100, 1120)};
    széttolás(h, 0, {QSizeF(9000, 1500)});
    EXPECT_EQ(h[1].tető, 1500 - 375);
    h = {kártya(100, 60), kártya(100, 10)};
    széttolás(h, 0, {QSizeF(9000, 1500)});
    EXPECT_EQ(h[1].tető, 0);
}

} // namespace
