#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <chrono>
#include <functional>

namespace testsupport {

// What may stand under a file's name without being a regular file: a pipe
// (reading it waits for a writer), a folder, a link to a device that never
// ends (/dev/zero, or run as root a node of the same device beside the
// link, named as the path with ".eszkoz" added), and a link to a pipe.
enum class NemRendes { cső, mappa, eszközlink, csőlink };
inline constexpr std::array<NemRendes, 4> kNemRendesFajták{NemRendes::cső, NemRendes::mappa, NemRendes::eszközlink,
                                                          NemRendes::csőlink};
const char* név(NemRendes fajta);

// Makes the kind at a local path whose folder exists; the pipe a link
// points to lies beside it, named as the path with ".cso" added. The
// pipes made are kept in `csövek`, for `visszatér`. False when it could
// not be made.
bool készít(NemRendes fajta, const QString& hely, QStringList& csövek);

// Runs `olvasás` on the calling thread (a window's reader may run on no
// other) while a thread of its own keeps watch with a generous bound. A
// reader that fixes are meant to keep off a pipe would otherwise wait
// there for ever: when the bound passes, every pipe of `csövek` is given a
// writer that leaves at once, so the reader reads an end and returns, and
// the answer is false. True when the read returned by itself.
bool visszatér(const std::function<void()>& olvasás, const QStringList& csövek,
               std::chrono::seconds határ = std::chrono::seconds(30));

// Gives each pipe a writer that leaves at once: whoever waits in its open
// or read goes on and reads its end. For readers that cannot run on a
// thread of their own (the help pages' engine).
void elenged(const QStringList& csövek);

} // namespace testsupport
