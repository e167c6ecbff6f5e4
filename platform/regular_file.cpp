#include "platform/regular_file.h"

#include <QBuffer>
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

// A descriptor whose file cannot be synced at all (EINVAL, EROFS) has
// nothing to lose to it; any other failure (EIO, ENOSPC, EDQUOT) means
// bytes that seemed written may never reach the disk.
bool heldByTheDisk(int fd)
{
    if (fd < 0)
        return false;
    while (::fsync(fd) != 0) {
        if (errno == EINTR)
            continue;
        return errno == EINVAL || errno == EROFS;
    }
    return true;
}

bool saveWhole(const QString& localPath, const std::function<bool(QIODevice&)>& content)
{
    // The content is written in memory first and reaches the file in one
    // unbuffered write: QSaveFile buffers what it is given and writes the
    // rest of its buffer while committing, where a failed write (a full
    // disk) goes unnoticed, and the short file would replace the old one.
    // So every byte is counted here, the disk is asked to hold them, and
    // only then does the new file take the old one's place.
    QSaveFile file(localPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly) || !content(buffer)) {
            file.cancelWriting();
            return false;
        }
    }
    const bool written = file.write(bytes) == bytes.size() && file.error() == QFileDevice::NoError;
    if (!written || !heldByTheDisk(file.handle())) {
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
