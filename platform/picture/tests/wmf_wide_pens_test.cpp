// A wide pen's line of many lines, drawn in parts with the watch asked
// between them, shows as the painter draws it whole: every join where it
// was, no end of a part showing where two parts meet.
#include "platform/picture/picture.h"
#include "platform/picture/wmf_document.h"
#include "platform/picture/wmf_player.h"
#include "costly_metafiles.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace wmf_wide_pens {

using picture::testing::Wmf;

TEST(WmfWidePens, ALineInPartsShowsAsDrawnWhole)
{
    struct Case {
        const char* what;
        int style;                 // the file's pen style
        Qt::PenCapStyle cap;       // as the painter draws it
        Qt::PenJoinStyle join;
        bool closed;
    } cases[] = {
        {"round ends and joins", 0, Qt::RoundCap, Qt::RoundJoin, false},
        {"round, closed", 0, Qt::RoundCap, Qt::RoundJoin, true},
        {"flat ends, mitred joins", 0x2200, Qt::FlatCap, Qt::MiterJoin, false},
        {"square ends, bevelled joins, closed", 0x1100, Qt::SquareCap, Qt::BevelJoin, true},
    };
    const std::vector<QPoint> star = picture::testing::star(600);
    const QPolygon points(QList<QPoint>(star.begin(), star.end()));
    for (const Case& c : cases) {
        for (const bool smoothed : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (smoothed ? ", smoothed" : ""));
            Wmf w(QRect(0, 0, 200, 200));
            w.pen(c.style, 4, 0xFF000000).select(0).brush(1, 0).select(1);
            if (c.closed)
                w.polygon(star);
            else
                w.polyline(star);
            const picture::wmf::ParseResult parsed = picture::wmf::parse(w.bytes());
            ASSERT_TRUE(parsed.document);
            int questions = 0;
            picture::wmf::PlayReport report;
            const QImage played = picture::testing::playedOnAPage(
                *parsed.document, 600, smoothed,
                [&](std::chrono::nanoseconds) {
                    ++questions;
                    return picture::Pace::On;
                },
                &report);
            EXPECT_FALSE(report.hardEdges || report.cutShort || report.stopped);
            // Asked before each record, and between parts of this one.
            EXPECT_GT(questions, int(parsed.document->records.size()) + 2);
            QImage whole = picture::testing::whitePage(600);
            {
                QPainter painter(&whole);
                painter.setRenderHints(picture::kShownHints, smoothed);
                painter.scale(3, 3);
                painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, c.cap, c.join));
                if (c.closed)
                    painter.drawPolygon(points);
                else
                    painter.drawPolyline(points);
            }
            const picture::testing::Compared compared = picture::testing::compare(played, whole);
            EXPECT_GT(compared.inked, 600 * 100);
            // Smoothed edges where parts go into each other are a shade
            // darker, drawn twice; no more.
            EXPECT_LT(compared.differ, compared.inked / (smoothed ? 50 : 500))
                << compared.differ << " of " << compared.inked;
        }
    }
}

} // namespace wmf_wide_pens
