/*
 * Draws the two kinds of task and judges the answers. Each draw function picks two pictures and
 * the box texts from képadatbázis and returns them in a Feladat, from which mondat makes the
 * sentence and helyes the verdict. A Feladat holds picture numbers, not their words, so the
 * database must stay the same from the draw to the verdict. No state is kept here between calls.
 */
#include "zendro/kozosseg/kozosseg.h"

#include "platform/rnd.h"
#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/szokartya/szokartya.h"
#include "shared/text/szolista.h"
#include "shared/text/trimla.h"

#include <cmath>
#include <vector>

namespace zendro::közösség {

namespace {

// Gives a reference into the database, so kép must be a valid number and the result must not
// outlive the table.
const QString& mező(int kép, Module_hasznos::képmező m) { return Module_hasznos::képadatbázis[std::size_t(kép)][m]; }

// A list's real words: an empty entry is never shared nor shown.
QStringList szavai(int kép, Module_hasznos::képmező m) { return szókártya::kártyaszavak(mező(kép, m)); }

// Whole words are compared, case included: "fa, kert, mag" and "kert, fa" share a word, while an
// empty list shares none.
bool közös_szó(const QStringList& a, const QStringList& b)
{
    for (const QString& szó : a)
        if (b.contains(szó))
            return true;
    return false;
}

QString névelővel(int kép, bool nagybetűvel)
{
    trimla t;
    t.value(mező(kép, Module_hasznos::mező_név));
    return t.Névelővel(nagybetűvel);
}

} // namespace

std::optional<Feladat> kategóriafeladat(int dobozok)
{
    const auto kategóriája = [](int k) -> const QString& { return mező(k, Module_hasznos::mező_kategória); };
    // The first picture needs a real category with at least one more picture in it, otherwise no
    // partner could follow.
    const std::optional<int> első = játékkészlet::véletlen_kép([&](int k) {
        const QString& c = kategóriája(k);
        return !c.isEmpty() && c != Module_hasznos::egyéb && Module_hasznos::kategória_képszám(c) > 1;
    });
    if (!első || dobozok < 1)
        return std::nullopt;
    const QString kategória = kategóriája(*első);
    const std::optional<int> második =
        játékkészlet::véletlen_kép([&](int k) { return k != *első && kategóriája(k) == kategória; });
    if (!második)
        return std::nullopt;
    Feladat f;
    f.típus = Típus::kategória;
    f.első = *első;
    f.második = *második;
    f.válasz_helye = rnd::below(dobozok);
    // Holds the names already shown between commas, such as ",gyümölcs,ruha,". The search is for a
    // part of the text, so it bars repeats, names found inside a longer one, and empty names too.
    // "egyéb" may still turn up as a wrong answer.
    QString mutatott = QLatin1Char(',') + kategória + QLatin1Char(',');
    for (int i = 0; i < dobozok; ++i) {
        if (i == f.válasz_helye) {
            f.dobozok << kategória;
            continue;
        }
        std::vector<QString> jelöltek;
        for (const QString& név : Module_hasznos::kategóriák)
            if (!mutatott.contains(név))
                jelöltek.push_back(név);
        const std::optional<QString> név = játékkészlet::választás(jelöltek);
        // Too short a category list gives no task at all rather than a box without a name.
        if (!név)
            return std::nullopt;
        f.dobozok << *név;
        mutatott += *név + QLatin1Char(',');
    }
    f.minta = rnd::below(3);
    return f;
}

std::optional<Feladat> kapcsolódófeladat(int dobozok)
{
    if (dobozok < 1)
        return std::nullopt;
    // Split once for all pictures, because the search for partners compares these lists again and
    // again.
    std::vector<QStringList> listák;
    for (int k = 0; k < int(Module_hasznos::képadatbázis.size()); ++k)
        listák.push_back(szavai(k, Module_hasznos::mező_kapcsolódó));
    const auto szavak = [&](int k) -> const QStringList& { return listák[std::size_t(k)]; };
    const auto partnerei = [&](int k) {
        return játékkészlet::képjelöltek([&](int p) { return p != k && közös_szó(szavak(p), szavak(k)); });
    };
    // The first pictures in random order; the first with a partner makes the
    // task, so each such picture is equally likely.
    std::vector<int> elsők = játékkészlet::képjelöltek([&](int k) { return !szavak(k).isEmpty(); });
    // Draws without repeats: the picked number moves to the end of the part still open, which then
    // shrinks by one. With n = 4 and i = 1, item 1 goes to place 3 and the next draw covers places
    // 0 to 2.
    for (std::size_t n = elsők.size(); n > 0; --n) {
        const std::size_t i = std::size_t(rnd::below(int(n)));
        const int első = elsők[i];
        std::swap(elsők[i], elsők[n - 1]);
        const std::optional<int> második = játékkészlet::választás(partnerei(első));
        if (!második)
            continue;
        Feladat f;
        f.típus = Típus::kapcsolódó_szavak;
        f.első = első;
        f.második = *második;
        const QStringList& első_szavai = szavak(első);
        QString közös;
        // Runs on after a match, so the last one wins: for "fa, kert, mag" and then "kert, fa"
        // közös is first "kert" and ends as "fa".
        for (const QString& szó : szavak(*második))
            if (első_szavai.contains(szó))
                közös = szó;
        const QStringList nem1 = szavai(első, Module_hasznos::mező_nem_kapcsolódó);
        const QStringList nem2 = szavai(*második, Module_hasznos::mező_nem_kapcsolódó);
        // Takes the words unrelated to exactly one of the two pictures. "kalapács, ég" and "szög,
        // tenger" give four words, so with six boxes the fifth wrong box stays empty.
        szólista zsák;
        for (const QString& szó : nem1)
            if (!nem2.contains(szó))
                zsák.szóhozzáadás(szó);
        for (const QString& szó : nem2)
            if (!nem1.contains(szó))
                zsák.szóhozzáadás(szó);
        f.válasz_helye = rnd::below(dobozok);
        for (int d = 0; d < dobozok; ++d)
            f.dobozok << (d == f.válasz_helye ? közös : zsák.egyszó());
        return f;
    }
    return std::nullopt;
}

QString mondat(const Feladat& f, const QString& t)
{
    if (f.típus == Típus::kapcsolódó_szavak)
        return QStringLiteral("A következő szó kapcsolódik mindkét képhez: ") + t;
    // Only category tasks use minta; 0 falls to the default sentence.
    switch (f.minta) {
    case 1:
        return QStringLiteral("Mindkét keretben ") + t + QStringLiteral(" képét láthatjuk.");
    case 2:
        // The first name opens the sentence and so gets a capital article, as in "Az alma is, és a
        // körte is gyümölcs."
        return névelővel(f.első, true) + QStringLiteral(" is, és ") + névelővel(f.második, false)
               + QStringLiteral(" is ") + t + QLatin1Char('.');
    default:
        return QStringLiteral("Mindkét képen ") + t + QStringLiteral(" látható.");
    }
}

bool helyes(const Feladat& f, const QString& válasz)
{
    // Refuses a Feladat that was never filled, whose első is -1, and the empty text of a box for
    // which no word was left.
    if (f.első < 0 || válasz.isEmpty())
        return false;
    // The text is judged, not the box. One picture is enough here, because both were drawn from
    // the same category.
    if (f.típus == Típus::kategória)
        return válasz == mező(f.első, Module_hasznos::mező_kategória);
    return szavai(f.első, Module_hasznos::mező_kapcsolódó).contains(válasz)
           && szavai(f.második, Module_hasznos::mező_kapcsolódó).contains(válasz);
}

double hézag(double kép_magasság, double doboz_magasság, int n)
{
    // n boxes leave n + 1 gaps, counting those above and below. For 2895, 375 and 6 that is 645 /
    // 7 = 92.14, so 92; the one twip left over falls under the last box.
    return std::nearbyint((kép_magasság - n * doboz_magasság) / (n + 1));
}

} // namespace zendro::közösség
