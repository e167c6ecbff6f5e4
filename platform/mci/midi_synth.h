#pragma once

#include "platform/mci/engine.h"

#include <QByteArray>
#include <QString>
#include <mutex>
#include <thread>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

namespace mci {

// One General MIDI synthesiser for the whole process. Reading the sound font
// takes most of a second, so it happens once, on a worker thread, and every
// later piece only parses its own small file. Until the font is in, a piece
// that was started waits silently and counts as playing.
class MidiSynth {
public:
    // The process's synthesiser; it lives until the process ends, since the
    // audio thread may still be rendering while static objects go away.
    static MidiSynth& process();

    // Starts reading `fontPath` for output at `sampleRate`, unless that was
    // done already. Returns at once.
    void prepare(const QString& fontPath, int sampleRate);
    // Plays a Standard MIDI File from its start, replacing any piece before.
    // False when `midi` is not one.
    bool start(const QByteArray& midi);
    void pause();
    void resume();
    void stop();
    Mode mode();

    // Fills `frames` interleaved 16-bit frames of `channels` channels; called
    // by the audio thread.
    void render(qint16* out, int frames, int channels);

    // How often a sound font was read in this process, and whether the last
    // read ran on the thread that called prepare(); for tests and benchmarks.
    static int fontLoads();
    static bool fontLoadedOnCallerThread();
    // True once the font has been read (or failed to load).
    bool ready();
    // Waits until a read under way has ended; returns at once when none is.
    // The read asks SDL for its audio devices as it sets up (FluidSynth lists
    // them among its settings), so whoever shuts SDL's audio down waits here
    // first: the list and its lock are freed then.
    void waitForFont();

private:
    MidiSynth() = default;
    bool startLocked(const QByteArray& midi);
    void dropPlayer();

    std::mutex mutex_;
    bool preparing_ = false;
    // Apart from mutex_, which the reading thread takes as it ends.
    std::mutex loaderMutex_;
    std::thread loader_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    // A piece started before the font was in.
    QByteArray pending_;
    bool paused_ = false;
    std::vector<qint16> stereo_;
};

} // namespace mci
