#include "platform/form.h"
#include "zendro/shell/global.h"

#include <QApplication>
#include <dlfcn.h>
#include <thread>

namespace {

// Reading the system's font configuration is most of what the first text
// on the screen costs. It starts in the background at once, while the
// application and the sound device are set up, and the font database finds
// it done when the first window measures a caption (the font library
// guards its one configuration against two threads loading it).
std::thread betűkészletek_előkészítése()
{
    using FcInit = int (*)();
    const auto init = reinterpret_cast<FcInit>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init)
        return {};
    return std::thread([init] { init(); });
}

} // namespace

int main(int argc, char** argv)
{
    std::thread betűk = betűkészletek_előkészítése();
    QApplication app(argc, argv);
    form::installFontSubstitutes();
    zendro::Main();
    if (betűk.joinable())
        betűk.join();
    return 0;
}
