#include "platform/parallel.h"
#include "testsupport/varakozas.h"

#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// What the caller wrote before is what the helpers read, and what they
// wrote is there when the call returns: round after round on one pool,
// whose threads come back for the next round while the last is still
// ending.
TEST(Parallel, EveryIndexRunsOnceSeeingTheCallersDataAndTheCallerSeesItsWork)
{
    QThreadPool pool;
    pool.setMaxThreadCount(3);
    for (int count : {0, 1, 2, 3, 5, 64}) {
        for (int round = 0; round < 50; ++round) {
            std::vector<int> input(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i)
                input[std::size_t(i)] = 3 * i + round;
            std::vector<int> output(std::size_t(count), 0);
            parallel::forIndices(count, [&](int i) { output[std::size_t(i)] += input[std::size_t(i)] + 1; }, pool);
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(output[std::size_t(i)], 3 * i + round + 1) << count << " " << round << " " << i;
        }
    }
    pool.waitForDone();
}

TEST(Parallel, TheHelpersWorkBesideTheCaller)
{
    if (QThread::idealThreadCount() < 2)
        GTEST_SKIP() << "one processor";
    QThreadPool pool;
    pool.setMaxThreadCount(3);
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    int metOthers = 0;
    // Each waits a while for the other: only two threads at once meet.
    parallel::forIndices(2, [&](int) {
        std::unique_lock lock(mutex);
        ++started;
        changed.notify_all();
        if (changed.wait_for(lock, testsupport::eseményHatár, [&] { return started == 2; }))
            ++metOthers;
    }, pool);
    EXPECT_EQ(metOthers, 2);
    pool.waitForDone();
}

TEST(Parallel, WithEveryThreadOfThePoolBusyTheCallerDoesAllAndALateHelperTouchesNothing)
{
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    pool.start([gate] { gate.wait(); });
    std::set<std::thread::id> threads;
    int ran = 0;
    {
        // Gone once the call returns: a helper that used it after would
        // write into freed memory.
        std::vector<int> seen(4, 0);
        parallel::forIndices(4, [&](int i) {
            ++seen[std::size_t(i)];
            ++ran;
            threads.insert(std::this_thread::get_id());
        }, pool);
        EXPECT_EQ(seen, std::vector<int>(4, 1));
    }
    EXPECT_EQ(ran, 4);
    EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
    release.set_value();
    pool.waitForDone();
}

// Task after task on one thread, as the drawing threads get them: each
// reads what was written for it just before it was handed over, and hands
// its answer back through a promise.
TEST(Parallel, AStartedTaskSeesWhatWasWrittenForItAndRunsOnThePool)
{
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    std::vector<std::future<int>> answers;
    std::set<std::thread::id> threads;
    std::mutex mutex;
    for (int i = 0; i < 200; ++i) {
        auto input = std::make_shared<std::vector<int>>(std::size_t(i % 7 + 1), i);
        auto answer = std::make_shared<std::promise<int>>();
        answers.push_back(answer->get_future());
        parallel::start(pool, [input, answer, &threads, &mutex] {
            {
                const std::lock_guard lock(mutex);
                threads.insert(std::this_thread::get_id());
            }
            int sum = 0;
            for (int v : *input)
                sum += v;
            answer->set_value(sum);
        });
    }
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(answers[std::size_t(i)].get(), (i % 7 + 1) * i) << i;
    pool.waitForDone();
    EXPECT_EQ(threads.size(), 1u);
    EXPECT_FALSE(threads.count(std::this_thread::get_id()));
}

} // namespace
