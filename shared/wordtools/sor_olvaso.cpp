#include "shared/wordtools/sor_olvaso.h"

#include <algorithm>

namespace szótár_keresés {

std::optional<QByteArray> SorOlvasó::sor(qsizetype legfeljebb)
{
    utolsóHossz_ = 0;
    if (pozíció_ > hossz_)
        return std::nullopt;
    const qint64 eleje = pozíció_ - 1;
    const qint64 vég = sorvég(eleje);
    // The byte after a CR tells a CR LF from a lone CR.
    if (vég < 0 || !lefed(eleje, std::min(vég + 2, hossz_)))
        return std::nullopt;
    utolsóHossz_ = vég - eleje;
    const qint64 kell = legfeljebb < 0 ? utolsóHossz_ : std::min<qint64>(legfeljebb, utolsóHossz_);
    QByteArray szöveg = ablak_.mid(eleje - ablakEleje_, kell);
    if (vég == hossz_)
        pozíció_ = hossz_ + 1;
    else if (bájt(vég) == '\r' && vég + 1 < hossz_ && bájt(vég + 1) == '\n')
        pozíció_ = vég + 3;
    else
        pozíció_ = vég + 2;
    return szöveg;
}

qint64 SorOlvasó::sorvég(qint64 honnan)
{
    if (ismertEleje_ <= honnan && honnan <= ismertVég_)
        return ismertVég_;
    // Before the known stretch the search stops where it begins: past that
    // point the answer is already known.
    const bool előtte = honnan < ismertEleje_;
    const qint64 meddig = előtte ? ismertEleje_ : hossz_;
    qint64 vég = előtte ? ismertVég_ : hossz_;
    for (qint64 i = honnan; i < meddig;) {
        if (!lefed(i, std::min(i + kDarab, meddig)))
            return -1;
        const qint64 itt = std::min(ablakVége(), meddig);
        const char* kezdet = ablak_.constData() + (i - ablakEleje_);
        const char* p = kezdet;
        const char* const határ = kezdet + (itt - i);
        while (p < határ && *p != '\n' && *p != '\r')
            ++p;
        if (p < határ) {
            vég = i + (p - kezdet);
            break;
        }
        i = itt;
    }
    ismertEleje_ = honnan;
    ismertVég_ = vég;
    return vég;
}

bool SorOlvasó::lefed(qint64 eleje, qint64 vége)
{
    eleje = std::max<qint64>(eleje, 0);
    vége = std::min(vége, hossz_);
    if (eleje >= vége || (eleje >= ablakEleje_ && vége <= ablakVége()))
        return true;
    // A range next to the window joins it, and the window at least doubles
    // on that side, so that a long line costs a few reads and copies in
    // all. A range far off starts a small window of its own: a bisection of
    // a sound file reads little.
    const qint64 lépés = std::max<qint64>(ablak_.size(), kDarab);
    const bool mellette = !ablak_.isEmpty() && eleje <= ablakVége() + lépés && vége >= ablakEleje_ - lépés;
    if (!mellette) {
        if (!fájl_.seek(eleje))
            return false;
        ablak_ = fájl_.read(std::min(std::max(vége - eleje, kDarab), hossz_ - eleje));
        ablakEleje_ = eleje;
        return ablakVége() >= vége;
    }
    if (eleje < ablakEleje_) {
        const qint64 újEleje = std::max<qint64>(0, std::min(eleje, ablakEleje_ - lépés));
        if (!fájl_.seek(újEleje))
            return false;
        const QByteArray előtte = fájl_.read(ablakEleje_ - újEleje);
        if (előtte.size() != ablakEleje_ - újEleje)
            return false;
        ablak_.prepend(előtte);
        ablakEleje_ = újEleje;
    }
    if (vége > ablakVége()) {
        const qint64 újVége = std::min(hossz_, std::max(vége, ablakVége() + lépés));
        if (!fájl_.seek(ablakVége()))
            return false;
        const QByteArray utána = fájl_.read(újVége - ablakVége());
        ablak_ += utána;
        if (ablakVége() < vége)
            return false;
    }
    return true;
}

} // namespace szótár_keresés
