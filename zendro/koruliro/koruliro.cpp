/*
 * Makes the tasks and the box geometry with no window involved. feladat picks an answer that has
 * words, fills the other boxes with pictures of other categories, and has szavak mix the answer's
 * words; helyek reckons the places from the measures it is given. Pictures are passed about as
 * indices into képadatbázis, so a task holds good only while that table stays unchanged.
 */
#include "zendro/koruliro/koruliro.h"

#include "platform/rnd.h"
#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/szokartya/szokartya.h"
#include "shared/text/kapcsolodo_szavak.h"

#include <QHash>

namespace zendro::körülíró {

namespace {

const QString& mező(int kép, Module_hasznos::képmező m) { return Module_hasznos::képadatbázis[std::size_t(kép)][m]; }

QStringList szólista(int kép) { return szókártya::kártyaszavak(mező(kép, Module_hasznos::mező_kapcsolódó)); }

} // namespace

std::vector<Hely> helyek(int n, const Méretek& m)
{
    const double L = m.bal, T = m.tető, W = m.szélesség, H = m.magasság;
    const double w = m.kép_szélesség, h = m.kép_magasság, g = kHézag;
    // A negative count must not reach the cast to size_t, where it would become a huge size.
    std::vector<Hely> p(std::size_t(std::max(0, n)));
    switch (n) {
    case 2:
    case 3:
        // With a centre at 1680, 1800 of 2055 by 1935 and boxes of 1215, the left box lands at
        // 1680 - 120 - 1215 = 345 and 1800 + 967.5 - 607.5 = 2160.
        p[0] = {L - g - w, T + H / 2 - h / 2};
        p[1] = {L + W + g, p[0].tető};
        if (n == 3)
            p[2] = {L + W / 2 - w / 2, T - g - h};
        break;
    case 4:
        p[0] = {L - g - w, T + 0.6 * H - h / 2};
        p[1] = {L + W + g, p[0].tető};
        p[2] = {L + 0.1 * W - w / 2, T - g - h};
        p[3] = {L + 0.9 * W - w / 2, p[2].tető};
        break;
    case 5:
        p[0] = {L - g - w, T + H - h};
        p[1] = {L + W + g, p[0].tető};
        p[2] = {p[0].bal, p[0].tető - g - h};
        p[3] = {p[1].bal, p[2].tető};
        p[4] = {L + W / 2 - w / 2, T - g - h};
        break;
    case 6:
        // The upper pair comes first because the other four are reckoned from it. With the same
        // sizes, p[4] starts at 1680 + 1027.5 - 1275 = 1432.5.
        p[4] = {L + W / 2 - (2 * w + g) / 2, T - g - h};
        p[5] = {p[4].bal + w + g, p[4].tető};
        p[0] = {p[4].bal - g - w, T + H - h};
        p[1] = {p[5].bal + w + g, p[0].tető};
        p[2] = {p[0].bal, p[0].tető - g - h};
        p[3] = {p[1].bal, p[2].tető};
        break;
    default:
        return {};
    }
    return p;
}

QString szavak(int kép, int v)
{
    kapcsolódó_szavak lista;
    lista.value(szólista(kép).join(QStringLiteral(", ")));
    // The argument is one less than the number of words: v = 3 passes 2 and gives at most three. A
    // v below 1 counts as 1.
    return lista.kevert_szólista(std::max(1, v) - 1);
}

std::optional<Feladat> feladat(int n, int v)
{
    if (n < 1)
        return std::nullopt;
    // An answer needs words, and pictures of another category to stand
    // beside it.
    QHash<QString, int> kategóriánként;
    for (const Module_hasznos::képadat& r : Module_hasznos::képadatbázis)
        ++kategóriánként[r[Module_hasznos::mező_kategória]];
    const int összes = int(Module_hasznos::képadatbázis.size());
    const std::optional<int> válasz = játékkészlet::véletlen_kép([&](int k) {
        // The count test asks for at least one picture of another category: two animals among four
        // pictures pass as 2 < 4. It keeps mások from being empty, which the unchecked dereference
        // below relies on.
        return kategóriánként.value(mező(k, Module_hasznos::mező_kategória)) < összes && !szólista(k).isEmpty();
    });
    if (!válasz)
        return std::nullopt;
    const QString& kategória = mező(*válasz, Module_hasznos::mező_kategória);
    const std::vector<int> mások =
        játékkészlet::képjelöltek([&](int k) { return mező(k, Module_hasznos::mező_kategória) != kategória; });
    Feladat f;
    f.válasz = *válasz;
    f.válasz_helye = rnd::below(n);
    for (int i = 0; i < n; ++i)
        f.képek.push_back(i == f.válasz_helye ? *válasz : *játékkészlet::választás(mások));
    f.szavak = szavak(*válasz, v);
    return f;
}

} // namespace zendro::körülíró
