#pragma once

#include <QString>
#include <memory>

// The media command layer: the programs drive sound effects and music with
// short command strings ("open \"…\" type waveaudio alias hang",
// "play hang ", "Status midi mode", "close hang"), and this layer carries
// them out. The default backend plays through SDL2_mixer; tests install a
// recording backend that sees every command.
namespace mci {

// Error codes a command can return, with the numbers the command strings'
// callers have always compared against; 0 is success.
enum Error : unsigned {
    ok = 0,
    unrecognizedKeyword = 259,
    unrecognizedCommand = 261,
    invalidDeviceName = 263,
    deviceOpen = 265,
    missingCommandString = 267,
    missingParameter = 273,
    fileNotFound = 275,
    unsupportedFunction = 274,
    duplicateAlias = 289,
    invalidFile = 296,
};

// The Hungarian text of an error code, for the message the user sees.
QString errorString(unsigned code);

class Backend {
public:
    virtual ~Backend() = default;
    // Carries out one command. `answer`, when given, receives the command's
    // answer ("playing", …), or is emptied when it has none.
    virtual unsigned send(const QString& command, QString* answer) = 0;
    // The system beep.
    virtual void beep();
};

// Sends one command to the installed backend.
unsigned sendString(const QString& command, QString* answer = nullptr);
void beep();

// The backend in use; the SDL2_mixer one is made on first use, its library
// loaded in the background from the program's folder. Tests and benchmarks,
// which lie elsewhere, link the library and install its engine.
Backend& backend();
// Installs another backend and hands back the previous one (possibly null,
// when none was made yet), so a test can put it back.
std::unique_ptr<Backend> installBackend(std::unique_ptr<Backend> next);

} // namespace mci
