#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace gh {

class Node;

// A one-shot player for a spell's cast or landing sound: plays its clip once at the stored
// sound volume and then removes itself.
class SpellSound : public Behaviour {
  public:
    static constexpr const char* kVolumeSetting = "SoundVolume";

    // A new player under `parent` that plays `clip` at once.
    static SpellSound* Play(Node& parent, const std::string& clip);

    void PlaySpellSound(const std::string& clip);
    // The backend mixes a clip to its end on its own; once handed over, the player is done.
    bool IsPlaying() const { return false; }
    void Update() override;

    float volume = 1.0f;
    std::string playedClip;
};

}  // namespace gh
