// What a metafile costs to draw as a picture box draws it, counted by the
// player's budgets rather than timed: files of a few kilobytes that ask the
// smoothing rasteriser, or the filler behind it, for minutes.
#include "platform/picture/picture.h"
#include "platform/picture/wmf_document.h"
#include "platform/picture/wmf_player.h"
#include "costly_metafiles.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace wmf_cost {

using namespace picture::testing;

TEST(WmfCost, MetafilesThatSmoothingMakesCostlyStayWithinTheBudgets)
{
    struct Case {
        CostlyMetafile file;
        bool cutShort;   // the filler's own work past its budget too
        bool inked;      // drawn in the box, the rest with hard edges
    };
    const Case cases[] = {
        {{"EdgesSpanningTheHeight", edgesSpanningTheHeight(16000)}, true, false},
        {{"LinesOfAWidePen", linesOfAWidePen(100, 32000)}, false, true},
        // Drawn in parts until the filler's budget runs out.
        {{"PolylineOfAWidePen", polylineOfAWidePen(16000, 60)}, true, true},
        {{"CheckerboardClip", checkerboardClip(100, 300)}, false, true},
        {{"TextOfHugeLetters", textOfHugeLetters(200, 20)}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.name);
        const picture::wmf::ParseResult parsed = picture::wmf::parse(c.file.bytes);
        ASSERT_TRUE(parsed.document) << parsed.error.toStdString();
        QImage image(300, 280, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(picture::kShownHints);
        // A sixteenth of the smoothing budget: the same tricks, in a tenth
        // of the time.
        constexpr qint64 kSmoothing = picture::wmf::kSmoothingBudget / 16;
        const picture::wmf::PlayReport report =
            picture::wmf::play(*parsed.document, painter, image.rect(), picture::wmf::kWorkBudget, kSmoothing);
        EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));   // the caller's painter as it was
        painter.end();
        EXPECT_LE(report.smoothed, kSmoothing);
        EXPECT_LE(report.work, picture::wmf::kWorkBudget);
        EXPECT_TRUE(report.hardEdges);
        EXPECT_EQ(report.cutShort, c.cutShort);
        EXPECT_EQ(inked(image), c.inked);
    }
}

} // namespace wmf_cost
