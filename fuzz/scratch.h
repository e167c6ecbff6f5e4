#pragma once

#include <QString>

namespace fuzz {

// Removes `folder` once this process has ended, however it ends. libFuzzer
// leaves through _Exit after a crash, an abort, a sanitizer's report, a
// timeout or running out of memory, past every destructor: each such input
// would otherwise leave its scratch folder behind in /dev/shm. A small
// child process waits on a pipe that only this process holds open, and the
// pipe closes when this process is gone, by whatever way, a kill included.
// Call it before any thread starts (forking copies only the caller's).
void removeWhenGone(const QString& folder);

} // namespace fuzz
