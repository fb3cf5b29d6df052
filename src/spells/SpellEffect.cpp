/*
 * Carries a projectile to its landing as a timed picture. Spawn sets up the node and starts Fly,
 * which only waits for the duration, while Update moves the picture along the line in step with
 * the same clock. Landing and Cancel exclude each other through two flags, and whichever comes
 * first reports onGone and destroys the node.
 */
#include "spells/SpellEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Widgets.h"

namespace gh {

namespace {
constexpr float kEffectSize = 96.0f;
}

SpellEffect* SpellEffect::Spawn(Node& layer, const std::string& effectToSpawn, Vec2 from, Vec2 to,
                                bool instant, ProjectilePtr projectile,
                                std::function<void(Projectile&)> onLanding) {
    auto* node = layer.Add<Image>("spellAnimation", effectToSpawn);
    node->pointerTarget = false;
    if (effectToSpawn.empty())
        node->color = Color{1.0f, 0.85f, 0.4f, 0.9f};
    // An instant effect starts at its target, so it neither travels nor gets mirrored.
    const Vec2 start = instant ? to : from;
    // The pictures point right; one flying leftwards is turned round.
    node->mirrored = to.x < start.x;
    node->SetFrame(start.x - kEffectSize / 2, start.y - kEffectSize / 2, kEffectSize, kEffectSize);
    auto* effect = node->AddBehaviour<SpellEffect>();
    effect->from_ = start;
    effect->to_ = to;
    if (instant) {
        effect->duration_ = kInstantDuration;
    } else {
        const float distance = std::hypot(to.x - start.x, to.y - start.y);
        // A distance of 1000 takes 0.4 seconds; 100 would take 0.04 and is raised to 0.1, and 2000
        // is cut from 0.8 to 0.6.
        effect->duration_ =
            std::clamp(static_cast<double>(distance / kFlightSpeed), kMinFlight, kMaxFlight);
    }
    effect->projectile_ = std::move(projectile);
    effect->onLanding_ = std::move(onLanding);
    // Without a scene the routine is not started, so the landing callback does not run.
    if (effect->GetScene() != nullptr) {
        effect->startTime_ = effect->GetEngine().Time();
        effect->StartRoutine(effect->Fly());
    }
    return effect;
}

Routine SpellEffect::Fly() {
    co_await Wait(duration_);
    if (landed_ || cancelled_)
        co_return;
    // Set before onGone, so a Cancel made from that callback does nothing.
    landed_ = true;
    if (onGone)
        onGone(this);
    // Keep the projectile alive through the landing even if the effect is cancelled inside it.
    ProjectilePtr projectile = projectile_;
    // Taken out of the member first, so the call below does not depend on the effect outliving its
    // node.
    auto onLanding = std::move(onLanding_);
    GetNode()->Destroy();
    if (onLanding && projectile)
        onLanding(*projectile);
}

void SpellEffect::Update() {
    if (landed_ || duration_ <= 0.0)
        return;
    const double t = std::clamp((GetEngine().Time() - startTime_) / duration_, 0.0, 1.0);
    const auto f = static_cast<float>(t);
    GetNode()->SetPosition({from_.x + (to_.x - from_.x) * f - kEffectSize / 2,
                            from_.y + (to_.y - from_.y) * f - kEffectSize / 2});
}

void SpellEffect::Cancel() {
    if (landed_ || cancelled_)
        return;
    cancelled_ = true;
    if (onGone)
        onGone(this);
    GetNode()->Destroy();
}

}  // namespace gh
