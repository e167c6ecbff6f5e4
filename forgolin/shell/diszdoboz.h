#pragma once

#include "forgolin/shell/diszminta.h"
#include "platform/picture/picture.h"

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

    // The box as shown: white, picture and drawing.
    QImage kép_és_rajz() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void festés(QPainter& p) const;

    picture::Picture kép_;
    // The white ground with the picture on it, as last drawn for a size and
    // pixel ratio: the picture is drawn once, not again at every step of a
    // figure, so a costly one holds the window once, within its bound.
    mutable QImage alap_;
    QImage rajz_;
    QPointF hely_;
    bool frissítés_kért_ = false;
};

} // namespace forgolin
