/*
 * Runs commands without sound: an engine that only remembers a mode for each id sits under the
 * interpreter, and the backend on top logs what passes. Each command is logged, then interpreted;
 * the alias questions go through the interpreter for an id and then to the engine. No clock runs
 * here, so a playing item stays so until a call changes it.
 */
#include "platform/mci/recording.h"

#include "platform/mci/mci.h"

namespace mci {

unsigned FakeEngine::load(int id, DeviceType, const QString& localPath)
{
    if (refused.contains(localPath))
        return invalidFile;
    loaded_.insert(id, Item{localPath, Mode::stopped});
    return ok;
}

void FakeEngine::unload(int id) { loaded_.remove(id); }

unsigned FakeEngine::play(int id)
{
    if (!loaded_.contains(id))
        return invalidDeviceName;
    loaded_[id].mode = Mode::playing;
    return ok;
}

unsigned FakeEngine::pause(int id)
{
    if (!loaded_.contains(id))
        return invalidDeviceName;
    // A stopped item stays stopped, and the call still succeeds.
    if (loaded_[id].mode == Mode::playing)
        loaded_[id].mode = Mode::paused;
    return ok;
}

unsigned FakeEngine::stop(int id)
{
    if (!loaded_.contains(id))
        return invalidDeviceName;
    loaded_[id].mode = Mode::stopped;
    return ok;
}

// An unknown id yields a default Item and so reads as stopped.
Mode FakeEngine::mode(int id) { return loaded_.value(id).mode; }

void FakeEngine::finish(int id)
{
    if (loaded_.contains(id))
        loaded_[id].mode = Mode::stopped;
}


// The interpreter owns the engine; engine_ only points at it and must be declared before
// interpreter_, whose initialiser reads it.
RecordingBackend::RecordingBackend()
    : engine_(new FakeEngine), interpreter_(std::unique_ptr<Engine>(engine_))
{
}

unsigned RecordingBackend::send(const QString& command, QString* answer)
{
    commands_.append(command);
    return interpreter_.send(command, answer);
}

QStringList RecordingBackend::actions() const
{
    QStringList result;
    for (const QString& c : commands_) {
        if (!c.startsWith(QLatin1String("status"), Qt::CaseInsensitive))
            result.append(c);
    }
    return result;
}

void RecordingBackend::finish(const QString& alias)
{
    const int id = interpreter_.idOf(alias);
    if (id >= 0)
        engine_->finish(id);
}

QString RecordingBackend::openFile(const QString& alias) const
{
    const int id = interpreter_.idOf(alias);
    return id < 0 ? QString() : engine_->pathOf(id);
}

Mode RecordingBackend::mode(const QString& alias)
{
    const int id = interpreter_.idOf(alias);
    return id < 0 ? Mode::stopped : engine_->mode(id);
}

} // namespace mci
