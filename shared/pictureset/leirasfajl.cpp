#include "shared/pictureset/leirasfajl.h"

#include "platform/paths.h"
#include "platform/textfile.h"

#include <QFile>
#include <cstring>

namespace képkészlet {

namespace {

// Opens a path from the listing as it stands; only a path that does not open
// that way (Windows-style, or letter case differing) goes through the drive
// mapping, whose case-insensitive search costs a folder scan per level.
bool megnyit(QFile& fájl, const QString& útvonal)
{
    if (útvonal.startsWith('/')) {
        fájl.setFileName(útvonal);
        if (fájl.open(QIODevice::ReadOnly))
            return true;
    }
    const QString helyi = paths::local(útvonal);
    if (helyi.isEmpty())
        return false;
    fájl.setFileName(helyi);
    return fájl.open(QIODevice::ReadOnly);
}

} // namespace

std::optional<QStringList> leírás_sorai_bájtokból(const QByteArray& bájtok, int maxSor)
{
    if (bájtok.size() > leírás_max_bájt)
        return std::nullopt;
    if (std::memchr(bájtok.constData(), '\0', static_cast<size_t>(bájtok.size())) != nullptr)
        return std::nullopt;

    QStringList sorok;
    const char* adat = bájtok.constData();
    const qsizetype hossz = bájtok.size();
    qsizetype eleje = 0;
    while (eleje < hossz && sorok.size() < maxSor) {
        const void* lf = std::memchr(adat + eleje, '\n', static_cast<size_t>(hossz - eleje));
        const qsizetype vége = lf ? static_cast<const char*>(lf) - adat : hossz;
        qsizetype sorvég = vége;
        if (sorvég > eleje && adat[sorvég - 1] == '\r')
            --sorvég;
        const qsizetype sorhossz = std::min<qsizetype>(sorvég - eleje, leírás_max_sorhossz);
        sorok.append(textfile::decode(QByteArray::fromRawData(adat + eleje, sorhossz)));
        eleje = vége + 1;
    }
    return sorok;
}

std::optional<QStringList> leírás_sorai(const QString& útvonal, int maxSor)
{
    QFile fájl;
    if (!megnyit(fájl, útvonal))
        return std::nullopt;
    // A device or pipe reports size 0; the read below is bounded either way.
    if (fájl.size() > leírás_max_bájt)
        return std::nullopt;
    const QByteArray bájtok = fájl.read(leírás_max_bájt + 1);
    if (fájl.error() != QFileDevice::NoError)
        return std::nullopt;
    return leírás_sorai_bájtokból(bájtok, maxSor);
}

QString útvonal_hozzá(const QString& mappa, const QString& név)
{
    if (mappa.isEmpty())
        return név;
    if (mappa.endsWith('/') || mappa.endsWith('\\'))
        return mappa + név;
    const QChar elválasztó = mappa.contains('\\') && !mappa.contains('/') ? QChar('\\') : QChar('/');
    return mappa + elválasztó + név;
}

} // namespace képkészlet
