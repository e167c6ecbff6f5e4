#include "shared/wordtools/sor_olvaso.h"

namespace szótár_keresés {

std::optional<QByteArray> SorOlvasó::sor()
{
    if (pozíció_ > hossz_)
        return std::nullopt;
    const qint64 eleje = pozíció_ - 1; // 0-based offset of the line's rest
    for (;;) {
        const qint64 ablakban = eleje - ablakEleje_;
        if (ablakban < 0 || ablakban >= ablak_.size()) {
            if (!tölt(eleje))
                return std::nullopt;
            continue;
        }
        const qsizetype vég = ablak_.indexOf('\n', ablakban);
        if (vég < 0 && ablakEleje_ + ablak_.size() < hossz_) {
            // The line goes on past the window: read on from its start.
            if (!tölt(eleje, ablak_.size() - ablakban + kDarab))
                return std::nullopt;
            continue;
        }
        QByteArray szöveg = ablak_.mid(ablakban, (vég < 0 ? ablak_.size() : vég) - ablakban);
        pozíció_ = vég < 0 ? hossz_ + 1 : ablakEleje_ + vég + 2;
        if (szöveg.endsWith('\r'))
            szöveg.chop(1);
        return szöveg;
    }
}

bool SorOlvasó::tölt(qint64 honnan, qint64 mennyit)
{
    if (!fájl_.seek(honnan))
        return false;
    ablak_ = fájl_.read(mennyit);
    ablakEleje_ = honnan;
    return !ablak_.isEmpty();
}

} // namespace szótár_keresés
