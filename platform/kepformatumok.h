#pragma once

#include <thread>

namespace form {

// Loads Qt's image format plugins on a thread of their own while the
// start-up goes on. The first picture read without a format named (a menu
// bar's own icon is) loads every one of them to ask it, a few milliseconds
// of the window thread's way to the first window. Made once the application
// exists; waits for the thread when it goes out of scope.
class ImageFormatPreload {
public:
    ImageFormatPreload();
    ~ImageFormatPreload();
    ImageFormatPreload(const ImageFormatPreload&) = delete;
    ImageFormatPreload& operator=(const ImageFormatPreload&) = delete;

private:
    std::thread thread_;
};

} // namespace form
