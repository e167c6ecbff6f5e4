#pragma once

#include "platform/mci/engine.h"

#include <QDateTime>
#include <QHash>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace mci {

// Plays wave files as SDL2_mixer chunks, each on a channel of its own, and
// MIDI files as SDL2_mixer music through its General MIDI synthesiser.
// The audio device opens on a worker thread from the first load on, since
// opening it holds its caller for tens of milliseconds: what is loaded and
// started meanwhile waits silently, counts as playing, and sounds once the
// device is open. When no device can be opened, one line goes to the log and
// the engine carries on silently: files load and report "playing" until they
// are stopped or closed.
class SdlEngine : public Engine {
public:
    SdlEngine();
    ~SdlEngine() override;

    unsigned load(int id, DeviceType type, const QString& localPath) override;
    void unload(int id) override;
    unsigned play(int id) override;
    unsigned pause(int id) override;
    unsigned stop(int id) override;
    Mode mode(int id) override;

    // Starts opening the device, unless that was begun already; returns at
    // once.
    void prepare();
    // Waits until the device's opening has ended (starting it if need be);
    // true when it is open (possibly the silent "dummy" driver).
    bool audible();
    // Whether the last device an engine opened was opened on the thread that
    // asked for it; for tests.
    static bool deviceOpenedOnCallerThread();
    // While held, every engine's opening waits before it tells what came of
    // it, so that a test can ask for things while the device is certainly
    // still opening.
    static void holdOpening(bool held);

private:
    struct Item {
        DeviceType type;
        // Loaded while the device was being opened: read once it is open.
        QString pendingPath;
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
        // A Standard MIDI File played by the process's synthesiser.
        QByteArray midi;
        int channel = -1;
        // Used only without an audio device.
        Mode silentMode = Mode::stopped;
    };
    enum class State { untried, opening, open, silent };
    // Runs on the worker thread.
    void openDevice(std::thread::id caller);
    // Reads a file into the open device; false when it cannot be played.
    bool loadOpen(Item& item, const QString& localPath);
    unsigned playOpen(int id, Item& item);
    void pauseOpen(int id, const Item& item);
    void loadPending();
    bool synthesises(const Item& item) const { return !item.midi.isEmpty(); }
    static void renderMusic(void* engine, unsigned char* stream, int bytes);
    bool ownsChannel(int id, const Item& item) const;
    // Sound effects come back again and again: each file is decoded once and
    // kept while it stays unchanged on disk.
    Mix_Chunk* waveChunk(const QString& localPath);
    void trimChunks();

    std::mutex mutex_;
    std::condition_variable opened_;
    std::thread opener_;
    State state_ = State::untried;
    QHash<int, Item> items_;
    struct CachedChunk {
        Mix_Chunk* chunk = nullptr;
        QDateTime modified;
        qint64 size = 0;
    };
    QHash<QString, CachedChunk> chunks_;
    // Which item last started on a channel: items may share a chunk.
    QHash<int, int> channelOwner_;
    int musicId_ = 0;
    // Written when a piece loads, under mutex_, and read by the mixer's
    // thread while the previous piece may still be rendering under SDL's own
    // lock: the two sides share no lock.
    std::atomic<int> musicChannels_ = 2;
    bool hooked_ = false;
};

// Where the General MIDI sound font is: the fonts named in $SDL_SOUNDFONTS
// that are regular files (a pipe, a device or a folder is none), joined by
// ";"; else the installed TimGM6mb font, else the system's default GM font;
// empty if none.
QString soundFontPath();

} // namespace mci
