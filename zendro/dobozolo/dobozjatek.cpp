/*
 * Picks the three labels of a jar-sorting game from the settings and keeps the game's score, lives
 * and level without touching its window. The game type decides the source: letters, a group's
 * syllable triples, or the names of pictures; the result carries either the labels or the message
 * that says why there are none. új_játék takes the labels before any jar is judged, and then each
 * dropped or lost jar returns an Ítélet telling the caller what changed. játékvég closes the game
 * with the high-score table and the panel.
 */
#include "zendro/dobozolo/dobozjatek.h"

#include "platform/rnd.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/records/frm_rekord.h"
#include "shared/rewards/jutalom.h"
#include "shared/text/trimla.h"
#include "shared/windows/single_window.h"

#include <algorithm>
#include <vector>

namespace dobozoló {

// "s-sz-z" has its hyphens at 1 and 4, so the middle piece is mid(2, 2), "sz", and the last
// mid(5), "z". With fewer hyphens the later entries stay empty.
std::array<QString, 3> hármas_bontás(const QString& hármas)
{
    const qsizetype első = hármas.indexOf(QLatin1Char('-'));
    if (első < 0)
        return {hármas, {}, {}};
    const qsizetype második = hármas.indexOf(QLatin1Char('-'), első + 1);
    if (második < 0)
        return {hármas.left(első), hármas.mid(első + 1), {}};
    return {hármas.left(első), hármas.mid(első + 1, második - első - 1), hármas.mid(második + 1)};
}

QStringList példa_hármasai(const QString& példa)
{
    // With ", " added, "a, b" splits into "a", "b" and an empty piece. An empty example still
    // gives one (empty) entry, so the list is never empty.
    QStringList hármasok = (példa + QStringLiteral(", ")).split(QStringLiteral(", "));
    // The ", " put after the last triple leaves an empty piece behind it.
    hármasok.removeLast();
    return hármasok;
}

int betűszám(const QString& név)
{
    trimla t;
    t.value(név);
    return int(t.MAGYARBETŰKSZÁMA().toNumber());
}

namespace {

Feliratválasztás szövegekből(const std::array<QString, 3>& szövegek)
{
    Feliratok f;
    f.szövegek = szövegek;
    return {f, {}};
}

Feliratválasztás betűkből(const DobozBeállítások& b)
{
    // Own letters take precedence: while the switch is on, the ticked triples are not looked at.
    if (b.saját) {
        if (std::any_of(b.sajátbetűk.begin(), b.sajátbetűk.end(), [](const QString& s) { return s.isEmpty(); }))
            return {std::nullopt, kÜresSajátBetű};
        return szövegekből(b.sajátbetűk);
    }
    std::vector<int> kijelöltek;
    for (int i = 0; i < kHármasszám; ++i)
        if (b.hármasok[std::size_t(i)])
            kijelöltek.push_back(i);
    const std::optional<int> k = játékkészlet::választás(kijelöltek);
    if (!k)
        return {std::nullopt, kNincsHármas};
    return szövegekből(hármas_bontás(betűhármasok()[std::size_t(*k)]));
}

Feliratválasztás csoportból(const DobozBeállítások& b)
{
    // The index comes from the settings and is checked before it reaches the array.
    if (b.csoport < 0 || b.csoport >= kCsoportszám)
        return {std::nullopt, kNincsBetűcsoport};
    const QStringList hármasok = példa_hármasai(betűcsoportok()[std::size_t(b.csoport)].példa);
    const std::optional<int> k = játékkészlet::egyenletes(int(hármasok.size()));
    if (!k)
        return {std::nullopt, kNincsBetűcsoport};
    return szövegekből(hármas_bontás(hármasok[*k]));
}

Feliratválasztás képekből(const DobozBeállítások& b)
{
    // Both length limits are inclusive: with 2 and 3, names of two or three Hungarian letters
    // pass.
    const std::vector<int> képek = játékkészlet::különböző_nevű_képek(3, [&b](int i) {
        const int n = betűszám(Module_hasznos::képadatbázis[std::size_t(i)][Module_hasznos::mező_név]);
        return n >= b.legrövidebb && n <= b.leghosszabb;
    });
    if (képek.size() != 3)
        return {std::nullopt, játékkészlet::kNincsFeladat};
    Feliratok f;
    for (std::size_t i = 0; i < 3; ++i) {
        f.képek[i] = képek[i];
        f.szövegek[i] = Module_hasznos::képadatbázis[std::size_t(képek[i])][Module_hasznos::mező_név];
    }
    return {f, {}};
}

} // namespace

Feliratválasztás feliratválasztás(const DobozBeállítások& b)
{
    switch (b.típus()) {
    case kBetűcsoportok:
        return csoportból(b);
    case kKépek:
        return képekből(b);
    default:
        return betűkből(b);
    }
}

QString rekordfájlnév(int típus)
{
    // Type 1 gives "doboz1.leg"; a number outside 0 to 2 falls back to the name without one.
    if (típus < 0 || típus > 2)
        return QStringLiteral("doboz.leg");
    return QStringLiteral("doboz") + QString::number(típus) + QStringLiteral(".leg");
}

void Dobozjáték::új_játék(const std::array<QString, 3>& feliratok, int kezdőfokozat)
{
    feliratok_ = feliratok;
    pontszám_ = 0;
    életek_ = kKezdőéletek;
    kezdőfokozat_ = std::clamp(kezdőfokozat, 1, kLegnagyobbFokozat);
    fokozat_ = kezdőfokozat_;
}

Dobozjáték::Ítélet Dobozjáték::ellenőrzés(const QString& befőtt, int doboz)
{
    // The range test comes first, so the array is never read with a bad index. Texts are compared,
    // not box numbers: if two boxes carry the same label, the jar is right in either.
    if (doboz < 0 || doboz > 2 || befőtt != feliratok_[std::size_t(doboz)])
        return életvesztés();
    Ítélet í;
    í.jó = true;
    pontszám_ += 10;
    // Points come in tens, so each multiple of 100 is met exactly. A game begun at level 3
    // computes 2 at 100 points and 3 at 200, which change nothing; 300 points give 4, the first
    // rise.
    if (pontszám_ % 100 == 0) {
        if (pontszám_ % 500 == 0) {
            ++életek_;
            í.új_élet = true;
        }
        // The level would count on past what it is kept in; it stays at the
        // top instead of starting again from the slowest.
        const std::int32_t szint = pontszám_ / 100 + 1;
        if (szint > kezdőfokozat_) {
            const int új = int(std::min<std::int32_t>(szint, kLegnagyobbFokozat));
            í.fokozatváltás = új != fokozat_;
            fokozat_ = új;
        }
    }
    return í;
}

Dobozjáték::Ítélet Dobozjáték::életvesztés()
{
    Ítélet í;
    í.életvesztés = true;
    if (életek_ > 0)
        --életek_;
    í.vége = életek_ <= 0;
    return í;
}

QString Dobozjáték::első_felirat() const { return feliratok_[std::size_t(rnd::below(3))]; }

QString Dobozjáték::következő_felirat(const QString& alsó) const
{
    // Equal labels stay as separate entries, so a text held by two boxes is twice as likely to
    // come.
    std::vector<QString> mások;
    for (const QString& f : feliratok_)
        if (f != alsó)
            mások.push_back(f);
    return játékkészlet::választás(mások).value_or(alsó);
}

bool játékvég(int típus, std::int32_t pontszám, const std::function<bool()>& él)
{
    windows::window<frm_rekord>().játékosbesorolás(rekordfájlnév(típus), kRekordcím, pontszám);
    if (!él())
        return false;
    játékkészlet::gratuláció()();
    if (pontszám == 0)
        jutalom::üres_játék_visszalépés(jutalom_visszaszámláló);
    return él();
}

} // namespace dobozoló
