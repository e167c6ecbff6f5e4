/*
 * Plays wave effects on SDL2_mixer channels and one piece of music at a time, MIDI rendered by the
 * process's synthesiser through a music hook. The first load starts a worker that opens the
 * device; until it ends, items only note a path and a wanted mode, which loadPending then carries
 * out. With the device open, calls go straight to the mixer; without one, only the noted mode
 * changes. mutex_ guards the items, the state and the chunk table; loadOpen, playOpen, pauseOpen
 * and loadPending expect it held and the device open.
 */
#include "platform/mci/sdl_engine.h"

#include "platform/mci/alsa_quiet.h"
#include "platform/mci/mci.h"
#include "platform/mci/midi_synth.h"
#include "platform/regular_file.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>
#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>
#include <utility>

namespace mci {

QString soundFontPath()
{
    // Only regular files: as the device opens, SDL2_mixer checks each font
    // by opening it by name, and a pipe there would hold the opener for
    // ever, and the program's end with it. It parts the list at either mark.
    QStringList usable;
    // With "/a.sf2:/pipe;/b.sf2", where the middle one is a pipe, the result is "/a.sf2;/b.sf2".
    for (const QString& font :
         qEnvironmentVariable("SDL_SOUNDFONTS").split(QRegularExpression(QStringLiteral("[;:]")), Qt::SkipEmptyParts)) {
        if (regular_file::is(font))
            usable.append(font);
    }
    if (!usable.isEmpty())
        return usable.join(QLatin1Char(';'));
    static const char* const candidates[] = {
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    };
    for (const char* candidate : candidates) {
        if (regular_file::is(QString::fromLatin1(candidate)))
            return QString::fromLatin1(candidate);
    }
    return {};
}

namespace {
std::atomic<bool> openedOnCaller{false};
// Shared by all engines and apart from mutex_, so that an opening held back does not block load or
// play meanwhile.
std::mutex holdMutex;
std::condition_variable holdReleased;
bool openingHeld = false;
} // namespace

SdlEngine::SdlEngine() = default;

SdlEngine::~SdlEngine()
{
    // The worker uses this object's members, so it must have ended before they go; after the join,
    // state_ can be read without the lock.
    if (opener_.joinable())
        opener_.join();
    // The keys are copied because unload erases from items_. It also takes mutex_ itself, so the
    // lock must not be held here.
    const QList<int> ids = items_.keys();
    for (int id : ids)
        unload(id);
    if (state_ == State::open) {
        // The hook carries a pointer to this engine, so it comes off before the engine is gone.
        if (hooked_)
            Mix_HookMusic(nullptr, nullptr);
        Mix_HaltChannel(-1);
        for (const CachedChunk& cached : std::as_const(chunks_))
            Mix_FreeChunk(cached.chunk);
        // The synthesiser may still be setting up on the device list that
        // closing frees.
        MidiSynth::process().waitForFont();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlEngine::deviceOpenedOnCallerThread() { return openedOnCaller.load(); }

void SdlEngine::holdOpening(bool held)
{
    {
        std::lock_guard lock(holdMutex);
        openingHeld = held;
    }
    holdReleased.notify_all();
}

void SdlEngine::prepare()
{
    std::lock_guard lock(mutex_);
    if (state_ != State::untried)
        return;
    // Set before the thread starts and under the lock, so a second caller returns above and the
    // worker cannot publish its result until opener_ is assigned.
    state_ = State::opening;
    opener_ = std::thread(&SdlEngine::openDevice, this, std::this_thread::get_id());
}

bool SdlEngine::audible()
{
    prepare();
    std::unique_lock lock(mutex_);
    // Both outcomes, open and silent, end the wait.
    opened_.wait(lock, [this] { return state_ != State::opening; });
    return state_ == State::open;
}

void SdlEngine::openDevice(std::thread::id caller)
{
    openedOnCaller = std::this_thread::get_id() == caller;
    // SDL2_mixer reads the font from the environment; a font the user names
    // there wins, otherwise ours is forced over SDL2_mixer's default. What
    // is no regular file is taken out first: opening the device checks each
    // font by opening it. With none left the variable stays empty, so that
    // SDL2_mixer does not go guessing one by name either.
    const QString font = soundFontPath();
    // An unset variable reads as an empty string, just like "no font found", so whether it is set
    // is asked separately; otherwise it would stay unset.
    if (qEnvironmentVariable("SDL_SOUNDFONTS") != font || !qEnvironmentVariableIsSet("SDL_SOUNDFONTS")) {
        qputenv("SDL_SOUNDFONTS", QFile::encodeName(font));
        if (!font.isEmpty())
            qputenv("SDL_FORCE_SOUNDFONTS", "1");
    }
    // SDL would otherwise catch SIGINT and SIGTERM for an event loop we never
    // read, and the programs could then not be ended by those signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    quietenAlsa();
    auto tryOpen = [] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        // 2048 sample frames at 44100 Hz make a buffer of about 46 ms.
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            // Undoes the init above, so that the second try starts SDL's audio afresh with the
            // other driver.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_Init(MIX_INIT_MID);
        // Sixteen effects can sound at once; with all channels taken, playOpen answers
        // invalidFile.
        Mix_AllocateChannels(16);
        return true;
    };
    bool open = tryOpen();
    if (!open) {
        // Read now, since the second try may overwrite SDL's error text.
        const QString why = QString::fromUtf8(SDL_GetError());
        // Without a sound card the silent driver still keeps time, so music
        // ends and the playlist goes on as it would with sound.
        // Override, since a driver named in the environment would win otherwise.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open = tryOpen();
        qWarning("Nem szól hang: a hangeszköz nem nyitható meg (%s).", qPrintable(why));
    }
    {
        // Waits without holding mutex_, so other calls still find the state "opening" and can
        // queue their requests.
        std::unique_lock hold(holdMutex);
        holdReleased.wait(hold, [] { return !openingHeld; });
    }
    // The new state and the queued items are handled under one lock, so no caller sees an open
    // device with items still unread.
    std::lock_guard lock(mutex_);
    state_ = open ? State::open : State::silent;
    if (open)
        loadPending();
    opened_.notify_all();
}

void SdlEngine::loadPending()
{
    for (auto it = items_.begin(); it != items_.end();) {
        if (it->pendingPath.isEmpty()) {
            ++it;
            continue;
        }
        // silentMode holds what the play, pause and stop calls made during the opening came to.
        const Mode wanted = it->silentMode;
        const QString path = std::exchange(it->pendingPath, QString());
        // A file that turns out unplayable is gone as if it had ended.
        if (!loadOpen(*it, path)) {
            it = items_.erase(it);
            continue;
        }
        if (wanted != Mode::stopped)
            playOpen(it.key(), *it);
        // A paused item is started first, because pauseOpen acts only on something that holds a
        // channel or is the current music. Load, play, pause during the opening thus ends as
        // paused, and a later play resumes it.
        if (wanted == Mode::paused)
            pauseOpen(it.key(), *it);
        ++it;
    }
}

// Runs on SDL's audio thread and must not take mutex_: playOpen holds that while its mixer calls
// wait for the audio lock, under which this runs. For stereo, 8192 bytes are 4096 samples, or 2048
// frames.
void SdlEngine::renderMusic(void* engine, unsigned char* stream, int bytes)
{
    const int channels = static_cast<SdlEngine*>(engine)->musicChannels_.load(std::memory_order_relaxed);
    MidiSynth::process().render(reinterpret_cast<qint16*>(stream),
                                bytes / int(sizeof(qint16)) / channels, channels);
}

bool SdlEngine::loadOpen(Item& item, const QString& localPath)
{
    if (item.type == DeviceType::wave) {
        item.chunk = waveChunk(localPath);
    } else {
        // SDL2_mixer would build a synthesiser and read the sound font
        // afresh for every piece, holding the window for most of a
        // second; MIDI files go to the one synthesiser of the process.
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        const QString font = soundFontPath();
        QFile file(localPath);
        // The synthesiser writes native 16-bit samples, so any other device format, like a missing
        // font, leaves the file to Mix_LoadMUS. Rate and channels are asked for because the device
        // may have opened with others than requested.
        if (!font.isEmpty() && Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_S16SYS
            && channels > 0 && file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            // Only a file with the plain MIDI header goes to the synthesiser; anything else falls
            // through to SDL2_mixer below.
            if (bytes.startsWith("MThd")) {
                item.midi = bytes;
                musicChannels_.store(channels, std::memory_order_relaxed);
                MidiSynth::process().prepare(font, rate);
            }
        }
        if (item.midi.isEmpty())
            item.music = Mix_LoadMUS(QFile::encodeName(localPath).constData());
    }
    return item.chunk || item.music || !item.midi.isEmpty();
}

unsigned SdlEngine::load(int id, DeviceType type, const QString& localPath)
{
    // Called before locking, since it takes mutex_ itself.
    prepare();
    std::lock_guard lock(mutex_);
    Item item;
    item.type = type;
    // Only an open device can refuse a file here. During the opening a bad file is accepted and
    // dropped later by loadPending; in the silent state nothing is read, so every load succeeds.
    if (state_ == State::open) {
        if (!loadOpen(item, localPath))
            return invalidFile;
    } else if (state_ == State::opening) {
        item.pendingPath = localPath;
    }
    items_.insert(id, item);
    return ok;
}

// Tells whether the channel an item last started on is still its own. Items 1 and 2 opened from
// the same file share a chunk: if 1 ends on channel 0 and 2 then starts there, the chunk still
// matches, and only channelOwner_ shows that 1 has lost it. SDL2_mixer keeps naming the last chunk
// after it ends, so a true answer does not mean it is sounding.
bool SdlEngine::ownsChannel(int id, const Item& item) const
{
    return item.chunk && item.channel >= 0 && Mix_GetChunk(item.channel) == item.chunk
        && channelOwner_.value(item.channel) == id;
}

// A cached chunk counts only while the file's time and size are unchanged. A replaced chunk stays
// in the table under a key made of path and address, since items may still point to it.
Mix_Chunk* SdlEngine::waveChunk(const QString& localPath)
{
    const QFileInfo info(localPath);
    const auto cached = chunks_.constFind(localPath);
    if (cached != chunks_.constEnd() && cached->modified == info.lastModified()
        && cached->size == info.size())
        return cached->chunk;
    Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(localPath).constData());
    if (!chunk)
        return nullptr;
    // A file changed on disk: the old chunk is dropped once nothing uses it.
    if (cached != chunks_.constEnd())
        chunks_.insert(localPath + QLatin1Char('\n') + QString::number(quintptr(cached->chunk)),
                       *cached);
    chunks_.insert(localPath, CachedChunk{chunk, info.lastModified(), info.size()});
    trimChunks();
    return chunk;
}

void SdlEngine::trimChunks()
{
    // A soft limit: chunks in use stay, so 70 entries of which 68 are in use shrink to 68, not 64.
    const int kept = 64;
    if (chunks_.size() <= kept)
        return;
    for (auto it = chunks_.begin(); it != chunks_.end() && chunks_.size() > kept;) {
        bool used = false;
        for (const Item& item : std::as_const(items_))
            used = used || item.chunk == it->chunk;
        for (int channel = 0; channel < Mix_AllocateChannels(-1) && !used; ++channel)
            used = Mix_Playing(channel) && Mix_GetChunk(channel) == it->chunk;
        if (used) {
            ++it;
            continue;
        }
        Mix_FreeChunk(it->chunk);
        it = chunks_.erase(it);
    }
}

void SdlEngine::unload(int id)
{
    std::lock_guard lock(mutex_);
    const auto it = items_.find(id);
    if (it == items_.end())
        return;
    if (it->chunk && ownsChannel(id, *it) && Mix_Playing(it->channel))
        Mix_HaltChannel(it->channel);
    if (synthesises(*it) && musicId_ == id) {
        MidiSynth::process().stop();
        musicId_ = 0;
    }
    if (it->music) {
        if (musicId_ == id) {
            Mix_HaltMusic();
            musicId_ = 0;
        }
        Mix_FreeMusic(it->music);
    }
    // Erased before trimming, so that this item no longer counts as a user of its chunk.
    items_.erase(it);
    trimChunks();
}

unsigned SdlEngine::play(int id)
{
    std::lock_guard lock(mutex_);
    const auto it = items_.find(id);
    if (it == items_.end())
        return invalidDeviceName;
    // During the opening this is a request for loadPending; without a device it is all that mode
    // will report.
    if (state_ != State::open) {
        it->silentMode = Mode::playing;
        return ok;
    }
    return playOpen(id, *it);
}

unsigned SdlEngine::playOpen(int id, Item& item)
{
    if (item.chunk) {
        // Playing a paused item goes on where it stopped; playing one that still sounds starts it
        // over, the old run halted first so the two do not overlap.
        if (ownsChannel(id, item) && Mix_Paused(item.channel)) {
            Mix_Resume(item.channel);
            return ok;
        }
        if (ownsChannel(id, item))
            Mix_HaltChannel(item.channel);
        item.channel = Mix_PlayChannel(-1, item.chunk, 0);
        if (item.channel >= 0)
            channelOwner_.insert(item.channel, id);
        return item.channel < 0 ? invalidFile : ok;
    }
    MidiSynth& synth = MidiSynth::process();
    if (synthesises(item)) {
        if (musicId_ == id && synth.mode() == Mode::paused) {
            synth.resume();
            return ok;
        }
        Mix_HaltMusic();
        // The hook takes the place of SDL2_mixer's own music output and stays on from one MIDI
        // piece to the next.
        if (!hooked_) {
            Mix_HookMusic(&SdlEngine::renderMusic, this);
            hooked_ = true;
        }
        // Succeeds even while the font is being read; the piece then waits in the synthesiser.
        if (!synth.start(item.midi))
            return invalidFile;
        musicId_ = id;
        return ok;
    }
    if (musicId_ == id && Mix_PausedMusic()) {
        Mix_ResumeMusic();
        return ok;
    }
    // SDL2_mixer's own music is not heard while a hook is set, so it comes off before such a piece
    // starts.
    if (hooked_) {
        synth.stop();
        Mix_HookMusic(nullptr, nullptr);
        hooked_ = false;
    }
    if (Mix_PlayMusic(item.music, 0) != 0)
        return invalidFile;
    musicId_ = id;
    return ok;
}

unsigned SdlEngine::pause(int id)
{
    std::lock_guard lock(mutex_);
    const auto it = items_.find(id);
    if (it == items_.end())
        return invalidDeviceName;
    if (state_ != State::open) {
        if (it->silentMode == Mode::playing)
            it->silentMode = Mode::paused;
        return ok;
    }
    pauseOpen(id, *it);
    return ok;
}

// An item that holds neither its channel nor the music is left as it is, and pause still answers
// ok.
void SdlEngine::pauseOpen(int id, const Item& item)
{
    if (item.chunk) {
        if (ownsChannel(id, item))
            Mix_Pause(item.channel);
    } else if (musicId_ == id && synthesises(item)) {
        MidiSynth::process().pause();
    } else if (musicId_ == id) {
        Mix_PauseMusic();
    }
}

unsigned SdlEngine::stop(int id)
{
    std::lock_guard lock(mutex_);
    const auto it = items_.find(id);
    if (it == items_.end())
        return invalidDeviceName;
    if (state_ != State::open) {
        it->silentMode = Mode::stopped;
        return ok;
    }
    if (it->chunk) {
        if (ownsChannel(id, *it))
            Mix_HaltChannel(it->channel);
        // Forgets the channel, so the next play starts on a new one from the beginning.
        it->channel = -1;
    } else if (musicId_ == id) {
        if (synthesises(*it))
            MidiSynth::process().stop();
        else
            Mix_HaltMusic();
        musicId_ = 0;
    }
    return ok;
}

Mode SdlEngine::mode(int id)
{
    std::lock_guard lock(mutex_);
    const auto it = items_.find(id);
    if (it == items_.end())
        return Mode::stopped;
    if (state_ != State::open)
        return it->silentMode;
    if (it->chunk) {
        // Mix_Playing counts a paused channel as playing, so the pause is asked about only after
        // it.
        if (!ownsChannel(id, *it) || !Mix_Playing(it->channel))
            return Mode::stopped;
        return Mix_Paused(it->channel) ? Mode::paused : Mode::playing;
    }
    // A piece that another one has replaced reads as stopped.
    if (musicId_ != id)
        return Mode::stopped;
    if (synthesises(*it))
        return MidiSynth::process().mode();
    // Asked first, because Mix_PlayingMusic stays true for paused music.
    if (Mix_PausedMusic())
        return Mode::paused;
    return Mix_PlayingMusic() ? Mode::playing : Mode::stopped;
}

} // namespace mci
