#include "platform/regular_file.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace regular_file {

bool is(const QString& localPath)
{
    if (localPath.isEmpty())
        return false;
    struct stat st {};
    return ::stat(QFile::encodeName(localPath).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool replaceable(const QString& localPath)
{
    if (localPath.isEmpty())
        return false;
    struct stat st {};
    if (::lstat(QFile::encodeName(localPath).constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

bool writable(const QString& localPath)
{
    if (localPath.isEmpty())
        return false;
    struct stat st {};
    if (::stat(QFile::encodeName(localPath).constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

int openDescriptor(const QString& localPath)
{
    // Looking first keeps devices from being opened at all (opening some
    // has effects of its own); the check on the open descriptor is the one
    // that counts, as the name may point elsewhere by then.
    if (!is(localPath))
        return -1;
    const int fd = ::open(QFile::encodeName(localPath).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    // Reads of a regular file never wait anyway; the flag goes so that
    // nothing downstream sees a descriptor in an unusual state.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool open(QFile& file, const QString& localPath, QIODevice::OpenMode extra)
{
    if (file.isOpen())
        file.close();
    file.setFileName(localPath);
    const int fd = openDescriptor(localPath);
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::ReadOnly | extra, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

Stamp stampOf(const QString& localPath)
{
    const QFileInfo info(localPath);
    if (!info.isFile())
        return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

namespace {

bool saveWhole(const QString& localPath, const std::function<bool(QIODevice&)>& content)
{
    QSaveFile file(localPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!content(file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

bool save(const QString& localPath, const std::function<bool(QIODevice&)>& content)
{
    return writable(localPath) && saveWhole(localPath, content);
}

bool saveCache(const QString& localPath, const std::function<bool(QIODevice&)>& content)
{
    if (!replaceable(localPath))
        return false;
    QDir().mkpath(QFileInfo(localPath).absolutePath());
    return saveWhole(localPath, content);
}

} // namespace regular_file
