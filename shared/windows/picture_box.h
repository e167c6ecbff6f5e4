#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <future>
#include <optional>
#include <vector>

class QPainter;

namespace windows {

// A picture box: a picture shown in the box, and a persistent drawing above
// it that printed text and filled rectangles go into and that survives
// repaints until it is cleared. Coordinates are twips of the inner area.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Draws a picture into a rectangle; empty when the box shows none.
    using Picture = std::function<void(QPainter&, const QRectF&)>;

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
    // Loads a picture file by its content; false (and no picture) when it
    // cannot be read. The picture is drawn ahead on a worker thread, at the
    // box's size and back colour (again when they change), while the window
    // is still being set up; the first paint then only copies it.
    bool loadPicture(const QString& path);
    void clearPicture();
    bool hasPicture() const { return bool(picture_); }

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

    // The box as shown: back colour, picture and drawing.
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
    void drawAhead();
    // The contents margins follow the border: the inside is the box's
    // contents rectangle.
    void keepEdgeMargins();
    // The drawing ahead, of use only while the box still matches it.
    const QImage* drawnAhead(const QRect& inner, const QColor& background) const;
    QPointF toDrawing(double x, double y) const;

    bool bordered_ = true;
    Picture picture_;
    bool drawsAhead_ = false;  // drawn on a worker thread
    QSizeF naturalSize_;
    struct DrawnAhead {
        QSize inner;
        QRgb background;
        qreal pixelRatio;
        std::shared_future<QImage> image;
    };
    std::optional<DrawnAhead> drawnAhead_;
    QSize drawingSize_;  // empty while the box has no drawing
    std::vector<Mark> marks_;
    // Counts clearings and resizings: marks added since are drawn over what
    // was drawn before them.
    quint64 layout_ = 0;
    struct MarksAhead {
        quint64 layout;
        std::size_t marks;
        std::shared_future<QImage> image;
    };
    mutable std::optional<MarksAhead> marksAhead_;
    mutable QImage drawing_;
    mutable quint64 drawnLayout_ = 0;
    mutable std::size_t drawnMarks_ = 0;
    std::vector<Printed> printed_;
};

} // namespace windows
