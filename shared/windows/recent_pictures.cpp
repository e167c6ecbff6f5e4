#include "shared/windows/recent_pictures.h"

#include "platform/paths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace windows {

namespace {

// The pictures read lately. A game opened anew shows many of the pictures it
// showed before, and reading and parsing a metafile costs more than all else
// in showing it. A file changed since it was read is read again.
class RecentPictures {
public:
    std::optional<ReadPicture> read(const QString& path)
    {
        // The file as reading finds it: a picture-set path may name drive C
        // or differ from the folders in letter case.
        const QFileInfo file(paths::local(path));
        if (!file.isFile()) {
            pictures_.remove(path);
            ReadPicture unkept{picture::load(path), std::make_shared<std::mutex>()};
            if (unkept.picture.isNull())
                return std::nullopt;
            return unkept;
        }
        const QDateTime modified = file.lastModified();
        const QDateTime changed = file.metadataChangeTime();
        const qint64 size = file.size();
        ++clock_;
        auto known = pictures_.find(path);
        if (known != pictures_.end() && known->modified == modified && known->changed == changed
            && known->size == size) {
            known->used = clock_;
            return known->read;
        }
        // By content: a picture-set ".wmf" file may hold a bitmap.
        picture::Picture loaded = picture::load(path);
        if (loaded.isNull()) {
            pictures_.remove(path);
            return std::nullopt;
        }
        if (pictures_.size() >= kKept && known == pictures_.end())
            forgetLeastUsed();
        const ReadPicture read{std::move(loaded), std::make_shared<std::mutex>()};
        pictures_.insert(path, Entry{read, modified, changed, size, clock_});
        return read;
    }

private:
    static constexpr qsizetype kKept = 256;

    struct Entry {
        ReadPicture read;
        QDateTime modified;
        QDateTime changed;
        qint64 size = 0;
        quint64 used = 0;
    };

    void forgetLeastUsed()
    {
        auto oldest = pictures_.begin();
        for (auto it = pictures_.begin(); it != pictures_.end(); ++it)
            if (it->used < oldest->used)
                oldest = it;
        pictures_.erase(oldest);
    }

    QHash<QString, Entry> pictures_;
    quint64 clock_ = 0;
};

RecentPictures& recentPictures()
{
    static RecentPictures recent;
    return recent;
}

} // namespace

std::optional<ReadPicture> recentPicture(const QString& path) { return recentPictures().read(path); }

} // namespace windows
