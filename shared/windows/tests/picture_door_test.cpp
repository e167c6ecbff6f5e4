// Pictures drawn through the door: a costly one holds no thread the others
// wait for, and what is drawn comes back to the window that asked for it,
// and only to the one that still wants it.
#include "shared/windows/picture_door.h"

#include "shared/windows/geometry.h"
#include "shared/windows/picture_box.h"
#include "shared/windows/tests/kapu.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A picture whose every step is priced at a frame's part and that never
// ends on its own: it is drawn until its watch says stop. Its drawing's
// clock is the test's: it has worked as long as the test says.
struct CostlyPicture {
    std::shared_ptr<std::atomic<std::int64_t>> worked = std::make_shared<std::atomic<std::int64_t>>(0);
    std::shared_ptr<std::atomic<bool>> started = std::make_shared<std::atomic<bool>>(false);

    windows::WatchedPicture drawing() const
    {
        return [started = started](QPainter& p, const QRectF& r, const picture::Watch& watch) {
            p.fillRect(r, Qt::blue);
            *started = true;
            while (watch(picture::kPart) != picture::Pace::Stop)
                std::this_thread::sleep_for(1ms);
        };
    }
    windows::DrawingBound bound() const
    {
        return {750ms, 3s, [worked = worked] { return std::chrono::nanoseconds(worked->load()); }};
    }
    void workFor(std::chrono::nanoseconds t) const { *worked = t.count(); }
};

// Processes the window's events until `ready` or a long while; a guard, not
// a measure: the test fails rather than hang.
template <class Ready>
bool waitFor(Ready ready)
{
    const QDeadlineTimer guard(20s);
    while (!ready() && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return ready();
}

struct PoolOfThreads {
    explicit PoolOfThreads(int threads) { QThreadPool::globalInstance()->setMaxThreadCount(threads); }
    ~PoolOfThreads() { QThreadPool::globalInstance()->setMaxThreadCount(was); }
    int was = QThreadPool::globalInstance()->maxThreadCount();
};

// A school machine's pool of one or two threads: the set's picture queued
// behind as many costly ones is shown while they are still being drawn.
TEST(PictureDoor, ACostlyPictureDelaysOnlyItself)
{
    for (const int threads : {1, 2}) {
        SCOPED_TRACE(threads);
        QThreadPool::globalInstance()->waitForDone();
        PoolOfThreads pool(threads);
        QDialog ablak;
        ablak.resize(600, 300);
        std::vector<std::unique_ptr<windows::PictureBox>> költségesek;
        for (int i = 0; i < threads; ++i) {
            költségesek.push_back(std::make_unique<windows::PictureBox>(&ablak));
            költségesek.back()->setGeometry(10 + 150 * i, 10, 140, 140);
        }
        windows::PictureBox közönséges(&ablak);
        közönséges.setGeometry(10, 160, 140, 140);
        // Shown first: a box shown starts its drawing again.
        ablak.show();
        QCoreApplication::processEvents();
        std::vector<CostlyPicture> képek(költségesek.size());
        for (std::size_t i = 0; i < képek.size(); ++i) {
            költségesek[i]->setDrawingBound(képek[i].bound());
            költségesek[i]->setPictureDrawnAhead(képek[i].drawing(), QSizeF());
        }
        for (const CostlyPicture& k : képek)
            ASSERT_TRUE(waitFor([&k] { return k.started->load(); }));
        közönséges.setPictureDrawnAhead([](QPainter& p, const QRectF& r) { p.fillRect(r, Qt::red); }, QSizeF());

        // Past a frame's work each costly drawing hands its thread back.
        for (const CostlyPicture& k : képek)
            k.workFor(100ms);
        EXPECT_TRUE(waitFor([&] { return közönséges.pictureShown(); }))
            << "the picture waited for the costly ones";
        for (const auto& doboz : költségesek)
            EXPECT_FALSE(doboz->pictureShown()) << "a costly drawing stopped before its bound";

        // At their bound they stop, shown in part, and the pool is as it was.
        for (const CostlyPicture& k : képek)
            k.workFor(3s);
        for (const auto& doboz : költségesek) {
            EXPECT_TRUE(waitFor([&doboz] { return doboz->pictureShown(); }));
            const QImage kép = doboz->render();
            EXPECT_EQ(kép.pixel(kép.rect().center()), qRgb(0, 0, 255));
        }
        QThreadPool::globalInstance()->waitForDone();
        EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);
    }
}

struct Window : QObject {
    windows::WindowDrawing drawing{this};
};

windows::DrawingOrder filled(QColor colour)
{
    return {[colour](QPainter& p, const QRectF& r, const picture::Watch&) { p.fillRect(r, colour); },
            QSize(20, 10), 1, Qt::white, QRectF(), {}};
}

TEST(PictureDoor, WhatIsDrawnComesBackToTheWindowsThread)
{
    Window ablak;
    QImage kapott;
    QThread* szál = nullptr;
    ablak.drawing.start(filled(Qt::green), [&](QImage kép) {
        kapott = std::move(kép);
        szál = QThread::currentThread();
    });
    EXPECT_TRUE(ablak.drawing.underWay());
    ASSERT_TRUE(waitFor([&] { return !kapott.isNull(); }));
    EXPECT_EQ(szál, QCoreApplication::instance()->thread());
    EXPECT_EQ(kapott.size(), QSize(20, 10));
    EXPECT_EQ(kapott.pixel(5, 5), qRgb(0, 255, 0));
    EXPECT_FALSE(ablak.drawing.underWay());
}

// A drawing the window no longer wants hears stop at its next question and
// is never handed over.
TEST(PictureDoor, ADrawingGivenUpStopsAndIsNotHandedOver)
{
    struct Case {
        const char* what;
        std::function<void(std::unique_ptr<Window>&, int& handed)> change;
        int handedAfter;
    } cases[] = {
        {"another asked for",
         [](auto& w, int& handed) { w->drawing.start(filled(Qt::red), [&handed](QImage) { ++handed; }); }, 1},
        {"given up", [](auto& w, int&) { w->drawing.giveUp(); }, 0},
        {"the window gone", [](auto& w, int&) { w.reset(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto ablak = std::make_unique<Window>();
        auto kapu = std::make_shared<windows::testing::Kapu>();
        auto hallott = std::make_shared<std::promise<picture::Pace>>();
        int átadva = 0;
        ablak->drawing.start({[kapu, hallott](QPainter&, const QRectF&, const picture::Watch& watch) {
                                  kapu->belép();
                                  hallott->set_value(watch(0ns));
                              },
                              QSize(20, 10), 1, Qt::white, QRectF(), {}},
                             [&átadva](QImage) { átadva += 100; });
        kapu->várja_a_rajzot();
        c.change(ablak, átadva);
        kapu->nyit();
        EXPECT_EQ(hallott->get_future().get(), picture::Pace::Stop);
        QThreadPool::globalInstance()->waitForDone();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        if (ablak)
            ablak->drawing.finish();
        EXPECT_EQ(átadva, c.handedAfter);
    }
}

} // namespace
