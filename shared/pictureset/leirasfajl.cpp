#include "shared/pictureset/leirasfajl.h"

#include "platform/paths.h"
#include "platform/regular_file.h"
#include "platform/textfile.h"

#include <QFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace képkészlet {

namespace {

// Opens a path from the listing as it stands; only a path that does not open
// that way (Windows-style, or letter case differing) goes through the drive
// mapping, whose case-insensitive search costs a folder scan per level.
bool megnyit(QFile& fájl, const QString& útvonal)
{
    if (útvonal.startsWith('/') && regular_file::open(fájl, útvonal))
        return true;
    const QString helyi = paths::local(útvonal);
    if (helyi.isEmpty())
        return false;
    return regular_file::open(fájl, helyi);
}

// The code page as a table of all 256 bytes, taken from the platform's own
// decoder so the two can never disagree. A loader decodes some ten lines
// per picture, thousands of pictures at start-up; through the table each
// line is written straight into a string of its final length.
const std::array<char16_t, 256>& kódlap()
{
    static const std::array<char16_t, 256> tábla = [] {
        QByteArray minden(256, '\0');
        for (int b = 0; b < 256; ++b)
            minden[b] = static_cast<char>(b);
        const QString dekódolt = textfile::decode(minden);
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[static_cast<std::size_t>(b)] = dekódolt.at(b).unicode();
        return t;
    }();
    return tábla;
}

QString sor_dekódolás(const char* adat, qsizetype hossz)
{
    const auto& tábla = kódlap();
    QString sor(hossz, Qt::Uninitialized);
    char16_t* ide = reinterpret_cast<char16_t*>(sor.data());
    for (qsizetype i = 0; i < hossz; ++i)
        ide[i] = tábla[static_cast<unsigned char>(adat[i])];
    return sor;
}

// Up to one byte more than a description may hold, so that a larger file
// shows as too large; nullopt on a read error.
std::optional<QByteArray> mind_beolvasás(int fd)
{
    QByteArray bájtok;
    char darab[16384];
    while (bájtok.size() <= leírás_max_bájt) {
        const qint64 kell = std::min<qint64>(qint64(sizeof darab), leírás_max_bájt + 1 - bájtok.size());
        const ssize_t n = ::read(fd, darab, static_cast<size_t>(kell));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (n == 0)
            break;
        bájtok.append(darab, n);
    }
    return bájtok;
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
        sorok.append(sor_dekódolás(adat + eleje, sorhossz));
        eleje = vége + 1;
    }
    return sorok;
}

std::optional<QStringList> leírás_sorai(const QString& útvonal, int maxSor)
{
    // A local path is read with the system's own calls into a buffer that
    // fits a description: the general file class costs more than the read
    // itself when thousands of small files load at start-up, and a buffer
    // sized for the largest allowed file would be mapped anew for each.
    if (útvonal.startsWith('/')) {
        const int fd = regular_file::openDescriptor(útvonal);
        if (fd >= 0) {
            const std::optional<QByteArray> bájtok = mind_beolvasás(fd);
            ::close(fd);
            if (!bájtok)
                return std::nullopt;
            return leírás_sorai_bájtokból(*bájtok, maxSor);
        }
    }
    QFile fájl;
    if (!megnyit(fájl, útvonal))
        return std::nullopt;
    // Read as large as it is: asking for the whole limit would reserve a
    // megabyte for every small description.
    if (fájl.size() > leírás_max_bájt)
        return std::nullopt;
    const QByteArray bájtok = fájl.read(fájl.size());
    if (fájl.error() != QFileDevice::NoError)
        return std::nullopt;
    return leírás_sorai_bájtokból(bájtok, maxSor);
}

QString egy_sorba(QString mező)
{
    for (QChar& c : mező) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            c = QLatin1Char(' ');
    }
    return mező;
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

void első_nyolc_sor(képleírás_alap& adat, const QStringList& sorok)
{
    const auto sor = [&](int szám) { return sorok.value(szám - 1); };
    // "Not at the end" after line n: the file has a line n + 1.
    const auto van_utána = [&](int szám) { return sorok.size() > szám; };
    adat.tárgyeset = sor(sor_tárgyeset);
    adat.név = sor(sor_név);
    adat.bólből = sor(sor_bólből);
    adat.angolul = sor(sor_angol);
    adat.szótagolva = van_utána(sor_angol) ? sor(sor_szótagolva) : QString();
    adat.meghatározás = van_utána(sor_szótagolva) ? sor(sor_meghatározás) : QString();
    adat.igaz = van_utána(sor_meghatározás) ? sor(sor_igaz) : QString();
    adat.hamis = van_utána(sor_meghatározás) ? sor(sor_hamis) : QString();
}

QStringList első_nyolc_sor_írásra(const képleírás_alap& adat)
{
    return {egy_sorba(adat.tárgyeset),  egy_sorba(adat.név),          egy_sorba(adat.bólből),
            egy_sorba(adat.angolul),    egy_sorba(adat.szótagolva),   egy_sorba(adat.meghatározás),
            egy_sorba(adat.igaz),       egy_sorba(adat.hamis)};
}

} // namespace képkészlet
