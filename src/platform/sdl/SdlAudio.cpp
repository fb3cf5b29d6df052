/*
 * Plays sound effects and one looping music track through SDL_mixer. Open must succeed first:
 * until then the play, stop and volume calls return at once. A resource path goes through FileFor
 * to a file on disk, and the loaded clip is cached for the object's lifetime, while music is held
 * one track at a time and freed on each change. Missing sounds are logged and then skipped, so
 * callers get no error to handle.
 */
#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include "platform/Resources.h"

namespace gh {

SdlAudio::SdlAudio(const Resources* resources) : resources_(resources) {}

// A failed Open has already undone its own setup, so there is nothing to release then. Otherwise
// playback halts before the chunks and music it reads are freed, and all of them go before the
// mixer closes.
SdlAudio::~SdlAudio() {
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_ != nullptr)
        Mix_FreeMusic(music_);
    for (auto& [path, chunk] : clips_) {
        if (chunk != nullptr)
            Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return std::string("no audio: ") + SDL_GetError();
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        const std::string why = std::string("no audio device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    Mix_AllocateChannels(16);
    open_ = true;
    return {};
}

// Scales 0..1 to the mixer's 0..128, so 0.5 gives 64. NaN would pass through the clamp and has no
// meaningful integer, so it becomes silence; infinity does too, rather than full volume.
int SdlAudio::MixerVolume(float volume) {
    if (!std::isfinite(volume))
        volume = 0.0f;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::string SdlAudio::FileFor(const std::string& resourcePath) {
    if (resources_ != nullptr) {
        // The order is a preference: when both files exist, the .ogg wins.
        for (const char* ext : {".ogg", ".wav"}) {
            if (auto file = resources_->Resolve(resourcePath, ext))
                return file->string();
        }
    }
    // The insert succeeds only the first time a path is seen, which limits the warning to one per
    // path.
    if (reported_.insert(resourcePath).second)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "sound \"%s\" not found", resourcePath.c_str());
    return {};
}

void SdlAudio::PlayClip(const std::string& resourcePath, float volume) {
    if (!open_)
        return;
    auto it = clips_.find(resourcePath);
    if (it == clips_.end()) {
        Mix_Chunk* chunk = nullptr;
        if (const std::string file = FileFor(resourcePath); !file.empty()) {
            chunk = Mix_LoadWAV(file.c_str());
            if (chunk == nullptr)
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "sound \"%s\": %s", resourcePath.c_str(),
                            Mix_GetError());
        }
        // A failed load is stored as null as well, so later calls neither search the disk nor log
        // again.
        it = clips_.emplace(resourcePath, chunk).first;
    }
    if (it->second == nullptr)
        return;
    // Channel -1 takes any free channel. When all 16 are busy the result is -1 and the clip is
    // dropped. A channel keeps its volume from the previous clip, so it is set on each play.
    const int channel = Mix_PlayChannel(-1, it->second, 0);
    if (channel >= 0)
        Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudio::PlayMusic(const std::string& resourcePath, float volume) {
    if (!open_)
        return;
    Mix_VolumeMusic(MixerVolume(volume));
    if (resourcePath == musicPath_ && Mix_PlayingMusic() != 0)
        return;  // the same track goes on
    // Stopping also clears musicPath_, so a track that then fails to load is not taken for the
    // current one and the next request tries again.
    StopMusic();
    const std::string file = FileFor(resourcePath);
    if (file.empty())
        return;
    music_ = Mix_LoadMUS(file.c_str());
    if (music_ == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "music \"%s\": %s", resourcePath.c_str(),
                    Mix_GetError());
        return;
    }
    musicPath_ = resourcePath;
    // -1 loops the track until it is stopped.
    Mix_PlayMusic(music_, -1);
    Mix_VolumeMusic(MixerVolume(volume));
}

void SdlAudio::SetMusicVolume(float volume) {
    if (open_)
        Mix_VolumeMusic(MixerVolume(volume));
}

void SdlAudio::StopMusic() {
    if (!open_)
        return;
    Mix_HaltMusic();
    if (music_ != nullptr)
        Mix_FreeMusic(music_);
    music_ = nullptr;
    musicPath_.clear();
}

}  // namespace gh
