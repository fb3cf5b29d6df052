#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace gh {

class Engine;

// The music player kept across screens ("MusicManager"): the background music from the first
// screen on, the battle music while a battle runs.
class MusicManager : public Behaviour {
  public:
    std::string backgroundMusic = "Sounds/Music/Background";
    std::string battleMusic = "Sounds/Music/Battle";

    void PlayBackgroundMusic();
    void PlayBattleMusic();
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    const std::string& Playing() const { return playing_; }

    // The kept player, made and started on its first call; a second one is never made.
    static MusicManager& Ensure(Engine& engine);
    static MusicManager* Find(const Engine& engine);

  private:
    void Play(const std::string& clip);
    float volume_ = 1.0f;
    std::string playing_;
};

// The sound player kept across screens ("SoundManager"): the button sound.
class SoundManager : public Behaviour {
  public:
    std::string buttonSound = "Sounds/UI/Button";

    void PlayButtonSound();
    void SetVolume(float volume) { volume_ = volume; }
    float Volume() const { return volume_; }

    static SoundManager& Ensure(Engine& engine);
    static SoundManager* Find(const Engine& engine);

  private:
    float volume_ = 1.0f;
};

}  // namespace gh
