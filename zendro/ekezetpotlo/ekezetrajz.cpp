#include "zendro/ekezetpotlo/ekezetrajz.h"

#include "platform/form.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace ékezetpótló {

namespace {

// A picture box's edge, in pixels.
int szél(const windows::PictureBox& doboz) { return doboz.bordered() ? windows::toPixels(30) : 0; }

void fedés(windows::PictureBox& doboz, const Fedés& f, double bal, double szélesség)
{
    const double h = doboz.scaleHeight();
    doboz.fillRect(bal + f.bal * szélesség, f.fent * h, (f.jobb - f.bal) * szélesség, (f.lent - f.fent) * h,
                   windows::backColor(&doboz));
}

} // namespace

Betűdoboz::Betűdoboz(QWidget* parent) : PictureBox(parent) { setBordered(false); }

void Betűdoboz::jel(const QImage& csík)
{
    jel_ = csík;
    update();
}

QImage Betűdoboz::kép() const
{
    QImage k = render();
    if (!jel_.isNull()) {
        QPainter p(&k);
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        p.drawImage(QPoint(0, 0), jel_);
    }
    return k;
}

void Betűdoboz::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(QPoint(0, 0), kép());
}

void ékezet_rajzolás(windows::PictureBox& doboz, int fajta)
{
    static const QString nyomtatott[kJelek] = {QStringLiteral("á"), QStringLiteral("ö"), QStringLiteral("ő"),
                                               QStringLiteral("i")};
    static const QString alap[kJelek] = {QStringLiteral("a"), QStringLiteral("o"), QStringLiteral("o"), QString()};
    Module_hasznos::szöveg_illesztés(doboz, nyomtatott[fajta]);
    const double w = doboz.scaleWidth();
    const QColor előtér = doboz.ForeColor;
    doboz.ForeColor = windows::backColor(&doboz);
    const int pont = doboz.Font.pointSize();
    if (fajta == kIPont) {
        const double t = windows::measurer().measure(doboz.Font, pont, nyomtatott[fajta]).width;
        fedés(doboz, kIszárTörlés, w / 2 - t / 2, t);
    } else {
        // The base letter printed over itself in the back colour, shifted a
        // little all round, so that its anti-aliased edge goes too.
        const windows::TextSize m = windows::measurer().measure(doboz.Font, pont, alap[fajta]);
        const double x0 = std::trunc(w / 2 - m.width / 2);
        const double y0 = std::trunc(doboz.scaleHeight() / 2 - m.height / 2);
        for (int i = 0; i <= 8; ++i) {
            const double a = i * 0.7853981625;
            doboz.print(x0 + kTörlőeltolás * std::sin(a), y0 + kTörlőeltolás * std::cos(a), alap[fajta]);
        }
    }
    doboz.ForeColor = előtér;
}

namespace {

// All that a mark box is drawn from: its size, edge, colours and font, and
// what was printed into it. A mark is printed in the box's one font, so the
// font the box has stands for the font of every print. The numbers go in as
// they are held, bit for bit: written out as text, they cost the opening
// more than the drawing they spare.
QByteArray rajzleírás(const windows::PictureBox& doboz)
{
    QByteArray leírás;
    const auto tesz = [&leírás](const auto& érték) {
        leírás.append(reinterpret_cast<const char*>(&érték), qsizetype(sizeof érték));
    };
    const auto szöveg = [&](const QString& s) {
        tesz(s.size());
        leírás.append(reinterpret_cast<const char*>(s.constData()), s.size() * qsizetype(sizeof(QChar)));
    };
    tesz(doboz.width());
    tesz(doboz.height());
    tesz(doboz.bordered());
    tesz(windows::backColor(&doboz).rgba());
    szöveg(doboz.Font.toString());
    for (const windows::PictureBox::Printed& p : doboz.printed()) {
        tesz(p.at.x());
        tesz(p.at.y());
        tesz(p.color.rgba());
        tesz(p.points);
        tesz(p.filled);
        tesz(p.outline);
        tesz(p.size.width());
        tesz(p.size.height());
        szöveg(p.text);
    }
    return leírás;
}

} // namespace

QImage belső_kép(const windows::PictureBox& doboz)
{
    // Every opening draws the same four marks in boxes of the same size,
    // and drawing one here, at once, cost the window's opening more than
    // all else: each is kept for the run.
    static QHash<QByteArray, QImage> rajzoltak;
    const QByteArray kulcs = doboz.hasPicture() ? QByteArray() : rajzleírás(doboz);
    if (!kulcs.isEmpty()) {
        if (const auto it = rajzoltak.constFind(kulcs); it != rajzoltak.cend())
            return *it;
    }
    const int e = szél(doboz);
    const QImage kép = doboz.render().copy(QRect(e, e, doboz.width() - 2 * e, doboz.height() - 2 * e));
    if (!kulcs.isEmpty()) {
        if (rajzoltak.size() >= 64)
            rajzoltak.clear();
        rajzoltak.insert(kulcs, kép);
    }
    return kép;
}

void betű_rajzolás(Betűdoboz& doboz, const Kezdet& kezdet, const QFont& betű)
{
    doboz.jel(QImage());
    doboz.show();
    doboz.Font = betű;
    const windows::TextSize m = windows::measurer().measure(betű, betű.pointSize(), kezdet.látszik);
    windows::Twips hely = windows::placeOf(&doboz);
    hely.width = m.width;
    hely.height = m.height;
    // No lower than the inside of the strip it stands in: the line's
    // spacing below the letters would cover the strip's bottom line.
    // Measured on the strip's pixels, which its edges were rounded to.
    if (const auto* sor = dynamic_cast<const windows::PictureBox*>(doboz.parentWidget())) {
        const double belső_alja = form::pixelsToTwips(sor->contentsRect().bottom() + 1);
        hely.height = std::max(0.0, std::min(hely.height, belső_alja - hely.top));
    }
    windows::place(&doboz, hely);
    doboz.Cls();
    doboz.print(0, 0, kezdet.látszik);
    if (kezdet.takarás == Takarás::i_pontja)
        fedés(doboz, kIPontFedés, 0, doboz.scaleWidth());
    else if (kezdet.takarás == Takarás::í_ékezete)
        fedés(doboz, kÍÉkezetFedés, 0, doboz.scaleWidth());
}

QImage jelcsík(const QImage& jelkép, const QSize& betűméret)
{
    if (jelkép.isNull() || betűméret.isEmpty())
        return {};
    const double arány = double(jelkép.height()) / betűméret.height();
    const double szélesség = betűméret.width() * arány;
    const QRectF forrás(jelkép.width() / 2.0 - szélesség / 2, 0, szélesség, kJelsáv * jelkép.height());
    QImage csík(betűméret.width(), std::max(1, int(std::lround(kJelsáv * betűméret.height()))),
                QImage::Format_ARGB32_Premultiplied);
    // Beyond the mark box's sides there is nothing to multiply with.
    csík.fill(Qt::white);
    QPainter p(&csík);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(csík.size())), jelkép, forrás);
    return csík;
}

QPixmap húzókép(const QImage& jelkép)
{
    // The marks' images are kept from one opening to the next (see
    // belső_kép), and so are their dragged pictures: an image changed or
    // drawn anew has another key.
    // Never destroyed: a pixmap may not outlive the application's end.
    static auto* const húzóképek = new QHash<qint64, QPixmap>();
    if (const auto it = húzóképek->constFind(jelkép.cacheKey()); it != húzóképek->cend())
        return *it;
    // The mark alone on a see-through ground, with a thin frame around it.
    QImage k = jelkép.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < k.height(); ++y) {
        auto* sor = reinterpret_cast<QRgb*>(k.scanLine(y));
        for (int x = 0; x < k.width(); ++x) {
            const int sötét = 255 - qGray(sor[x]);
            sor[x] = qRgba(0, 0, 0, sötét);
        }
    }
    QPainter p(&k);
    p.setPen(QPen(QColor(0, 0, 160), 1, Qt::DashLine));
    p.drawRect(k.rect().adjusted(0, 0, -1, -1));
    p.end();
    const QPixmap kép = QPixmap::fromImage(k);
    if (húzóképek->size() >= 64)
        húzóképek->clear();
    húzóképek->insert(jelkép.cacheKey(), kép);
    return kép;
}

} // namespace ékezetpótló
