#pragma once

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

// Stands in for a full disk while it lives, without root or a mount: no
// file of this process may grow past `bájt` bytes, and a write past that
// fails (EFBIG) as a write to a full disk fails (ENOSPC), instead of the
// process being killed by SIGXFSZ. Files written before, and the reading of
// any file, are untouched. Both are restored at the end.
class TeleLemez {
public:
    explicit TeleLemez(rlim_t bájt)
    {
        régiJelzés_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &régiHatár_);
        rlimit határ = régiHatár_;
        határ.rlim_cur = bájt;
        ::setrlimit(RLIMIT_FSIZE, &határ);
    }
    ~TeleLemez()
    {
        ::setrlimit(RLIMIT_FSIZE, &régiHatár_);
        std::signal(SIGXFSZ, régiJelzés_);
    }
    TeleLemez(const TeleLemez&) = delete;
    TeleLemez& operator=(const TeleLemez&) = delete;

private:
    rlimit régiHatár_{};
    void (*régiJelzés_)(int) = nullptr;
};

} // namespace testsupport
