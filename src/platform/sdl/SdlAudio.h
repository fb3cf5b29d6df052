#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>

#include "platform/Audio.h"

namespace gh {

class Resources;

// Sounds through SDL_mixer: clips and music by resource path (.ogg or .wav under the assets).
// When no audio device opens, it stays silent.
class SdlAudio final : public Audio {
  public:
    explicit SdlAudio(const Resources* resources);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Empty when a device opened, otherwise why not.
    std::string Open();
    bool IsOpen() const { return open_; }

    void PlayClip(const std::string& resourcePath, float volume) override;
    void PlayMusic(const std::string& resourcePath, float volume) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;

  private:
    std::string FileFor(const std::string& resourcePath);
    static int MixerVolume(float volume);

    const Resources* resources_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> clips_;
    std::set<std::string> reported_;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
};

}  // namespace gh
