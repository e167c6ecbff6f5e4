// The decoration box's picture is drawn off the window's thread: a paint
// shows white until it is drawn, and the picture once it is.
#include "forgolin/shell/diszdoboz.h"

#include "platform/picture/tests/wmf_builder.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(Diszdoboz, ThePictureIsDrawnOffTheWindowsThreadAndShownOnceDrawn)
{
    picture::testing::Wmf w(QRect(0, 0, 100, 100));
    w.nullPen().solid(qRgb(255, 0, 0)).select(0).select(1).rectangle(0, 0, 101, 101);
    const picture::Picture kép = picture::fromBytes(w.bytes());
    ASSERT_TRUE(kép.isMetafile()) << kép.error().toStdString();

    forgolin::Díszdoboz doboz;
    doboz.resize(200, 100);
    doboz.show();
    QCoreApplication::processEvents();
    doboz.kép_beállítás(kép);
    EXPECT_EQ(doboz.grab().toImage().pixel(100, 50), qRgb(255, 255, 255)) << "the paint drew the picture itself";
    EXPECT_TRUE(QTest::qWaitFor([&doboz] { return doboz.grab().toImage().pixel(100, 50) == qRgb(255, 0, 0); },
                                20000));
    // Centred with its proportions kept: white at the sides.
    EXPECT_EQ(doboz.grab().toImage().pixel(10, 50), qRgb(255, 255, 255));

    // Read as shown, the box waits for a picture under way.
    doboz.resize(300, 100);
    EXPECT_EQ(doboz.kép_és_rajz().pixel(150, 50), qRgb(255, 0, 0));
}

} // namespace
