#pragma once

#include "platform/mci/engine.h"

#include <QHash>
#include <QString>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace mci {

// Stands in for an engine that is made on a worker thread: the sound
// engine's libraries (SDL, its mixer, the synthesiser and some forty
// libraries under them) take a program about as long to load as Qt takes
// to show its first window, and most start-ups play nothing before then.
// Until the engine is there, each command is kept, in order, and answered
// as the engine answers before its device is open: a file that is played
// counts as playing. The engine then gets the commands in that order. When
// none can be made, the commands are answered that way for good.
class DeferredEngine : public Engine {
public:
    using Maker = std::function<std::unique_ptr<Engine>()>;
    enum class Start { now, whenTold };
    // `make` runs on the worker thread, started here; with `whenTold`, only
    // once the callable `starter` hands out has been called.
    explicit DeferredEngine(Maker make, Start when = Start::now);
    ~DeferredEngine() override;

    // Lets the engine be made; may be called from any thread, and any time
    // later: it does nothing once this object is gone.
    std::function<void()> starter() const;

    unsigned load(int id, DeviceType type, const QString& localPath) override;
    void unload(int id) override;
    unsigned play(int id) override;
    unsigned pause(int id) override;
    unsigned stop(int id) override;
    Mode mode(int id) override;

    // Waits until the engine has been made or has failed; true when made.
    bool ready();

private:
    void make(const Maker& maker);
    // The engine once it is made, else null with `mutex_` kept locked by
    // `lock` for the caller to answer from what it kept.
    Engine* made(std::unique_lock<std::mutex>& lock);
    // Play, pause or stop: passed on, or kept with the mode it leaves.
    unsigned transport(int id, unsigned (Engine::*call)(int), Mode (*meanwhile)(Mode));

    // What the worker waits for before making the engine.
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        bool closing = false;
    };
    std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
    static void open(Gate& gate, bool closing);

    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::unique_ptr<Engine> engine_;
    std::vector<std::function<void(Engine&)>> waiting_;
    QHash<int, Mode> modes_;
    std::thread maker_;
};

// The SDL engine out of "libozvel_sdl_sound.so" in the program's own
// folder. Null, with one line to the log, when it cannot be loaded.
std::unique_ptr<Engine> loadSdlEngine();
// Loads the library at `path` and makes its engine; null when that fails,
// with the reason in `error`.
std::unique_ptr<Engine> makeEngineFromLibrary(const QString& path, QString* error = nullptr);

// The name of the library's entry point, which makes an engine.
inline constexpr char kSdlEngineEntry[] = "ozvel_sdl_sound_engine";

} // namespace mci
