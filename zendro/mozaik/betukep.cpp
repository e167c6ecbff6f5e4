#include "zendro/mozaik/betukep.h"

#include "platform/form.h"
#include "platform/parallel.h"
#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/trimla.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/picture_box.h"
#include "shared/windows/picture_door.h"
#include "shared/windows/recent_pictures.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace zendro::mozaik {

namespace {

// π as the drawing has always stored it: the patterns and the rings come
// out exactly as they did.
constexpr double kPi = 3.14159265;

} // namespace

// Each entry of the alphabet, capitals and q, w, x, y included, stands in
// exactly one list; A lets the text cell outgrow the box until the letter's
// visible shape fills it, B moves the cell so that the shape sits in the
// middle (lifting descenders, lowering accented capitals). Liberation
// Serif, our stand-in font, draws some shapes wider or deeper than the font
// the rows were made for: "f", "g", "p", "q" and "W" reached the edge of the
// box in their rows and stand in rows that fit them, and the digraphs with
// a "y" descender, cut at the edge or sitting low even with A = 1, have a
// row of their own (16).
const std::vector<Méretosztálysor>& méretosztályok()
{
    static const std::vector<Méretosztálysor> sorok = {
        {QStringLiteral(",a,c,e,n,o,r,s,u,v,z,x,"), 2.1, 0.55},
        {QStringLiteral(",y,"), 1.6, 0.375},
        {QStringLiteral(",b,d,h,i,í,k,l,á,é,ó,ö,ő,ú,ü,ű,A,B,C,D,E,F,G,H,I,J,L,N,O,P,R,S,T,U,V,X,Y,Z,K,"), 1.55, 1.015},
        {QStringLiteral(",t,"), 1.75, 0.85},
        {QStringLiteral(",m,w,"), 1.45, 0.85},
        {QStringLiteral(",j,"), 1.2, 0.785},
        {QStringLiteral(",Á,É,Í,Ó,Ö,Ő,Ú,Ü,Ű,"), 1.25, 1.2},
        {QStringLiteral(",Q,"), 1.25, 0.8},
        {QStringLiteral(",Cs,Dz,Sz,Zs,W,"), 1.0, 1.0},
        {QStringLiteral(",M,f,"), 1.2, 1.0},
        {QStringLiteral(",ly,"), 1.15, 0.8},
        {QStringLiteral(",cs,sz,zs,"), 1.35, 0.8},
        {QStringLiteral(",dz,"), 1.2, 1.0},
        {QStringLiteral(",ty,g,p,q,"), 1.3, 0.65},
        {QStringLiteral(",dzs,Dzs,"), 1.03, 1.0},
        {QStringLiteral(",gy,ny,Gy,Ly,Ny,Ty,"), 1.0, 0.75},
    };
    return sorok;
}

namespace {

// A text of no row (only the stand-in for an empty text): its whole cell
// inside the box, in the middle.
constexpr Méretosztály kSorNélkül{0, 0.9, 1.0};

const QString kÜresHelyett = QStringLiteral("Kéne írni ide valamit!");

} // namespace

std::optional<Méretosztály> méretosztály(const QString& szöveg)
{
    const QString keresett = QLatin1Char(',') + szöveg + QLatin1Char(',');
    const std::vector<Méretosztálysor>& sorok = méretosztályok();
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        if (sorok[i].betűk.contains(keresett))
            return Méretosztály{int(i) + 1, sorok[i].A, sorok[i].B};
    }
    return std::nullopt;
}

QColor mintaszín(int v) { return QColor(255 - v, 255 - v, 255 - v); }

int következő_minta(int előző)
{
    std::vector<int> jelöltek;
    for (int p = 0; p < kMintaszám; ++p)
        if (p != előző)
            jelöltek.push_back(p);
    return *játékkészlet::választás(jelöltek);
}

void háttérminta(QPainter& p, int minta, double W, double H)
{
    const auto vonal = [&p](double x1, double y1, double x2, double y2) {
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    };
    const QPointF közép(W / 2, H / 2);
    switch (minta) {
    case 0:
        for (int k = 0; k <= 20; ++k) {
            const double y = k * H / 20;
            vonal(0, H / 2, W, y);
            vonal(W, H / 2, 0, y);
        }
        break;
    case 1:
        for (int k = 0; k <= 20; ++k) {
            vonal(0, k * H / 40, W / 2 - k * W / 40, 0);
            vonal(0, H - k * H / 40, W / 2 - k * W / 40, H);
            vonal(W, H - k * H / 40, W / 2 + k * W / 40, H);
            vonal(W, k * H / 40, W / 2 + k * W / 40, 0);
        }
        for (int j = 0; j <= 49; ++j) {
            const double t = j * kPi / 25;
            vonal(W / 2, H / 2, W / 2 + H / 2 * std::sin(t), H / 2 + H / 2 * std::cos(t));
        }
        break;
    case 2:
        for (int k = 0; k <= 20; ++k) {
            vonal(0, k * H / 20, W - k * W / 20, 0);
            vonal(0, H - k * H / 20, W - k * W / 20, H);
            vonal(W, k * H / 20, k * W / 20, 0);
            vonal(W, H - k * H / 20, k * W / 20, H);
        }
        for (int j = 0; j <= 60; ++j) {
            const double t = j * kPi / 30;
            vonal(W / 2, H / 2, W / 2 + H / 3 * std::sin(t), H / 2 + H / 3 * std::cos(t));
        }
        break;
    case 3: {
        const double fél_átló = std::sqrt((H / 2) * (H / 2) + (W / 2) * (W / 2));
        for (int k = 0; k <= 30; ++k)
            p.drawEllipse(közép, k * fél_átló / 30, k * fél_átló / 30);
        break;
    }
    case 4:
        for (int k = 1; k <= 30; ++k)
            for (const QPointF sarok : {QPointF(0, 0), QPointF(0, H), QPointF(W, 0), QPointF(W, H)})
                p.drawEllipse(sarok, k * H / 30, k * H / 30);
        break;
    default:
        break;
    }
}

std::vector<int> háttérkép_jelöltek(const QString& betű)
{
    const QString kisbetű = betű.toLower();
    std::vector<int> jelöltek;
    for (int i = 0; i <= Module_hasznos::utolsó_képindex && i < int(Module_hasznos::képadatbázis.size()); ++i) {
        const QString& név = Module_hasznos::képadatbázis[std::size_t(i)][Module_hasznos::mező_név];
        if (név.isEmpty())
            continue;
        trimla t;
        t.value(név);
        if (t.magyarleft(1) == kisbetű)
            jelöltek.push_back(i);
    }
    return jelöltek;
}

namespace {

// The ground and its pattern, which every letter on a box of one size
// shares: drawing the pattern's lines is a good part of a new letter.
QImage alapkép(const Rajzlap& lap, const Kinézet& kinézet, std::optional<int> minta, int pontperméter)
{
    struct Kulcs {
        QSize képpontok;
        double W, H;
        QRgb háttér;
        int szürke, minta, pontperméter;
        bool operator==(const Kulcs&) const = default;
    };
    static std::vector<std::pair<Kulcs, QImage>> rajzoltak;
    // The game's letters are drawn on a thread of their own, the settings'
    // sample on the window's.
    static std::mutex zár;
    const std::lock_guard<std::mutex> sorban(zár);

    const bool mintás = minta && lap.W > 0 && lap.H > 0;
    const Kulcs kulcs{lap.képpontok, lap.W, lap.H, lap.háttér.rgba(), kinézet.szürke, mintás ? *minta : -1,
                      pontperméter};
    for (const auto& [k, kép] : rajzoltak)
        if (k == kulcs)
            return kép;

    QImage kép(lap.képpontok.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    kép.setDotsPerMeterX(pontperméter);
    kép.setDotsPerMeterY(pontperméter);
    kép.fill(lap.háttér);
    if (mintás) {
        QPainter p(&kép);
        p.scale(kép.width() / lap.W, kép.height() / lap.H);
        p.setPen(QPen(mintaszín(kinézet.szürke), 0));
        p.setBrush(Qt::NoBrush);
        háttérminta(p, *minta, lap.W, lap.H);
    }
    if (rajzoltak.size() >= 2 * kMintaszám)
        rajzoltak.erase(rajzoltak.begin());
    rajzoltak.emplace_back(kulcs, kép);
    return kép;
}

// Threads kept for the run: the letters' own, whose fonts stay loaded from
// one letter to the next (loading a font at a size not used before takes
// longer than all the drawing, and a letter is fitted at several), and the
// helpers that fill the bands of a picture. They end, their work done,
// while the application's fonts still stand; letters not yet fitted ahead
// are then left as they are.
struct Szálak {
    QThreadPool betű;
    QThreadPool sávok;
};
std::mutex szálzár;
Szálak* szálak = nullptr;
std::atomic<bool> zárás{false};

Szálak& szálkészlet()
{
    const std::lock_guard<std::mutex> z(szálzár);
    if (!szálak) {
        szálak = new Szálak;
        szálak->betű.setMaxThreadCount(1);
        szálak->betű.setExpiryTimeout(-1);
        szálak->sávok.setMaxThreadCount(3);
        szálak->sávok.setExpiryTimeout(-1);
        zárás = false;
        qAddPostRoutine([] {
            zárás = true;
            // A letter still being drawn may still want its helpers.
            szálak->betű.waitForDone();
            szálak->sávok.waitForDone();
            const std::lock_guard<std::mutex> z(szálzár);
            delete std::exchange(szálak, nullptr);
        });
    }
    return *szálak;
}

// A letter a window waits for goes before the letters fitted ahead.
constexpr int kBetűElsőbbsége = 1;
constexpr int kElőkészítésElsőbbsége = 0;

QThreadPool& betűszál() { return szálkészlet().betű; }
QThreadPool& sávszálak() { return szálkészlet().sávok; }

} // namespace

void rányomás(QImage& kép, const std::vector<Nyomat>& nyomatok, int sávok)
{
    // Each pixel takes its stamps in the same order and by the same sums as
    // over the whole picture, so the bands meet without a seam.
    uchar* const képpontok = kép.bits();
    const qsizetype sorhossz = kép.bytesPerLine();
    const int magas = kép.height();
    sávok = std::clamp(sávok, 1, std::max(1, magas));
    parallel::forIndices(sávok, [&](int s) {
        const int fent = magas * s / sávok;
        const int lent = magas * (s + 1) / sávok;
        QImage sáv(képpontok + fent * sorhossz, kép.width(), lent - fent, sorhossz, kép.format());
        QPainter p(&sáv);
        for (const Nyomat& ny : nyomatok)
            p.drawImage(ny.hely - QPoint(0, fent), QImage(*ny.bélyeg));
    }, sávszálak());
}

namespace {

// What the drawing reads from the window's thread, read there.
struct Környezet {
    int pontperméter = 0;
    std::optional<windows::ReadPicture> háttérkép;
};

Környezet környezet(const Rajzlap& lap, const QString& háttérképfájl)
{
    Környezet k;
    k.pontperméter = form::screenDotsPerMeter();
    // A picture that cannot be read is left out; the letter still comes.
    // Read through the pictures read lately: the picture boxes show the
    // same pictures, and a metafile is slow to read.
    if (!háttérképfájl.isEmpty() && lap.W > 0 && lap.H > 0)
        k.háttérkép = windows::recentPicture(háttérképfájl);
    return k;
}

// The letter's font at the size that fills its box, and the letter's
// extent at that size.
std::pair<QFont, windows::TextSize> illesztés(const QString& szöveg, double W, double H, const Méretosztály& osztály,
                                              windows::FontMeasurer& mérő)
{
    QFont betű(QStringLiteral("Times New Roman CE"));
    betű.setBold(false);
    const int pont = windows::fitPoints(mérő, betű, szöveg, osztály.A * W, osztály.A * H, {8, true});
    betű.setPointSize(std::max(1, pont));
    return {betű, mérő.measure(betű, pont, szöveg)};
}

// Where the letter goes down: its font, its place (X0, Y0: the text
// cell's corner, in twips) and its shape, with the bounds of the shape.
struct Elhelyezés {
    double X0 = 0;
    double Y0 = 0;
    QPainterPath alak;
    QRect határ;
};

// The letter as large as its size class makes it, but with the rings drawn
// round it (the white halo, the black outline when it is on) inside the
// box: the class's A and B were made for the shapes of another font, in
// which an accent or a descender reached less far, and an accent's outline
// came out cut flat at the edge of the picture and of every tile.
Elhelyezés elhelyezés(const QString& szöveg, const Rajzlap& lap, bool keret, const Méretosztály& osztály,
                      windows::FontMeasurer& mérő, int pontperméter)
{
    const double W = lap.W;
    const double H = lap.H;
    const double kx = lap.képpontok.width() / W;
    const double ky = lap.képpontok.height() / H;
    QImage mérce(1, 1, QImage::Format_ARGB32_Premultiplied);
    mérce.setDotsPerMeterX(pontperméter);
    mérce.setDotsPerMeterY(pontperméter);
    // The rings go round the letter this far, in pixels, and two pixels
    // more: one for the smoothing of the shape's edge and the stamps'
    // rounding to whole pixels, one left clear at the edge.
    const double gyűrű = std::max(1 / 40.0, keret ? 1 / lap.körvonal_osztó : 0.0) * W;
    const double gx = gyűrű * kx + 2;
    const double gy = gyűrű * ky + 2;
    const double szél = lap.képpontok.width();
    const double mag = lap.képpontok.height();

    auto [betű, méret] = illesztés(szöveg, W, H, osztály, mérő);
    Elhelyezés e;
    for (int lépés = 0;; ++lépés) {
        const double k = szöveg == QStringLiteral("f") ? 0.75 : 0.5;
        e.X0 = W / 2 - k * méret.width;
        e.Y0 = osztály.B * H / 2 - méret.height / 2;
        e.alak = QPainterPath();
        e.alak.addText(QPointF(0, QFontMetricsF(betű, &mérce).ascent()), betű, szöveg);
        e.határ = e.alak.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
        // The shape with its rings, in the picture's pixels.
        const QRectF tinta = QRectF(e.alak.boundingRect())
                                 .translated(e.X0 * kx, e.Y0 * ky)
                                 .adjusted(-gx, -gy, gx, gy);
        const int pont = betű.pointSize();
        if (tinta.isEmpty() || (tinta.left() >= 0 && tinta.top() >= 0 && tinta.right() <= szél && tinta.bottom() <= mag)
            || pont <= 1 || lépés >= 12)
            break;
        // Smaller by as much as the farthest side reaches out, measured from
        // the middle; the next round checks it.
        const double kx0 = szél / 2;
        const double ky0 = mag / 2;
        double arány = 1;
        const auto szűkít = [&arány](double hely, double elér) {
            if (elér > hely && elér > 0)
                arány = std::min(arány, hely / elér);
        };
        szűkít(kx0 - gx, kx0 - (tinta.left() + gx));
        szűkít(kx0 - gx, tinta.right() - gx - kx0);
        szűkít(ky0 - gy, ky0 - (tinta.top() + gy));
        szűkít(ky0 - gy, tinta.bottom() - gy - ky0);
        const int kisebb = std::clamp(int(std::floor(pont * arány)), 1, pont - 1);
        betű.setPointSize(kisebb);
        méret = mérő.measure(betű, kisebb, szöveg);
    }
    return e;
}

QImage rajzolás(const QString& szöveg, const Rajzlap& lap, const Kinézet& kinézet, std::optional<int> minta,
                const Környezet& körny, windows::FontMeasurer& mérő)
{
    QImage kép = alapkép(lap, kinézet, minta, körny.pontperméter);
    if (lap.W <= 0 || lap.H <= 0)
        return kép;
    const double W = lap.W;
    const double H = lap.H;
    const double kx = kép.width() / W;
    const double ky = kép.height() / H;

    if (körny.háttérkép) {
        // Through the door, bounded and given its own thread if costly;
        // this thread (the letters' own) waits for it.
        windows::DrawingOrder rendelés;
        rendelés.picture = windows::drawingOf(*körny.háttérkép);
        rendelés.size = kép.size();
        rendelés.hints = QPainter::SmoothPixmapTransform;
            const std::shared_ptr<windows::Drawing> háttér = windows::drawThroughDoor(std::move(rendelés));
        háttér->wait();
        QPainter p(&kép);
        p.drawImage(0, 0, háttér->take());
    }

    const Méretosztály osztály = lap.osztály ? *lap.osztály : méretosztály(szöveg).value_or(kSorNélkül);
    const Elhelyezés e = elhelyezés(szöveg, lap, kinézet.keret, osztály, mérő, körny.pontperméter);
    const double X0 = e.X0;
    const double Y0 = e.Y0;
    const QPainterPath& alak = e.alak;
    const QRect& határ = e.határ;
    // Each colour is drawn by a thread of its own, from a path of its own:
    // a path keeps what it has worked out for drawing inside itself.
    std::array<QPainterPath, 2> formák{alak.translated(-határ.topLeft()), alak.translated(-határ.topLeft())};
    std::array<QImage, 2> bélyegek;  // black, white
    parallel::forIndices(2, [&](int i) {
        QImage b(határ.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        b.fill(Qt::transparent);
        QPainter bp(&b);
        bp.setRenderHint(QPainter::Antialiasing);
        bp.fillPath(formák[std::size_t(i)], i == 0 ? Qt::black : Qt::white);
        bp.end();
        bélyegek[std::size_t(i)] = b;
    }, sávszálak());
    const QImage& fekete_betű = bélyegek[0];
    const QImage& fehér_betű = bélyegek[1];

    std::vector<Nyomat> nyomatok;
    const auto nyomtat = [&](const QImage& bélyeg, double x, double y) {
        nyomatok.push_back(
            {&bélyeg, QPoint(int(std::lround(x * kx)), int(std::lround(y * ky))) + határ.topLeft()});
    };
    const auto gyűrű = [&](const QImage& bélyeg, double osztó) {
        for (int j = 0; j <= 16; ++j) {
            const double t = j * kPi / 8;
            nyomtat(bélyeg, X0 + W * std::sin(t) / osztó, Y0 + W * std::cos(t) / osztó);
        }
    };
    if (kinézet.keret)
        gyűrű(fekete_betű, lap.körvonal_osztó);
    gyűrű(fehér_betű, 40);
    nyomtat(fekete_betű, X0, Y0);
    rányomás(kép, nyomatok, std::clamp(kép.height() / 32, 1, 4));
    return kép;
}

// Measures as the windows' fitting does, with the fonts of the thread it
// is used on: a font's sizes are loaded for each thread apart.
class Szálmérő : public windows::FontMeasurer {
public:
    explicit Szálmérő(double twipsPerPixel) : twipsPerPixel_(twipsPerPixel) {}

    windows::TextSize measure(const QFont& font, int points, const QString& text) override
    {
        QFont sized(font);
        sized.setPointSize(points);
        const QString kulcs = sized.key();
        auto it = méretek().find(kulcs);
        if (it == méretek().end()) {
            // Letters at every size of a screen; this many means screens of
            // many sizes, and all are let go.
            if (méretek().size() >= 1024)
                méretek().clear();
            it = méretek().insert(kulcs, QFontMetricsF(sized));
        }
        double widest = 0;
        const QStringList lines = windows::textLines(text);
        for (const QString& line : lines)
            widest = std::max(widest, it->horizontalAdvance(line));
        return {widest * twipsPerPixel_, it->height() * double(lines.size()) * twipsPerPixel_};
    }

    bool monotonic() const override { return true; }

private:
    static QHash<QString, QFontMetricsF>& méretek()
    {
        thread_local QHash<QString, QFontMetricsF> m;
        return m;
    }
    double twipsPerPixel_;
};

} // namespace

QImage betűkép(const QString& szöveg, const Rajzlap& lap, const Kinézet& kinézet, std::optional<int> minta,
               const QString& háttérképfájl)
{
    return rajzolás(szöveg, lap, kinézet, minta, környezet(lap, háttérképfájl), windows::measurer());
}

std::shared_future<QImage> betűkép_háttérben(const QString& szöveg, const Rajzlap& lap, const Kinézet& kinézet,
                                             std::optional<int> minta, const QString& háttérképfájl)
{
    auto ígéret = std::make_shared<std::promise<QImage>>();
    std::shared_future<QImage> kép = ígéret->get_future().share();
    // A measurer of a test's own answers for this thread only: the letter
    // is then drawn here and now.
    if (&windows::measurer() != &windows::qtMeasurer()) {
        ígéret->set_value(betűkép(szöveg, lap, kinézet, minta, háttérképfájl));
        return kép;
    }
    const double twipsPerPixel = form::kTwipsPerInch / form::screenDotsPerInch();
    parallel::start(betűszál(),
        [ígéret, szöveg, lap, kinézet, minta, körny = környezet(lap, háttérképfájl), twipsPerPixel] {
            Szálmérő mérő(twipsPerPixel);
            ígéret->set_value(rajzolás(szöveg, lap, kinézet, minta, körny, mérő));
        },
        kBetűElsőbbsége);
    return kép;
}

void betűk_előkészítése(const QStringList& betűk, const Rajzlap& lap, const Kinézet& kinézet)
{
    if (&windows::measurer() != &windows::qtMeasurer() || lap.W <= 0 || lap.H <= 0)
        return;
    const double twipsPerPixel = form::kTwipsPerInch / form::screenDotsPerInch();
    const int pontperméter = form::screenDotsPerMeter();
    // A task like the last one asks for nothing new.
    struct Kérés {
        QStringList betűk;
        double W, H, twipsPerPixel;
        QRgb háttér;
        int szürke, pontperméter;
        bool betűháttér, keret;
        bool operator==(const Kérés& m) const
        {
            return std::tie(W, H, twipsPerPixel, háttér, szürke, pontperméter, betűháttér, keret)
                       == std::tie(m.W, m.H, m.twipsPerPixel, m.háttér, m.szürke, m.pontperméter, m.betűháttér,
                                   m.keret)
                   && betűk.size() == m.betűk.size() && std::equal(betűk.begin(), betűk.end(), m.betűk.begin());
        }
    };
    static std::optional<Kérés> előző;
    const Kérés kérés{betűk, lap.W, lap.H, twipsPerPixel, lap.háttér.rgba(), kinézet.szürke, pontperméter,
                      kinézet.betűháttér, kinézet.keret};
    if (előző == kérés)
        return;
    előző = kérés;
    // Each letter and each ground once a run for each size of box.
    static QSet<QString> kértek;
    if (kinézet.betűháttér) {
        for (int minta = 0; minta < kMintaszám; ++minta) {
            const QString kulcs = QStringLiteral("%1|%2|%3|%4|%5|%6")
                                      .arg(minta)
                                      .arg(lap.W)
                                      .arg(lap.H)
                                      .arg(lap.háttér.rgba())
                                      .arg(kinézet.szürke)
                                      .arg(pontperméter);
            if (kértek.contains(kulcs))
                continue;
            kértek.insert(kulcs);
            parallel::start(betűszál(),
                [lap, kinézet, minta, pontperméter] {
                    if (!zárás)
                        alapkép(lap, kinézet, minta, pontperméter);
                },
                kElőkészítésElsőbbsége);
        }
    }
    for (const QString& szöveg : betűk) {
        const QString kulcs = QStringLiteral("%1|%2|%3|%4|%5|betű")
                                  .arg(szöveg)
                                  .arg(lap.W)
                                  .arg(lap.H)
                                  .arg(twipsPerPixel)
                                  .arg(kinézet.keret);
        if (kértek.contains(kulcs))
            continue;
        kértek.insert(kulcs);
        const Méretosztály osztály = lap.osztály ? *lap.osztály : méretosztály(szöveg).value_or(kSorNélkül);
        parallel::start(betűszál(),
            [szöveg, lap, keret = kinézet.keret, osztály, twipsPerPixel, pontperméter] {
                if (zárás)
                    return;
                Szálmérő mérő(twipsPerPixel);
                elhelyezés(szöveg, lap, keret, osztály, mérő, pontperméter);
            },
            kElőkészítésElsőbbsége);
    }
}

void kép_kifeszítve(windows::PictureBox& doboz, const QImage& kép)
{
    // No natural size: the box stretches it over its whole inner area. The
    // drawing holds its own copy of the picture, so it may be drawn ahead:
    // a piece is stretched a few pixels smaller, which is slow to paint.
    doboz.setPictureDrawnAhead([kép](QPainter& p, const QRectF& cél) { p.drawImage(cél, kép); }, QSizeF());
}

namespace {

// What a letter in a box needs besides the drawing: the box is emptied, the
// pattern and the picture drawn (the pattern remembered in the box's Tag).
struct Betűrajz {
    Rajzlap lap;
    std::optional<int> minta;
    QString háttérképfájl;
};

Betűrajz előkészítés(windows::PictureBox& doboz, QString& szöveg, const Kinézet& kinézet, double körvonal_osztó)
{
    doboz.Cls();
    doboz.clearPicture();

    Betűrajz r;
    if (kinézet.betűháttér) {
        bool szám = false;
        const int előző = doboz.Tag.toString().toInt(&szám);
        r.minta = következő_minta(szám ? előző : -1);
        doboz.Tag = QString::number(*r.minta);
    }
    if (kinézet.háttérkép) {
        if (const std::optional<int> i = játékkészlet::választás(háttérkép_jelöltek(szöveg)))
            r.háttérképfájl = Module_hasznos::képadatbázis[std::size_t(*i)][Module_hasznos::mező_kép];
    }
    if (szöveg.isEmpty())
        szöveg = kÜresHelyett;

    r.lap.W = doboz.scaleWidth();
    r.lap.H = doboz.scaleHeight();
    r.lap.képpontok = QSize(windows::toPixels(r.lap.W), windows::toPixels(r.lap.H));
    r.lap.háttér = doboz.palette().color(doboz.backgroundRole());
    r.lap.körvonal_osztó = körvonal_osztó;
    return r;
}

} // namespace

QImage képbeír(windows::PictureBox& doboz, QString& szöveg, const Kinézet& kinézet, double körvonal_osztó)
{
    const Betűrajz r = előkészítés(doboz, szöveg, kinézet, körvonal_osztó);
    const QImage kép = betűkép(szöveg, r.lap, kinézet, r.minta, r.háttérképfájl);
    kép_kifeszítve(doboz, kép);
    return kép;
}

Készülő képbeír_háttérben(windows::PictureBox& doboz, QString& szöveg, const Kinézet& kinézet,
                          double körvonal_osztó)
{
    const Betűrajz r = előkészítés(doboz, szöveg, kinézet, körvonal_osztó);
    Készülő k{betűkép_háttérben(szöveg, r.lap, kinézet, r.minta, r.háttérképfájl),
              r.lap.képpontok.expandedTo(QSize(1, 1)), r.lap};
    rész_kifeszítve(doboz, k.kép, QRect(QPoint(0, 0), k.méret));
    return k;
}

void rész_kifeszítve(windows::PictureBox& doboz, const std::shared_future<QImage>& kép, const QRect& rész)
{
    // Drawn ahead, the box waits for the picture on a worker thread: a wait
    // that is no work of the thread's, so the pool is told to let another
    // thread draw the pictures queued behind it meanwhile.
    doboz.setPictureDrawnAhead(
        windows::WatchedPicture([kép, rész](QPainter& p, const QRectF& cél, const picture::Watch& watch) {
            if (kép.wait_for(std::chrono::seconds(0)) != std::future_status::ready
                && watch(windows::kPoolShare) == picture::Pace::Stop)
                return;
            const QImage& egész = kép.get();
            if (rész == egész.rect())
                p.drawImage(cél, egész);
            else
                p.drawImage(cél, egész.copy(rész));
        }),
        QSizeF());
}

} // namespace zendro::mozaik
