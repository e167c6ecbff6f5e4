#pragma once

#include "platform/mci/engine.h"
#include "platform/mci/mci.h"

#include <QMap>
#include <memory>

namespace mci {

// Carries out command strings on an engine: aliases, device types, status
// answers and error codes.
class Interpreter : public Backend {
public:
    explicit Interpreter(std::unique_ptr<Engine> engine);
    ~Interpreter() override;

    unsigned send(const QString& command, QString* answer) override;

    Engine& engine() { return *engine_; }
    // The id under which an alias's file is loaded, or -1.
    int idOf(const QString& alias) const;

private:
    struct Device {
        int id;
        DeviceType type;
    };
    unsigned open(const QString& file, const QString& type, const QString& alias);
    unsigned close(const QString& alias);

    std::unique_ptr<Engine> engine_;
    QMap<QString, Device> devices_;
    int nextId_ = 1;
};

QString modeName(Mode mode);

} // namespace mci
