/*
 * Deals a board of five picture and definition pairs, finds the box under a released line and
 * judges that line. The board from tábla() goes into a Játszma, whose vonal() takes the index
 * célpont() finds, closes boxes and answers with flags; sounds and drawing are left to the caller.
 * A column used up before the board is solved resets the state within the same call.
 */
#include "forgolin/parosito/parositas.h"

#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"

#include <algorithm>
#include <vector>

namespace forgolin::parosito {

namespace {

std::vector<int> helyek()
{
    std::vector<int> h(kPárok);
    for (int i = 0; i < kPárok; ++i)
        h[std::size_t(i)] = i;
    return h;
}

} // namespace

QString meghatározása(int kép)
{
    if (kép < 0 || std::size_t(kép) >= Module_hasznos::képadatbázis.size())
        return {};
    return Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_meghatározás];
}

std::optional<Tábla> tábla()
{
    const std::vector<int> képek = játékkészlet::különböző_nevű_képek(
        kPárok, [](int i) { return !meghatározása(i).isEmpty(); },
        játékkészlet::mezőszöveg(Module_hasznos::mező_meghatározás));
    if (int(képek.size()) != kPárok)
        return std::nullopt;
    Tábla t;
    std::vector<int> szabad_meghatározás = helyek();
    std::vector<int> szabad_kép = helyek();
    for (const int k : képek) {
        // Each column draws from its own list of free places, so a record stands once in each, at
        // unrelated positions.
        t.meghatározások[std::size_t(játékkészlet::kivétel(szabad_meghatározás))] = k;
        t.képek[std::size_t(játékkészlet::kivétel(szabad_kép))] = k;
    }
    return t;
}

int célpont(const std::array<QRect, kPárok>& dobozok, QPoint p)
{
    for (int i = 0; i < kPárok; ++i) {
        const QRect& r = dobozok[std::size_t(i)];
        // Both edges are excluded: a box at x 10, 20 wide, takes 11 to 29 and refuses 10 and 30.
        if (r.x() < p.x() && p.x() < r.x() + r.width() && r.y() < p.y() && p.y() < r.y() + r.height())
            return i;
    }
    return -1;
}

bool Játszma::nyitott(Oszlop o, int i) const
{
    return (o == Oszlop::kép ? kép_nyitott_ : meghatározás_nyitott_)[std::size_t(i)];
}

int Játszma::megoldott() const { return int(std::count(megoldva_.begin(), megoldva_.end(), true)); }

void Játszma::újrakezdés()
{
    kép_nyitott_.fill(true);
    meghatározás_nyitott_.fill(true);
    megoldva_.fill(false);
}

Lezárás Játszma::vonal(Oszlop o, int honnan, int cél, bool mindenkor)
{
    Lezárás l;
    if (cél < 0 || cél >= kPárok || honnan < 0 || honnan >= kPárok) {
        l.törlés = true;
        return l;
    }
    const int kép = o == Oszlop::kép ? honnan : cél;
    const int meghatározás = o == Oszlop::kép ? cél : honnan;
    const auto zárás = [&] {
        kép_nyitott_[std::size_t(kép)] = false;
        meghatározás_nyitott_[std::size_t(meghatározás)] = false;
    };
    // Closed before judging, so in this mode a wrong pair uses up its boxes too.
    if (!mindenkor)
        zárás();
    if (tábla_.képek[std::size_t(kép)] == tábla_.meghatározások[std::size_t(meghatározás)]) {
        zárás();
        l.jó = true;
        // Marked by picture, so drawing the same right pair again does not raise the count.
        megoldva_[std::size_t(kép)] = true;
        // Must return before the column test: five right pairs have closed every box, and that
        // test would clear the finished board as a used-up one.
        if (megoldott() == kPárok) {
            l.kész = true;
            return l;
        }
    } else {
        l.hiba = true;
        if (mindenkor) {
            l.törlés = true;
            return l;
        }
    }
    const auto elfogyott = [](const std::array<bool, kPárok>& nyitott) {
        return std::none_of(nyitott.begin(), nyitott.end(), [](bool b) { return b; });
    };
    // Either column can run out first, since a closed box still counts as a target: five pictures
    // all joined to definition 0 leave four definitions open. The reset leaves jó or hiba set
    // beside újrakezdés.
    if (elfogyott(kép_nyitott_) || elfogyott(meghatározás_nyitott_)) {
        l.újrakezdés = true;
        újrakezdés();
    }
    return l;
}

int pontméret(windows::FontMeasurer& mérő, const QFont& betű, const std::array<QString, kPárok>& szövegek,
              double szélesség, double magasság)
{
    constexpr int kAlap = 8;
    QFont f = betű;
    f.setFamily(QStringLiteral("Times New Roman"));
    int legszélesebb = 0;
    for (int i = 1; i < kPárok; ++i)
        if (mérő.measure(f, kAlap, szövegek[std::size_t(i)]).width
            > mérő.measure(f, kAlap, szövegek[std::size_t(legszélesebb)]).width)
            legszélesebb = i;
    return windows::fitPoints(mérő, f, szövegek[std::size_t(legszélesebb)], 0.9 * szélesség, 0.9 * magasság,
                              windows::FitRule{kAlap, false});
}

} // namespace forgolin::parosito
