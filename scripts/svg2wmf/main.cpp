// svg2wmf: converts one SVG picture into a placeable Windows metafile and a
// JPEG rendering of it on white.
//   svg2wmf [--inch <units>] <in.svg> <out.wmf> [<out.jpg> [<preview.png>]]
// The picture keeps the SVG's proportions, its longer side 1024 metafile
// units. --inch sets how many of them make an inch, and so the size a player
// shows the picture at by default. The preview is the metafile played back,
// for checking by eye.
#include "recording_engine.h"
#include "wmf_preview.h"
#include "wmf_writer.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int logicalSize = 1024;  // metafile units along the longer side
constexpr int defaultUnitsPerInch = 576;  // shows at about 1.8 inches by default
constexpr int jpegSide = 256;

// The picture's size with its longer side `longer`, in the SVG's proportions.
QSize proportional(QSizeF svg, int longer) {
    if (svg.width() <= 0 || svg.height() <= 0) return {longer, longer};
    const double scale = longer / std::max(svg.width(), svg.height());
    return {std::max(1, qRound(svg.width() * scale)), std::max(1, qRound(svg.height() * scale))};
}

int fail(const QString& why) {
    std::fprintf(stderr, "svg2wmf: %s\n", qPrintable(why));
    return 1;
}

bool save(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(bytes);
    return f.commit();
}
}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int unitsPerInch = defaultUnitsPerInch;
    if (args.size() >= 2 && args[0] == "--inch") {
        bool ok = false;
        unitsPerInch = args[1].toInt(&ok);
        if (!ok || unitsPerInch <= 0) return fail("--inch needs a positive number");
        args = args.mid(2);
    }
    if (args.size() < 2 || args.size() > 4)
        return fail("usage: svg2wmf [--inch <units>] <in.svg> <out.wmf> [<out.jpg> [<preview.png>]]");
    QSvgRenderer svg(args[0]);
    if (!svg.isValid()) return fail(args[0] + ": not a readable SVG");
    const QSize logical = proportional(svg.viewBoxF().size(), logicalSize);

    WmfWriter writer(logical.width(), logical.height(), unitsPerInch);
    {
        RecordingDevice device(writer, logical);
        QPainter painter(&device);
        svg.render(&painter, QRectF(QPointF(0, 0), logical));
        painter.end();
        if (device.droppedBitmaps() > 0)
            return fail(args[0] + ": holds bitmaps, which a picture of fills cannot carry");
    }
    const QByteArray wmf = writer.finish();
    if (!save(args[1], wmf)) return fail(args[1] + ": cannot write");

    if (args.size() >= 3) {
        const QSize side = proportional(svg.viewBoxF().size(), jpegSide);
        QImage img(side, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(QPointF(0, 0), side));
        painter.end();
        if (!img.save(args[2], "JPG", 90)) return fail(args[2] + ": cannot write");
    }
    if (args.size() == 4) {
        QString error;
        const QImage preview = previewWmf(wmf, jpegSide, &error);
        if (preview.isNull()) return fail(args[1] + ": " + error);
        if (!preview.save(args[3], "PNG")) return fail(args[3] + ": cannot write");
    }
    return 0;
}
