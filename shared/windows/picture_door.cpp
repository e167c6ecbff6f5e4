#include "shared/windows/picture_door.h"

#include "platform/parallel.h"
#include "platform/picture/dib.h"
#include "platform/picture/picture.h"
#include "platform/picture/wmf_document.h"
#include "shared/windows/recent_pictures.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPainter>
#include <QThreadPool>
#include <ctime>
#include <vector>

namespace windows {

namespace {

std::chrono::nanoseconds threadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// What a worker lets go of a drawing: the picture, whose copies (a picture
// file's bytes, an image) the window's thread shares. Let go on the
// window's thread, where the rest of them went: no worker ever holds the
// last share of anything the window read.
std::mutex doneLock;
std::vector<std::shared_ptr<void>> doneDrawings;

void retire(std::shared_ptr<void> job)
{
    const std::lock_guard lock(doneLock);
    doneDrawings.push_back(std::move(job));
}

} // namespace

void releaseDoneDrawings()
{
    std::vector<std::shared_ptr<void>> gone;
    {
        const std::lock_guard lock(doneLock);
        gone.swap(doneDrawings);
    }
}

WatchedPicture drawingOf(const picture::Picture& picture)
{
    // A drawing given up may still be at its record while the next one
    // starts on another thread: the two take turns.
    return [own = picture.ownCopy(), turn = std::make_shared<std::mutex>()](QPainter& p, const QRectF& r,
                                                                           const picture::Watch& watch) {
        const std::lock_guard<std::mutex> mine(*turn);
        own.draw(p, r, watch);
    };
}

WatchedPicture drawingOf(const ReadPicture& read)
{
    return [read](QPainter& p, const QRectF& r, const picture::Watch& watch) {
        const std::lock_guard<std::mutex> mine(*read.turn);
        read.picture.draw(p, r, watch);
    };
}

bool Drawing::done() const
{
    const std::lock_guard lock(lock_);
    return done_;
}

void Drawing::wait() const
{
    std::unique_lock lock(lock_);
    drawn_.wait(lock, [this] { return done_; });
}

QImage Drawing::take()
{
    const std::lock_guard lock(lock_);
    return done_ ? std::move(image_) : QImage();
}

void Drawing::setWhenDone(std::function<void()> whenDone)
{
    {
        std::lock_guard lock(lock_);
        if (!done_) {
            whenDone_ = std::move(whenDone);
            return;
        }
    }
    if (!givenUp_)
        whenDone();
}

void Drawing::finish(QImage image)
{
    std::function<void()> whenDone;
    {
        const std::lock_guard lock(lock_);
        image_ = std::move(image);
        done_ = true;
        whenDone = std::move(whenDone_);
    }
    drawn_.notify_all();
    if (whenDone && !givenUp_)
        whenDone();
}

namespace {

// The picture drawn as `o` asks, on this thread, until its bound or until
// it is given up; a thread of `pool` is handed back once it is costly.
QImage drawn(const DrawingOrder& o, const Drawing* mine, QThreadPool* pool)
{
    const QSize pixels = (QSizeF(o.size) * o.pixelRatio).toSize();
    // A size past what a picture may have is refused as the picture's own
    // would be, and one past what memory grants gives a null image.
    if ((mine && mine->givenUp()) || pixels.isEmpty() || pixels.width() > picture::wmf::kMaxSide
        || pixels.height() > picture::wmf::kMaxSide || qint64(pixels.width()) * pixels.height() > picture::dib::kMaxPixels)
        return {};
    QImage image(pixels, o.background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(o.pixelRatio);
    image.fill(o.background);
    const DrawingBound& bound = o.bound;
    const DrawingBound::Clock clock = bound.clock ? bound.clock : DrawingBound::Clock(threadTime);
    const std::chrono::nanoseconds start = clock();
    bool holdsPoolThread = pool != nullptr;
    const picture::Watch watch = [&](std::chrono::nanoseconds next) {
        if (mine && mine->givenUp())
            return picture::Pace::Stop;
        const std::chrono::nanoseconds spent = clock() - start;
        // A costly drawing lets the pool start another thread for the
        // pictures queued behind it, and goes on here.
        if (holdsPoolThread && spent + next >= kPoolShare) {
            pool->releaseThread();
            holdsPoolThread = false;
        }
        return spent + next >= bound.stopAfter ? picture::Pace::Stop
               : spent >= bound.smoothFor      ? picture::Pace::HardEdges
                                               : picture::Pace::On;
    };
    {
        QPainter p(&image);
        p.setRenderHints(o.hints);
        o.picture(p, o.target.isEmpty() ? QRectF(QPointF(0, 0), QSizeF(o.size)) : o.target, watch);
    }
    if (pool && !holdsPoolThread)
        pool->reserveThread();
    return mine && mine->givenUp() ? QImage() : image;
}

} // namespace

std::shared_ptr<Drawing> drawThroughDoor(DrawingOrder order)
{
    // What is left at the end goes while the application still stands.
    static const bool releasedAtExit = (qAddPostRoutine(releaseDoneDrawings), true);
    Q_UNUSED(releasedAtExit);
    releaseDoneDrawings();
    struct Job {
        DrawingOrder order;
        std::shared_ptr<Drawing> drawing;
    };
    auto job = std::make_shared<Job>(Job{std::move(order), std::make_shared<Drawing>()});
    std::shared_ptr<Drawing> drawing = job->drawing;
    QThreadPool& pool = *QThreadPool::globalInstance();
    // Only pictures whose drawing reads nothing but what they hold come
    // here (a picture file's drawings take turns), so that another thread
    // may run them.
    parallel::start(pool, [job, &pool]() mutable {
        job->drawing->finish(drawn(job->order, job->drawing.get(), &pool));
        retire(std::move(job));
    });
    return drawing;
}

QImage drawHere(const DrawingOrder& order) { return drawn(order, nullptr, nullptr); }

struct WindowDrawing::Notice {
    std::mutex lock;
    QObject* window;  // none once the drawing is given up
};

void WindowDrawing::start(DrawingOrder order, std::function<void(QImage)> whenDrawn)
{
    giveUp();
    whenDrawn_ = std::move(whenDrawn);
    notice_ = std::make_shared<Notice>();
    notice_->window = window_;
    drawing_ = drawThroughDoor(std::move(order));
    // Posted to the window under the notice's lock: a window that gives the
    // drawing up first hears nothing, one that goes after it was posted
    // takes the posting with it.
    drawing_->setWhenDone([this, notice = notice_, drawing = std::weak_ptr<Drawing>(drawing_)] {
        const std::lock_guard lock(notice->lock);
        if (notice->window)
            QMetaObject::invokeMethod(
                notice->window,
                [this, drawing] {
                    if (const std::shared_ptr<Drawing> d = drawing.lock())
                        arrived(d);
                },
                Qt::QueuedConnection);
    });
}

void WindowDrawing::giveUp()
{
    if (drawing_)
        drawing_->giveUp();
    if (notice_) {
        const std::lock_guard lock(notice_->lock);
        notice_->window = nullptr;
    }
    drawing_.reset();
    notice_.reset();
}

void WindowDrawing::arrived(const std::shared_ptr<Drawing>& drawing)
{
    if (drawing != drawing_)
        return;
    QImage image = drawing->take();
    giveUp();
    releaseDoneDrawings();
    // The window may start its next drawing from here.
    const std::function<void(QImage)> whenDrawn = std::move(whenDrawn_);
    whenDrawn_ = nullptr;
    if (whenDrawn)
        whenDrawn(std::move(image));
}

void WindowDrawing::finish()
{
    if (!drawing_)
        return;
    const std::shared_ptr<Drawing> drawing = drawing_;
    drawing->wait();
    arrived(drawing);
}

} // namespace windows
