#include "zendro_fixture.h"

#include "shared/windows/geometry.h"
#include "testsupport/data_roots.h"
#include "zendro/shell/jatektabla.h"

#include <QApplication>

namespace {

class KepernyoreFer : public ZendroTest {
protected:
    void TearDown() override
    {
        windows::setScreenTwips(QSizeF());
        windows::setPanelTwips(QSizeF());
        ZendroTest::TearDown();
    }
};

// Every game window, its caption bar, frame and menu bar included, fits the
// room the desktop leaves on a common screen and stands inside it, so that
// "Kész" and the last word are never below its edge.
TEST_F(KepernyoreFer, EveryGameWindowFitsTheScreenWithItsCaptionBar)
{
    testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
    const int felirat = windows::toPixels(windows::kCaptionBarTwips);
    int játékok = 0;
    for (const QSize képernyő : {QSize(1280, 1024), QSize(1024, 768)}) {
        windows::setScreenTwips(QSizeF(képernyő) * 15);
        // A panel of 40 pixels along the bottom, as desktops have.
        windows::setPanelTwips(QSizeF(0, 40 * 15));
        const QSize hely(képernyő.width(), képernyő.height() - 40);
        for (const zendro::Csempe& c : zendro::csempék()) {
            if (!c.játék)
                continue;
            ++játékok;
            SCOPED_TRACE(c.felirat.toStdString() + " at " + std::to_string(képernyő.width()));
            QWidget* ablak = c.játék.betöltés();
            ASSERT_NE(ablak, nullptr);
            const QSizeF keret = windows::frameOf(windows::borderOf(ablak));
            EXPECT_LE(ablak->height() + windows::toPixels(keret.height()) + felirat, hely.height());
            EXPECT_LE(ablak->width() + windows::toPixels(keret.width()), hely.width());
            // Where it stands: the caption bar's top and the frame's left
            // edge, as the desktop takes a window's place.
            EXPECT_GE(ablak->y(), 0);
            EXPECT_LE(ablak->y() + felirat + ablak->height() + windows::toPixels(keret.height()), hely.height());
            EXPECT_GE(ablak->x(), 0);
            EXPECT_LE(ablak->x() + ablak->width() + windows::toPixels(keret.width()), hely.width());
            c.játék.kiürítés();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    EXPECT_GT(játékok, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
