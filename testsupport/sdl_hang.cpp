#include "testsupport/sdl_hang.h"

#include "platform/mci/interpreter.h"
#include "platform/mci/mci.h"

#include <memory>

extern "C" mci::Engine* ozvel_sdl_sound_engine();

namespace testsupport {

void sdl_hang()
{
    // Named here, the library is linked even where no test names anything
    // in it.
    mci::installBackend(std::make_unique<mci::Interpreter>(std::unique_ptr<mci::Engine>(ozvel_sdl_sound_engine())));
}

} // namespace testsupport
