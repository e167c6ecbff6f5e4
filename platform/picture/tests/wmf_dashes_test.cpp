// A dashed line drawn in parts, cut to the device, shows as the painter
// draws it whole: its dashes where they were, across every cut; and so do
// the dashed outlines of a PolyPolygon's figures, drawn in parts.
#include "platform/picture/wmf_document.h"
#include "platform/picture/wmf_player.h"
#include "costly_metafiles.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>
#include <algorithm>

namespace wmf_dashes {

using picture::testing::Wmf;

using picture::testing::compare;
using picture::testing::Compared;

TEST(WmfDashes, ALineCutToTheDeviceKeepsItsDashes)
{
    struct Case {
        const char* what;
        int style;          // the file's pen style
        Qt::PenStyle qt;    // as the painter draws it
        std::vector<QPoint> points;
        int side;
    } cases[] = {
        // Each line enters the device 27,000 units from where it began.
        {"dashes through the device", 1, Qt::DashLine,
         {{-26900, 20}, {27100, 73}, {-26900, 126}, {27100, 179}, {-26900, 32}}, 300},
        {"dash-dot-dots through the device", 4, Qt::DashDotDotLine,
         {{-26900, 20}, {27100, 73}, {-26900, 126}, {27100, 179}, {-26900, 32}}, 500},
        // A line that leaves the device and comes back: cut twice, its
        // pattern going on across the part left out.
        {"dots out and back", 2, Qt::DotLine, {{10, 10}, {190, 10}, {5000, 100}, {190, 190}, {10, 190}}, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wmf w(QRect(0, 0, 200, 200));
        w.pen(c.style, 1, 0xFF000000).select(0).polyline(c.points);
        const picture::wmf::ParseResult parsed = picture::wmf::parse(w.bytes());
        ASSERT_TRUE(parsed.document);
        const QImage played = picture::testing::playedOnAPage(*parsed.document, c.side);
        QImage whole = picture::testing::whitePage(c.side);
        {
            QPainter painter(&whole);
            painter.scale(c.side / 200.0, c.side / 200.0);
            painter.setPen(QPen(Qt::black, 1, c.qt, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(QPolygon(QList<QPoint>(c.points.begin(), c.points.end())));
        }
        const Compared compared = compare(played, whole);
        EXPECT_GT(compared.inked, c.side);
        // A pixel here and there at the ends of a cut.
        EXPECT_LT(compared.differ, compared.inked / 50) << compared.differ << " of " << compared.inked;
    }
}

// Figures of lines that cross the device from well off it, each cut in
// parts, and a small square among them, drawn whole. The painter draws a
// line of more than some ten thousand dashes solid; these hold fewer.
TEST(WmfDashes, APolyPolygonInPartsKeepsItsDashes)
{
    const std::vector<std::vector<QPoint>> figures = picture::testing::dashedFigures();
    QPainterPath path;
    for (const std::vector<QPoint>& figure : figures) {
        path.addPolygon(QPolygonF(QPolygon(QList<QPoint>(figure.begin(), figure.end()))));
        path.closeSubpath();
    }
    path.setFillRule(Qt::OddEvenFill);
    struct Case {
        const char* what;
        int style;
        Qt::PenStyle qt;
        bool filled;
    } cases[] = {
        {"dashes", 1, Qt::DashLine, false},
        {"dots", 2, Qt::DotLine, false},
        {"dash-dot-dots, filled", 4, Qt::DashDotDotLine, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wmf w(QRect(0, 0, 200, 200));
        w.pen(c.style, 1, 0xFF000000).select(0);
        if (c.filled)
            w.solid(0xFF00FFFF).select(1);
        else
            w.brush(1, 0).select(1);
        w.polyPolygon(figures);
        const picture::wmf::ParseResult parsed = picture::wmf::parse(w.bytes());
        ASSERT_TRUE(parsed.document);
        const QImage played = picture::testing::playedOnAPage(*parsed.document, 300);
        QImage whole = picture::testing::whitePage(300);
        {
            QPainter painter(&whole);
            painter.scale(1.5, 1.5);
            painter.setPen(QPen(Qt::black, 1, c.qt, Qt::RoundCap, Qt::RoundJoin));
            // The square's inside, as the file's brush filled it.
            painter.setBrush(c.filled ? QBrush(played.pixelColor(60, 60)) : QBrush());
            painter.drawPath(path);
        }
        const Compared compared = compare(played, whole);
        EXPECT_GT(compared.inked, 300);
        // Dots a pixel and a half wide on slanting lines: where a part's
        // pattern goes on from an offset worked out apart, a dot's pixels
        // here and there fall a little to one side.
        EXPECT_LT(compared.differ, compared.inked / 20) << compared.differ << " of " << compared.inked;
    }
}

// A dashed ellipse far larger than the device, drawn piece by piece.
TEST(WmfDashes, AnEllipseInPiecesKeepsItsDashes)
{
    // Its rightmost point in the middle of the frame.
    const QRect box(QPoint(-32000, -16000), QPoint(99, 16199));
    Wmf w(QRect(0, 0, 200, 200));
    w.pen(1, 1, 0xFF000000).select(0).brush(1, 0).select(1).ellipse(box.left(), box.top(), box.right() + 1,
                                                                     box.bottom() + 1);
    const picture::wmf::ParseResult parsed = picture::wmf::parse(w.bytes());
    ASSERT_TRUE(parsed.document);
    QImage played(300, 300, QImage::Format_RGB32), whole(300, 300, QImage::Format_RGB32);
    played.fill(Qt::white);
    whole.fill(Qt::white);
    {
        QPainter painter(&played);
        picture::wmf::play(*parsed.document, painter, played.rect());
    }
    {
        QPainter painter(&whole);
        painter.scale(1.5, 1.5);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawEllipse(QRectF(QPointF(box.left(), box.top()), QPointF(box.right() + 1, box.bottom() + 1)));
    }
    // The pieces are flattened apart from the whole, so pixels differ; the
    // curve shows in the same place, with about the same ink.
    auto rows = [](const QImage& image, int& left, int& right) {
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            bool row = false;
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    row = true;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            inked += row;
        }
        return inked;
    };
    int playedLeft = 300, playedRight = 0, wholeLeft = 300, wholeRight = 0;
    const int playedRows = rows(played, playedLeft, playedRight), wholeRows = rows(whole, wholeLeft, wholeRight);
    EXPECT_GT(wholeRows, 150);
    EXPECT_NEAR(playedRows, wholeRows, wholeRows / 10);
    const Compared compared = compare(played, whole);
    EXPECT_LT(compared.differ, compared.inked / 2) << "most of the ink where the whole puts it";
    EXPECT_NEAR(playedLeft, wholeLeft, 1);
    EXPECT_NEAR(playedRight, wholeRight, 1);
}

} // namespace wmf_dashes
