/*
 * Deals the board in two stages: the records are first sifted by name, letter count and width,
 * then pairs are drawn from those left, and each pair's two cards go to free places. Pictures and
 * places come from the same weighted draw, which takes one random number per call. The record
 * table is shared and only read here. The font size is worked out separately, from texts the
 * caller passes in.
 */
#include "forgolin/zaduzevuzu/osztas.h"

#include "platform/rnd.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/trimla.h"
#include "shared/windows/fitting.h"

#include <QSet>
#include <algorithm>

namespace forgolin::zaduzevuzu {

namespace mh = Module_hasznos;

int betűszám_magyarul(const QString& szöveg)
{
    trimla t;
    t.value(szöveg);
    return int(t.MAGYARBETŰKSZÁMA().toNumber());
}

QString kártyaszöveg(int kép, bool magyar, bool szótagolva)
{
    if (kép < 0 || kép >= int(mh::képadatbázis.size()))
        return {};
    const mh::képadat& r = mh::képadatbázis[std::size_t(kép)];
    if (!magyar)
        return r[mh::mező_angol];
    return szótagolva ? r[mh::mező_szótagolva] : r[mh::mező_név];
}

std::optional<int> kerekített_húzás(double r, int n, const std::function<bool(int)>& szabad)
{
    // A negative n, as an empty record table gives, ends here before `szabad` is asked about an
    // index that does not exist.
    if (n <= 0)
        return n == 0 && szabad(0) ? std::optional<int>(0) : std::nullopt;
    const auto súly = [n](int k) { return k == 0 || k == n ? 0.5 : 1.0; };
    double összes = 0;
    for (int k = 0; k <= n; ++k)
        if (szabad(k))
            összes += súly(k);
    if (összes <= 0)
        return std::nullopt;
    // With n = 2, all free and r = 0.6, the weights 0.5, 1, 0.5 make x = 1.2; passing 0 leaves
    // 0.7, which falls within 1's weight.
    double x = r * összes;
    std::optional<int> utolsó;
    for (int k = 0; k <= n; ++k) {
        if (!szabad(k))
            continue;
        utolsó = k;
        if (x < súly(k))
            return k;
        x -= súly(k);
    }
    // Reached only when floating-point remainders carry x past the last weight; the last passing
    // number is then the answer.
    return utolsó;
}

std::vector<Pár> osztás(const Osztáskérés& kérés)
{
    const int utolsó = std::min<int>(mh::utolsó_képindex, int(mh::képadatbázis.size()) - 1);
    // The tests that need no picture, once for every record; the picture is
    // loaded only for a record that is drawn, and one that fails is out.
    std::vector<QString> szövegek(std::size_t(std::max(0, utolsó + 1)));
    std::vector<bool> jelölt(szövegek.size(), false);
    for (int k = 0; k <= utolsó; ++k) {
        const mh::képadat& r = mh::képadatbázis[std::size_t(k)];
        if ((kérés.magyar ? r[mh::mező_név] : r[mh::mező_angol]).isEmpty())
            continue;
        const QString szöveg = kártyaszöveg(k, kérés.magyar, kérés.szótagolva);
        if (szöveg.isEmpty() || betűszám_magyarul(szöveg) > kérés.betűhatár || (kérés.elfér && !kérés.elfér(szöveg)))
            continue;
        szövegek[std::size_t(k)] = szöveg;
        jelölt[std::size_t(k)] = true;
    }

    std::vector<Pár> párok;
    QSet<QString> kiosztott;
    std::vector<bool> foglalt(kHelyek, false);
    const auto hely = [&]() {
        // Dereferencing needs a free place: the clamp on `kért` allows at most 18 pairs, so 36
        // places suffice.
        const int h = *kerekített_húzás(rnd::next(), kHelyek - 1, [&](int i) { return !foglalt[std::size_t(i)]; });
        foglalt[std::size_t(h)] = true;
        return h;
    };
    const int kért = std::clamp(kérés.párok, 0, kHelyek / 2);
    while (int(párok.size()) < kért) {
        const auto szabad = [&](int k) {
            return jelölt[std::size_t(k)] && !kiosztott.contains(szövegek[std::size_t(k)]);
        };
        // Each round adds a pair, strikes out a candidate or stops, so the loop ends.
        const std::optional<int> k = kerekített_húzás(rnd::next(), utolsó, szabad);
        if (!k)
            break;
        // The text is not yet in `kiosztott`, so another record with the same text can still be
        // drawn.
        if (kérés.betölthető && !kérés.betölthető(*k)) {
            jelölt[std::size_t(*k)] = false;
            continue;
        }
        Pár p;
        p.kép = *k;
        p.szöveg = szövegek[std::size_t(*k)];
        kiosztott.insert(p.szöveg);
        p.képhely = hely();
        p.párhely = hely();
        párok.push_back(p);
    }
    return párok;
}

int kártyabetűméret(windows::FontMeasurer& mérő, const QFont& betű, const QStringList& szövegek,
                    double kártyaszélesség, double kártyamagasság)
{
    constexpr int kKezdet = 8;
    QString legszélesebb;
    double szélesség = -1;
    for (const QString& s : szövegek) {
        const double w = mérő.measure(betű, kKezdet, s).width;
        // Starting from -1 lets even a text of zero width be chosen.
        if (w > szélesség) {
            szélesség = w;
            legszélesebb = s;
        }
    }
    return windows::fitPoints(mérő, betű, legszélesebb, 0.9 * kártyaszélesség, kártyamagasság,
                              windows::FitRule{kKezdet, true});
}

} // namespace forgolin::zaduzevuzu
