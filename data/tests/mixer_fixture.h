#pragma once

// SDL2_mixer opened once for a suite the way the programs open it, so that a
// shipped sound is judged by what the programs would get from it.

#include "platform/mci/sdl_engine.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace datatest {

class MixerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The engine's own choice of sound font, so that MIDI loads here as it
        // does in the programs.
        if (qEnvironmentVariableIsEmpty("SDL_SOUNDFONTS"))
            qputenv("SDL_SOUNDFONTS", QFile::encodeName(mci::soundFontPath()));
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        Mix_Init(MIX_INIT_MID);
    }
    static void TearDownTestSuite()
    {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    struct Measure {
        bool loaded = false;
        double seconds = 0;
        int peak = 0;
    };
    static Measure measure(const QString& path)
    {
        Measure m;
        Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(path).constData());
        if (!chunk)
            return m;
        m.loaded = true;
        // Chunks hold samples converted to the device's format.
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        EXPECT_EQ(format, AUDIO_S16SYS);
        const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
        const Uint32 count = chunk->alen / 2;
        for (Uint32 i = 0; i < count; ++i)
            m.peak = std::max(m.peak, std::abs(int(samples[i])));
        m.seconds = rate > 0 && channels > 0 ? double(count) / rate / channels : 0;
        Mix_FreeChunk(chunk);
        return m;
    }
};

} // namespace datatest
