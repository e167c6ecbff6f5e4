/*
 * Picks a word for a task, sets out its letters with the practised marks taken off, and judges the
 * marks put back. `alkalmas` filters picture indexes by name length, shown word and practised
 * letters; `szóválasztás` draws from what passes. The word from `feladatszó` is meant for
 * `Feladat::kirakás`, which splits it and asks `kezdőállapot` how each letter starts.
 * `ékezetfajta` gives the mark a letter needs, both for that start and for the final check in
 * `helyes`.
 */
#include "zendro/ekezetpotlo/ekezetpotlas.h"

#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/trimla.h"

#include <QHash>
#include <algorithm>

namespace ékezetpótló {

namespace {

// Not range-checked: `kép` must lie between 0 and `utolsó_képindex`.
const Module_hasznos::képadat& rekord(int kép) { return Module_hasznos::képadatbázis[std::size_t(kép)]; }

QStringList betűi(const QString& szó)
{
    trimla t;
    t.value(szó);
    QStringList betűk;
    const int n = int(t.MAGYARBETŰKSZÁMA().toNumber());
    // `szóbetűje` counts letters from 1, so the loop includes `n`.
    for (int i = 1; i <= n; ++i)
        betűk << t.szóbetűje(i).toText();
    return betűk;
}

} // namespace

// The order is a contract: flag `i` of a `Betűválasztás` stands for entry `i` here.
const std::array<QString, kGyakorolhatóBetűk>& gyakorolható_betűk()
{
    static const std::array<QString, kGyakorolhatóBetűk> betűk = {
        QStringLiteral("á"), QStringLiteral("é"), QStringLiteral("i"), QStringLiteral("í"), QStringLiteral("ó"),
        QStringLiteral("ö"), QStringLiteral("ő"), QStringLiteral("ú"), QStringLiteral("ü"), QStringLiteral("ű")};
    return betűk;
}

int ékezetfajta(const QString& betű)
{
    static const QString vesszős = QStringLiteral("áéíóú");
    static const QString pontos = QStringLiteral("öü");
    static const QString kettős = QStringLiteral("őű");
    // Also keeps out the empty string, which `contains` would find in any string and report as
    // `kVessző`.
    if (betű.size() != 1)
        return kNincsJel;
    if (vesszős.contains(betű))
        return kVessző;
    if (pontos.contains(betű))
        return kKétPont;
    if (kettős.contains(betű))
        return kKettősVessző;
    if (betű == QLatin1String("i"))
        return kIPont;
    return kNincsJel;
}

Kezdet kezdőállapot(const QString& betű, const Betűválasztás& gyakorolt)
{
    const auto& lista = gyakorolható_betűk();
    const auto hely = std::find(lista.begin(), lista.end(), betű);
    if (hely == lista.end())
        return {betű, kNincsJel, Takarás::nincs};
    const int fajta = ékezetfajta(betű);
    // A letter not practised starts with its own mark, so it already counts as right: "ő" starts
    // at `kKettősVessző`.
    if (!gyakorolt[std::size_t(hely - lista.begin())])
        return {betű, fajta, Takarás::nincs};
    // "i" and "í" have no bare letter of their own: both are printed whole
    // and their top is covered, so that both show as a dotless stem.
    if (betű == QLatin1String("i"))
        return {betű, kNincsJel, Takarás::i_pontja};
    if (betű == QStringLiteral("í"))
        return {betű, kNincsJel, Takarás::í_ékezete};
    // The two strings run in parallel: "ő" is at index 4, and index 4 below is "o". "i" and "í"
    // have returned by now, so `indexOf` finds every letter that gets here.
    static const QString ékezetes = QStringLiteral("áéóöőúüű");
    static const QString csupasz = QStringLiteral("aeooouuu");
    return {QString(csupasz[ékezetes.indexOf(betű)]), kNincsJel, Takarás::nincs};
}

int betűszám(const QString& név)
{
    // Every new task weighs every name of the picture set: each is split
    // into its letters once a run.
    static QHash<QString, int> számok;
    if (const auto it = számok.constFind(név); it != számok.cend())
        return *it;
    trimla t;
    t.value(név);
    const int n = int(t.MAGYARBETŰKSZÁMA().toNumber());
    if (számok.size() >= 65536)
        számok.clear();
    számok.insert(név, n);
    return n;
}

QString feladatszó(int kép, bool szótagolva)
{
    return rekord(kép)[szótagolva ? Module_hasznos::mező_szótagolva : Module_hasznos::mező_név];
}

bool alkalmas(int kép, const Betűválasztás& gyakorolt, const Szókorlátok& k)
{
    const QString& név = rekord(kép)[Module_hasznos::mező_név];
    const int n = betűszám(név);
    // 12 raises the limit to 100 letters: a name of 15 passes, while a setting of 11 stops at 11.
    const int leghosszabb = k.leghosszabb >= kKorlátlan ? 100 : k.leghosszabb;
    if (n < k.legrövidebb || n > leghosszabb)
        return false;
    // A word with nothing to show would be a task with nothing to do.
    if (feladatszó(kép, k.szótagolva).isEmpty())
        return false;
    // The plain name is searched even when the syllabified one is shown. Capitals don't count, as
    // `ékezetfajta` gives them no mark.
    for (int i = 0; i < kGyakorolhatóBetűk; ++i)
        if (gyakorolt[std::size_t(i)] && név.contains(gyakorolható_betűk()[std::size_t(i)], Qt::CaseSensitive))
            return true;
    return false;
}

bool van_alkalmas(const Betűválasztás& gyakorolt, const Szókorlátok& k)
{
    for (int i = 0; i <= Module_hasznos::utolsó_képindex; ++i)
        if (alkalmas(i, gyakorolt, k))
            return true;
    return false;
}

std::optional<int> szóválasztás(const Betűválasztás& gyakorolt, const Szókorlátok& k)
{
    return játékkészlet::véletlen_kép([&](int i) { return alkalmas(i, gyakorolt, k); });
}

// The three lists stay the same length, one entry per letter; clearing first matters because two
// of them are appended to.
void Feladat::kirakás(const QString& szó, const Betűválasztás& gyakorolt)
{
    törlés();
    betűk_ = betűi(szó);
    for (const QString& b : betűk_) {
        kezdetek_.push_back(kezdőállapot(b, gyakorolt));
        állapotok_.push_back(kezdetek_.back().állapot);
    }
}

void Feladat::törlés()
{
    betűk_.clear();
    kezdetek_.clear();
    állapotok_.clear();
}

void Feladat::jel(int k, int fajta)
{
    if (k >= 0 && k < darab())
        állapotok_[std::size_t(k)] = fajta;
}

void Feladat::visszaállítás(int k)
{
    if (k >= 0 && k < darab())
        állapotok_[std::size_t(k)] = kezdet(k).állapot;
}

void Feladat::mind_vissza()
{
    for (int k = 0; k < darab(); ++k)
        visszaállítás(k);
}

// Letters without a mark count too. With "őz" and "ő" practised, the states start at -1, -1 and
// must become 2, -1; a mark dropped on "z" makes the task wrong. An empty task is never right.
bool Feladat::helyes() const
{
    if (!van())
        return false;
    for (int k = 0; k < darab(); ++k)
        if (állapot(k) != ékezetfajta(betűk_[k]))
            return false;
    return true;
}

} // namespace ékezetpótló
