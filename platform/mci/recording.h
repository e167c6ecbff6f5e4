#pragma once

#include "platform/mci/engine.h"
#include "platform/mci/interpreter.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace mci {

// An engine without sound that keeps each file's mode as a device would:
// a file plays until it is stopped, closed, or told that it has ended.
class FakeEngine : public Engine {
public:
    unsigned load(int id, DeviceType type, const QString& localPath) override;
    void unload(int id) override;
    unsigned play(int id) override;
    unsigned pause(int id) override;
    unsigned stop(int id) override;
    Mode mode(int id) override;

    void finish(int id);
    // Files (Linux paths) that load fails on, as on a broken file.
    QSet<QString> refused;
    QString pathOf(int id) const { return loaded_.value(id).path; }

private:
    struct Item {
        QString path;
        Mode mode = Mode::stopped;
    };
    QHash<int, Item> loaded_;
};

// The backend for tests: carries out every command on a FakeEngine and
// keeps them all, in order, with the beeps counted beside them.
class RecordingBackend : public Backend {
public:
    RecordingBackend();

    unsigned send(const QString& command, QString* answer) override;
    void beep() override { ++beeps_; }

    const QStringList& commands() const { return commands_; }
    // The commands other than status questions, which the playlist asks
    // every second and which only clutter a comparison.
    QStringList actions() const;
    void clear() { commands_.clear(); beeps_ = 0; }
    int beeps() const { return beeps_; }

    // The file open under an alias has played to its end.
    void finish(const QString& alias);
    // The Linux path open under an alias, empty when none is.
    QString openFile(const QString& alias) const;
    Mode mode(const QString& alias);
    void refuse(const QString& localPath) { engine_->refused.insert(localPath); }

private:
    FakeEngine* engine_;
    Interpreter interpreter_;
    QStringList commands_;
    int beeps_ = 0;
};

} // namespace mci
