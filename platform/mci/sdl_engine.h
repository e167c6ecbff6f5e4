#pragma once

#include "platform/mci/engine.h"

#include <QDateTime>
#include <QHash>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace mci {

// Plays wave files as SDL2_mixer chunks, each on a channel of its own, and
// MIDI files as SDL2_mixer music through its General MIDI synthesiser.
// The audio device opens on the first load. When no device can be opened,
// one line goes to the log and the engine carries on silently: files load
// and report "playing" until they are stopped or closed.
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

    // True once the device is open (possibly the silent "dummy" driver).
    bool audible();

private:
    struct Item {
        DeviceType type;
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
        // A Standard MIDI File played by the process's synthesiser.
        QByteArray midi;
        int channel = -1;
        // Used only without an audio device.
        Mode silentMode = Mode::stopped;
    };
    enum class State { untried, open, silent };
    void openDevice();
    bool synthesises(const Item& item) const { return !item.midi.isEmpty(); }
    static void renderMusic(void* engine, unsigned char* stream, int bytes);
    bool ownsChannel(int id, const Item& item) const;
    // Sound effects come back again and again: each file is decoded once and
    // kept while it stays unchanged on disk.
    Mix_Chunk* waveChunk(const QString& localPath);
    void trimChunks();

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
    int musicChannels_ = 2;
    bool hooked_ = false;
};

// Where the General MIDI sound font is: $SDL_SOUNDFONTS when set, else the
// installed TimGM6mb font, else the system's default GM font; empty if none.
QString soundFontPath();

} // namespace mci
