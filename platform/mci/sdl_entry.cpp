#include "platform/mci/sdl_engine.h"

// The sound library's one entry point, which the programs look up by name
// (kSdlEngineEntry) once they have loaded the library.
extern "C" __attribute__((visibility("default"))) mci::Engine* ozvel_sdl_sound_engine()
{
    return new mci::SdlEngine;
}
