#include "shared/gamekit/kepelokeszites.h"

#include "platform/picture/picture.h"

#include <QPainter>
#include <thread>

namespace játékkészlet {

QImage főablakkép_dekódolás(const Képkérés& kérés)
{
    picture::Picture p = picture::load(kérés.fájl);
    if (p.isNull())
        return {};
    // A bitmap is converted where it lies: drawing it onto a fresh
    // transparent image gave the same pixels at twice the memory traffic,
    // on the path to the main window's first paint.
    QImage kép = p.isMetafile() ? p.toImage(p.naturalSize() * 2) : p.takeBitmap();
    kép.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (!kérés.halvány || kép.isNull())
        return kép;
    QImage halvány(kép.size(), QImage::Format_ARGB32_Premultiplied);
    halvány.fill(Qt::transparent);
    QPainter painter(&halvány);
    painter.setOpacity(0.3);
    painter.drawImage(0, 0, kép);
    return halvány;
}

std::vector<QImage> főablakképek_dekódolása(const std::vector<Képkérés>& kérések)
{
    std::vector<QImage> képek(kérések.size());
    const std::size_t szálak = 4;
    std::vector<std::thread> munkások;
    for (std::size_t n = 0; n < szálak; ++n)
        munkások.emplace_back([&, n] {
            for (std::size_t i = n; i < kérések.size(); i += szálak)
                képek[i] = főablakkép_dekódolás(kérések[i]);
        });
    for (std::thread& m : munkások)
        m.join();
    return képek;
}

void Képelőkészítés::előkészítés(std::vector<Képkérés> kérések)
{
    if (csomag_.valid())
        return;
    csomag_ = std::async(std::launch::async, [k = std::move(kérések)]() mutable {
        std::vector<QImage> képek = főablakképek_dekódolása(k);
        return Csomag{std::move(k), std::move(képek)};
    });
}

std::vector<QImage> Képelőkészítés::képek(const std::vector<Képkérés>& kérések)
{
    if (csomag_.valid()) {
        Csomag kész = csomag_.get();
        if (kész.kérések == kérések)
            return std::move(kész.képek);
    }
    return főablakképek_dekódolása(kérések);
}

} // namespace játékkészlet
