/*
 * Carries out command strings: send has parse take the text apart, then opens, closes or looks up
 * the alias and passes its numeric id to the engine. devices_ ties each alias to the id and type
 * of a loaded file, and an entry is there only while the engine holds that file. Aliases are
 * stored in lower case, as parse delivers them.
 */
#include "platform/mci/interpreter.h"

#include "platform/mci/command.h"
#include "platform/paths.h"
#include "platform/regular_file.h"

#include <QFileInfo>

namespace mci {

QString modeName(Mode mode)
{
    switch (mode) {
    case Mode::playing:
        return QStringLiteral("playing");
    case Mode::paused:
        return QStringLiteral("paused");
    case Mode::stopped:
        break;
    }
    return QStringLiteral("stopped");
}

Interpreter::Interpreter(std::unique_ptr<Engine> engine) : engine_(std::move(engine)) {}

Interpreter::~Interpreter()
{
    // The engine is still alive here, since members are destroyed only after this body.
    for (const Device& d : std::as_const(devices_))
        engine_->unload(d.id);
}

int Interpreter::idOf(const QString& alias) const
{
    const auto it = devices_.constFind(alias.toLower());
    return it == devices_.constEnd() ? -1 : it->id;
}

// The checks run from cheapest to dearest and all come before the engine is asked, so a refused
// open changes nothing. An open that names no type ends as invalidDeviceName.
unsigned Interpreter::open(const QString& file, const QString& type, const QString& alias)
{
    DeviceType kind;
    if (type == QLatin1String("waveaudio"))
        kind = DeviceType::wave;
    else if (type == QLatin1String("sequencer"))
        kind = DeviceType::sequencer;
    else
        return invalidDeviceName;
    if (devices_.contains(alias))
        return duplicateAlias;
    // The sequencer is one device: a second file cannot be open on it.
    if (kind == DeviceType::sequencer) {
        for (const Device& d : std::as_const(devices_)) {
            if (d.type == DeviceType::sequencer)
                return deviceOpen;
        }
    }
    const QString local = paths::local(file);
    if (!regular_file::is(local))
        return fileNotFound;
    // The number is used up even if loading fails, so an id is not given to a second file.
    const int id = nextId_++;
    const unsigned code = engine_->load(id, kind, local);
    if (code != ok)
        return code;
    devices_.insert(alias, Device{id, kind});
    return ok;
}

unsigned Interpreter::close(const QString& alias)
{
    // Closes every open file and succeeds even when there are none, unlike a single unknown alias.
    if (alias == QLatin1String("all")) {
        for (const Device& d : std::as_const(devices_))
            engine_->unload(d.id);
        devices_.clear();
        return ok;
    }
    const auto it = devices_.find(alias);
    if (it == devices_.end())
        return invalidDeviceName;
    engine_->unload(it->id);
    devices_.erase(it);
    return ok;
}

unsigned Interpreter::send(const QString& text, QString* answer)
{
    // Cleared first, so after an error or a command without an answer the caller does not find an
    // old text in it.
    if (answer)
        answer->clear();
    const Command c = parse(text);
    if (c.error != ok)
        return c.error;
    if (c.verb == Command::Verb::open)
        return open(c.device, c.type, c.alias);
    if (c.verb == Command::Verb::close)
        return close(c.alias);

    // The remaining verbs need an alias that is already open; an unknown one is refused before the
    // verb is looked at.
    const auto it = devices_.constFind(c.alias);
    if (it == devices_.constEnd())
        return invalidDeviceName;
    const int id = it->id;
    switch (c.verb) {
    case Command::Verb::play:
        return engine_->play(id);
    case Command::Verb::pause:
        return engine_->pause(id);
    case Command::Verb::resume:
        // Engine play goes on from where a pause left off, but would start a stopped file from the
        // beginning; so resume calls it only when paused, and otherwise succeeds without doing
        // anything.
        return engine_->mode(id) == Mode::paused ? engine_->play(id) : ok;
    case Command::Verb::stop:
        return engine_->stop(id);
    case Command::Verb::status:
        // mode is the only item answered; length or position, for instance, gives
        // unsupportedFunction.
        if (c.item != QLatin1String("mode"))
            return unsupportedFunction;
        if (answer)
            *answer = modeName(engine_->mode(id));
        return ok;
    default:
        return unrecognizedCommand;
    }
}

} // namespace mci
