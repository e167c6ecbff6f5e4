#include "fuzz/scratch.h"

#include <QFile>

#include <csignal>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fuzz {

void removeWhenGone(const QString& folder)
{
    // Everything the child needs is ready before the fork: after it, the
    // child calls nothing that might take a lock another thread held.
    const std::filesystem::path path(QFile::encodeName(folder).toStdString());
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    const pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        return;
    }
    if (child > 0) {
        // The write end stays open for this process's whole life.
        close(ends[0]);
        return;
    }
    close(ends[1]);
    // A Ctrl-C or a kill of the whole group must not end the child before
    // the fuzzer it cleans up after.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);
    char byte;
    while (read(ends[0], &byte, 1) < 0 && errno == EINTR) {
    }
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    // No exit handlers: they are the fuzzer's, not this child's.
    _exit(0);
}

} // namespace fuzz
