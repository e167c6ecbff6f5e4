#include "shared/szokartya/szokartya.h"

#include "platform/rnd.h"
#include "shared/text/text_memo.h"

#include <algorithm>
#include <cmath>

namespace szókártya {

namespace {

constexpr int kLegmélyebb = 10;

bool szabad(const std::vector<Kártyahely>& helyek, const std::vector<int>& elhelyezett, const Kártyahely& k)
{
    for (int i : elhelyezett)
        if (átfed(k, helyek[std::size_t(i)]))
            return false;
    return true;
}

// The first place from the top where the card, at its drawn left edge,
// overlaps none of the placed ones; false when no gap of its height is left.
bool oszlophely(const std::vector<Kártyahely>& helyek, const std::vector<int>& elhelyezett, Kártyahely& k,
                QSizeF belső)
{
    for (double y = 0; y + k.magasság <= belső.height(); ++y) {
        Kártyahely próba = k;
        próba.tető = y;
        if (szabad(helyek, elhelyezett, próba)) {
            k = próba;
            return true;
        }
    }
    return false;
}

// The cards one below the other from the top, each in its own card-high
// slot; squeezed evenly when the box is too low for them all.
void oszlop(std::vector<Kártyahely>& helyek, const std::vector<int>& sorrend, QSizeF belső)
{
    double összes = 0;
    for (int i : sorrend)
        összes += helyek[std::size_t(i)].magasság;
    const double szűkítés = összes > belső.height() && sorrend.size() > 1
                                ? (összes - belső.height()) / double(sorrend.size() - 1)
                                : 0;
    double y = 0;
    for (int i : sorrend) {
        helyek[std::size_t(i)].tető = std::max(0.0, y);
        y += helyek[std::size_t(i)].magasság - szűkítés;
    }
}

} // namespace

QStringList kártyaszavak(const QString& lista)
{
    // The games read the word lists of the whole picture set at every
    // opening, to choose pictures that make a task.
    thread_local TextMemo<QStringList> ismert;
    return ismert.get(lista, [](const QString& l) {
        QStringList szavak;
        for (const QString& rész : l.split(QLatin1Char(','))) {
            const QString szó = rész.trimmed();
            if (!szó.isEmpty())
                szavak << szó;
        }
        return szavak;
    });
}

bool átfed(const Kártyahely& a, const Kártyahely& b)
{
    return b.tető - a.magasság < a.tető && a.tető < b.tető + b.magasság && b.bal - a.szélesség < a.bal
           && a.bal < b.bal + b.szélesség;
}

void szétszórás(std::vector<Kártyahely>& helyek, const std::vector<int>& sorrend, QSizeF belső,
                const Szórás& szórás)
{
    int számláló = 1;
    bool oszlopnak = false;
    std::vector<int> elhelyezett;
    for (int i : sorrend) {
        Kártyahely& k = helyek[std::size_t(i)];
        const double szabad_x = belső.width() - k.szélesség;
        const double szabad_y = belső.height() - k.magasság;
        for (;;) {
            if (szórás.tető_előbb) {
                k.tető = double(rnd::Int(szabad_y * rnd::next()));
                k.bal = double(rnd::Int(szabad_x * rnd::next()));
            } else {
                k.bal = double(rnd::Int(szabad_x * rnd::next()));
                k.tető = double(rnd::Int(szabad_y * rnd::next()));
            }
            if (++számláló > szórás.kísérletek) {
                if (szórás.oszlopba && !oszlophely(helyek, elhelyezett, k, belső))
                    oszlopnak = true;
                break;
            }
            if (szabad(helyek, elhelyezett, k))
                break;
        }
        elhelyezett.push_back(i);
    }
    // The gaps the draws left were too small: the cards stand in a column.
    if (oszlopnak)
        oszlop(helyek, sorrend, belső);
}

void tárolóba(Kártyahely& hely, QSizeF belső)
{
    hely.bal = std::max(0.0, std::min(hely.bal, belső.width() - hely.szélesség));
    hely.tető = std::max(0.0, std::min(hely.tető, belső.height() - hely.magasság));
}

void széttolás(std::vector<Kártyahely>& helyek, int p, const std::vector<QSizeF>& belső)
{
    for (int mélység = 0; mélység <= kLegmélyebb; ++mélység) {
        const Kártyahely& kp = helyek[std::size_t(p)];
        int következő = -1;
        for (std::size_t c = 0; c < helyek.size(); ++c) {
            const Kártyahely& kc = helyek[c];
            if (int(c) == p || kc.doboz != kp.doboz)
                continue;
            if (std::abs(kp.tető - kc.tető) < kp.magasság / 3 && std::abs(kp.bal - kc.bal) < kp.szélesség / 4) {
                következő = int(c);
                break;
            }
        }
        if (következő < 0)
            return;
        Kártyahely& kc = helyek[std::size_t(következő)];
        const double különbség = kp.tető - kc.tető;
        const double előjel = (különbség > 0) - (különbség < 0);
        kc.tető = kp.tető - (kp.magasság / 3) * előjel;
        if (kc.doboz >= 0 && std::size_t(kc.doboz) < belső.size())
            tárolóba(kc, belső[std::size_t(kc.doboz)]);
        p = következő;
    }
}

} // namespace szókártya
