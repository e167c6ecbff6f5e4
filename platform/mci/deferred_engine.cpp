/*
 * Answers engine commands at once while the real engine is made on a worker thread. Commands
 * arriving early are queued in waiting_ and their expected outcome is noted in modes_; make
 * replays the queue on the new engine and then publishes it. From then on made hands out the
 * engine and calls go straight through. The gate has its own mutex, apart from the one guarding
 * queue and engine, and holds the worker back until it is told to start or to give up.
 */
#include "platform/mci/deferred_engine.h"

#include "platform/mci/mci.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace mci {

// The thread may run before this body does, so maker_ must stay the last member declared: the
// others are then ready when it starts.
DeferredEngine::DeferredEngine(Maker make, Start when)
    : maker_([this, make = std::move(make)] { this->make(make); })
{
    if (when == Start::now)
        open(*gate_, false);
}

DeferredEngine::~DeferredEngine()
{
    // Opening the gate even if nobody called the starter lets the worker wake, see closing and
    // end; otherwise the join would wait forever.
    open(*gate_, true);
    if (maker_.joinable())
        maker_.join();
}

void DeferredEngine::open(Gate& gate, bool closing)
{
    std::lock_guard lock(gate.mutex);
    gate.open = true;
    // Once set, closing stays set, so a late call of the starter cannot undo it.
    gate.closing = gate.closing || closing;
    gate.opened.notify_all();
}

std::function<void()> DeferredEngine::starter() const
{
    // A weak pointer, so the callable neither keeps the gate alive nor touches the object itself,
    // which may be gone by then.
    return [gate = std::weak_ptr<Gate>(gate_)] {
        if (const std::shared_ptr<Gate> g = gate.lock())
            open(*g, false);
    };
}

void DeferredEngine::make(const Maker& maker)
{
    bool closing = false;
    {
        std::unique_lock lock(gate_->mutex);
        gate_->opened.wait(lock, [this] { return gate_->open; });
        closing = gate_->closing;
    }
    // Going away before it was told to start: nothing is made.
    std::unique_ptr<Engine> engine = closing ? nullptr : maker();
    {
        // Going away while it was made: the commands would only open the
        // device to close it again.
        std::lock_guard lock(gate_->mutex);
        if (gate_->closing)
            engine.reset();
    }
    // Held through replay and publishing: a command from another thread waits here and then finds
    // the engine, so it can neither be lost nor overtake the queued ones. The replayed calls'
    // return codes are dropped, as their callers were answered long ago.
    std::lock_guard lock(mutex_);
    if (engine) {
        for (const auto& command : waiting_)
            command(*engine);
    }
    waiting_.clear();
    engine_ = std::move(engine);
    finished_ = true;
    done_.notify_all();
}

// With whenTold this blocks until the starter has been called.
bool DeferredEngine::ready()
{
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return finished_; });
    return engine_ != nullptr;
}

Engine* DeferredEngine::made(std::unique_lock<std::mutex>& lock)
{
    lock = std::unique_lock(mutex_);
    if (!engine_)
        return nullptr;
    // Made once and kept: no lock is needed to use it from here on.
    lock.unlock();
    return engine_.get();
}

unsigned DeferredEngine::load(int id, DeviceType type, const QString& localPath)
{
    std::unique_lock<std::mutex> lock;
    if (Engine* engine = made(lock))
        return engine->load(id, type, localPath);
    modes_.insert(id, Mode::stopped);
    // After a failed making nothing is queued, as nobody would ever empty the queue; modes_ alone
    // goes on answering.
    if (!finished_)
        waiting_.push_back([=](Engine& e) { e.load(id, type, localPath); });
    return ok;
}

void DeferredEngine::unload(int id)
{
    std::unique_lock<std::mutex> lock;
    if (Engine* engine = made(lock)) {
        engine->unload(id);
        return;
    }
    modes_.remove(id);
    if (!finished_)
        waiting_.push_back([id](Engine& e) { e.unload(id); });
}

unsigned DeferredEngine::transport(int id, unsigned (Engine::*call)(int), Mode (*meanwhile)(Mode))
{
    std::unique_lock<std::mutex> lock;
    if (Engine* engine = made(lock))
        return (engine->*call)(id);
    // An id that was not loaded, or was unloaded since, is refused here and leaves nothing in the
    // queue.
    if (!modes_.contains(id))
        return invalidDeviceName;
    modes_.insert(id, meanwhile(modes_.value(id)));
    if (!finished_)
        waiting_.push_back([id, call](Engine& e) { (e.*call)(id); });
    return ok;
}

unsigned DeferredEngine::play(int id)
{
    return transport(id, &Engine::play, [](Mode) { return Mode::playing; });
}

unsigned DeferredEngine::pause(int id)
{
    // Pausing a stopped file leaves it stopped; only a playing one becomes paused.
    return transport(id, &Engine::pause, [](Mode m) { return m == Mode::playing ? Mode::paused : m; });
}

unsigned DeferredEngine::stop(int id)
{
    return transport(id, &Engine::stop, [](Mode) { return Mode::stopped; });
}

Mode DeferredEngine::mode(int id)
{
    std::unique_lock<std::mutex> lock;
    if (Engine* engine = made(lock))
        return engine->mode(id);
    return modes_.value(id, Mode::stopped);
}

std::unique_ptr<Engine> makeEngineFromLibrary(const QString& path, QString* error)
{
    // Never unloaded: the engine and its audio threads live as long as the
    // program. Every symbol is bound here, off the window's thread.
    QLibrary library(path);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    using Entry = Engine* (*)();
    const auto entry = reinterpret_cast<Entry>(library.resolve(kSdlEngineEntry));
    if (!entry) {
        if (error)
            *error = library.errorString();
        return nullptr;
    }
    return std::unique_ptr<Engine>(entry());
}

std::unique_ptr<Engine> loadSdlEngine()
{
    // The program's folder without QCoreApplication, which belongs to the
    // window's thread.
    const QString folder = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    const QString path = folder + QStringLiteral("/libozvel_sdl_sound.so");
    QString error;
    std::unique_ptr<Engine> engine = makeEngineFromLibrary(path, &error);
    if (!engine)
        qWarning("Nem szól hang: a hangrész nem tölthető be (%s).", qPrintable(error));
    return engine;
}

} // namespace mci
