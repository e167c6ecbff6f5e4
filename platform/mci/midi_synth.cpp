#include "platform/mci/midi_synth.h"

#include "platform/regular_file.h"

#include <QFile>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <thread>
#include <fluidsynth.h>

namespace mci {

namespace {
std::atomic<int> fontLoadCount{0};
std::atomic<bool> fontLoadOnCaller{false};
std::atomic<bool> fontReady{false};
} // namespace

MidiSynth& MidiSynth::process()
{
    // Never destroyed: SDL's audio thread may render until the very end.
    static MidiSynth* const synth = new MidiSynth;
    return *synth;
}

int MidiSynth::fontLoads() { return fontLoadCount.load(); }

bool MidiSynth::fontLoadedOnCallerThread() { return fontLoadOnCaller.load(); }

bool MidiSynth::ready() { return fontReady.load(); }

void MidiSynth::waitForFont()
{
    std::lock_guard lock(loaderMutex_);
    if (loader_.joinable())
        loader_.join();
}

void MidiSynth::prepare(const QString& fontPath, int sampleRate)
{
    std::lock_guard lock(mutex_);
    if (preparing_)
        return;
    preparing_ = true;
    // The variable may name several fonts, as SDL2_mixer's own does.
    QList<QByteArray> fonts;
    for (const QString& font : fontPath.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        fonts.append(QFile::encodeName(font));
    const std::thread::id caller = std::this_thread::get_id();
    std::lock_guard loaderLock(loaderMutex_);
    loader_ = std::thread([this, fonts, sampleRate, caller] {
        fluid_settings_t* settings = new_fluid_settings();
        fluid_synth_t* synth = nullptr;
        if (settings) {
            fluid_settings_setnum(settings, "synth.sample-rate", double(sampleRate));
            synth = new_fluid_synth(settings);
        }
        if (synth) {
            // The gain SDL2_mixer gives its own FluidSynth at full volume, so
            // the pieces sound as loud as they always have.
            fluid_synth_set_gain(synth, 1.2f);
            ++fontLoadCount;
            fontLoadOnCaller = std::this_thread::get_id() == caller;
            bool any = false;
            // FluidSynth opens the font by name, and not every version of it
            // turns a pipe away: one put there since the font was chosen
            // would hold this thread, and the exit after it.
            for (const QByteArray& font : fonts)
                any = (regular_file::is(QFile::decodeName(font))
                       && fluid_synth_sfload(synth, font.constData(), 1) != FLUID_FAILED)
                      || any;
            if (!any)
                qWarning("Nem szól zene: a hangkészlet nem tölthető be (%s).",
                         fonts.isEmpty() ? "" : fonts.first().constData());
        } else {
            qWarning("Nem szól zene: a MIDI-szintetizátor nem indítható.");
        }
        std::lock_guard lock(mutex_);
        settings_ = settings;
        synth_ = synth;
        fontReady = true;
        if (!pending_.isEmpty()) {
            const QByteArray piece = std::exchange(pending_, QByteArray());
            if (synth_)
                startLocked(piece);
        }
    });
}

bool MidiSynth::start(const QByteArray& midi)
{
    if (!midi.startsWith("MThd"))
        return false;
    std::lock_guard lock(mutex_);
    paused_ = false;
    if (!fontReady) {
        pending_ = midi;
        return true;
    }
    if (!synth_)
        return false;
    return startLocked(midi);
}

bool MidiSynth::startLocked(const QByteArray& midi)
{
    dropPlayer();
    // Each piece starts from the instruments and controllers a fresh
    // synthesiser would have, as when every piece had one of its own.
    fluid_synth_system_reset(synth_);
    player_ = new_fluid_player(synth_);
    if (!player_)
        return false;
    if (fluid_player_add_mem(player_, midi.constData(), size_t(midi.size())) != FLUID_OK
        || fluid_player_play(player_) != FLUID_OK) {
        dropPlayer();
        return false;
    }
    return true;
}

void MidiSynth::dropPlayer()
{
    if (!player_)
        return;
    delete_fluid_player(player_);
    player_ = nullptr;
    fluid_synth_all_sounds_off(synth_, -1);
}

void MidiSynth::pause()
{
    std::lock_guard lock(mutex_);
    if (player_ || !pending_.isEmpty())
        paused_ = true;
}

void MidiSynth::resume()
{
    std::lock_guard lock(mutex_);
    paused_ = false;
}

void MidiSynth::stop()
{
    std::lock_guard lock(mutex_);
    pending_.clear();
    paused_ = false;
    dropPlayer();
}

Mode MidiSynth::mode()
{
    std::lock_guard lock(mutex_);
    const bool going = !pending_.isEmpty()
        || (player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING);
    if (!going)
        return Mode::stopped;
    return paused_ ? Mode::paused : Mode::playing;
}

void MidiSynth::render(qint16* out, int frames, int channels)
{
    std::fill(out, out + frames * channels, qint16(0));
    std::lock_guard lock(mutex_);
    // A paused piece holds still: its time does not run on while unheard.
    if (!player_ || paused_ || fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING)
        return;
    stereo_.resize(size_t(frames) * 2);
    if (fluid_synth_write_s16(synth_, frames, stereo_.data(), 0, 2, stereo_.data(), 1, 2)
        != FLUID_OK)
        return;
    for (int f = 0; f < frames; ++f) {
        const qint16 left = stereo_[size_t(f) * 2];
        const qint16 right = stereo_[size_t(f) * 2 + 1];
        qint16* frame = out + f * channels;
        if (channels == 1) {
            frame[0] = qint16((int(left) + int(right)) / 2);
        } else {
            frame[0] = left;
            frame[1] = right;
        }
    }
}

} // namespace mci
