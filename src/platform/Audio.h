#pragma once

#include <string>
#include <vector>

namespace gh {

// One-shot clips and one looping music track, by resource path.
class Audio {
  public:
    virtual ~Audio() = default;
    virtual void PlayClip(const std::string& resourcePath, float volume) = 0;
    virtual void PlayMusic(const std::string& resourcePath, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
};

// Plays nothing; remembers what it was asked, for tests and headless runs.
class SilentAudio final : public Audio {
  public:
    void PlayClip(const std::string& path, float volume) override {
        clips.push_back(path);
        lastClipVolume = volume;
    }
    void PlayMusic(const std::string& path, float volume) override {
        music = path;
        musicVolume = volume;
    }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void StopMusic() override { music.clear(); }

    std::vector<std::string> clips;
    float lastClipVolume = 0.0f;
    std::string music;
    float musicVolume = 0.0f;
};

}  // namespace gh
