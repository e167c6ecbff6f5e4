#pragma once

#include "platform/picture/picture.h"
#include "shared/windows/picture_door.h"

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

    // The image waits for the background picture being drawn, within its
    // bound: whoever reads or draws on it finds the page on it.
    const QImage& kép() const;
    QImage& kép();

    // The background picture: what was opened, pasted, or loaded from a
    // colouring page or the autosave. Setting it clears the strokes. It is
    // drawn off the window's thread, which never waits for it; until it is
    // drawn the area is white and takes no strokes.
    void háttér_beállítás(const picture::Picture& háttér);
    bool háttér_készül() const { return háttér_rajza_.underWay(); }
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
    mutable windows::WindowDrawing háttér_rajza_{this};
};
