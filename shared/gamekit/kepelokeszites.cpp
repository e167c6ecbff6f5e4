#include "shared/gamekit/kepelokeszites.h"

#include "platform/attetszo.h"
#include "platform/parallel.h"
#include "platform/picture/picture.h"
#include "platform/regular_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>
#include <cstring>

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
    parallel::forIndices(int(kérések.size()), [&](int i) {
        képek[std::size_t(i)] = főablakkép_dekódolás(kérések[std::size_t(i)]);
    }, *QThreadPool::globalInstance());
    return képek;
}

namespace {

// What QPixmap::fromImage finds out itself otherwise, on the window thread:
// a picture without a transparent pixel is kept as an opaque one.
void átlátszatlanként(QImage& kép)
{
    if (kép.format() == QImage::Format_ARGB32_Premultiplied && !form::hasTransparentPixel(kép))
        kép.reinterpretAsFormat(QImage::Format_RGB32);
}

} // namespace

std::vector<QImage> főablakképek_méretre(std::vector<QImage> képek, const std::vector<QSize>& méretek)
{
    parallel::forIndices(int(képek.size()), [&](int n) {
        const auto i = std::size_t(n);
        // As QLabel scales a pixmap of this format: the same pixels.
        const QSize méret = i < méretek.size() ? méretek[i] : QSize();
        if (!képek[i].isNull() && !méret.isEmpty())
            képek[i] = képek[i].scaled(méret, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        átlátszatlanként(képek[i]);
    }, *QThreadPool::globalInstance());
    return képek;
}

namespace {

constexpr char kGyorstárJel[8] = {'O', 'Z', 'V', 'K', 'E', 'P', '1', '\n'};

// What the cache knows a picture's file by.
struct Fájlnyom {
    qint64 méret = -1;
    qint64 módosítva = 0;  // milliseconds since the epoch
};

Fájlnyom nyoma(const QString& fájl)
{
    const QFileInfo f(fájl);
    if (!f.isFile())
        return {};
    return {f.size(), f.lastModified().toMSecsSinceEpoch()};
}

// The program that drew the pictures: another build may draw them otherwise.
const Fájlnyom& programnyom()
{
    static const Fájlnyom nyom = nyoma(QCoreApplication::applicationFilePath());
    return nyom;
}

template <class T>
bool olvas(QIODevice& f, T& érték)
{
    return f.read(reinterpret_cast<char*>(&érték), sizeof(T)) == qint64(sizeof(T));
}

template <class T>
bool ír(QIODevice& f, const T& érték)
{
    return f.write(reinterpret_cast<const char*>(&érték), sizeof(T)) == qint64(sizeof(T));
}

} // namespace

std::vector<QImage> gyorstár_olvasás(const QString& gyorstár, const std::vector<Képkérés>& kérések)
{
    QFile f;
    // Unbuffered: the pixels are read straight into the images.
    if (gyorstár.isEmpty() || !regular_file::open(f, gyorstár, QIODevice::Unbuffered))
        return {};
    char jel[sizeof kGyorstárJel];
    quint32 darab = 0;
    Fájlnyom program;
    if (f.read(jel, sizeof jel) != qint64(sizeof jel) || std::memcmp(jel, kGyorstárJel, sizeof jel) != 0
        || !olvas(f, program.méret) || !olvas(f, program.módosítva) || program.méret != programnyom().méret
        || program.módosítva != programnyom().módosítva || !olvas(f, darab) || darab != kérések.size())
        return {};
    std::vector<QImage> képek;
    képek.reserve(kérések.size());
    for (const Képkérés& kérés : kérések) {
        quint32 hossz = 0;
        if (!olvas(f, hossz) || hossz > 65536)
            return {};
        const QByteArray út = f.read(hossz);
        Fájlnyom nyom;
        quint8 halvány = 0;
        qint32 w = 0, h = 0;
        if (út.size() != qint64(hossz) || QString::fromUtf8(út) != kérés.fájl || !olvas(f, nyom.méret)
            || !olvas(f, nyom.módosítva) || !olvas(f, halvány) || bool(halvány) != kérés.halvány || !olvas(f, w)
            || !olvas(f, h) || w < 0 || h < 0 || w > 16384 || h > 16384)
            return {};
        const Fájlnyom most = nyoma(kérés.fájl);
        if (most.méret != nyom.méret || most.módosítva != nyom.módosítva)
            return {};
        if (w == 0 || h == 0) {
            képek.emplace_back();
            continue;
        }
        QImage kép(w, h, QImage::Format_ARGB32_Premultiplied);
        if (kép.isNull() || kép.bytesPerLine() != qsizetype(w) * 4)
            return {};
        const qint64 bájtok = qint64(w) * h * 4;
        if (f.read(reinterpret_cast<char*>(kép.bits()), bájtok) != bájtok)
            return {};
        képek.push_back(std::move(kép));
    }
    return képek;
}

bool gyorstár_írás(const QString& gyorstár, const std::vector<Képkérés>& kérések,
                   const std::vector<QImage>& képek)
{
    if (gyorstár.isEmpty() || kérések.size() != képek.size())
        return false;
    QDir().mkpath(QFileInfo(gyorstár).absolutePath());
    // A cache may be lost with the machine's power, never read half, and two
    // programs starting at once each write a file of their own: it is put in
    // place whole, and what it says is checked when read.
    QSaveFile f(gyorstár);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    bool jó = f.write(kGyorstárJel, sizeof kGyorstárJel) == qint64(sizeof kGyorstárJel)
              && ír(f, programnyom().méret) && ír(f, programnyom().módosítva) && ír(f, quint32(kérések.size()));
    for (std::size_t i = 0; jó && i < kérések.size(); ++i) {
        const QByteArray út = kérések[i].fájl.toUtf8();
        const Fájlnyom nyom = nyoma(kérések[i].fájl);
        QImage kép = képek[i];
        if (!kép.isNull() && kép.format() != QImage::Format_ARGB32_Premultiplied)
            kép.convertTo(QImage::Format_ARGB32_Premultiplied);
        jó = ír(f, quint32(út.size())) && f.write(út) == út.size() && ír(f, nyom.méret)
             && ír(f, nyom.módosítva) && ír(f, quint8(kérések[i].halvány)) && ír(f, qint32(kép.width()))
             && ír(f, qint32(kép.height()));
        for (int y = 0; jó && y < kép.height(); ++y)
            jó = f.write(reinterpret_cast<const char*>(kép.constScanLine(y)), qint64(kép.width()) * 4)
                 == qint64(kép.width()) * 4;
    }
    if (!jó) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QString főablakképek_gyorstára(const QString& program, const std::vector<Képkérés>& kérések)
{
    const QString mappa = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (mappa.isEmpty())
        return {};
    QCryptographicHash utak(QCryptographicHash::Sha1);
    for (const Képkérés& k : kérések)
        utak.addData(k.fájl.toUtf8() + (k.halvány ? "\1" : "\0"));
    return mappa + QStringLiteral("/ozvel/") + program + QLatin1Char('-')
           + QString::fromLatin1(utak.result().toHex().left(16)) + QStringLiteral(".kepek");
}

void Képelőkészítés::előkészítés(std::vector<Képkérés> kérések, QString gyorstár)
{
    if (csomag_.valid())
        return;
    csomag_ = std::async(std::launch::async, [k = std::move(kérések), gyorstár]() mutable {
        std::vector<QImage> képek = gyorstár_olvasás(gyorstár, k);
        if (képek.size() != k.size()) {
            képek = főablakképek_dekódolása(k);
            gyorstár_írás(gyorstár, k, képek);
        }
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

QImage Képelőkészítés::Méretezve::kép(std::size_t i, QSize méret)
{
    if (i >= kérések.size())
        return {};
    if (i < képek.size() && (i < méretek.size() ? méretek[i] : QSize()) == méret)
        return std::move(képek[i]);
    return főablakkép_dekódolás(kérések[i]);
}

std::future<Képelőkészítés::Méretezve> Képelőkészítés::méretezve(std::vector<Képkérés> kérések,
                                                                  std::vector<QSize> méretek)
{
    return std::async(std::launch::async, [this, k = std::move(kérések), m = std::move(méretek)]() mutable {
        Méretezve kész;
        kész.képek = főablakképek_méretre(képek(k), m);
        kész.kérések = std::move(k);
        kész.méretek = std::move(m);
        return kész;
    });
}

} // namespace játékkészlet
