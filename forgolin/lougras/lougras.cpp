/*
 * Builds and checks one word-chain puzzle: settings read from a file pick the names, the board and
 * the step rule. lóugrás_feladat drives the build: it draws names, cuts them into cells, marks a
 * start cell, hides the cells along a chain of steps with a backtracking search, and fills what is
 * left. The order matters, because an empty caption is what marks a cell as free for both the
 * search and the filler. Lóugrásséta then follows the player's steps over such a task, using the
 * same step test but keeping its own record of letters.
 */
#include "forgolin/lougras/lougras.h"

#include "platform/rnd.h"
#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/pictureset/leirasfajl.h"
#include "shared/text/letters.h"

#include <QFileInfo>
#include <climits>
#include <cmath>

namespace forgolin {

// The order of the chain is the order of the lines in the file, so a field moved here would read
// its neighbour's value. Each option button takes a line of its own, which is why optszabály and
// optnyelv appear twice.
void LóugrásBeállítások::mezők(játékkészlet::Beállításmezők& m)
{
    // Wide bounds: a size outside a spinner's range is refused whole by
    // `lóugrás_olvasás`, never taken to the nearest end.
    m.szám(udsorokszáma, INT_MIN, INT_MAX)
        .szám(udoszlopokszáma, INT_MIN, INT_MAX)
        .szám(udszóbetmaxszám, INT_MIN, INT_MAX)
        .szám(udképekszáma, INT_MIN, INT_MAX)
        .szám(nyelv, kNyelvMagyar, kNyelvAngol)
        .jelölő(befejezés_után_olvasás)
        .szám_ha_tartományban(chktöltelékbetűk, 0, 2)
        .szöveg(txt_töltelékkarakter)
        .jelölő(chk_képekbemutatása)
        .jelölő(chk_segítség_engedélyezése)
        .opció(optszabály, 0)
        .opció(optszabály, 1)
        .opció(optnyelv, 0)
        .opció(optnyelv, 1);
}

// Leaves nyelv and optnyelv in agreement. With no button chosen, a nyelv of 3, which lies inside
// the bounds given in mezők, ends as Hungarian with button 0.
void LóugrásBeállítások::kapcsolatok()
{
    if (optnyelv >= 0)
        nyelv = optnyelv == 1 ? kNyelvAngol : kNyelvMagyar;
    else
        nyelv = nyelv == kNyelvAngol ? kNyelvAngol : kNyelvMagyar;
    optnyelv = nyelv == kNyelvAngol ? 1 : 0;
    txt_töltelékkarakter = töltelékkarakter(txt_töltelékkarakter);
}

bool LóugrásBeállítások::töltelékbetűk() const
{
    // A greyed box (2) gives no letters in either language, since it equals neither 0 nor 1.
    return nyelv == kNyelvAngol ? chktöltelékbetűk == 0 : chktöltelékbetűk == 1;
}

// The appended "." makes an empty text yield "." without a separate case, while "xyz" still yields
// "x".
QString töltelékkarakter(const QString& szöveg) { return (szöveg + QLatin1Char('.')).left(1); }

bool lóugrás_olvasás(LóugrásBeállítások& b, const QString& útvonal)
{
    // The copy must be taken before the read, which writes straight into b.
    const LóugrásBeállítások régi = b;
    const bool volt = játékkészlet::olvasás(b, útvonal);
    // Each size is judged alone: a file with 9 rows and 7 columns keeps the old row count and
    // still takes the 7 columns.
    const auto vissza = [](int& érték, int régi_érték, int alja, int teteje) {
        if (érték < alja || érték > teteje)
            érték = régi_érték;
    };
    using B = LóugrásBeállítások;
    vissza(b.udsorokszáma, régi.udsorokszáma, B::kSorAlja, B::kSorTeteje);
    vissza(b.udoszlopokszáma, régi.udoszlopokszáma, B::kOszlopAlja, B::kOszlopTeteje);
    vissza(b.udszóbetmaxszám, régi.udszóbetmaxszám, B::kSzóAlja, B::kSzóTeteje);
    vissza(b.udképekszáma, régi.udképekszáma, B::kKépAlja, B::kKépTeteje);
    // Tells only whether the file was read; a refused size does not show in the result.
    return volt;
}

const std::array<Lépésirány, 8>& iránytábla(bool lólépés)
{
    static const std::array<Lépésirány, 8> ló = {{{-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}}};
    static const std::array<Lépésirány, 8> szomszéd = {
        {{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}}};
    return lólépés ? ló : szomszéd;
}

// Compares distances only, so board edges and visited cells are the caller's concern. Under the
// neighbour rule, dc + dr > 0 rules out standing still.
bool szabályos_lépés(bool lólépés, int oszlop1, int sor1, int oszlop2, int sor2)
{
    const int dc = std::abs(oszlop2 - oszlop1);
    const int dr = std::abs(sor2 - sor1);
    if (lólépés)
        return (dc == 1 && dr == 2) || (dc == 2 && dr == 1);
    return dc <= 1 && dr <= 1 && dc + dr > 0;
}

QString feladatszöveg(bool lólépés)
{
    return lólépés ? QStringLiteral("A képekhez tartozó szavak betűit elrejtettem a táblán. Indulj a *-tól, és mindig "
                                    "lépj lólépésben!")
                   : QStringLiteral("A képekhez tartozó szavak betűit elrejtettem a táblán. Indulj a *-tól, és mindig "
                                    "lépj a szomszédos mezőkre!");
}

const QStringList& betűlista()
{
    static const QStringList lista = [] {
        // The empty entry makes the letters count from 1. "dzs" must stand before "dz", and both
        // before the single letters, because cellabetűk takes the first entry that matches.
        QStringList l{QString()};
        l += QStringLiteral("dzs,cs,dz,gy,ly,ny,sz,ty,zs,a,á,b,c,d,e,é,f,g,h,i,í,j,k,l,m,n,o,ó,ö,ő,p,q,r,s,t,u,ú,ü,"
                            "ű,x,y,v,w,z")
                 .split(QLatin1Char(','));
        return l;
    }();
    return lista;
}

std::optional<QStringList> cellabetűk(const QString& szöveg, int nyelv)
{
    const QStringList& lista = betűlista();
    // Entry 10 is "a", the first single letter, so "sz" is one cell in Hungarian but "s" and "z"
    // in English.
    const int első = nyelv == kNyelvAngol ? 10 : 1;
    QStringList cellák;
    qsizetype i = 0;
    // Each pass takes one entry and never goes back on it. Matching is case-sensitive, so capitals
    // fail, and an empty text gives an empty list rather than nullopt.
    while (i < szöveg.size()) {
        bool talált = false;
        for (int k = első; k < lista.size(); ++k) {
            if (QStringView(szöveg).mid(i).startsWith(lista[k])) {
                cellák << lista[k];
                i += lista[k].size();
                talált = true;
                break;
            }
        }
        if (!talált)
            return std::nullopt;
    }
    return cellák;
}

bool név_elfogadható(const QString& név, const QString& névlista, int leghosszabb, int nyelv)
{
    // The névlista test looks for a substring: after "karom," the name "kar" is refused too.
    // Length is counted in characters, not cells.
    return !név.isEmpty() && !név.contains(QLatin1Char(' ')) && !név.contains(QLatin1Char('-')) &&
           név.size() <= leghosszabb && !névlista.contains(név) && cellabetűk(név, nyelv).has_value();
}

// Counts characters and commas, so "sz" weighs two although it fills one cell. On 8 × 8 the limit
// is 51.2: 51 characters pass and 52 do not.
bool névlista_elfér(const QString& névlista, int oszlopok, int sorok)
{
    return névlista.size() <= 0.8 * oszlopok * sorok;
}

double mező_bal(int közép, int oszlopok, int oszlop, double mezőszélesség)
{
    // Dividing by 2.0 keeps the half column of an odd board: with 7 columns, column 0 starts 3.5
    // cell widths left of the centre.
    return közép - (oszlopok / 2.0 - oszlop) * mezőszélesség;
}

namespace {

// State of one depth-first search. It refers to the caller's board, cells and directions, so it
// must not outlive that call; lépések is shared by all recursion levels, which makes keret a limit
// on the whole search.
struct Keresés {
    Lóugrástábla& tábla;
    const QStringList& cellák;
    const std::array<Lépésirány, 8>& irányok;
    int oszlopok;
    int sorok;
    long keret;
    long lépések = 0;
    std::vector<Pont> út;

    // Lays cell `k` one step from `honnan`.
    bool rejt(std::size_t k, Pont honnan)
    {
        const int s = int(rnd::Int(8 * rnd::next() + 1));
        // Starting from s = 5 the directions run 5, 6, 7, 8, 1, 2, 3, 4, 5; j above 8 wraps by
        // subtracting 8, and the last -1 turns the number into an index.
        for (int j = s; j <= s + 8; ++j) {
            // Once the budget is spent every level fails here in turn, and each caller clears its
            // own cell on the way out.
            if (lépések >= keret)
                return false;
            ++lépések;
            const Lépésirány& irány = irányok[std::size_t((j <= 8 ? j : j - 8) - 1)];
            const Pont cél{honnan.oszlop + irány.oszlop, honnan.sor + irány.sor};
            if (cél.oszlop < 0 || cél.oszlop >= oszlopok || cél.sor < 0 || cél.sor >= sorok)
                continue;
            Mező& m = tábla.mező(cél.oszlop, cél.sor);
            // A caption means taken, which keeps the chain off itself and off the "*" of the
            // start.
            if (!m.felirat.isEmpty())
                continue;
            // The caption has to be set before the recursion, so that deeper levels see this cell
            // as occupied.
            m.felirat = cellák[qsizetype(k)];
            m.engedélyezett = true;
            // The path is written while the recursion returns successfully, from the last letter
            // back; index k + 1 leaves entry 0 to the start cell.
            if (k + 1 == std::size_t(cellák.size()) || rejt(k + 1, cél)) {
                m.látható = true;
                út[k + 1] = cél;
                return true;
            }
            m.felirat.clear();
            m.engedélyezett = false;
        }
        return false;
    }
};

} // namespace

bool útvonal_rejtés(Lóugrástábla& tábla, const QStringList& cellák, Pont start, bool lólépés, int oszlopok,
                    int sorok, long lépéskeret, long* lépések)
{
    Keresés k{tábla, cellák, iránytábla(lólépés), oszlopok, sorok, lépéskeret, 0, {}};
    k.út.assign(std::size_t(cellák.size()) + 1, start);
    // With no cells to lay, the path is the start alone and no step is counted.
    const bool kész = cellák.isEmpty() || k.rejt(0, start);
    if (lépések)
        *lépések = k.lépések;
    if (!kész)
        return false;
    tábla.rejtett = std::move(k.út);
    return true;
}

void töltelék_kitöltés(Lóugrástábla& tábla, const LóugrásBeállítások& b, const QStringList& nevek)
{
    // Repeated letters stay in the pool, so a letter frequent in the names is also drawn more
    // often as filler.
    QStringList készlet;
    for (const QString& név : nevek)
        készlet += letters::split(név, letters::Rules{});
    const bool magyar = b.nyelv != kNyelvAngol;
    const bool betűk = b.töltelékbetűk();
    for (int r = 0; r < b.udsorokszáma; ++r) {
        for (int c = 0; c < b.udoszlopokszáma; ++c) {
            Mező& m = tábla.mező(c, r);
            if (!m.felirat.isEmpty())
                continue;
            m.látható = true;
            if (betűk && magyar && !készlet.isEmpty()) {
                m.felirat = készlet[rnd::below(int(készlet.size()))];
                m.engedélyezett = true;
            } else if (betűk && !magyar) {
                // Rounds to a code from 97 to 122: a draw of 0.5 gives 109.5, rounded to 110, the
                // letter "n".
                m.felirat = QChar(char16_t(std::lround(97 + 25 * rnd::next())));
                m.engedélyezett = true;
            } else {
                m.felirat = töltelékkarakter(b.txt_töltelékkarakter);
                m.engedélyezett = false;
            }
        }
    }
}

std::optional<QString> képnév_olvasás(int rekord, int nyelv)
{
    if (rekord < 0 || rekord >= int(Module_hasznos::képadatbázis.size()))
        return std::nullopt;
    const auto sorok = képkészlet::leírás_sorai(
        Module_hasznos::képadatbázis[std::size_t(rekord)][Module_hasznos::mező_leírás], nyelv);
    // The language number is also the 1-based line of the name: 2 reads the second line, 4 the
    // fourth. A shorter description has no such line.
    if (!sorok || sorok->size() < nyelv)
        return std::nullopt;
    return (*sorok)[nyelv - 1].toLower();
}

namespace {

// Together these bound the work: four pictures asked for give at most 4 × 12 × 4 = 192 searches,
// each with its own step budget.
constexpr int kHúzásNevenként = 40;
constexpr int kNévkörök = 12;
constexpr int kKezdőcellák = 4;

struct Névválasztás {
    std::vector<int> képek;
    QStringList nevek;
    QString névlista;
};

// Needs at least one candidate. Records are drawn with replacement, and a repeated name is turned
// down through névlista; if one picture finds no name in its 40 draws, the whole set is dropped.
std::optional<Névválasztás> nevek_húzása(const std::vector<int>& jelöltek, int képszám,
                                        const LóugrásBeállítások& b, const Névolvasó& olvasó)
{
    Névválasztás v;
    for (int i = 0; i < képszám; ++i) {
        bool van = false;
        for (int h = 0; h < kHúzásNevenként && !van; ++h) {
            const int rekord = jelöltek[std::size_t(rnd::below(int(jelöltek.size())))];
            const std::optional<QString> név = olvasó(rekord);
            if (név && név_elfogadható(*név, v.névlista, b.udszóbetmaxszám, b.nyelv)) {
                v.képek.push_back(rekord);
                v.nevek << *név;
                v.névlista += *név + QLatin1Char(',');
                van = true;
            }
        }
        if (!van)
            return std::nullopt;
    }
    return v;
}

} // namespace

std::optional<Lóugrásfeladat> lóugrás_feladat(const LóugrásBeállítások& b, const Névolvasó& olvasó_, long lépéskeret)
{
    const Névolvasó olvasó = olvasó_ ? olvasó_ : [nyelv = b.nyelv](int r) { return képnév_olvasás(r, nyelv); };
    // The Hungarian name of the table is a cheap first sieve.
    const std::vector<int> jelöltek = játékkészlet::képjelöltek([&](int i) {
        const QString& név = Module_hasznos::képadatbázis[std::size_t(i)][Module_hasznos::mező_név];
        return !név.isEmpty() && név.size() <= b.udszóbetmaxszám;
    });
    if (jelöltek.empty())
        return std::nullopt;
    const int C = b.udoszlopokszáma;
    const int R = b.udsorokszáma;
    for (int képszám = b.udképekszáma; képszám >= 1; --képszám) {
        for (int kör = 0; kör < kNévkörök; ++kör) {
            const std::optional<Névválasztás> v = nevek_húzása(jelöltek, képszám, b, olvasó);
            if (!v || !névlista_elfér(v->névlista, C, R))
                continue;
            QStringList cellák;
            // Dereferencing is sound because név_elfogadható accepted the name only after the same
            // split, in the same language, succeeded.
            for (const QString& név : v->nevek)
                cellák += *cellabetűk(név, b.nyelv);
            for (int próba = 0; próba < kKezdőcellák; ++próba) {
                // A fresh task for each try, so the "*" of a failed start does not remain on the
                // board.
                Lóugrásfeladat f;
                const Pont start{int(rnd::Int(C * rnd::next())), int(rnd::Int(R * rnd::next()))};
                Mező& s = f.tábla.mező(start.oszlop, start.sor);
                s.felirat = QStringLiteral("*");
                s.látható = true;
                if (!útvonal_rejtés(f.tábla, cellák, start, b.lólépés(), C, R, lépéskeret))
                    continue;
                töltelék_kitöltés(f.tábla, b, v->nevek);
                f.képek = v->képek;
                f.nevek = v->nevek;
                f.kevesebb = képszám < b.udképekszáma;
                return f;
            }
        }
    }
    return std::nullopt;
}

// Does not look at whether p was visited already; the empty path accepts any cell, which lets the
// start be entered as the first step.
bool Lóugrásséta::szabályos(Pont p) const
{
    if (út_.size() >= std::size_t(kMezőszám))
        return false;
    if (út_.empty())
        return true;
    return szabályos_lépés(ló_, út_.back().oszlop, út_.back().sor, p.oszlop, p.sor);
}

// With one place left in label 0, "sz" puts "s" there and "z" in label 1, recorded as {0, 1} and
// {1, 1}; with two places left it is the single entry {0, 2}. Characters that find every label
// full are dropped.
void Lóugrásséta::lépés(Pont p, const QString& felirat)
{
    út_.push_back(p);
    std::vector<Hozzáadás> h;
    if (felirat != QStringLiteral("*")) {
        for (const QChar ch : felirat) {
            for (qsizetype i = 0; i < nevek_.size(); ++i) {
                if (feliratok_[i].size() < nevek_[i].size()) {
                    feliratok_[i] += ch;
                    if (!h.empty() && h.back().címke == int(i))
                        ++h.back().darab;
                    else
                        h.push_back({int(i), 1});
                    break;
                }
            }
        }
    }
    // Pushed even when empty, as for "*", so that hozzáadások_ stays level with út_ and vissza can
    // pop both.
    hozzáadások_.push_back(std::move(h));
}

bool Lóugrásséta::vissza()
{
    if (út_.size() <= 1)
        return false;
    for (const Hozzáadás& h : hozzáadások_.back())
        feliratok_[h.címke].chop(h.darab);
    hozzáadások_.pop_back();
    út_.pop_back();
    return true;
}

bool Lóugrásséta::tele_de_hibás() const
{
    qsizetype van = 0, kell = 0;
    for (qsizetype i = 0; i < nevek_.size(); ++i) {
        van += feliratok_[i].size();
        kell += nevek_[i].size();
    }
    // lépés fills no label beyond its name's length, so the totals can meet only when every label
    // is full.
    return !megoldva() && van >= kell;
}

std::vector<std::pair<Pont, Pont>> segítővonalak(const std::vector<Pont>& rejtett, int lépésszám)
{
    std::vector<std::pair<Pont, Pont>> v;
    // The second bound stops at the path's end: 5 steps on a path of 3 cells give 2 lines, and an
    // empty path gives none.
    for (int i = 1; i <= lépésszám && i < int(rejtett.size()); ++i)
        v.emplace_back(rejtett[std::size_t(i - 1)], rejtett[std::size_t(i)]);
    return v;
}

} // namespace forgolin
