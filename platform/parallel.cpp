#include "platform/parallel.h"

#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace parallel {

namespace {

struct Shared {
    // Called only for an index not yet taken, and the caller waits for
    // every one of those: it stays alive while it is called.
    const std::function<void(int)>* work = nullptr;
    int count = 0;
    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable done;
    int left = 0;
};

void take(Shared& s)
{
    for (int i = s.next++; i < s.count; i = s.next++) {
        (*s.work)(i);
        const std::lock_guard lock(s.mutex);
        if (--s.left == 0)
            s.done.notify_all();
    }
}

// The pool hands a task to its thread under locks of its own, inside Qt,
// which a thread checker built into this code alone cannot see. The caller
// takes this lock after it has written what a helper reads, and a helper
// before it reads anything: the order is then plain to every tool.
std::mutex handover;

class Helper : public QRunnable {
public:
    explicit Helper(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    void run() override
    {
        { const std::lock_guard lock(handover); }
        take(*shared_);
    }

private:
    std::shared_ptr<Shared> shared_;
};

class Task : public QRunnable {
public:
    explicit Task(std::function<void()> task) : task_(std::move(task)) {}
    void run() override
    {
        { const std::lock_guard lock(handover); }
        task_();
    }

private:
    std::function<void()> task_;
};

} // namespace

void forIndices(int count, const std::function<void(int)>& work, QThreadPool& pool)
{
    if (count <= 0)
        return;
    const auto shared = std::make_shared<Shared>();
    shared->work = &work;
    shared->count = count;
    shared->left = count;
    const int helpers = std::min({count, QThread::idealThreadCount(), pool.maxThreadCount() + 1, 4}) - 1;
    for (int h = 0; h < helpers; ++h) {
        auto* helper = new Helper(shared);
        { const std::lock_guard lock(handover); }
        pool.start(helper);
    }
    take(*shared);
    std::unique_lock lock(shared->mutex);
    shared->done.wait(lock, [&shared] { return shared->left == 0; });
}

void start(QThreadPool& pool, std::function<void()> task, int priority)
{
    auto* runnable = new Task(std::move(task));
    { const std::lock_guard lock(handover); }
    pool.start(runnable, priority);
}

} // namespace parallel
