#include "testsupport/nem_rendes_fajl.h"

#include <QFile>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

const char* név(NemRendes fajta)
{
    switch (fajta) {
    case NemRendes::cső:
        return "cső";
    case NemRendes::mappa:
        return "mappa";
    case NemRendes::eszközlink:
        return "link a /dev/zero-ra";
    case NemRendes::csőlink:
        return "link egy csőre";
    }
    return "?";
}

bool készít(NemRendes fajta, const QString& hely, QStringList& csövek)
{
    const QByteArray út = QFile::encodeName(hely);
    switch (fajta) {
    case NemRendes::cső:
        if (::mkfifo(út.constData(), 0600) != 0)
            return false;
        csövek.append(hely);
        return true;
    case NemRendes::mappa:
        return ::mkdir(út.constData(), 0700) == 0;
    case NemRendes::eszközlink: {
        // Run as root (as CI runs), a writer that still followed the link
        // would put its file in place of the machine's /dev/zero: the link
        // then goes to a device node of the test's own, a /dev/zero too.
        QByteArray eszköz = "/dev/zero";
        if (::geteuid() == 0) {
            const QByteArray saját = út + ".eszkoz";
            ::unlink(saját.constData());
            if (::mknod(saját.constData(), S_IFCHR | 0600, ::makedev(1, 5)) == 0)
                eszköz = saját;
        }
        return ::symlink(eszköz.constData(), út.constData()) == 0;
    }
    case NemRendes::csőlink: {
        const QString cső = hely + QStringLiteral(".cso");
        if (::mkfifo(QFile::encodeName(cső).constData(), 0600) != 0)
            return false;
        csövek.append(cső);
        return ::symlink(QFile::encodeName(cső).constData(), út.constData()) == 0;
    }
    }
    return false;
}

void elenged(const QStringList& csövek)
{
    for (const QString& cső : csövek) {
        const int fd = ::open(QFile::encodeName(cső).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }
}

bool visszatér(const std::function<void()>& olvasás, const QStringList& csövek, std::chrono::seconds határ)
{
    std::mutex zár;
    std::condition_variable jel;
    bool kész = false;
    bool magától = true;
    // A reader stuck in a pipe's open or read: a writer that comes and goes
    // lets it see the pipe's end. It may open the pipe again, so this goes
    // on until it returns.
    std::thread őr([&] {
        std::unique_lock l(zár);
        if (jel.wait_for(l, határ, [&] { return kész; }))
            return;
        magától = false;
        while (!jel.wait_for(l, std::chrono::milliseconds(100), [&] { return kész; }))
            elenged(csövek);
    });
    olvasás();
    {
        const std::lock_guard l(zár);
        kész = true;
    }
    jel.notify_all();
    őr.join();
    return magától;
}

} // namespace testsupport
