// svg2wmf: converts one SVG picture into a placeable Windows metafile and a
// JPEG rendering of it on white.
//   svg2wmf <in.svg> <out.wmf> [<out.jpg> [<preview.png>]]
// The preview is the metafile played back, for checking by eye.
#include "recording_engine.h"
#include "wmf_preview.h"
#include "wmf_writer.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

namespace {
constexpr int logicalSize = 1024;  // metafile units across the picture
constexpr int unitsPerInch = 576;  // shows at about 1.8 inches by default
constexpr int jpegSide = 256;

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
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2 || args.size() > 4)
        return fail("usage: svg2wmf <in.svg> <out.wmf> [<out.jpg> [<preview.png>]]");
    QSvgRenderer svg(args[0]);
    if (!svg.isValid()) return fail(args[0] + ": not a readable SVG");

    WmfWriter writer(logicalSize, unitsPerInch);
    {
        RecordingDevice device(writer, logicalSize);
        QPainter painter(&device);
        svg.render(&painter, QRectF(0, 0, logicalSize, logicalSize));
        painter.end();
        if (device.droppedBitmaps() > 0)
            return fail(args[0] + ": holds bitmaps, which a picture of fills cannot carry");
    }
    const QByteArray wmf = writer.finish();
    if (!save(args[1], wmf)) return fail(args[1] + ": cannot write");

    if (args.size() >= 3) {
        QImage img(jpegSide, jpegSide, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, jpegSide, jpegSide));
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
