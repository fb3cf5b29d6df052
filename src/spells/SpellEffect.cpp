/*
 * Moves one picture in a straight line between two points to show a spell's flight. Spawn builds
 * the node and its behaviour and notes the start time; Update then works the position out afresh
 * from the engine clock, so uneven frames do not change the pace.
 */
#include "spells/SpellEffect.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Widgets.h"

namespace gh {

namespace {
constexpr float kEffectSize = 96.0f;
}

SpellEffect* SpellEffect::Spawn(Node& layer, const std::string& effectToSpawn, Vec2 from, Vec2 to,
                                double seconds) {
    auto* node = layer.Add<Image>("spellAnimation", effectToSpawn);
    node->pointerTarget = false;
    if (effectToSpawn.empty())
        node->color = Color{1.0f, 0.85f, 0.4f, 0.9f};
    // The pictures point right; one flying leftwards is turned round.
    node->mirrored = to.x < from.x;
    node->SetFrame(from.x - kEffectSize / 2, from.y - kEffectSize / 2, kEffectSize, kEffectSize);
    auto* effect = node->AddBehaviour<SpellEffect>();
    effect->from_ = from;
    effect->to_ = to;
    effect->duration_ = seconds;
    if (effect->GetScene() != nullptr)
        effect->startTime_ = effect->GetEngine().Time();
    return effect;
}

void SpellEffect::Update() {
    // Guards the division below; the picture then stays where Spawn put it.
    if (duration_ <= 0.0)
        return;
    // Clamped so the picture rests at the target once time is up: a 0.5 second flight begun at
    // 10.0 has t = 0.4 at 10.2.
    const double t = std::clamp((GetEngine().Time() - startTime_) / duration_, 0.0, 1.0);
    const auto f = static_cast<float>(t);
    GetNode()->SetPosition({from_.x + (to_.x - from_.x) * f - kEffectSize / 2,
                            from_.y + (to_.y - from_.y) * f - kEffectSize / 2});
}

}  // namespace gh
