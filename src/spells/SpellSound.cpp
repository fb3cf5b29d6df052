/*
 * Plays one clip through a throwaway child node: Play starts the sound at once, and the node's
 * next Update destroys it, because IsPlaying is always false.
 */
#include "spells/SpellSound.h"

#include "platform/Audio.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace gh {

SpellSound* SpellSound::Play(Node& parent, const std::string& clip) {
    auto* node = parent.Add<Node>("spellSound");
    node->SetSize({0, 0});
    auto* sound = node->AddBehaviour<SpellSound>();
    sound->PlaySpellSound(clip);
    return sound;
}

void SpellSound::PlaySpellSound(const std::string& clip) {
    // Recorded before the checks, so it names the requested clip even when nothing is played.
    playedClip = clip;
    if (GetScene() == nullptr)
        return;
    Services& services = GetServices();
    volume =
        services.settings != nullptr ? services.settings->GetFloat(kVolumeSetting, 1.0f) : 1.0f;
    if (services.audio != nullptr && !clip.empty())
        services.audio->PlayClip(clip, volume);
}

void SpellSound::Update() {
    if (!IsPlaying())
        GetNode()->Destroy();
}

}  // namespace gh
