/*
 * Builds and checks comma-separated letter strings, turns them into tiles, and does the scoring,
 * file naming and geometry for a board. A string from betűsor_összeállítása carries commas at both
 * ends, which lapkák later splits away. The two alphabet lists come from one lazily built table,
 * which betűsor_érvényes checks items against. The record name for given letters depends on that
 * same check. Beyond that table and the random generator behind the draws, the functions keep no
 * state.
 */
#include "zendro/tomzi/tomzi.h"

#include "platform/rnd.h"
#include "shared/gamekit/elrendezes.h"
#include "shared/text/abc.h"
#include "shared/text/trimla.h"

namespace tomzi {

namespace {

struct Listák {
    QStringList mással;
    QStringList magán;
};

const Listák& listák()
{
    // Built on the first call and kept until exit, so the references handed out by mássalhangzók()
    // and magánhangzók() stay valid.
    static const Listák l = [] {
        Listák k;
        abc ábécé;
        ábécé.qwxy_is(false);
        ábécé.nagybetűk_is(false);
        for (int i = 0; i <= ábécé.uboundbetű(); ++i)
            (ábécé.magánhangzó_e(i) ? k.magán : k.mással).push_back(ábécé.érték(i).toText());
        return k;
    }();
    return l;
}

bool megengedett_karakter(QChar c)
{
    // The accented range is only a coarse filter: õ passes here and is refused later, when its
    // item is not found in either list.
    return c == QLatin1Char(',') || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || (c.unicode() >= 0x00E1 && c.unicode() <= 0x0171);
}

bool magánhangzóval_kezdődik(const QString& betű)
{
    trimla t;
    t.value(betű);
    return t.EzabetűMagánhangzóE(1);
}

// Draws up to `hány` distinct letters of `jelöltek`: a choice among those
// not yet taken, never a draw until one fits.
void húzás(QString& sor, QStringList jelöltek, int hány)
{
    // The list is a by-value copy, so taking letters out prevents repeats without touching the
    // caller's lists. An emptied list ends the loop early.
    for (int i = 0; i < hány && !jelöltek.isEmpty(); ++i) {
        const int k = rnd::below(int(jelöltek.size()));
        sor += jelöltek.takeAt(k) + QLatin1Char(',');
    }
}

} // namespace

const QStringList& mássalhangzók() { return listák().mással; }
const QStringList& magánhangzók() { return listák().magán; }

bool betűsor_érvényes(const QString& betűsor)
{
    for (QChar c : betűsor)
        if (!megengedett_karakter(c))
            return false;
    const QStringList tételek = betűsor.split(QLatin1Char(','));
    for (const QString& t : tételek) {
        const QString b = t.trimmed();
        if (!b.isEmpty() && !mássalhangzók().contains(b) && !magánhangzók().contains(b))
            return false;
    }
    QString vesszővel = betűsor;
    if (!vesszővel.endsWith(QLatin1Char(',')))
        vesszővel += QLatin1Char(',');
    if (vesszővel.contains(QStringLiteral(",,")))
        return false;
    bool magán = false;
    bool mással = false;
    for (const QString& t : tételek) {
        const QString b = t.trimmed();
        if (b.isEmpty())
            continue;
        (magánhangzóval_kezdődik(b) ? magán : mással) = true;
        if (magán && mással)
            return true;
    }
    return false;
}

QString betűsor_összeállítása(const Betűválasztás& v)
{
    // Given letters are neither checked nor thinned out here: "k,a,k,sz," becomes ",k,a,k,sz,,",
    // and lapkák reduces that to k, a, sz.
    if (v.megadott)
        return QLatin1Char(',') + v.betűsor + QLatin1Char(',');
    QString sor = QStringLiteral(",");
    húzás(sor, v.mássalhangzók, v.mássalhangzószám);
    húzás(sor, v.magánhangzók, v.magánhangzószám);
    return sor;
}

QStringList lapkák(const QString& betűsor)
{
    QStringList l;
    for (const QString& t : betűsor.split(QLatin1Char(',')))
        if (!t.isEmpty() && !l.contains(t))
            l.push_back(t);
    return l;
}

int pontszám(const QString& szó)
{
    // Short words can score below zero: "a" gives 1 - 3 = -2, "szék" 16 - 3 = 13.
    const int n = int(szó.size());
    return n * n - 3;
}

std::optional<QString> rekordfájl_neve(bool megadott, const QString& betűsor, int magánhangzószám,
                                       int mássalhangzószám)
{
    if (megadott) {
        // The name comes from the letters: only a string that could be
        // dealt (small letters and commas) may name a file.
        if (!betűsor_érvényes(betűsor))
            return std::nullopt;
        return QStringLiteral("tomzi") + QString(betűsor).remove(QLatin1Char(',')) + QStringLiteral(".leg");
    }
    // Pads to two digits and keeps the last two, so 7 vowels and 10 consonants give
    // "tomzi0710.leg".
    const auto kétjegyű = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')).right(2); };
    return QStringLiteral("tomzi") + kétjegyű(magánhangzószám) + kétjegyű(mássalhangzószám) + QStringLiteral(".leg");
}

bool sávban(const QRect& sáv, const QRect& lapka)
{
    // Strict comparisons leave out touching edges: for a tile at 100, 50 wide, a band starting at
    // 150 misses and one at 149 takes it.
    return sáv.left() - lapka.width() < lapka.left() && lapka.left() < sáv.left() + sáv.width()
           && sáv.top() - lapka.height() < lapka.top() && lapka.top() < sáv.top() + sáv.height();
}

Sor sorba_rakás(const std::vector<Lapka>& kijelöltek, int belső_szélesség)
{
    Sor s;
    // The front() call below needs at least one tile.
    if (kijelöltek.empty())
        return s;
    std::vector<int> balok;
    int összes = 0;
    for (const Lapka& l : kijelöltek) {
        balok.push_back(l.bal);
        összes += l.szélesség;
    }
    const std::vector<int> sorrend = játékkészlet::bal_szerinti_sorrend(balok);
    const Lapka& első = kijelöltek[std::size_t(sorrend.front())];
    int bal = első.bal;
    // Room is measured in full tile widths: three 300-wide tiles starting at 400 on a 1000-wide
    // board move to 100.
    if (bal + összes > belső_szélesség)
        bal = belső_szélesség - összes;
    s.fent = első.fent;
    for (int k : sorrend) {
        const Lapka& l = kijelöltek[std::size_t(k)];
        s.szó += l.betű;
        s.helyek.emplace_back(l.index, bal);
        // Steps by letter width, not tile width: from 100, widths 220 and 210 put the next tiles
        // at 320 and 530.
        bal += l.betűszélesség;
    }
    return s;
}

} // namespace tomzi
