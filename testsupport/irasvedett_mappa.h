#pragma once

#include <QFile>
#include <QString>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

// A write-protected folder while it lives: nothing in it can be created,
// replaced or removed, as on a read-only share or a folder the teacher may
// not write. Its files stay readable. The tests may run as root, whom file
// permissions do not stop: the calling thread then also gives up, for the
// same time, the capabilities that pass over them (the program's writes
// all happen on the thread that runs the test). Both are restored at the end.
class ÍrásvédettMappa {
public:
    explicit ÍrásvédettMappa(const QString& mappa) : mappa_(mappa), régiJog_(QFile::permissions(mappa))
    {
        QFile::setPermissions(mappa_, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                          | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                          | QFileDevice::ExeOther);
        fej_.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &fej_, régi_) != 0)
            return;
        __user_cap_data_struct új[2] = {régi_[0], régi_[1]};
        for (int jog : {CAP_DAC_OVERRIDE, CAP_FOWNER})
            új[jog / 32].effective &= ~(1u << (jog % 32));
        elvett_ = ::syscall(SYS_capset, &fej_, új) == 0;
    }
    ~ÍrásvédettMappa()
    {
        if (elvett_)
            ::syscall(SYS_capset, &fej_, régi_);
        QFile::setPermissions(mappa_, régiJog_);
    }
    ÍrásvédettMappa(const ÍrásvédettMappa&) = delete;
    ÍrásvédettMappa& operator=(const ÍrásvédettMappa&) = delete;

private:
    QString mappa_;
    QFileDevice::Permissions régiJog_;
    __user_cap_header_struct fej_{};
    __user_cap_data_struct régi_[2]{};
    bool elvett_ = false;
};

} // namespace testsupport
