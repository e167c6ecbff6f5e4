#pragma once

#include "forgolin/shell/diszminta.h"
#include "platform/picture/picture.h"
#include "shared/windows/picture_door.h"

#include <QImage>
#include <QWidget>

namespace forgolin {

// The decoration box: white, a picture under the drawing, and a drawing that
// stays between repaints until the box is cleared. Coordinates are twips of
// the box, (0, 0) at its top-left corner.
class Díszdoboz : public QWidget {
public:
    explicit Díszdoboz(QWidget* szülő = nullptr);

    // The box's width in whole twips.
    int szélesség() const;

    // Clears the drawing and puts the drawing position back to the corner;
    // the picture stays.
    void Cls();
    void kép_beállítás(picture::Picture kép);
    void kép_törlés();
    const picture::Picture& kép() const { return kép_; }

    // Draws one step of a figure onto the drawing.
    void rajzol(const std::vector<dísz::Alakzat>& alakzatok);
    const QImage& rajz() const { return rajz_; }
    QPointF rajzhely() const { return hely_; }

    // The box as shown once its picture is drawn: white, picture and
    // drawing. Waits for the picture, within its bound.
    QImage kép_és_rajz() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void festés(QPainter& p) const;
    // Starts drawing the ground for the box as it is now, unless it is
    // drawn or being drawn already.
    void alap_kérése(qreal arány) const;
    void alap_elvetése();

    picture::Picture kép_;
    // The white ground with the picture on it, as last drawn for a size and
    // pixel ratio: the picture is drawn once, not again at every step of a
    // figure, and off the window's thread, which never waits for it: until
    // it is drawn the box shows white.
    mutable QImage alap_;
    mutable QSize kért_méret_;
    mutable qreal kért_arány_ = 0;
    mutable windows::WindowDrawing alap_rajzolás_{this};
    QImage rajz_;
    QPointF hely_;
    bool frissítés_kért_ = false;
};

} // namespace forgolin
