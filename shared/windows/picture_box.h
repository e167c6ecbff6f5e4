#pragma once

#include "shared/windows/picture_door.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace picture {
class Picture;
}

class QPainter;

namespace windows {

// A picture box: a picture shown in the box, and a persistent drawing above
// it that printed text and filled rectangles go into and that survives
// repaints until it is cleared. Coordinates are twips of the inner area.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // Draws a picture into a rectangle; empty when the box shows none.
    using Picture = std::function<void(QPainter&, const QRectF&)>;
    // The same for a drawing that can be told, between its steps, to go on
    // with hard edges or to stop where it is (a metafile asks before each
    // of its records).
    using WatchedPicture = windows::WatchedPicture;

    // A single-line edge around the box takes 30 twips on each side.
    void setBordered(bool bordered);
    bool bordered() const { return bordered_; }
    double scaleWidth() const;
    double scaleHeight() const;

    // The picture: stretched into the inner area with its proportions kept.
    void setPicture(Picture picture, QSizeF naturalSize);
    // The same for a picture whose drawing reads nothing but what it holds,
    // so that another thread may run it: it is drawn ahead as a picture
    // file is.
    void setPictureDrawnAhead(Picture picture, QSizeF naturalSize);
    void setPictureDrawnAhead(WatchedPicture picture, QSizeF naturalSize);
    // Loads a picture file by its content; false (and no picture) when it
    // cannot be read. The picture is drawn ahead on a worker thread, at the
    // box's size and back colour (again when they change, the drawing under
    // way given up), while the window is still being set up. A paint never
    // waits for it: until it is drawn the box shows its back colour, and it
    // repaints once it is.
    bool loadPicture(const QString& path);
    // The same for a picture read or made already, drawn from a copy of its
    // own.
    void showPicture(const picture::Picture& picture);
    // The same at the picture's own size from the inside's top-left corner;
    // one larger than the inside shrunk to it, its proportions kept.
    void showPictureAtOwnSize(const picture::Picture& picture);
    void clearPicture();
    bool hasPicture() const { return bool(picture_); }
    // Whether the box shows its picture as drawn: false while it is still
    // being drawn ahead.
    bool pictureShown() const;
    // Waits for the picture being drawn ahead, for a caller that reads what
    // the box shows; the drawing's bound bounds the wait.
    void finishPicture() const;

    // What drawing a picture ahead may take of its thread's time.
    using DrawingBound = windows::DrawingBound;
    // For the drawings started from now on.
    void setDrawingBound(DrawingBound bound);

    // Clears the drawing; the picture stays.
    void Cls();

    QFont Font;
    QColor ForeColor = Qt::black;
    QVariant Tag;

    // Prints a text with its cell's top-left corner at (x, y), in Font and
    // ForeColor.
    void print(double x, double y, const QString& text);
    // Prints the same text at each place, as `print` would one after the
    // other; the text is drawn once and copied, to the nearest pixel.
    void printEach(const std::vector<QPointF>& places, const QString& text);
    void fillRect(double x, double y, double width, double height, const QColor& color);
    // A one-pixel outline of the rectangle from (x1, y1) to (x2, y2).
    void drawRect(double x1, double y1, double x2, double y2, const QColor& color);

    // What went into the drawing since it was last cleared, in order, so a
    // test can ask where a text went without reading pixels.
    struct Printed {
        QPointF at;
        QString text;
        QColor color;
        int points = 0;
        bool filled = false;  // a filled rectangle rather than a text
        bool outline = false;  // an outlined rectangle rather than a text
        QSizeF size;           // a rectangle's size
    };
    const std::vector<Printed>& printed() const { return printed_; }

    // The box as shown once its picture is drawn: back colour, picture and
    // drawing. Waits for a picture drawn ahead, as finishPicture() does.
    QImage render() const;
    // The drawing alone (transparent where nothing was drawn). What is
    // printed is kept as a list and drawn when the box is first shown, on a
    // worker thread, or when it is asked for.
    const QImage& drawing() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QRect innerPixels() const;
    void ensureDrawingSize();
    // One thing printed or drawn, in the drawing's pixels, with all it is
    // drawn with, so that another thread may draw it.
    struct Mark {
        enum class Kind { Lines, Stamps, Fill, Outline };
        Kind kind = Kind::Lines;
        QSize within;  // what of the drawing it may cover: it kept its size then
        QFont font;
        QColor color;
        QStringList lines;
        std::vector<QPointF> at;
        QRectF rect;
    };
    void mark(Mark m);
    static QImage blankDrawing(QSize size, int dotsPerMeter);
    static void drawMarks(QImage& drawing, std::vector<Mark>::const_iterator from,
                          std::vector<Mark>::const_iterator to);
    void drawMarksAhead();
    void paintBox(QPainter& painter) const;
    QRectF pictureTarget(const QRect& inner) const;
    void showDrawnAhead(const picture::Picture& shown, bool ownSize);
    void drawAhead() const;
    // The drawing under way is given up and let go.
    void dropDrawnAhead() const;
    // Takes the picture once its drawing is done; true when the box has it.
    bool takeDrawnAhead() const;
    void arrivalCheck();
    // The contents margins follow the border: the inside is the box's
    // contents rectangle.
    void keepEdgeMargins();
    // Whether the drawing ahead is of the box as it is now.
    bool drawnAheadMatches(const QRect& inner, const QColor& background) const;
    QPointF toDrawing(double x, double y) const;

    bool bordered_ = true;
    WatchedPicture picture_;
    bool drawsAhead_ = false;  // drawn on a worker thread
    QSizeF naturalSize_;
    DrawingBound bound_;
    struct DrawnAhead {
        QSize inner;
        QRgb background;
        qreal pixelRatio;
        std::shared_ptr<Drawing> job;   // while it is being drawn
        QImage image;                    // once it is drawn
    };
    mutable std::optional<DrawnAhead> drawnAhead_;
    // Asks after the drawing under way, on the window's thread, so that the
    // box repaints once it is done.
    mutable QTimer arrival_;
    QSize drawingSize_;  // empty while the box has no drawing
    std::vector<Mark> marks_;
    // Counts clearings and resizings: marks added since are drawn over what
    // was drawn before them.
    quint64 layout_ = 0;
    struct MarksAhead {
        quint64 layout;
        std::size_t marks;
        // Moved out on the window's thread: the worker keeps no share of it.
        std::future<QImage> image;
    };
    mutable std::optional<MarksAhead> marksAhead_;
    mutable QImage drawing_;
    mutable quint64 drawnLayout_ = 0;
    mutable std::size_t drawnMarks_ = 0;
    std::vector<Printed> printed_;
};

} // namespace windows
