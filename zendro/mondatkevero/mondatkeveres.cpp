/*
 * Picks a picture, hands out places for its words, reads the words back by position and judges the
 * result, all on plain numbers, sizes and strings. A picture's statement has to pass feladatkép
 * before képválasztás can return it. The left edges of the moved words come back into
 * kirakott_mondat, whose string ellenőrzés compares with the task. Reading and tidying share one
 * left-edge sort, so a row laid out by rendezés follows the order that was read.
 */
#include "zendro/mondatkevero/mondatkeveres.h"

#include "platform/rnd.h"
#include "shared/gamekit/elrendezes.h"
#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/mondat.h"

#include <algorithm>

namespace zendro::mondatkeverő {

bool feladatkép(int kép, int szóhatár)
{
    if (kép < 0 || kép >= int(Module_hasznos::képadatbázis.size()))
        return false;
    const QString igaz = Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_igaz];
    if (igaz.isEmpty())
        return false;
    mondat m;
    m.value(igaz);
    return m.szavak_száma_írásjelek_nélkül() <= szóhatár;
}

std::optional<int> képválasztás(int előző, int szóhatár)
{
    // -1 as the previous picture excludes nothing, since feladatkép turns negative indexes away by
    // itself.
    return játékkészlet::véletlen_kép([=](int kép) { return kép != előző && feladatkép(kép, szóhatár); });
}

std::vector<QPoint> szórás(const std::vector<QSize>& méretek, const QSize& terület)
{
    std::vector<QPoint> helyek;
    std::vector<QRect> meglévők;
    const QRect egész(QPoint(0, 0), terület);
    for (const QSize& m : méretek) {
        std::optional<QPoint> hely = játékkészlet::szabad_hely(m, egész, meglévők);
        if (!hely) {
            // No room left without overlap: the word still has to be there
            // for the child to move.
            const int x = std::max(0, terület.width() - m.width());
            // The max keeps the range from going negative for a word larger than the area. A 40 by
            // 20 word in a 100 by 30 area gets x up to 60 and y up to 10.
            const int y = std::max(0, terület.height() - m.height());
            hely = QPoint(rnd::below(x + 1), rnd::below(y + 1));
        }
        helyek.push_back(*hely);
        // Forced places are recorded too, so later words still look for room around them.
        meglévők.emplace_back(*hely, m);
    }
    return helyek;
}

QString kirakott_mondat(const std::vector<int>& balszélek, const QStringList& feliratok)
{
    QStringList szavak;
    for (int i : játékkészlet::bal_szerinti_sorrend(balszélek))
        szavak << feliratok.value(i).trimmed();
    return szavak.join(QLatin1Char(' ')).trimmed();
}

namespace {

bool nagybetűs_mondat(const QString& s)
{
    return s.endsWith(QLatin1Char('.')) && s.left(1) == s.left(1).toUpper();
}

} // namespace

Ítélet ellenőrzés(const QString& feladat, const QString& kirakott)
{
    if (kirakott == feladat)
        return Ítélet::helyes;
    if (nagybetűs_mondat(feladat) && nagybetűs_mondat(kirakott))
        return Ítélet::kérdés;
    return Ítélet::hibás;
}

std::vector<QPoint> rendezés(const std::vector<QRect>& szavak, int szóköz)
{
    std::vector<int> balszélek;
    for (const QRect& r : szavak)
        balszélek.push_back(r.left());
    std::vector<QPoint> helyek(szavak.size());
    const std::vector<int> sorrend = játékkészlet::bal_szerinti_sorrend(balszélek);
    if (sorrend.empty())
        return helyek;
    const int felső = szavak[std::size_t(sorrend.front())].top();
    int bal = 0;
    for (std::size_t k = 0; k < sorrend.size(); ++k) {
        const auto i = std::size_t(sorrend[k]);
        helyek[i] = QPoint(bal, felső);
        // Widths 50, 40 and 30 with a blank of 4 give the lefts 0, 46 and 82.
        bal += szavak[i].width() - szóköz;
    }
    return helyek;
}

int következő_kijelölés(const std::vector<int>& balszélek, int kijelölt)
{
    return játékkészlet::következő_balról(balszélek, kijelölt);
}

std::optional<int> húzott_él(int új, int terület, int méret)
{
    // For an area of 200 and a word of 50 the range is 1 to 149.
    if (0 < új && új < terület - méret)
        return új;
    return std::nullopt;
}

int léptetett_él(int él, int lépés, int terület, int méret)
{
    if (lépés < 0)
        return std::max(0, él + lépés);
    return std::min(terület - méret, él + lépés);
}

} // namespace zendro::mondatkeverő
