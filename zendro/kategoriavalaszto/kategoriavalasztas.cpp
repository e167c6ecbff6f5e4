/*
 * Draws the pictures of a task, words its instruction, computes the picture places and the arrow
 * key steps, and judges the answer. képek_sorsolása repeats a draw filtered by képjelölt, and the
 * growing list of used categories keeps the pictures apart. The functions keep no state between
 * calls: the previous template, the highlight and the hidden picture come in as arguments. The
 * picture table is shared and only read here.
 */
#include "zendro/kategoriavalaszto/kategoriavalasztas.h"

#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/trimla.h"

#include <QKeySequence>

namespace zendro::kategóriaválasztó {

namespace {

// The index is not checked here, and a negative one would turn into a huge position, so callers
// must pass the number of an existing record.
const QString& mező(int kép, Module_hasznos::képmező m) { return Module_hasznos::képadatbázis[std::size_t(kép)][m]; }

int betűszám(const QString& szó)
{
    trimla t;
    t.value(szó);
    return int(t.MAGYARBETŰKSZÁMA().toNumber());
}

} // namespace

// Clamping needs a floor no higher than its ceiling, which holds while the bounds read keep the
// ranges given in mezők. Longest 4, ceiling 8 and shortest 7 end as longest 7, floor 7, ceiling 7.
// The lift cannot pass 14, since the shortest is at most 8.
void Beállítások::kapcsolatok()
{
    leghosszabb = std::clamp(leghosszabb, leghosszabb_alja, kLeghosszabbTeteje);
    legrövidebb = std::clamp(legrövidebb, kLegrövidebbAlja, legrövidebb_teteje);
    // A shortest above the longest lifts the longest's floor, and the
    // longest with it.
    leghosszabb = std::max(leghosszabb, legrövidebb);
    // The bounds read from the file have done their work by now and are replaced by those that
    // follow from the final values.
    leghosszabb_alja = leghosszabb_alja_ehhez(legrövidebb);
    legrövidebb_teteje = legrövidebb_teteje_ehhez(leghosszabb);
}

bool képjelölt(int kép, int legrövidebb, int leghosszabb, const QString& használt)
{
    const QString& kategória = mező(kép, Module_hasznos::mező_kategória);
    if (kategória == Module_hasznos::egyéb || kategória.isEmpty())
        return false;
    const int n = betűszám(mező(kép, Module_hasznos::mező_név));
    if (n > leghosszabb || n < legrövidebb)
        return false;
    // The test is one-sided: after ",állatok," the category "állat" is refused, but after
    // ",állat," the category "állatok" still passes.
    return !használt.contains(kategória);
}

std::vector<int> képek_sorsolása(int darab, int legrövidebb, int leghosszabb)
{
    QString használt = QStringLiteral(",");
    std::vector<int> képek;
    while (int(képek.size()) < darab) {
        // The lambda holds `használt` by reference, so each draw sees the categories added by the
        // draws before it.
        const std::optional<int> kép = játékkészlet::véletlen_kép(
            [&](int i) { return képjelölt(i, legrövidebb, leghosszabb, használt); });
        // A partial set is dropped, so the caller gets either `darab` pictures or none.
        if (!kép)
            return {};
        képek.push_back(*kép);
        használt += mező(*kép, Module_hasznos::mező_kategória) + u',';
    }
    return képek;
}

QString névelő(const QString& kategória)
{
    trimla t;
    t.value(kategória);
    // Position 1 is the first letter. The article carries its own trailing space, so the category
    // can be appended directly.
    return t.EzabetűMagánhangzóE(1) ? QStringLiteral("az ") : QStringLiteral("a ");
}

// `x` already includes the article. Template 5 is the default branch, so a number outside 0 to 5
// gets that wording too.
QString utasítás(int t, const QString& x)
{
    switch (t) {
    case 0: return QStringLiteral("Tedd jobbra ") + x + QStringLiteral(" képét!");
    case 1: return QStringLiteral("Húzd az üres keretbe ") + x + QStringLiteral(" rajzát!");
    case 2: return QStringLiteral("Válaszd ki a bal oldalon ") + x + QStringLiteral(" ábráját,  és helyezd a nagy keretbe!");
    case 3: return QStringLiteral("Fogd meg ") + x + QStringLiteral(" képét,és tedd az jobb oldali keretbe!");
    case 4: return QStringLiteral("Keresd meg ") + x + QStringLiteral(" rajzát, és dobd az üres keretbe!");
    default: return QStringLiteral("Helyezd ") + x + QStringLiteral(" ábráját a jobbra látható üres helyre!");
    }
}

int sablon_sorsolás(int előző)
{
    std::vector<int> sablonok;
    for (int t = 0; t < kSablonok; ++t)
        if (t != előző)
            sablonok.push_back(t);
    // Five templates are left after a previous task and all six after -1, so the list is never
    // empty here.
    return *játékkészlet::választás(sablonok);
}

// Even indexes open a row below the one before, odd ones complete it in the second column. With
// 100 by 100 places at left 0 and 120 the gap is 20; for n = 5 the third and fourth stand at top
// 120, and the fifth at top 240, left 60.
std::vector<QRectF> képhelyek(int n, const QRectF& első, const QRectF& második)
{
    std::vector<QRectF> helyek{első, második};
    const double köz = második.left() - első.left() - első.width();
    for (int i = 2; i < n; ++i) {
        QRectF h = helyek[std::size_t(i - 2)];
        if (i % 2 == 1) {
            h = második;
            h.moveTop(helyek[std::size_t(i - 1)].top());
        } else {
            h.moveTop(h.top() + h.height() + köz);
            h.moveLeft(i == n - 1 ? (első.left() + második.left()) / 2 : első.left());
        }
        helyek.push_back(h);
    }
    // The list starts with two places, so this cuts it down for n below 2; a negative n gives an
    // empty list.
    helyek.resize(std::size_t(std::max(n, 0)));
    return helyek;
}

int billentyűlépés(int n, int most, int kulcs, int rejtett)
{
    if (n <= 0)
        return most;
    // One key press without regard to the hidden picture. Among six, Right from -1 goes to -2 and
    // wraps to 4. Among five, Down from 4 goes to 6 and wraps to 1, changing column.
    const auto lép = [&](int m) {
        switch (kulcs) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            // -1, no highlight, counts as odd.
            if (m >= 0 && m % 2 == 0)
                m = m == n - 1 ? m : m + 1;
            else
                m -= 1;
            break;
        case Qt::Key_Down: m += 2; break;
        case Qt::Key_Up: m -= 2; break;
        default: return m;
        }
        while (m < 0)
            m += n;
        while (m >= n)
            m -= n;
        return m;
    };
    // With six pictures and 2 in the frame, Down from 0 lands on 2, is applied again and returns
    // 4.
    int m = most;
    // Stepping on from the picture in the frame could come back to it for
    // ever (two pictures, Up or Down): n steps reach every picture the key
    // can reach.
    for (int k = 0; k < n; ++k) {
        m = lép(m);
        if (m != rejtett)
            return m;
    }
    // Reached, for example, with three pictures when the third is both highlighted and in the
    // frame: Left keeps landing on 2.
    return most;
}

// The range test must come before the lookup; it also makes an empty frame, -1, a wrong answer.
bool helyes(int kép, const QString& kategória)
{
    return kép >= 0 && kép < int(Module_hasznos::képadatbázis.size())
           && mező(kép, Module_hasznos::mező_kategória) == kategória;
}

} // namespace zendro::kategóriaválasztó
