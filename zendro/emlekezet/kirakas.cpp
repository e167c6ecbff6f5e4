/*
 * Draws the pictures of a task and keeps the state of its ordering phase. The pool is drawn from
 * the table entries that pass the letter filter, the sequence from that pool, and a Kirakás then
 * holds both beside two changing lists: what stands in the slots and which pool places show. A
 * drop changes these two together, so that a pool picture is either in a slot or showing in the
 * pool, and the ready flag is then worked out again from the slots.
 */
#include "zendro/emlekezet/kirakas.h"

#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/trimla.h"

#include <algorithm>

namespace zendro::emlékező {

int betűszám(int kép)
{
    trimla t;
    t.value(Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_név]);
    return int(t.MAGYARBETŰKSZÁMA().toNumber());
}

// A setting of 6 gives 6, while 12 gives 20: even without a limit a name of 21 letters stays out.
int betűhatár(int legfeljebb) { return legfeljebb >= kKorlátlan ? kKorlátlanBetűk : legfeljebb; }

namespace {

// `darab` different entries of `jelöltek`, drawn one after the other.
std::vector<int> különbözők(std::vector<int> jelöltek, int darab)
{
    std::vector<int> húzottak;
    if (darab < 0 || int(jelöltek.size()) < darab)
        return húzottak;
    for (int j = 0; j < darab; ++j) {
        // The size check above leaves a candidate for each draw: 5 candidates and 4 draws go
        // through sizes 5, 4, 3 and 2.
        const auto i = std::size_t(*játékkészlet::egyenletes(int(jelöltek.size())));
        húzottak.push_back(jelöltek[i]);
        jelöltek.erase(jelöltek.begin() + std::ptrdiff_t(i));
    }
    return húzottak;
}

} // namespace

std::vector<int> képválaszték(int darab, int legalább, int legfeljebb)
{
    const int határ = betűhatár(legfeljebb);
    return különbözők(játékkészlet::képjelöltek([&](int kép) {
                          const int n = betűszám(kép);
                          return n >= legalább && n <= határ;
                      }),
                      darab);
}

std::vector<int> sorrend_sorsolás(const std::vector<int>& választék, int darab)
{
    return különbözők(választék, darab);
}

Kirakás::Kirakás(std::vector<int> választék, std::vector<int> sorrend)
    : választék_(std::move(választék)), sorrend_(std::move(sorrend))
{
    alaphelyzet();
}

void Kirakás::alaphelyzet()
{
    helyek_.assign(sorrend_.size(), kÜres);
    látható_.assign(választék_.size(), true);
    kész_ = false;
}

void Kirakás::kész_frissítése()
{
    // Without the first test a task with no slots would count as ready.
    kész_ = !helyek_.empty() && std::find(helyek_.begin(), helyek_.end(), kÜres) == helyek_.end();
}

void Kirakás::visszaadás(int j)
{
    int& kép = helyek_[std::size_t(j)];
    if (kép != kÜres) {
        // A slot keeps the picture's number, not its pool place, so the place has to be searched
        // for.
        for (std::size_t k = 0; k < választék_.size(); ++k)
            if (választék_[k] == kép)
                látható_[k] = true;
        kép = kÜres;
    }
    kész_frissítése();
}

void Kirakás::ejtés_helyre(int t, Forrás forrás)
{
    // A pool place whose picture stands in a slot has nothing to give.
    if (!forrás.hely && !látható_[std::size_t(forrás.index)])
        return;
    if (helyek_[std::size_t(t)] != kÜres)
        visszaadás(t);
    // Read only now: a slot clicked has just given its picture back.
    const int kép = forrás.hely ? helyek_[std::size_t(forrás.index)] : választék_[std::size_t(forrás.index)];
    helyek_[std::size_t(t)] = kép;
    if (forrás.hely)
        helyek_[std::size_t(forrás.index)] = kÜres;
    else
        látható_[std::size_t(forrás.index)] = false;
    kész_frissítése();
}

void Kirakás::ejtés_választékra(Forrás forrás)
{
    if (forrás.hely)
        visszaadás(forrás.index);
}

bool Kirakás::ellenőrzés()
{
    if (helyek_ == sorrend_)
        return true;
    kész_ = false;
    return false;
}

} // namespace zendro::emlékező
