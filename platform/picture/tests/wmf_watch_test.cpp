// A drawing's watch, asked before each record, bounds what no price of the
// records foresees: told so, the player goes on with hard edges, or stops
// where it is and leaves the rest undrawn.
#include "platform/picture/picture.h"
#include "platform/picture/wmf_document.h"
#include "platform/picture/wmf_player.h"
#include "wmf_builder.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace wmf_watch {

using picture::Pace;
using picture::testing::Wmf;

// A red ellipse on the left, a blue one on the right: six records, the
// second ellipse the last.
QByteArray twoEllipses()
{
    Wmf w(QRect(0, 0, 200, 100));
    w.solid(qRgb(255, 0, 0)).select(0).ellipse(10, 10, 90, 90);
    w.solid(qRgb(0, 0, 255)).select(1).ellipse(110, 10, 190, 90);
    return w.bytes();
}

QImage drawn(const picture::wmf::Document& doc, bool smoothed, const picture::Watch& watch,
             picture::wmf::PlayReport* report = nullptr)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(picture::kShownHints, smoothed);
    const picture::wmf::PlayReport r = picture::wmf::play(doc, painter, image.rect(),
                                                          picture::wmf::kWorkBudget,
                                                          picture::wmf::kSmoothingBudget, watch);
    EXPECT_EQ(painter.testRenderHint(QPainter::Antialiasing), smoothed) << "the caller's painter as it was";
    if (report)
        *report = r;
    return image;
}

TEST(WmfWatch, HardEdgesOrAStopWhereTheWatchSays)
{
    const picture::wmf::ParseResult parsed = picture::wmf::parse(twoEllipses());
    ASSERT_TRUE(parsed.document) << parsed.error.toStdString();
    const picture::wmf::Document& doc = *parsed.document;
    const QImage smoothed = drawn(doc, true, {});
    const QImage hard = drawn(doc, false, {});
    ASSERT_FALSE(smoothed == hard);
    // Asked before each record: on up to the second ellipse.
    std::vector<Pace> untilSecondEllipse;
    int ellipses = 0;
    for (const picture::wmf::Record& r : doc.records) {
        if (r.op == picture::wmf::Op::Ellipse && ++ellipses == 2)
            break;
        untilSecondEllipse.push_back(Pace::On);
    }
    ASSERT_EQ(ellipses, 2);
    untilSecondEllipse.push_back(Pace::Stop);
    const QImage blank = [] {
        QImage i(200, 100, QImage::Format_RGB32);
        i.fill(Qt::white);
        return i;
    }();

    struct Case {
        const char* what;
        std::vector<Pace> answers;  // one a question, the last one repeated
        bool hardEdges, stopped;
        QRgb left, right;           // at the two ellipses' centres
        const QImage* whole;        // the whole image as it must be, when known
    } cases[] = {
        {"on throughout", {Pace::On}, false, false, qRgb(255, 0, 0), qRgb(0, 0, 255), &smoothed},
        {"hard edges from the first record", {Pace::HardEdges}, true, false, qRgb(255, 0, 0), qRgb(0, 0, 255), &hard},
        {"stopped before the first record", {Pace::Stop}, false, true, qRgb(255, 255, 255), qRgb(255, 255, 255), &blank},
        {"stopped before the second ellipse",
         untilSecondEllipse, false, true, qRgb(255, 0, 0), qRgb(255, 255, 255), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t asked = 0;
        const picture::Watch watch = [&](std::chrono::nanoseconds) { return c.answers[std::min(asked++, c.answers.size() - 1)]; };
        picture::wmf::PlayReport report;
        const QImage image = drawn(doc, true, watch, &report);
        EXPECT_EQ(report.hardEdges, c.hardEdges);
        EXPECT_EQ(report.stopped, c.stopped);
        EXPECT_EQ(image.pixel(50, 50), c.left);
        EXPECT_EQ(image.pixel(150, 50), c.right);
        if (c.whole) {
            EXPECT_TRUE(image == *c.whole);
        }
        EXPECT_GE(asked, 1u);
        if (c.stopped) {
            EXPECT_EQ(asked, c.answers.size()) << "no question after the stop";
        }
    }
}

} // namespace wmf_watch
