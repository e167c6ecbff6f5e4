#pragma once

#include "platform/picture/picture.h"

#include <QString>
#include <memory>
#include <mutex>
#include <optional>

namespace windows {

// A picture as read from its file, with the lock its copies draw under: they
// share its paths, which Qt fills in as they are drawn, and the workers and
// the window's thread take turns.
struct ReadPicture {
    picture::Picture picture;
    std::shared_ptr<std::mutex> turn;
};

// A picture file, read afresh only when it changed since it was last read:
// a game opened anew shows many of the pictures it showed before. Nothing
// (and no picture kept) for a file that cannot be read.
std::optional<ReadPicture> recentPicture(const QString& path);

} // namespace windows
