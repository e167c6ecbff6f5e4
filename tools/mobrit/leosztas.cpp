/*
 * Deals a board from a folder of pictures and their descriptions. jelöltek first sifts the one
 * listing by JPEG twin and word, then leosztás draws from what is left until enough pairs lie or
 * the candidates run out. The costly check, loading the picture, is made only for a drawn
 * candidate. Each pair takes two cells through szabad_hely, the picture card first and its partner
 * second.
 */
#include "tools/mobrit/leosztas.h"

#include "platform/paths.h"
#include "platform/picture/picture.h"
#include "platform/rnd.h"
#include "shared/pictureset/leirasfajl.h"

#include <QFileInfo>
#include <QSet>

namespace mobrit {

namespace {

constexpr int utolsó_hely = kártyaszám - 1;

// A cell's share of the draw r × 35: the end cells half a unit, the others one.
double súly(int hely) { return hely == 0 || hely == utolsó_hely ? 0.5 : 1.0; }

// Counts on a four-character extension, as the *.wms listing gives.
QString alapnév(const QString& fájlnév) { return fájlnév.left(fájlnév.size() - 4); }

} // namespace

std::optional<QString> képnévnyelv(const QString& leírásútvonal, int nyelvkód)
{
    const auto sorok = képkészlet::leírás_sorai(leírásútvonal, nyelvkód);
    if (!sorok || sorok->size() < nyelvkód)
        return std::nullopt;
    return sorok->back();
}

bool betölthető_kép(const QString& útvonal) { return !picture::load(útvonal).isNull(); }

std::vector<Jelölt> jelöltek(const QString& képmappa, const QStringList& leírások,
                             const Leosztási_szabály& szabály)
{
    std::vector<Jelölt> eredmény;
    for (const QString& leírás : leírások) {
        const QString név = alapnév(leírás);
        if (!QFileInfo::exists(paths::local(képkészlet::útvonal_hozzá(képmappa, név + QStringLiteral(".jpg")))))
            continue;
        const auto szó = képnévnyelv(képkészlet::útvonal_hozzá(képmappa, leírás), szabály.nyelvkód);
        if (!szó || szó->isEmpty() || szó->size() > szabály.betűszám)
            continue;
        // Without a measuring function the width sets no limit.
        if (szabály.szélesség && szabály.szélesség(*szó) >= kártyaszélesség)
            continue;
        eredmény.push_back({név, *szó});
    }
    return eredmény;
}

int szabad_hely(const std::array<bool, kártyaszám>& foglalt, double r)
{
    double összes = 0;
    int utolsó_szabad = -1;
    for (int h = 0; h < kártyaszám; ++h)
        if (!foglalt[h]) {
            összes += súly(h);
            utolsó_szabad = h;
        }
    if (utolsó_szabad < 0)
        return -1;
    // On an empty board the shares sum to 35: r = 0.08 gives x = 2.8, cells 0, 1 and 2 take 0.5, 1
    // and 1, and the 0.3 left falls in cell 3.
    double x = r * összes;
    for (int h = 0; h < kártyaszám; ++h) {
        if (foglalt[h])
            continue;
        if (x < súly(h))
            return h;
        x -= súly(h);
    }
    // Reached when rounding leaves x at or above the last free share.
    return utolsó_szabad;
}

Leosztás leosztás(const QString& képmappa, const Leosztási_szabály& szabály)
{
    Leosztás l;
    // One listing for the count and the draws, so that a file added while
    // the program runs cannot put them out of step.
    const QStringList leírások = paths::listFiles(képmappa, {QStringLiteral("*.wms")});
    l.képfájlszám = static_cast<int>(leírások.size());

    std::vector<Jelölt> maradék = jelöltek(képmappa, leírások, szabály);
    QSet<QString> felhasznált_szavak;   // compared exactly: "Alma" and "alma" differ
    std::array<bool, kártyaszám> foglalt{};
    // At most 18 pairs fit, so both szabad_hely calls below find a free cell and their -1 is never
    // used as an index.
    const int kell = std::min(szabály.párszám, kártyaszám / 2);
    while (l.párok < kell && !maradék.empty()) {
        const auto k = static_cast<std::size_t>(rnd::below(static_cast<int>(maradék.size())));
        const Jelölt j = maradék[k];
        // The last candidate fills the gap, so a drawn one cannot come again, whether it is dealt
        // or passed over.
        maradék[k] = maradék.back();
        maradék.pop_back();
        if (felhasznált_szavak.contains(j.szó))
            continue;
        // Checked before the word is marked as used, so another picture with the same word can
        // still be dealt when this one does not load.
        if (!betölthető_kép(képkészlet::útvonal_hozzá(képmappa, j.név + QStringLiteral(".jpg"))))
            continue;
        felhasznált_szavak.insert(j.szó);
        const int képhely = szabad_hely(foglalt, rnd::next());
        foglalt[képhely] = true;
        l.lapok[képhely] = {j.név, true};
        const int párhely = szabad_hely(foglalt, rnd::next());
        foglalt[párhely] = true;
        l.lapok[párhely] = {j.név, false};
        ++l.párok;
    }
    return l;
}

} // namespace mobrit
