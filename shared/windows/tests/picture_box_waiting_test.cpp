// A picture drawn ahead never holds its window: the box paints without
// waiting for it, repaints once it is drawn, gives a drawing up when the
// box or its picture changes, and a drawing that runs past its own bound
// goes on with hard edges and then stops.
#include "shared/windows/picture_box.h"

#include "platform/picture/picture.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/tests/kapu.h"
#include "shared/windows/tests/starter_pictures.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEvent>
#include <QPainter>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <gtest/gtest.h>

using windows::PictureBox;

using windows::testing::Kapu;

namespace {

using windows::testing::kKépek;

struct FestésSzámláló : QObject {
    int festések = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++festések;
        return false;
    }
};

QRgb közepe(const QImage& kép) { return kép.pixel(kép.width() / 2, kép.height() / 2); }

struct Ablakban {
    Ablakban()
    {
        ablak.resize(400, 300);
        windows::place(&doboz, 120, 120, 1800, 1800);
        ablak.show();
        QCoreApplication::processEvents();
    }
    QRgb háttér() const { return doboz.palette().color(doboz.backgroundRole()).rgb(); }
    QDialog ablak;
    PictureBox doboz{&ablak};
};

TEST(PictureBoxWaiting, APaintDoesNotWaitAndTheBoxRepaintsOnceThePictureIsDrawn)
{
    Ablakban a;
    FestésSzámláló számláló;
    a.doboz.installEventFilter(&számláló);
    auto kapu = std::make_shared<Kapu>();
    a.doboz.setPictureDrawnAhead(
        [kapu](QPainter& p, const QRectF& r) {
            kapu->belép();
            p.fillRect(r, Qt::red);
        },
        QSizeF());
    kapu->várja_a_rajzot();
    auto őr = std::async(std::launch::async, [kapu] { return kapu->őrzés(std::chrono::seconds(60)); });

    // The paint returns while the drawing waits at the gate: the box shows
    // its back colour.
    const QImage közben = a.doboz.grab().toImage();
    EXPECT_EQ(közepe(közben), a.háttér());
    EXPECT_FALSE(a.doboz.pictureShown());

    // Whatever paint the window still had coming is done; then the drawing
    // ends, and nothing but the box's own word brings the next paint.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    const int eddig = számláló.festések;
    kapu->nyit();
    EXPECT_FALSE(őr.get()) << "the paint waited for the drawing";
    QThreadPool::globalInstance()->waitForDone();
    const QDeadlineTimer végső(std::chrono::seconds(60));
    while (számláló.festések == eddig && !végső.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_GT(számláló.festések, eddig) << "the box did not repaint";
    EXPECT_TRUE(a.doboz.pictureShown());
    EXPECT_EQ(közepe(a.doboz.grab().toImage()), qRgb(255, 0, 0));
}

// What the drawing under way hears once the box or its picture changed.
TEST(PictureBoxWaiting, AChangeOfSizeOrPictureGivesTheDrawingUp)
{
    struct Case {
        const char* what;
        std::function<void(std::unique_ptr<Ablakban>&)> változás;
    } cases[] = {
        {"made larger", [](auto& a) { windows::place(&a->doboz, 120, 120, 2400, 1800); }},
        {"made smaller", [](auto& a) { windows::place(&a->doboz, 120, 120, 900, 900); }},
        {"another picture", [](auto& a) { ASSERT_TRUE(a->doboz.loadPicture(kKépek + QStringLiteral("1.wmf"))); }},
        {"no picture", [](auto& a) { a->doboz.clearPicture(); }},
        {"another back colour", [](auto& a) { windows::setBackColor(&a->doboz, QColor(255, 255, 192)); }},
        {"its window closed", [](auto& a) { a.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto a = std::make_unique<Ablakban>();
        auto kapu = std::make_shared<Kapu>();
        auto hallott = std::make_shared<std::promise<picture::Pace>>();
        a->doboz.setPictureDrawnAhead(
            PictureBox::WatchedPicture([kapu, hallott, first = std::make_shared<std::atomic<bool>>(true)](
                                           QPainter&, const QRectF&, const picture::Watch& watch) {
                if (!first->exchange(false))
                    return;  // the drawing started again after the change
                kapu->belép();
                hallott->set_value(watch(std::chrono::nanoseconds(0)));
            }),
            QSizeF());
        kapu->várja_a_rajzot();
        auto őr = std::async(std::launch::async, [kapu] { return kapu->őrzés(std::chrono::seconds(60)); });
        c.változás(a);
        kapu->nyit();
        EXPECT_FALSE(őr.get());
        EXPECT_EQ(hallott->get_future().get(), picture::Pace::Stop);
    }
}

// The bound, on a clock of the test's: the time the drawing has worked
// jumps to `később` after the first reading.
TEST(PictureBoxWaiting, ADrawingPastItsBoundGoesOnWithHardEdgesThenStops)
{
    const picture::Picture kép = picture::load(kKépek + QStringLiteral("1.wmf"));
    ASSERT_TRUE(kép.isMetafile());
    auto rajzolva = [&kép](bool élsimítás) {
        Ablakban a;
        a.doboz.setPicture(
            [kép, élsimítás](QPainter& p, const QRectF& r) {
                p.setRenderHint(QPainter::Antialiasing, élsimítás);
                kép.draw(p, r);
            },
            kép.naturalSize());
        return a.doboz.render();
    };
    const QImage simított = rajzolva(true), éles = rajzolva(false);
    ASSERT_FALSE(simított == éles);
    const QImage üres = [] {
        Ablakban a;
        return a.doboz.render();
    }();

    using namespace std::chrono_literals;
    struct Case {
        const char* what;
        std::chrono::nanoseconds később;
        const QImage& várt;
    } cases[] = {
        {"within the bound", 100ms, simított},
        {"past the smoothing", 1500ms, éles},
        {"past the end", 5s, üres},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ablakban a;
        auto olvasások = std::make_shared<std::atomic<int>>(0);
        a.doboz.setDrawingBound({1s, 2s, [olvasások, később = c.később] {
                                     return olvasások->fetch_add(1) == 0 ? std::chrono::nanoseconds(0) : később;
                                 }});
        a.doboz.showPicture(kép);
        EXPECT_TRUE(a.doboz.render() == c.várt);
        EXPECT_GE(olvasások->load(), 2);
    }
}

} // namespace
