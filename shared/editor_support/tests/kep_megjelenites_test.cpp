// The editors' picture box draws a chosen picture ahead, as a picture file
// is drawn: choosing a costly picture never holds the editor's window.
#include "shared/editor_support/szerkeszto_segedek.h"

#include "platform/picture/picture.h"
#include "platform/picture/tests/wmf_builder.h"
#include "shared/windows/picture_box.h"
#include "shared/windows/tests/kapu.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QTest>
#include <QDialog>
#include <future>
#include <memory>
#include <gtest/gtest.h>

namespace {

TEST(EditorPicture, AChosenPictureIsDrawnAheadNotWhilePainting)
{
    picture::testing::Wmf w(QRect(0, 0, 100, 100));
    w.solid(qRgb(255, 0, 0)).select(0).rectangle(0, 0, 100, 100);
    const picture::Picture kép = picture::fromBytes(w.bytes());
    ASSERT_TRUE(kép.isMetafile()) << kép.error().toStdString();

    QDialog ablak;
    ablak.resize(300, 300);
    windows::PictureBox doboz(&ablak);
    doboz.setGeometry(20, 20, 200, 200);
    ablak.show();
    QCoreApplication::processEvents();
    // The drawing's first look at its clock waits at the gate.
    auto kapu = std::make_shared<windows::testing::Kapu>();
    doboz.setDrawingBound({std::chrono::seconds(1), std::chrono::seconds(2), [kapu] {
                               kapu->belép();
                               return std::chrono::nanoseconds(0);
                           }});
    szerkesztő_segéd::kép_megjelenítés(doboz, kép);
    ASSERT_TRUE(kapu->várja_a_rajzot(std::chrono::seconds(30))) << "the picture is not drawn ahead";
    auto őr = std::async(std::launch::async, [kapu] { return kapu->őrzés(std::chrono::seconds(60)); });

    const QImage közben = doboz.grab().toImage();
    EXPECT_EQ(közben.pixel(100, 100), doboz.palette().color(doboz.backgroundRole()).rgb());
    kapu->nyit();
    EXPECT_FALSE(őr.get()) << "the paint drew the picture itself";
    EXPECT_EQ(doboz.render().pixel(100, 100), qRgb(255, 0, 0));
}

// A copy to the clipboard is drawn off the window's thread: the clipboard
// is emptied at once and holds the picture once it is drawn.
TEST(EditorPicture, ACopyToTheClipboardIsDrawnOffTheWindowsThread)
{
    picture::testing::Wmf w(QRect(0, 0, 40, 30));
    w.nullPen().solid(qRgb(0, 0, 255)).select(0).select(1).rectangle(0, 0, 41, 31);
    const picture::Picture kép = picture::fromBytes(w.bytes());
    ASSERT_TRUE(kép.isMetafile()) << kép.error().toStdString();
    QClipboard* vágólap = QApplication::clipboard();
    vágólap->setText(QStringLiteral("régi"));
    szerkesztő_segéd::vágólapra(kép);
    EXPECT_TRUE(vágólap->text().isEmpty());
    EXPECT_TRUE(vágólap->image().isNull()) << "the window drew the picture itself";
    ASSERT_TRUE(QTest::qWaitFor([vágólap] { return !vágólap->image().isNull(); }, 20000));
    EXPECT_EQ(vágólap->image().size(), kép.naturalSize());
    EXPECT_EQ(vágólap->image().pixel(20, 15), qRgb(0, 0, 255));
}

} // namespace
