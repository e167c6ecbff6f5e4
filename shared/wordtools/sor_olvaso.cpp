#include "shared/wordtools/sor_olvaso.h"

#include <algorithm>

namespace szótár_keresés {

std::optional<QByteArray> SorOlvasó::sor()
{
    if (pozíció_ > hossz_)
        return std::nullopt;
    const qint64 eleje = pozíció_ - 1; // 0-based offset of the line's rest
    if (eleje < ablakEleje_ || eleje >= ablakEleje_ + ablak_.size()) {
        if (!tölt(eleje))
            return std::nullopt;
    }
    const qsizetype ablakban = eleje - ablakEleje_;
    qsizetype keresve = ablakban;
    qsizetype vég = -1;
    for (;;) {
        vég = ablak_.indexOf('\n', keresve);
        if (vég >= 0 || ablakEleje_ + ablak_.size() >= hossz_)
            break;
        // The line goes on past the window: the window grows by as much
        // again and keeps what it holds, so that a damaged file of one long
        // line is read once and not once for every kilobyte of it (seconds
        // a keystroke for 4 MB), and later probes into that line find it in
        // memory.
        keresve = ablak_.size();
        if (!hozzáolvas(std::max<qint64>(ablak_.size(), kDarab)))
            return std::nullopt;
    }
    QByteArray szöveg = ablak_.mid(ablakban, (vég < 0 ? ablak_.size() : vég) - ablakban);
    pozíció_ = vég < 0 ? hossz_ + 1 : ablakEleje_ + vég + 2;
    if (szöveg.endsWith('\r'))
        szöveg.chop(1);
    return szöveg;
}

bool SorOlvasó::tölt(qint64 honnan)
{
    if (!fájl_.seek(honnan))
        return false;
    ablak_ = fájl_.read(kDarab);
    ablakEleje_ = honnan;
    return !ablak_.isEmpty();
}

bool SorOlvasó::hozzáolvas(qint64 mennyit)
{
    if (!fájl_.seek(ablakEleje_ + ablak_.size()))
        return false;
    const QByteArray több = fájl_.read(mennyit);
    ablak_ += több;
    return !több.isEmpty();
}

} // namespace szótár_keresés
