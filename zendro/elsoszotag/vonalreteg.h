#pragma once

#include "zendro/elsoszotag/elsoszotag_feladat.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

namespace elsőszótag {

// The lines of the game, laid over the container and every box in it, so
// that one line runs on across the boxes it crosses. What the container and
// the syllable boxes show is one drawing; each picture has a drawing of its
// own, and everything else stays hidden behind the pictures: a line shows
// on a picture only when it started there. Erasing clears what it passes
// over, parts of earlier lines too, since it stands for painting the
// boxes' own colour over the path. Places and points are twips of the
// container; the layer takes no mouse input.
class Vonalréteg : public QWidget {
public:
    explicit Vonalréteg(QWidget& konténer);

    static constexpr int kTollszélesség = 3;  // pixels

    // Covers the container again after it was scaled; a new size starts an
    // empty drawing.
    void igazítás();
    // Where the pictures lie.
    void képhelyek(const std::array<QRectF, kDarab>& helyek);

    // A dot, a segment and a frame, on the container and the syllable boxes;
    // a dot and a segment also on picture `kép` (-1: on none).
    void pont(QPoint hol, const QColor& szín, int kép = -1);
    void szakasz(QPoint honnan, QPoint hova, const QColor& szín, int kép = -1);
    void keret(const QRectF& hely, const QColor& szín);

    // The path from its start point on, and a frame, wiped with the same pen.
    void út_törlése(const std::vector<QPoint>& pontok);
    void keret_törlése(const QRectF& hely);
    // A syllable box's own drawing, wiped whole.
    void terület_törlése(const QRectF& hely);
    void kép_törlése(int kép);
    void törlés();

    // What the layer shows at a point, transparent where it shows nothing.
    QColor szín(QPoint hol) const;
    // The layer as shown, at its size in pixels.
    QImage render() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs `rajz` on the container's drawing and, for a picture, on that
    // picture's drawing moved to its place; wiping when `szín` is invalid.
    void rajzolás(const QColor& szín, int kép, const std::function<void(QPainter&)>& rajz);
    void rajzolás_ide(QImage& kép, QPointF eltolás, const QColor& szín,
                      const std::function<void(QPainter&)>& rajz);
    void kirajzolás(QPainter& p) const;
    QRect képhely_pixelben(int kép) const;

    QImage felület_;
    std::array<QImage, kDarab> képek_;
    std::array<QRectF, kDarab> képhelyek_{};
};

// Twips of the container to the layer's pixels.
QPointF pixelben(QPointF twips);

} // namespace elsőszótag
