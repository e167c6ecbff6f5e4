#pragma once

#include <QString>

namespace mci {

enum class DeviceType { wave, sequencer };
enum class Mode { stopped, playing, paused };

// What actually makes the sound: the interpreter keeps the aliases and the
// command syntax, an engine keeps the loaded files under numeric ids.
class Engine {
public:
    virtual ~Engine() = default;
    // `localPath` is a Linux path. Returns an error code of mci.h.
    virtual unsigned load(int id, DeviceType type, const QString& localPath) = 0;
    virtual void unload(int id) = 0;
    // From the start, or on from where a pause left it.
    virtual unsigned play(int id) = 0;
    virtual unsigned pause(int id) = 0;
    virtual unsigned stop(int id) = 0;
    virtual Mode mode(int id) = 0;
};

} // namespace mci
