#pragma once
// A paint device that turns whatever is painted on it (paths, polygons,
// rectangles, ellipses; strokes included) into flat solid fills for a
// metafile. Curves are flattened, gradients become their mean colour and
// opacity is blended against the white page the pictures are shown on.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QSize>

class WmfWriter;

class RecordingEngine : public QPaintEngine {
public:
    explicit RecordingEngine(WmfWriter& writer);

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    // Bitmaps have no place in a picture made of fills; they are counted so
    // the caller can refuse the picture instead of dropping part of it.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++dropped_; }
    Type type() const override { return QPaintEngine::User; }

    int droppedBitmaps() const { return dropped_; }

    // Curves flatten to points closer together than this, in logical units;
    // straight runs are then thinned to the same tolerance.
    static constexpr double tolerance = 0.6;

private:
    void fillPath(const QPainterPath& devicePath, const QBrush& brush);

    WmfWriter& writer_;
    QTransform transform_;
    QBrush brush_;
    QPen pen_;
    double opacity_ = 1.0;
    bool clipOn_ = false;
    QPainterPath clip_;   // in device coordinates
    int dropped_ = 0;
};

class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(WmfWriter& writer, QSize size);
    QPaintEngine* paintEngine() const override { return &engine_; }
    int droppedBitmaps() const { return engine_.droppedBitmaps(); }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    mutable RecordingEngine engine_;
    QSize size_;
};
