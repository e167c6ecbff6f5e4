/*
 * Holds the rules of the game apart from its windows: where the pictures of the circle lie, which
 * pictures and category names are drawn, and whether the sentence is right. The draws go through
 * the shared candidate functions and rnd, and return nullopt when the pictures or categories do
 * not suffice, which callers must handle. No state is kept between calls; the functions read the
 * common picture database, whose indices stand for the pictures.
 */
#include "zendro/kakukktojas/kakukktojas.h"

#include "platform/rnd.h"
#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/trimla.h"

#include <QSet>
#include <algorithm>
#include <cfenv>
#include <cmath>

namespace zendro::kakukk {

using Module_hasznos::képadatbázis;

namespace {

constexpr double kKezdet = 2.0943951;  // pi/2 + pi/6 with pi as 3.14159265
constexpr double kMargó = 60;

const QString& kategóriája(int kép) { return képadatbázis[std::size_t(kép)][Module_hasznos::mező_kategória]; }

} // namespace

double kerekítés(double x)
{
    // Our own rounding mode, whatever the process was left in.
    const int mód = std::fegetround();
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The caller's mode is put back
    // afterwards.
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x);
    std::fesetround(mód);
    return r;
}

double kezdőszög(int n)
{
    double s = kKezdet;
    if (n == 4 || n == 7 || n == 8)
        s -= 0.52464597255;
    else if (n == 9)
        s -= 0.3455751915;
    return -s;
}

std::vector<Hely> körhelyek(int n, const Körméretek& m)
{
    // Half the diagonal of a picture plus half that of the centre, both taken as squares, so that
    // they do not overlap even corner to corner. Widths of 1200 and 1500 give 848.5 + 1060.7,
    // rounded to 1909.
    const double sugár = kerekítés(std::sqrt(2 * std::pow(m.kép_szélesség / 2, 2))
                                   + std::sqrt(2 * std::pow(m.közép_szélesség / 2, 2)));
    const double x0 = kerekítés(m.közép_bal + m.közép_szélesség / 2);
    const double y0 = kerekítés(m.közép_tető + m.közép_magasság / 2);
    const double s = -kezdőszög(n);
    std::vector<Hely> helyek;
    // Each angle from the slot's number: adding the step n times would
    // gather rounding errors and could give one slot too many or too few.
    for (int u = 0; u < n; ++u) {
        // Sine goes to x and cosine to y, so angle 0 points straight down and growing angles run
        // counterclockwise on the screen. With n = 4 slot 0 lies to the left at about -1.57 and
        // slot 1 at the bottom.
        const double a = -s + u * 6.2831853 / n;
        const double x = kerekítés(x0 + sugár * std::sin(a));
        const double y = kerekítés(y0 + sugár * std::cos(a));
        Hely h{kerekítés(x - m.kép_szélesség / 2), kerekítés(y - m.kép_magasság / 2)};
        if (h.bal > m.panel_belső_szélesség - m.kép_szélesség - kMargó)
            h.bal = kerekítés(m.panel_belső_szélesség - m.kép_szélesség - kMargó);
        if (h.bal < kMargó)
            h.bal = kMargó;
        if (h.tető < kMargó)
            h.tető = kMargó;
        // Checked last, so in a panel too low for both limits the picture stays clear of the
        // "Kész" button rather than of the top edge.
        if (h.tető > m.kész_tető - m.kép_magasság - kMargó)
            h.tető = kerekítés(m.kész_tető - m.kép_magasság - kMargó);
        helyek.push_back(h);
    }
    return helyek;
}

// Counts names and not pictures, since several pictures of a category can share a name and the
// circle needs different ones.
int különböző_nevek(const QString& kategória)
{
    QSet<QString> nevek;
    for (int i : játékkészlet::képjelöltek([&](int k) { return kategóriája(k) == kategória; }))
        nevek.insert(képadatbázis[std::size_t(i)][Module_hasznos::mező_név]);
    return int(nevek.size());
}

std::optional<Kör> kör_választás(int n)
{
    // Counted once: the draws below ask for every category.
    const QStringList közösek = játékkészlet::kategóriajelöltek([&](const QString& k) {
        return Module_hasznos::kategória_képszám(k) >= n - 1 && különböző_nevek(k) >= n - 1;
    });
    // An odd category that leaves a shared one to go with it.
    const std::optional<QString> kakukk = játékkészlet::véletlen_kategória([&](const QString& k) {
        return Module_hasznos::kategória_képszám(k) >= 1
               && std::any_of(közösek.begin(), közösek.end(), [&](const QString& h) { return h != k; });
    });
    if (!kakukk)
        return std::nullopt;
    QStringList maradék = közösek;
    maradék.removeAll(*kakukk);
    const std::optional<int> k = játékkészlet::egyenletes(int(maradék.size()));
    if (!k)
        return std::nullopt;
    Kör kör;
    kör.kakukktojás_kategória = *kakukk;
    kör.közös_kategória = maradék[*k];
    const std::optional<int> páratlan =
        játékkészlet::véletlen_kép([&](int i) { return kategóriája(i) == kör.kakukktojás_kategória; });
    const std::vector<int> többiek = játékkészlet::különböző_nevű_képek(
        n - 1, [&](int i) { return kategóriája(i) == kör.közös_kategória; });
    if (!páratlan || int(többiek.size()) != n - 1)
        return std::nullopt;
    kör.kakukktojás_helye = rnd::below(n);
    std::size_t t = 0;
    // The others keep their drawn order around the odd one: with n = 6 and place 2, slots 0 and 1
    // take the first two and slots 3 to 5 the remaining three.
    for (int u = 0; u < n; ++u)
        kör.képek.push_back(u == kör.kakukktojás_helye ? *páratlan : többiek[t++]);
    return kör;
}

std::optional<QStringList> kategórianevek(int m, const QString& kakukktojás, const QString& közös)
{
    if (m < 2)
        return std::nullopt;
    const int b = rnd::below(m);
    // Drawn from one place fewer and moved past b, so the two right names cannot meet and no
    // redraw is needed. With m = 5 and b = 2, a draw of 1 stays 1, while 2 becomes 3 and 3 becomes
    // 4.
    int c = rnd::below(m - 1);
    if (c >= b)
        ++c;
    QStringList nevek;
    for (int i = 0; i < m; ++i) {
        if (i == b) {
            nevek << kakukktojás;
        } else if (i == c) {
            nevek << közös;
        } else {
            const std::optional<QString> t = játékkészlet::véletlen_kategória([&](const QString& k) {
                // The two right names are excluded by themselves, as they may not be in the list
                // yet when a wrong one is drawn.
                return k != kakukktojás && k != közös && !nevek.contains(k);
            });
            if (!t)
                return std::nullopt;
            nevek << *t;
        }
    }
    return nevek;
}

QString névelő(const QString& név)
{
    trimla szó;
    szó.value(név);
    // Hungarian says "az alma" but "a kutya". An empty name gets "a " without its first letter
    // being asked for.
    return !név.isEmpty() && szó.EzabetűMagánhangzóE(1) ? QStringLiteral("az ") : QStringLiteral("a ");
}

bool mondat_helyes(const QString& hiányzó0, const QString& hiányzó1, const QString& közös,
                   const QString& kakukktojás)
{
    return hiányzó0 == közös && hiányzó1 == kakukktojás;
}

int lépés(int index, const std::vector<bool>& látható, int irány)
{
    const int db = int(látható.size());
    int i = index;
    // At most one full round, starting beside index. From 1 with only 0 and 3 visible, a step of
    // +1 passes 2 and returns 3; if only the current item is visible, the round ends on it again.
    // An empty list or one with nothing visible gives -1.
    for (int k = 0; k < db; ++k) {
        i += irány;
        if (i >= db)
            i = 0;
        if (i < 0)
            i = db - 1;
        if (látható[std::size_t(i)])
            return i;
    }
    return -1;
}

} // namespace zendro::kakukk
