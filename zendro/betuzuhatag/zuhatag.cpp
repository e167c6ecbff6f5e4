/*
 * Keeps the field as one array of cells numbered row by row and plays the game on it. A hover
 * marks the group under the pointer red and stores its worth in várható_; a click relies on both,
 * takes the red cells out, lets the letters above drop, closes empty columns and looks for a
 * remaining pair. The counters in maradék_ have to change together with the cells. The free
 * functions supply the points and the five letters a game starts with.
 */
#include "zendro/betuzuhatag/zuhatag.h"

#include "platform/rnd.h"
#include "shared/text/abc.h"

#include <vector>

namespace zendro {

namespace {

// Down, right, up, left: the order a group spreads in.
constexpr std::array<std::array<int, 2>, 4> kIrányok{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

bool a_mezőn(int oszlop, int sor)
{
    return oszlop >= 0 && oszlop < kZuhatagOldal && sor >= 0 && sor < kZuhatagOldal;
}

// The neighbours of a cell that lie on the field.
template <class F>
void szomszédok(int k, F&& f)
{
    for (const auto& [dx, dy] : kIrányok) {
        const int x = oszlopa(k) + dx;
        const int y = sora(k) + dy;
        // Column and row are tested apart because cell numbers run on over the end of a row: the
        // place left of cell 15 (column 0, row 1) would come out as 14, the last cell of row 0.
        if (a_mezőn(x, y))
            f(cellaszám(x, y));
    }
}

} // namespace

std::int32_t csoportpont(int n, Zuhatagcél cél)
{
    if (n <= 1)
        return 0;
    if (cél == Zuhatagcél::eltüntetés)
        return n;
    // In 32 bits: the whole field as one group is worth 3,796,875.
    const std::int64_t köb = std::int64_t(n) * n * n;
    return std::int32_t(köb / 3);
}

const QStringList& betűcsoportok()
{
    // The settings pick an entry by its place in this list, so the order matters.
    static const QStringList csoportok = QString::fromUtf8(
        "a-á-e-é-ó,i-u-ú-ü-ű,o-ó-ö-ő-ü,b-d-p-q-h,d-t-f-v-b,g-k-m-n-ny,s-z-sz-zs-cs,"
        "c-cs-g-gy-ny,b-p-e-é-í,i-í-e-é-g,r-l-ly-k-h,d-dz-dzs-sz-zs,cs-zs-sz-gy-ny,ly-j-l-f-v")
                                             .split(u',');
    return csoportok;
}

Zuhatagbetűk csoport_betűi(const QString& bejegyzés)
{
    const QStringList részek = bejegyzés.split(u'-');
    Zuhatagbetűk betűk;
    // Missing parts stay empty texts, and parts past the fifth are ignored.
    for (int i = 0; i < kZuhatagBetűszám && i < részek.size(); ++i)
        betűk[std::size_t(i)] = részek[i];
    return betűk;
}

bool saját_betűk_jók(const Zuhatagbetűk& betűk)
{
    for (std::size_t i = 0; i < betűk.size(); ++i) {
        if (betűk[i].isEmpty())
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (betűk[j] == betűk[i])
                return false;
    }
    return true;
}

Zuhatagbetűk véletlen_betűk()
{
    abc ábécé;
    ábécé.nagybetűk_is(false);
    ábécé.qwxy_is(false);
    QStringList szabad;
    for (int i = 0; i <= ábécé.uboundbetű(); ++i)
        szabad << ábécé.érték(i).toText();
    Zuhatagbetűk betűk;
    for (QString& b : betűk)
        b = szabad.takeAt(rnd::below(int(szabad.size())));
    return betűk;
}

void Zuhatag::kezdés(const Zuhatagbetűk& betűk)
{
    betűk_ = betűk;
    cellák_.fill(Cella{});
    maradék_.fill(0);
    pontszám_ = 0;
    várható_ = 0;
    utolsó_cella_.reset();
}

void Zuhatag::új_játék(const Zuhatagbetűk& betűk)
{
    kezdés(betűk);
    // Drawing again until a letter with room in the block comes up gives
    // each such letter the same chance as choosing among them does.
    std::array<int, kZuhatagBetűszám> blokkban{};
    int lerakva = 0;
    for (int oszlop = 0; oszlop < kZuhatagOldal; ++oszlop)
        for (int sor = 0; sor < kZuhatagOldal; ++sor) {
            // Never empty: a block has 15 places, its five letters have room for three each, and
            // the counts start again after the fifteenth. A column is also 15 cells, so blocks and
            // columns end together.
            std::vector<int> jelöltek;
            for (int l = 0; l < kZuhatagBetűszám; ++l)
                if (blokkban[std::size_t(l)] < kZuhatagOszloponként)
                    jelöltek.push_back(l);
            const int l = jelöltek[std::size_t(rnd::below(int(jelöltek.size())))];
            ++blokkban[std::size_t(l)];
            if (++lerakva == kZuhatagOszloponként * kZuhatagBetűszám) {
                blokkban.fill(0);
                lerakva = 0;
            }
            ++maradék_[std::size_t(l)];
            cellák_[std::size_t(cellaszám(oszlop, sor))] = {betűk_[std::size_t(l)], false};
        }
}

void Zuhatag::üres_játék() { kezdés({}); }

void Zuhatag::állás(const Zuhatagbetűk& betűk, const QStringList& sorok)
{
    kezdés(betűk);
    const int első = kZuhatagOldal - int(sorok.size());
    for (int i = 0; i < sorok.size(); ++i)
        for (int oszlop = 0; oszlop < kZuhatagOldal && oszlop < sorok[i].size(); ++oszlop) {
            const int l = sorok[i][oszlop].digitValue();
            // digitValue gives -1 for a character that is no digit. With more than 15 rows első is
            // negative, and the topmost texts are skipped.
            if (l < 0 || l >= kZuhatagBetűszám || első + i < 0)
                continue;
            ++maradék_[std::size_t(l)];
            cellák_[std::size_t(cellaszám(oszlop, első + i))].betű = betűk_[std::size_t(l)];
        }
}

int Zuhatag::össz() const
{
    int n = 0;
    for (int m : maradék_)
        n += m;
    return n;
}

int Zuhatag::betűindex(const QString& betű) const
{
    for (int i = 0; i < kZuhatagBetűszám; ++i)
        if (betűk_[std::size_t(i)] == betű)
            return i;
    return -1;
}

int Zuhatag::csoport_kijelölése(int k)
{
    const QString betű = cella(k).betű;
    // A stack rather than recursion: a group may hold the whole field.
    std::vector<int> várakozók{k};
    cellák_[std::size_t(k)].piros = true;
    int darab = 1;
    while (!várakozók.empty()) {
        const int c = várakozók.back();
        várakozók.pop_back();
        szomszédok(c, [&](int n) {
            Cella& sz = cellák_[std::size_t(n)];
            // A cell turns red when it is pushed, not when it is popped, so one with two
            // neighbours in the group is still counted once.
            if (!sz.piros && sz.betű == betű) {
                sz.piros = true;
                ++darab;
                várakozók.push_back(n);
            }
        });
    }
    return darab;
}

void Zuhatag::kijelölés_törlése(int k)
{
    std::vector<int> várakozók{k};
    cellák_[std::size_t(k)].piros = false;
    while (!várakozók.empty()) {
        const int c = várakozók.back();
        várakozók.pop_back();
        szomszédok(c, [&](int n) {
            if (cellák_[std::size_t(n)].piros) {
                cellák_[std::size_t(n)].piros = false;
                várakozók.push_back(n);
            }
        });
    }
}

void Zuhatag::rámutatás(int k, Zuhatagcél cél)
{
    // Within the red group nothing is worked out again, so várható_ keeps the goal it was marked
    // with.
    if (k < 0 || k >= kZuhatagCellák || utolsó_cella_ == k || cella(k).piros)
        return;
    // The old group goes first: the clearing follows red cells of any letter and would run on into
    // a new group beside it.
    if (utolsó_cella_)
        kijelölés_törlése(*utolsó_cella_);
    utolsó_cella_ = k;
    várható_ = cella(k).betű.isEmpty() ? 0 : csoportpont(csoport_kijelölése(k), cél);
}

void Zuhatag::törlés(int k) { cellák_[std::size_t(k)] = Cella{}; }

Zuhatag::Eltávolítás Zuhatag::kattintás(int k)
{
    Eltávolítás e;
    if (várható_ == 0) {
        e.elutasítva = true;
        return e;
    }
    if (k < 0 || k >= kZuhatagCellák || !cella(k).piros)
        return e;
    // The red cells all hold this letter.
    const int a = betűindex(cella(k).betű);
    // From the bottom up, since a removal moves only cells above place j, and those are still to
    // be visited.
    for (int j = kZuhatagCellák - 1; j >= 0; --j) {
        // What falls into place j may be red too, and goes at once.
        while (cellák_[std::size_t(j)].piros) {
            if (a >= 0)
                --maradék_[std::size_t(a)];
            ++e.cellák;
            const int oszlop = oszlopa(j);
            for (int sor = sora(j); sor >= 1; --sor) {
                Cella& ide = cellák_[std::size_t(cellaszám(oszlop, sor))];
                // The red flag moves with the letter: with rows 13 and 14 of a column red, the
                // loop takes two cells out at row 14.
                ide = cella(oszlop, sor - 1);
                if (ide.betű.isEmpty())
                    break;
            }
            // Nothing falls into row 0, so it is cleared here; in a full red column the while loop
            // would otherwise not end.
            törlés(cellaszám(oszlop, 0));
        }
    }
    pontszám_ += várható_;
    // The pointer now stands over whatever fell in: the hover starts again
    // from no cell, so that even cell 0 shows its new group.
    utolsó_cella_.reset();
    // Closing can bring equal letters together, so it comes before the search: 1001 without its 0s
    // is 1..1, then 11, and the game goes on.
    oszlopok_zárása();
    e.vége = !van_csoport();
    return e;
}

void Zuhatag::oszlopok_zárása()
{
    const int alsó = kZuhatagOldal - 1;
    int e = 0;
    for (int oszlop = kZuhatagOldal - 1; oszlop >= 0; --oszlop)
        if (!cella(oszlop, alsó).betű.isEmpty()) {
            e = oszlop;
            break;
        }
    // From right to left, so that no empty column is passed over: 1..2 becomes 1.2 and then 12.
    for (int c = e; c >= 0; --c) {
        // Letters rest on the bottom: an empty bottom cell is an empty column.
        if (!cella(c, alsó).betű.isEmpty())
            continue;
        for (int m = c; m < e; ++m)
            for (int sor = alsó; sor >= 0; --sor)
                cellák_[std::size_t(cellaszám(m, sor))] = cella(m + 1, sor);
        // The copying leaves the last column standing twice, so the original is cleared.
        for (int sor = 0; sor <= alsó; ++sor)
            törlés(cellaszám(e, sor));
    }
}

bool Zuhatag::van_csoport() const
{
    for (int k = 0; k < kZuhatagCellák; ++k) {
        const QString& b = cella(k).betű;
        if (b.isEmpty())
            continue;
        // Right and down are enough, as a pair is met at its left or upper cell. The column test
        // keeps cells 14 and 15 apart.
        if (oszlopa(k) + 1 < kZuhatagOldal && cella(k + 1).betű == b)
            return true;
        if (sora(k) + 1 < kZuhatagOldal && cella(k + kZuhatagOldal).betű == b)
            return true;
    }
    return false;
}

} // namespace zendro
