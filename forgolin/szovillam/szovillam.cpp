#include "forgolin/szovillam/szovillam.h"

#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/letters.h"

#include <algorithm>

namespace forgolin {

void SzóvillámBeállítások::mezők(játékkészlet::Beállításmezők& m)
{
    // The spinners take the file's values one after the other, each within
    // the bounds the other leaves it; what bounds the shortest is the
    // longest as it stood before the reading.
    olvasás_előtti_max_ = betszámmax;
    m.szám(betszámmin, kMinAlsó, kMinFelső)
        .szám(betszámmax, kMinAlsó, kMaxFelső)
        .szám(mp, 0, kMpFelső)
        .szám(tizedmp, 0, 9)
        .szám(századmp, 0, 9)
        .igaz_hamis(magyar)
        .igaz_hamis(angol);
}

void SzóvillámBeállítások::kapcsolatok()
{
    betszámmin = std::clamp(betszámmin, kMinAlsó, std::min(kMinFelső, std::max(kMinAlsó, olvasás_előtti_max_)));
    betszámmax = std::clamp(betszámmax, betszámmin, kMaxFelső);
    olvasás_előtti_max_ = betszámmax;
    if (magyar == angol) {
        magyar = true;
        angol = false;
    }
}

int SzóvillámBeállítások::villanásidő() const
{
    const int ms = mp * 1000 + tizedmp * 100 + századmp * 10;
    return ms < kLegrövidebbVillanás ? kAlapVillanás : ms;
}

QString SzóvillámBeállítások::idő_szöveg() const
{
    return QStringLiteral("%1.%2%3").arg(mp).arg(tizedmp).arg(századmp);
}

namespace {

const Module_hasznos::képadat& rekord(int kép) { return Module_hasznos::képadatbázis[std::size_t(kép)]; }

} // namespace

int névhossz(int kép, bool angol)
{
    if (angol)
        return int(rekord(kép)[Module_hasznos::mező_angol].size());
    return int(letters::split(rekord(kép)[Module_hasznos::mező_név], letters::Rules{}).size());
}

QString villanó_név(int kép, bool angol)
{
    return rekord(kép)[angol ? Module_hasznos::mező_angol : Module_hasznos::mező_név];
}

std::optional<SzóvillámFeladat> feladat_választás(const SzóvillámBeállítások& b)
{
    const bool angol = b.angol;
    // Two pictures of one name in the language shown would both show the
    // flashed word, and one of them would be judged wrong.
    const std::vector<int> képek = játékkészlet::különböző_nevű_képek(
        kFeladatképek,
        [&](int i) {
            const int n = névhossz(i, angol);
            return n >= b.betszámmin && n <= b.betszámmax;
        },
        játékkészlet::mezőszöveg(angol ? Module_hasznos::mező_angol : Module_hasznos::mező_név));
    if (int(képek.size()) < kFeladatképek)
        return std::nullopt;
    SzóvillámFeladat f;
    std::copy(képek.begin(), képek.end(), f.képek.begin());
    f.helyes = *játékkészlet::egyenletes(kFeladatképek);
    return f;
}

void Villámóra::új_feladat()
{
    // An old flash must not end in the middle of the new countdown, nor
    // bring its "?" up early.
    óra_.leállít(villám);
    óra_.leállít(kérdőjel);
    kérdőjel_ = false;
    visszaszámlálás_ = 4;
    kiírás({});
    számláló_be();
}

void Villámóra::újra()
{
    kérdőjel_ = false;
    if (változás)
        változás();
    számláló_be();
}

void Villámóra::leállítás()
{
    for (Időzítő i : {visszaszámláló, villám, kérdőjel})
        óra_.leállít(i);
}

void Villámóra::számláló_be()
{
    // Starting a countdown that runs afresh would put its next tick off and
    // stretch the count at every wrong click.
    óra_.bekapcsol(visszaszámláló);
}

void Villámóra::visszaszámláló_tick()
{
    --visszaszámlálás_;
    if (visszaszámlálás_ > 0) {
        kiírás(QStringLiteral(" %1").arg(visszaszámlálás_));
        return;
    }
    if (visszaszámlálás_ == 0) {
        kiírás({});
        return;
    }
    visszaszámlálás_ = 4;
    óra_.leállít(visszaszámláló);
    kiírás(szó ? szó() : QString());
    óra_.indít(villám, villanásidő ? villanásidő() : SzóvillámBeállítások::kAlapVillanás);
}

void Villámóra::villám_tick()
{
    óra_.leállít(villám);
    kiírás({});
    óra_.bekapcsol(kérdőjel);
}

void Villámóra::kérdőjel_tick()
{
    óra_.leállít(kérdőjel);
    kérdőjel_ = true;
    if (változás)
        változás();
}

void Villámóra::kiírás(const QString& szöveg)
{
    felirat_ = szöveg;
    if (változás)
        változás();
}

Villámóra::Állapot Villámóra::állapot() const
{
    if (óra_.fut(villám))
        return Állapot::villanás;
    if (óra_.fut(visszaszámláló))
        return Állapot::számlálás;
    if (óra_.fut(kérdőjel))
        return Állapot::várakozás;
    return Állapot::kérdés;
}

} // namespace forgolin
