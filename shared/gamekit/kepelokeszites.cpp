#include "shared/gamekit/kepelokeszites.h"

#include "platform/attetszo.h"
#include "platform/large_image.h"
#include "platform/parallel.h"
#include "platform/paths.h"
#include "platform/picture/picture.h"
#include "platform/process.h"
#include "platform/regular_file.h"
#include "shared/windows/picture_door.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QPainter>
#include <QThreadPool>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace játékkészlet {

namespace {

// A metafile at twice its size, for the window to scale down: drawn here,
// on the thread that decodes the window's pictures, within the door's bound.
QImage metafile_képe(const picture::Picture& p)
{
    windows::DrawingOrder rendelés;
    rendelés.picture = windows::drawingOf(p);
    rendelés.size = p.naturalSize() * 2;
    rendelés.hints = {};
    return windows::drawHere(rendelés);
}

} // namespace

QImage főablakkép_dekódolás(const Képkérés& kérés)
{
    picture::Picture p = picture::load(kérés.fájl);
    if (p.isNull())
        return {};
    // A bitmap is converted where it lies: drawing it onto a fresh
    // transparent image gave the same pixels at twice the memory traffic,
    // on the path to the main window's first paint.
    QImage kép = p.isMetafile() ? metafile_képe(p) : p.takeBitmap();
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
// The pictures as drawn have a file of their own, so that a warm start
// reads only that one.
constexpr char kMéretezettJel[8] = {'O', 'Z', 'V', 'M', 'R', 'T', '1', '\n'};
constexpr qint32 kLegnagyobbOldal = 16384;

// What the cache knows a picture's file by.
struct Fájlnyom {
    qint64 méret = -1;
    qint64 módosítva = 0;  // milliseconds since the epoch
};

Fájlnyom nyoma(const QString& fájl)
{
    const regular_file::Stamp s = regular_file::stampOf(fájl);
    return {s.size, s.modified};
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

// Both files begin alike: their mark, the program that drew them and how
// many pictures follow.
bool fejléc_olvasás(QIODevice& f, const char (&várt)[8], std::size_t darab)
{
    char jel[sizeof várt];
    quint32 hány = 0;
    Fájlnyom program;
    return f.read(jel, sizeof jel) == qint64(sizeof jel) && std::memcmp(jel, várt, sizeof jel) == 0
           && olvas(f, program.méret) && olvas(f, program.módosítva) && program.méret == programnyom().méret
           && program.módosítva == programnyom().módosítva && olvas(f, hány) && hány == darab;
}

bool fejléc_írás(QIODevice& f, const char (&jel)[8], std::size_t darab)
{
    return f.write(jel, sizeof jel) == qint64(sizeof jel) && ír(f, programnyom().méret)
           && ír(f, programnyom().módosítva) && ír(f, quint32(darab));
}

// And each picture begins with what it was made of: its path, its file's
// size and time of change, and whether it was faded. True only when that is
// still this request's file as it is now.
bool kulcs_olvasás(QIODevice& f, const Képkérés& kérés)
{
    quint32 hossz = 0;
    if (!olvas(f, hossz) || hossz > 65536)
        return false;
    const QByteArray út = f.read(hossz);
    Fájlnyom nyom;
    quint8 halvány = 0;
    if (út.size() != qint64(hossz) || QString::fromUtf8(út) != kérés.fájl || !olvas(f, nyom.méret)
        || !olvas(f, nyom.módosítva) || !olvas(f, halvány) || bool(halvány) != kérés.halvány)
        return false;
    const Fájlnyom most = nyoma(kérés.fájl);
    return most.méret == nyom.méret && most.módosítva == nyom.módosítva;
}

bool kulcs_írás(QIODevice& f, const Képkérés& kérés)
{
    const QByteArray út = kérés.fájl.toUtf8();
    const Fájlnyom nyom = nyoma(kérés.fájl);
    return ír(f, quint32(út.size())) && f.write(út) == út.size() && ír(f, nyom.méret) && ír(f, nyom.módosítva)
           && ír(f, quint8(kérés.halvány));
}

bool oldalak_olvasás(QIODevice& f, qint32& w, qint32& h)
{
    return olvas(f, w) && olvas(f, h) && w >= 0 && h >= 0 && w <= kLegnagyobbOldal && h <= kLegnagyobbOldal;
}

// The pixels of a w×h picture of a 32-bit format, read straight into it; a
// null picture for none, unless the file stops short.
bool képpontok_olvasás(QIODevice& f, qint32 w, qint32 h, QImage::Format formátum, QImage& kép)
{
    if (w == 0 || h == 0) {
        kép = QImage();
        return true;
    }
    kép = QImage(w, h, formátum);
    if (kép.isNull() || kép.bytesPerLine() != qsizetype(w) * 4)
        return false;
    const qint64 bájtok = qint64(w) * h * 4;
    return f.read(reinterpret_cast<char*>(kép.bits()), bájtok) == bájtok;
}

bool sorok_írás(QIODevice& f, const QImage& kép)
{
    const qint64 sor = qint64(kép.width()) * 4;
    bool jó = true;
    for (int y = 0; jó && y < kép.height(); ++y)
        jó = f.write(reinterpret_cast<const char*>(kép.constScanLine(y)), sor) == sor;
    return jó;
}

bool képpontok_írás(QIODevice& f, const QImage& kép)
{
    return ír(f, qint32(kép.width())) && ír(f, qint32(kép.height())) && sorok_írás(f, kép);
}

// The size a picture was asked to be scaled to, one a picture, as
// főablakképek_méretre reads `méretek`.
std::vector<QSize> képenként(const std::vector<QSize>& méretek, std::size_t darab)
{
    std::vector<QSize> m(darab);
    for (std::size_t i = 0; i < darab && i < méretek.size(); ++i)
        m[i] = méretek[i];
    return m;
}

} // namespace

std::vector<QImage> gyorstár_olvasás(const QString& gyorstár, const std::vector<Képkérés>& kérések)
{
    QFile f;
    // Unbuffered: the pixels are read straight into the images.
    if (gyorstár.isEmpty() || !regular_file::open(f, gyorstár, QIODevice::Unbuffered)
        || !fejléc_olvasás(f, kGyorstárJel, kérések.size()))
        return {};
    std::vector<QImage> képek;
    képek.reserve(kérések.size());
    for (const Képkérés& kérés : kérések) {
        qint32 w = 0, h = 0;
        QImage kép;
        if (!kulcs_olvasás(f, kérés) || !oldalak_olvasás(f, w, h)
            || !képpontok_olvasás(f, w, h, QImage::Format_ARGB32_Premultiplied, kép))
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
    return regular_file::saveCache(gyorstár, [&](QIODevice& f) {
        bool jó = fejléc_írás(f, kGyorstárJel, kérések.size());
        for (std::size_t i = 0; jó && i < kérések.size(); ++i) {
            QImage kép = képek[i];
            if (!kép.isNull() && kép.format() != QImage::Format_ARGB32_Premultiplied)
                kép.convertTo(QImage::Format_ARGB32_Premultiplied);
            jó = kulcs_írás(f, kérések[i]) && képpontok_írás(f, kép);
        }
        return jó;
    });
}

QString méretezett_gyorstára(const QString& gyorstár)
{
    if (gyorstár.isEmpty())
        return {};
    QString út = gyorstár;
    if (út.endsWith(QStringLiteral(".kepek")))
        út.chop(6);
    return út + QStringLiteral(".meretezett");
}

namespace {

// The pixels of the pictures as drawn begin on such a boundary in their
// file, so that a picture can be drawn from the file as read, in place.
constexpr qint64 kKépponthatár = 64;

// A cache file read whole, let go when the last picture drawn from it goes,
// whichever thread lets it go. Read into memory asked for in huge pages:
// read into ordinary fresh memory, touching it a page at a time was what a
// warm start waited for most. Not mapped: a file cut short in place while
// mapped would crash the program at its next drawing.
struct Beolvasott {
    const char* adat = nullptr;
    qint64 méret = 0;
    Beolvasott() = default;
    Beolvasott(const Beolvasott&) = delete;
    Beolvasott& operator=(const Beolvasott&) = delete;
    ~Beolvasott() { std::free(const_cast<char*>(adat)); }
};

// Larger than any set of main-window pictures: such a file is not a cache.
constexpr qint64 kLegnagyobbGyorstár = qint64(1) << 30;

std::shared_ptr<const Beolvasott> beolvasás(const QString& fájl)
{
    const int fd = regular_file::openDescriptor(fájl);
    if (fd < 0)
        return {};
    auto b = std::make_shared<Beolvasott>();
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= kLegnagyobbGyorstár) {
        if (char* p = static_cast<char*>(large_image::allocate(std::size_t(st.st_size)))) {
            qint64 kész = 0;
            while (kész < st.st_size) {
                const ssize_t n = ::read(fd, p + kész, std::size_t(st.st_size - kész));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                kész += n;
            }
            if (kész == st.st_size) {
                b->adat = p;
                b->méret = kész;
            } else {
                std::free(p);
            }
        }
    }
    ::close(fd);
    if (!b->adat)
        return {};
    return b;
}

void beolvasott_elengedése(void* tartó)
{
    delete static_cast<std::shared_ptr<const Beolvasott>*>(tartó);
}

} // namespace

Méretezett méretezett_olvasás(const QString& gyorstár, const std::vector<Képkérés>& kérések)
{
    if (gyorstár.isEmpty())
        return {};
    const std::shared_ptr<const Beolvasott> lk = beolvasás(gyorstár);
    if (!lk)
        return {};
    QBuffer f;
    f.setData(QByteArray::fromRawData(lk->adat, qsizetype(lk->méret)));
    if (!f.open(QIODevice::ReadOnly) || !fejléc_olvasás(f, kMéretezettJel, kérések.size()))
        return {};
    Méretezett m;
    m.méretek.reserve(kérések.size());
    m.képek.reserve(kérések.size());
    for (const Képkérés& kérés : kérések) {
        qint32 kért_w = 0, kért_h = 0, w = 0, h = 0;
        quint8 formátum = 0;
        if (!kulcs_olvasás(f, kérés) || !olvas(f, kért_w) || !olvas(f, kért_h) || kért_w < -1 || kért_h < -1
            || kért_w > kLegnagyobbOldal || kért_h > kLegnagyobbOldal || !olvas(f, formátum) || formátum > 2
            || !oldalak_olvasás(f, w, h) || (formátum == 0) != (w == 0 || h == 0))
            return {};
        const QSize kért(kért_w, kért_h);
        // Scaled, a picture is exactly its label's size.
        if (formátum != 0 && !kért.isEmpty() && kért != QSize(w, h))
            return {};
        const qint64 kezdet = (f.pos() + kKépponthatár - 1) / kKépponthatár * kKépponthatár;
        const qint64 bájtok = qint64(w) * h * 4;
        if (kezdet + bájtok > lk->méret
            || std::any_of(lk->adat + f.pos(), lk->adat + kezdet, [](char c) { return c != 0; }))
            return {};
        QImage kép;
        if (formátum != 0) {
            auto* tartó = new std::shared_ptr<const Beolvasott>(lk);
            // Read-only pixels: whatever would change the picture copies it.
            kép = QImage(reinterpret_cast<const uchar*>(lk->adat + kezdet), w, h, qsizetype(w) * 4,
                         formátum == 1 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied,
                         beolvasott_elengedése, tartó);
            if (kép.isNull()) {
                delete tartó;
                return {};
            }
        }
        if (!f.seek(kezdet + bájtok))
            return {};
        m.méretek.push_back(kért);
        m.képek.push_back(std::move(kép));
    }
    // Nothing may follow: a file longer than it says is not one of these.
    if (f.pos() != lk->méret)
        return {};
    return m;
}

bool méretezett_írás(const QString& gyorstár, const std::vector<Képkérés>& kérések,
                     const std::vector<QSize>& méretek, const std::vector<QImage>& képek)
{
    if (gyorstár.isEmpty() || kérések.size() != képek.size())
        return false;
    // Only the formats the window draws are kept: any other is not what the
    // labels were given, and is left for the next start to make.
    for (const QImage& kép : képek) {
        if (!kép.isNull() && kép.format() != QImage::Format_RGB32
            && kép.format() != QImage::Format_ARGB32_Premultiplied)
            return false;
    }
    const std::vector<QSize> kért = képenként(méretek, kérések.size());
    return regular_file::saveCache(gyorstár, [&](QIODevice& f) {
        static constexpr char kNullák[kKépponthatár] = {};
        bool jó = fejléc_írás(f, kMéretezettJel, kérések.size());
        for (std::size_t i = 0; jó && i < kérések.size(); ++i) {
            const QImage& kép = képek[i];
            const quint8 formátum = kép.isNull() ? 0 : kép.format() == QImage::Format_RGB32 ? 1 : 2;
            jó = kulcs_írás(f, kérések[i]) && ír(f, qint32(kért[i].width())) && ír(f, qint32(kért[i].height()))
                 && ír(f, formátum) && ír(f, qint32(kép.width())) && ír(f, qint32(kép.height()));
            const qint64 kitöltés = (kKépponthatár - f.pos() % kKépponthatár) % kKépponthatár;
            jó = jó && f.write(kNullák, kitöltés) == kitöltés && sorok_írás(f, kép);
        }
        return jó;
    });
}

QString főablakképek_gyorstára(const QString& program, const std::vector<Képkérés>& kérések)
{
    QCryptographicHash utak(QCryptographicHash::Sha1);
    for (const Képkérés& k : kérések)
        utak.addData(k.fájl.toUtf8() + (k.halvány ? "\1" : "\0"));
    return paths::cacheFile(program + QLatin1Char('-') + QString::fromLatin1(utak.result().toHex().left(16))
                            + QStringLiteral(".kepek"));
}

namespace {

// The full-size pictures, from their cache while it is still theirs, else
// decoded and kept there.
std::vector<QImage> teljes_képek(const std::vector<Képkérés>& kérések, const QString& gyorstár)
{
    std::vector<QImage> képek = gyorstár_olvasás(gyorstár, kérések);
    if (képek.size() != kérések.size()) {
        képek = főablakképek_dekódolása(kérések);
        gyorstár_írás(gyorstár, kérések, képek);
    }
    return képek;
}

} // namespace

void Képelőkészítés::előkészítés(std::vector<Képkérés> kérések, QString gyorstár)
{
    if (csomag_.valid())
        return;
    csomag_ = std::async(std::launch::async, [k = std::move(kérések), gyorstár = std::move(gyorstár)]() mutable {
        Csomag cs;
        // The window's sizes are not known yet: what it drew last time is
        // read on trust, and the full-size pictures only when it asks for
        // other sizes. Reading those is most of what a warm start waits for.
        cs.méretezett = méretezett_olvasás(méretezett_gyorstára(gyorstár), k);
        if (cs.méretezett.képek.size() != k.size() || k.empty()) {
            cs.méretezett = {};
            cs.képek = teljes_képek(k, gyorstár);
            cs.teljes = true;
        }
        cs.kérések = std::move(k);
        cs.gyorstár = std::move(gyorstár);
        return cs;
    });
}

Képelőkészítés::Csomag Képelőkészítés::csomag(const std::vector<Képkérés>& kérések)
{
    if (csomag_.valid()) {
        Csomag kész = csomag_.get();
        if (kész.kérések == kérések)
            return kész;
    }
    Csomag semmi;
    semmi.kérések = kérések;
    return semmi;
}

std::vector<QImage> Képelőkészítés::képek(const std::vector<Képkérés>& kérések)
{
    Csomag kész = csomag(kérések);
    if (kész.teljes)
        return std::move(kész.képek);
    return teljes_képek(kérések, kész.gyorstár);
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
    std::promise<Méretezve> ígéret;
    std::future<Méretezve> jönnek = ígéret.get_future();
    // A start timed to the window's first drawing ends only once the
    // pictures as drawn are kept, as a user's first start does.
    std::promise<void> megtartva;
    process::awaitBeforeShownExit([kész = megtartva.get_future().share()] { kész.wait(); });
    munka_ = std::async(std::launch::async, [this, k = std::move(kérések), m = std::move(méretek),
                                             ígéret = std::move(ígéret), megtartva = std::move(megtartva)]() mutable {
        Csomag cs = csomag(k);
        // Known before the window has its pictures: the cache below may be
        // written while the program ends, its application object gone.
        programnyom();
        Méretezve kész;
        // Drawn at these very sizes last time, the pictures are as the
        // scaling below would make them again.
        const bool megvannak = !cs.teljes && cs.méretezett.méretek == képenként(m, k.size());
        if (megvannak)
            kész.képek = std::move(cs.méretezett.képek);
        else
            kész.képek = főablakképek_méretre(cs.teljes ? std::move(cs.képek) : teljes_képek(k, cs.gyorstár), m);
        kész.kérések = k;
        kész.méretek = m;
        std::vector<QImage> rajzolva = kész.képek;  // the pixels are shared, not copied
        ígéret.set_value(std::move(kész));
        // Kept for the next start only once the window has them: the
        // writing is not on the way to its first paint.
        if (!megvannak)
            méretezett_írás(méretezett_gyorstára(cs.gyorstár), k, m, rajzolva);
        megtartva.set_value();
        // Handed back, not let go here: the window may have let its own
        // shares go already, and the last one goes where they went.
        return rajzolva;
    });
    return jönnek;
}

} // namespace játékkészlet
