#pragma once

#include "platform/picture/picture.h"

#include <QImage>
#include <QLine>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>

// The board's drawing area: one image that holds the background picture
// with the strokes drawn over it, plus the rubber bands and the eraser
// outline, which are only shown, never drawn into the image.
class Rajzterület : public QWidget {
public:
    explicit Rajzterület(QWidget* parent = nullptr);

    const QImage& kép() const { return kép_; }
    QImage& kép() { return kép_; }

    // The background picture: what was opened, pasted, or loaded from a
    // colouring page or the autosave. Setting it clears the strokes.
    void háttér_beállítás(const picture::Picture& háttér);
    const picture::Picture& háttér() const { return háttér_; }
    // A white area without a background picture.
    void törlés();

    // Fits the image to the area's size; a hidden area gets no resize
    // events, so its window calls this after placing it.
    void igazítás();

    // Overlays.
    std::optional<QRect> keret;
    std::optional<QLine> vonal;
    std::optional<QRect> radír;
    QColor radírSzín = Qt::black;

    std::function<void(QMouseEvent*)> egérLe, egérMozog, egérFel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void újrarajzol();

    QImage kép_;
    picture::Picture háttér_;
};
