/*
 * Keeps one music player and one sound player on the engine's persistent nodes, where they are
 * found again by node name. Ensure returns the kept player or makes it with the volume from the
 * user settings; Find only looks. Without an audio service the players still keep their state but
 * play nothing.
 */
#include "shell/MusicManager.h"

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "ui/UserSettings.h"

namespace gh {

namespace {

constexpr const char* kMusicName = "MusicManager";
constexpr const char* kSoundName = "SoundManager";

// Persistent() is reached through a const_cast so that a const engine can be searched; the lookup
// adds no node.
template <class T>
T* FindKept(const Engine& engine, const char* name) {
    Node* node = const_cast<Engine&>(engine).Persistent().Find(name);
    return node != nullptr ? node->Get<T>() : nullptr;
}

}  // namespace

MusicManager* MusicManager::Find(const Engine& engine) {
    return FindKept<MusicManager>(engine, kMusicName);
}

MusicManager& MusicManager::Ensure(Engine& engine) {
    if (MusicManager* kept = Find(engine))
        return *kept;
    auto* music = engine.Persistent().Add<Node>(kMusicName)->AddBehaviour<MusicManager>();
    // Plays at once, not a frame later: the first screen is never silent.
    music->volume_ = user_settings::MusicVolume(engine.GetServices().settings);
    // Play passes volume_ on, so the stored setting has to be read before this call.
    music->Play(music->backgroundMusic);
    return *music;
}

void MusicManager::Play(const std::string& clip) {
    // Noted even when there is no audio service, since PlayBackgroundMusic compares against it.
    playing_ = clip;
    if (Audio* audio = GetServices().audio)
        audio->PlayMusic(clip, volume_);
}

// Moving between screens lets the running track go on; after a battle playing_ differs, so the
// background music starts again.
void MusicManager::PlayBackgroundMusic() {
    if (playing_ != backgroundMusic)
        Play(backgroundMusic);
}

void MusicManager::PlayBattleMusic() {
    // From the start, even when a battle follows a battle.
    Play(battleMusic);
}

void MusicManager::SetVolume(float volume) {
    volume_ = volume;
    if (Audio* audio = GetServices().audio)
        audio->SetMusicVolume(volume);
}

SoundManager* SoundManager::Find(const Engine& engine) {
    return FindKept<SoundManager>(engine, kSoundName);
}

SoundManager& SoundManager::Ensure(Engine& engine) {
    if (SoundManager* kept = Find(engine))
        return *kept;
    auto* sound = engine.Persistent().Add<Node>(kSoundName)->AddBehaviour<SoundManager>();
    sound->volume_ = user_settings::SoundVolume(engine.GetServices().settings);
    return *sound;
}

void SoundManager::PlayButtonSound() {
    if (Audio* audio = GetServices().audio)
        audio->PlayClip(buttonSound, volume_);
}

}  // namespace gh
