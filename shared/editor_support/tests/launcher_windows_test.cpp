/*
 * Tests the launcher's message and progress windows, the helpers that open them, and two sizing
 * helpers. The windows are reached through window<T>(), which loads one instance by type, and
 * unload<T>() takes it away; isLoaded<T>() then tells whether a helper cleaned up after itself. A
 * message blocks its caller until it is closed, so the step that inspects and closes it has to be
 * queued before the message is raised.
 */
#include "shared/editor_support/frm_folyamat.h"
#include "shared/editor_support/frm_uzenet.h"
#include "shared/editor_support/module1.h"
#include "shared/windows/geometry.h"
#include "shared/windows/fitting.h"
#include "shared/windows/single_window.h"
#include "shared/windows/tests/fake_measurer.h"
#include "testsupport/qt_printers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using indító::frm_folyamat;
using indító::frm_üzenet;
using namespace windows;

namespace {

// Fixture whose teardown also destroys windows that were only scheduled for deletion, so that none
// of them lives on into the next test.
class LauncherWindowTest : public windows::testing::FixedScreenTest {
protected:
    void TearDown() override
    {
        FixedScreenTest::TearDown();
        // Deferred deletions normally wait for an event loop to take them up, and none runs
        // between tests; naming the event type delivers them here. The base teardown goes first so
        // that whatever it schedules is included.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Runs `step` on the message window once it is shown modally.
void onMessage(std::function<void(frm_üzenet&)> step)
{
    // The timer fires inside the message's own event loop, which is why this must be called before
    // the message is raised. The step is copied into the timer's function, but locals it captures
    // by reference must live until the message returns.
    QTimer::singleShot(0, [step] {
        auto* w = dynamic_cast<frm_üzenet*>(QApplication::activeModalWidget());
        if (!w) {
            ADD_FAILURE() << "the message window is not shown";
            return;
        }
        step(*w);
    });
}

TEST_F(LauncherWindowTest, BothWindowsAreCentredByTheirDesignedSize)
{
    frm_üzenet& message = window<frm_üzenet>();
    EXPECT_DOUBLE_EQ(windowLeft(&message), 5340);
    EXPECT_DOUBLE_EQ(windowTop(&message), 4215);
    EXPECT_EQ(message.windowTitle(), QStringLiteral("Kép- és szókészlet"));
    unload<frm_üzenet>();

    frm_folyamat& progress = window<frm_folyamat>();
    // The two windows share a left edge but not a top, as their designed heights differ; the half
    // unit in the second top shows that the position is not rounded.
    EXPECT_DOUBLE_EQ(windowLeft(&progress), 5340);
    EXPECT_DOUBLE_EQ(windowTop(&progress), 5287.5);
    unload<frm_folyamat>();
}

TEST_F(LauncherWindowTest, MessageCaptionAndFontSizeFollowTheArguments)
{
    struct Case {
        QString caption;
        std::int32_t size;
        QString shownCaption;
        int shownSize;
    } cases[] = {
        {QString(), 0, QStringLiteral("Képkészlet-szerkesztő"), 12},
        {QStringLiteral("Hiba"), 6, QStringLiteral("Hiba"), 12},
        {QStringLiteral("Hiba"), 7, QStringLiteral("Hiba"), 7},
        {QString(), 20, QStringLiteral("Képkészlet-szerkesztő"), 20},
    };
    // Sizes 0 and 6 both give 12 points, while 7 is taken as it is, so the smallest size honoured
    // here is 7. An empty caption is replaced by the default one, in the window and in the
    // caller's variable.
    for (Case& c : cases) {
        QString caption = c.caption;
        QString message = QStringLiteral("Hiba a meghajtón!");
        std::int32_t size = c.size;
        QString title;
        QString text;
        int points = 0;
        onMessage([&](frm_üzenet& w) {
            title = w.windowTitle();
            text = w.Label_üzenet.text();
            points = w.Label_üzenet.font().pointSize();
            // Clicking the button ends the modal loop; without it the call below would not return
            // and the checks after it would not run.
            QTest::mouseClick(&w.cmd_ok, Qt::LeftButton);
        });
        Module1::üzenet_kiírás(caption, message, size);
        EXPECT_EQ(title, c.shownCaption);
        EXPECT_EQ(caption, c.shownCaption) << "the caption is written back";
        EXPECT_EQ(text, QStringLiteral("Hiba a meghajtón!"));
        EXPECT_EQ(points, c.shownSize) << c.size;
        EXPECT_FALSE(isLoaded<frm_üzenet>()) << "each message starts from the design";
    }
}

TEST_F(LauncherWindowTest, TheCloseBoxAndEnterEndTheMessageToo)
{
    // Each way of closing gets a message of its own, and the window must be unloaded after either,
    // just as after the button.
    for (const auto& close : {std::function<void(frm_üzenet&)>([](frm_üzenet& w) { w.close(); }),
                              std::function<void(frm_üzenet&)>([](frm_üzenet& w) {
                                  QTest::keyClick(&w, Qt::Key_Return);
                              })}) {
        onMessage(close);
        Module1::üzenet_kiírás(QString(), QStringLiteral("Szöveg"), 0);
        EXPECT_FALSE(isLoaded<frm_üzenet>());
    }
}

TEST_F(LauncherWindowTest, TheUserCannotCloseTheProgressWindow)
{
    frm_folyamat& w = window<frm_folyamat>();
    w.show();
    // Neither a close request nor Escape may hide the window; only the program's unload at the end
    // takes it away.
    w.close();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    w.haladás(3, 4);
    EXPECT_EQ(w.prgbar_folyamat.maximum(), 4);
    EXPECT_EQ(w.prgbar_folyamat.value(), 3);
    unload<frm_folyamat>();
    EXPECT_FALSE(isLoaded<frm_folyamat>());
}

TEST_F(LauncherWindowTest, AJobRunsBehindTheProgressWindowWhichThenGoesAway)
{
    std::vector<std::pair<int, int>> seen;
    // The job runs to its end before this call returns, so the locals it captures by reference
    // stay valid and the results can be checked right after it. Six reports, 0 to 5, are expected,
    // each visible on the bar as soon as it is made.
    indító::folyamatablakkal(QStringLiteral("Biztonsági mentés..."),
                             [&](const std::function<void(int, int)>& haladás) {
                                 frm_folyamat& w = window<frm_folyamat>();
                                 EXPECT_TRUE(w.isVisible());
                                 EXPECT_EQ(w.windowTitle(), QStringLiteral("Biztonsági mentés..."));
                                 for (int i = 0; i <= 5; ++i) {
                                     haladás(i, 5);
                                     seen.emplace_back(w.prgbar_folyamat.value(),
                                                       w.prgbar_folyamat.maximum());
                                 }
                             });
    EXPECT_FALSE(isLoaded<frm_folyamat>());
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.front(), std::make_pair(0, 5));
    EXPECT_EQ(seen.back(), std::make_pair(5, 5));
}

TEST_F(LauncherWindowTest, LabelCaptionsGrowFromEightPoints)
{
    QDialog w;
    setupWindow(&w, 8000, 4000);
    QLabel label(QStringLiteral("Indítás"), &w);
    place(&label, 120, 120, 1815, 375);
    struct Case {
        QString text;
        int points;
        QString caption;
    } cases[] = {
        // Already beyond 90 % at 8 points: stays at 8, never smaller.
        {QStringLiteral("Egy igen hosszú felirat"), 8, QStringLiteral("Egy igen hosszú felirat")},
        // "Ok": the height decides, 23 p ≤ 337.5 up to 14.
        {QStringLiteral("Ok"), 15, QStringLiteral("Ok")},
        // Not trimmed: the blanks count.
        {QStringLiteral("  Ok  "), 15, QStringLiteral("  Ok  ")},
        // An empty text takes the caption.
        {QString(), 15, QStringLiteral("  Ok  ")},
    };
    // All cases share one label and their order matters: the last one passes an empty text and
    // expects the caption the third one left. The limit is 90 % of the height, 0.9 × 375 = 337.5;
    // 14 points need 322 and 15 need 345, so the expected 15 is the first size beyond the limit.
    for (Case& c : cases) {
        QString text = c.text;
        Module1::szöveg_illesztés(label, text);
        EXPECT_EQ(label.font().pointSize(), c.points) << c.text.toStdString();
        EXPECT_EQ(label.text(), c.caption);
        EXPECT_EQ(text, c.caption);
        EXPECT_EQ(label.font().family(), QStringLiteral("Times New Roman"));
    }
}

TEST_F(LauncherWindowTest, TheLaunchersScalingIsTheWindowFit)
{
    QDialog w;
    setupWindow(&w, 3000, 3000);
    QLabel label(&w);
    place(&label, 120, 120, 2000, 3000);
    double fraction = 0.94;
    Module1::ablak_méretezés(w, fraction);
    // The label ends at 120 + 3000 = 3120, and another 120 below it makes the 3240 that is scaled.
    // With these numbers k is about 3.325, so the label becomes about 9974 high and the window's
    // inside 10373 + 120 = 10493; only the scaled 3120 is rounded, the margin is added unscaled.
    const double k = (11520 - 60) * 0.94 / 3240;
    EXPECT_DOUBLE_EQ(placeOf(&label).height, 3000 * k);
    EXPECT_DOUBLE_EQ(scaleHeight(&w), std::nearbyint(3120 * k) + 120);
    EXPECT_DOUBLE_EQ(fraction, 0.94);
}

} // namespace
