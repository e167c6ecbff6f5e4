#pragma once

#include "platform/picture/deadline.h"
#include "platform/picture/picture.h"
#include "platform/picture/watch.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QObject;

// The one door every window's picture is drawn through: on a worker thread,
// never on the window's own, into an image the window then shows. A drawing
// asks its watch between its steps; the door's watch stops it at its bound
// or as soon as the window gives it up, and hands the pool's thread back to
// the other pictures once the drawing turns out costly, so that a costly
// picture delays only itself.
namespace windows {

// Draws into a rectangle, asking `watch` between its steps whether to go on.
using WatchedPicture = std::function<void(QPainter&, const QRectF&, const picture::Watch&)>;

struct ReadPicture;

// A picture's drawing through the door: from a copy of its own, as another
// thread may draw the same picture meanwhile.
WatchedPicture drawingOf(const picture::Picture& picture);
// A picture file read once and shared by many: its drawings take turns.
WatchedPicture drawingOf(const ReadPicture& read);

// What a drawing may take of its thread's time: smoothed edges up to
// `smoothFor`, hard edges after that, and at `stopAfter` (the bound of any
// drawing, unless its window says otherwise) it stops and what is drawn so
// far is shown. A file may ask for far more work than any price of its
// records foresees.
// The clock tells the time the drawing's thread has worked, asked on that
// thread: waiting for a processor on a busy machine is no part of it.
struct DrawingBound {
    using Clock = std::function<std::chrono::nanoseconds()>;
    std::chrono::nanoseconds smoothFor = std::chrono::milliseconds(750);
    std::chrono::nanoseconds stopAfter = picture::kPaintBound;
    Clock clock;  // empty: the thread's processor time
};

// How long a drawing keeps a thread of the shared pool to itself: past it
// the pool is told to count the drawing's thread out, and starts another
// for the pictures queued behind it. Most pictures are drawn well within
// it. A wait that is no work of its thread's may say so by asking its
// watch with this as the next step.
inline constexpr std::chrono::milliseconds kPoolShare{50};

struct DrawingOrder {
    WatchedPicture picture;
    QSize size;                          // of the image, in device-independent pixels
    qreal pixelRatio = 1;
    QColor background = Qt::transparent;  // opaque: an opaque image
    QRectF target;                       // where the picture goes; empty: the whole image
    DrawingBound bound;
    QPainter::RenderHints hints = picture::kShownHints;
};

// One picture under way through the door, shared by whoever asked for it and
// the worker that draws it.
class Drawing {
public:
    bool done() const;
    // Waits until it is drawn; the drawing's bound bounds the wait.
    void wait() const;
    // The image once drawn (moved out: a second call gives a null one);
    // null while it is under way.
    QImage take();
    // The drawing stops at its next question to its watch, and its image is
    // never made.
    void giveUp() { givenUp_ = true; }
    bool givenUp() const { return givenUp_; }

    // Called on the worker once the image is ready, unless given up.
    void setWhenDone(std::function<void()> whenDone);

private:
    friend std::shared_ptr<Drawing> drawThroughDoor(DrawingOrder order);
    void finish(QImage image);

    std::atomic<bool> givenUp_{false};
    mutable std::mutex lock_;
    mutable std::condition_variable drawn_;
    bool done_ = false;  // under the lock, as are the image and the hook
    QImage image_;
    std::function<void()> whenDone_;
};

// Starts drawing `order` on a worker thread of the shared pool.
std::shared_ptr<Drawing> drawThroughDoor(DrawingOrder order);
// The same drawn on the calling thread, within the same bound, for a task
// that needs the picture to go on: never on a window's thread, which it
// would hold for as long as the drawing runs.
QImage drawHere(const DrawingOrder& order);
// Lets go of what the drawings done since held, on the window's thread.
void releaseDoneDrawings();

// The drawing a window has under way through the door, one at a time: the
// one under way is given up when another is asked for or the window goes.
// What is drawn comes back to the window's thread. Kept as a member of the
// window it belongs to, so that it goes before the window does.
class WindowDrawing {
public:
    explicit WindowDrawing(QObject* window) : window_(window) {}
    ~WindowDrawing() { giveUp(); }
    WindowDrawing(const WindowDrawing&) = delete;
    WindowDrawing& operator=(const WindowDrawing&) = delete;

    // `whenDrawn` is called on the window's thread with the image.
    void start(DrawingOrder order, std::function<void(QImage)> whenDrawn);
    void giveUp();
    bool underWay() const { return bool(drawing_); }
    // Waits for the drawing under way and hands it over now, for a caller
    // that reads what the window shows.
    void finish();

private:
    struct Notice;
    void arrived(const std::shared_ptr<Drawing>& drawing);

    QObject* window_;
    std::shared_ptr<Drawing> drawing_;
    std::shared_ptr<Notice> notice_;
    std::function<void(QImage)> whenDrawn_;
};

} // namespace windows
