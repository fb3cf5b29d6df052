/*
 * Checks the SDL audio layer by asking the mixer itself what is playing and how loud. A short
 * silent WAV goes into a temporary folder that serves as the resource root, and the one sound is
 * used both as clip and as music. Names without a file must do no harm, and a missing track must
 * leave no music playing.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/Resources.h"
#include "platform/sdl/SdlAudio.h"

namespace gh {
namespace {

// A tenth of a second of 16-bit mono silence as a WAV file.
void WriteWav(const std::filesystem::path& file) {
    const uint32_t rate = 22050, samples = rate / 10, dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size counts all that follows its own field: 36 header bytes plus the data. Here
    // 2205 samples of 2 bytes make 4410, so 4446 is written.
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i)
        u16(0);
}

TEST(SdlAudio, PlaysClipsAndLoopsMusicAndShrugsOffMissingSounds) {
    const auto root = std::filesystem::temp_directory_path() / "gh-audio-test";
    std::filesystem::create_directories(root / "Sounds");
    WriteWav(root / "Sounds" / "Click.wav");
    Resources resources(root);
    SdlAudio audio(&resources);
    ASSERT_EQ(audio.Open(), "");  // the dummy audio driver
    audio.PlayClip("Sounds/Click", 0.5f);
    audio.PlayClip("Sounds/Nothing", 1.0f);
    audio.PlayMusic("Sounds/Click", 0.8f);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 102);  // 0.8 of the mixer's 128
    audio.SetMusicVolume(2.0f);           // clamped
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    audio.StopMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    audio.PlayMusic("Sounds/Nothing", 1.0f);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace gh
