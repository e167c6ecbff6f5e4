/*
 * Tests the engine that stands in while the real one is being made. Commands given early are
 * answered from its own record of each sound, then passed in order to the engine that a maker
 * callback builds on another thread; later ones go directly. CallLog notes what arrives and on
 * which thread. Further tests cover a delayed start, a maker that yields no engine, and loading
 * the sound library from its file.
 */
#include "platform/mci/deferred_engine.h"
#include "platform/mci/mci.h"
#include "platform/mci/recording.h"
#include "platform/mci/sdl_engine.h"

#include <QStringList>
#include <atomic>
#include <future>
#include <gtest/gtest.h>

namespace {

using mci::DeferredEngine;
using mci::DeviceType;
using mci::Mode;

// A fake device that writes down every call it gets, and on which thread.
class CallLog : public mci::FakeEngine {
public:
    QStringList calls;
    // Holds the thread of the latest noted call only, since each call overwrites it. Nothing here
    // locks it or the list, so a test reads them after ready() has returned.
    std::thread::id thread;
    unsigned load(int id, DeviceType type, const QString& path) override
    {
        note(QStringLiteral("load %1 %2").arg(id).arg(path));
        return FakeEngine::load(id, type, path);
    }
    void unload(int id) override
    {
        note(QStringLiteral("unload %1").arg(id));
        FakeEngine::unload(id);
    }
    unsigned play(int id) override
    {
        note(QStringLiteral("play %1").arg(id));
        return FakeEngine::play(id);
    }
    unsigned pause(int id) override
    {
        note(QStringLiteral("pause %1").arg(id));
        return FakeEngine::pause(id);
    }
    unsigned stop(int id) override
    {
        note(QStringLiteral("stop %1").arg(id));
        return FakeEngine::stop(id);
    }

private:
    void note(const QString& call)
    {
        calls << call;
        thread = std::this_thread::get_id();
    }
};

TEST(DeferredEngine, CommandsGivenWhileTheEngineIsMadeAreAnsweredThenReachItInOrder)
{
    // The maker blocks on this promise, so every command before set_value() is certain to arrive
    // while no engine exists. The promise and the variables the maker captures by reference are
    // declared before the engine and so outlive it.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Points into an object the engine takes over. The maker's thread sets it, so it may be read
    // only after ready().
    CallLog* log = nullptr;
    std::thread::id madeOn;
    DeferredEngine engine([&] {
        released.wait();
        madeOn = std::this_thread::get_id();
        auto made = std::make_unique<CallLog>();
        log = made.get();
        return made;
    });

    EXPECT_EQ(engine.load(1, DeviceType::wave, "/hangok/a.wav"), mci::ok);
    EXPECT_EQ(engine.play(1), mci::ok);
    EXPECT_EQ(engine.mode(1), Mode::playing);
    EXPECT_EQ(engine.load(2, DeviceType::sequencer, "/zunkar/b.mid"), mci::ok);
    EXPECT_EQ(engine.pause(2), mci::ok);  // not playing: stays stopped
    EXPECT_EQ(engine.mode(2), Mode::stopped);
    EXPECT_EQ(engine.play(2), mci::ok);
    EXPECT_EQ(engine.pause(2), mci::ok);
    EXPECT_EQ(engine.mode(2), Mode::paused);
    EXPECT_EQ(engine.stop(1), mci::ok);
    EXPECT_EQ(engine.mode(1), Mode::stopped);
    engine.unload(1);
    // After unload the id is unknown, so play is refused at once. An unknown id asked for its mode
    // gives stopped instead of an error, as 9 does below.
    EXPECT_EQ(engine.play(1), mci::invalidDeviceName);
    EXPECT_EQ(engine.mode(9), Mode::stopped);

    release.set_value();
    ASSERT_TRUE(engine.ready());
    ASSERT_NE(log, nullptr);
    EXPECT_NE(madeOn, std::this_thread::get_id());
    // Pausing the stopped sound 2 changed nothing but is still passed on, which explains the first
    // "pause 2". The refused play after unload is absent: "play 1" appears once though it was
    // asked for twice. Mode queries leave no trace because CallLog does not override mode().
    EXPECT_EQ(log->calls, (QStringList{"load 1 /hangok/a.wav", "play 1", "load 2 /zunkar/b.mid", "pause 2",
                                       "play 2", "pause 2", "stop 1", "unload 1"}));
    // From now on each command goes straight to the engine.
    EXPECT_EQ(engine.mode(2), Mode::paused);
    EXPECT_EQ(engine.play(2), mci::ok);
    EXPECT_EQ(log->calls.last(), "play 2");
    // The replayed calls may come from another thread, but this one must run on the caller's.
    EXPECT_EQ(log->thread, std::this_thread::get_id());
    EXPECT_EQ(engine.mode(2), Mode::playing);
}

TEST(DeferredEngine, WaitsToBeToldAndMakesNothingWhenGoneBeforeThat)
{
    std::atomic<int> made{0};
    auto maker = [&made] {
        ++made;
        return std::unique_ptr<mci::Engine>(std::make_unique<CallLog>());
    };
    // Declared outside the block so that the starter can be called after its engine has been
    // destroyed.
    std::function<void()> start;
    {
        DeferredEngine engine(maker, DeferredEngine::Start::whenTold);
        start = engine.starter();
        EXPECT_EQ(engine.load(1, DeviceType::wave, "/hangok/a.wav"), mci::ok);
        EXPECT_EQ(engine.play(1), mci::ok);
        EXPECT_EQ(engine.mode(1), Mode::playing);
    }
    EXPECT_EQ(made, 0);
    start();  // the engine is gone: nothing happens

    DeferredEngine engine(maker, DeferredEngine::Start::whenTold);
    engine.starter()();
    EXPECT_TRUE(engine.ready());
    EXPECT_EQ(made, 1);
}

TEST(DeferredEngine, WithoutAnEngineCommandsAreAnsweredAsOnASilentDevice)
{
    // A null result from the maker is a valid outcome: ready() gives false, yet load, play, pause
    // and stop keep changing the reported mode. Unloading still forgets the id, so the last stop
    // is refused.
    DeferredEngine engine([] { return std::unique_ptr<mci::Engine>(); });
    EXPECT_FALSE(engine.ready());
    EXPECT_EQ(engine.load(3, DeviceType::wave, "/hangok/c.wav"), mci::ok);
    EXPECT_EQ(engine.play(3), mci::ok);
    EXPECT_EQ(engine.mode(3), Mode::playing);
    EXPECT_EQ(engine.pause(3), mci::ok);
    EXPECT_EQ(engine.mode(3), Mode::paused);
    EXPECT_EQ(engine.stop(3), mci::ok);
    EXPECT_EQ(engine.mode(3), Mode::stopped);
    engine.unload(3);
    EXPECT_EQ(engine.stop(3), mci::invalidDeviceName);
}

TEST(DeferredEngine, TheSoundLibraryLoadsFromItsFileAndAMissingOneIsTold)
{
    QString error;
    const std::unique_ptr<mci::Engine> engine = mci::makeEngineFromLibrary(OZVEL_SDL_SOUND_LIBRARY, &error);
    ASSERT_NE(engine, nullptr) << error.toStdString();
    EXPECT_NE(dynamic_cast<mci::SdlEngine*>(engine.get()), nullptr);

    // The error text has to name the path that failed, not merely be non-empty.
    const QString missing = QStringLiteral("/nincs/ilyen/libozvel_sdl_sound.so");
    EXPECT_EQ(mci::makeEngineFromLibrary(missing, &error), nullptr);
    EXPECT_TRUE(error.contains(missing)) << error.toStdString();
}

} // namespace
