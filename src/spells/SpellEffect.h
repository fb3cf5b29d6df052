#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Geometry.h"
#include "spells/Projectile.h"

namespace gh {

class Node;

// A spell's visual effect: flies from one marker to another (or shows at the target) and
// calls back exactly once when it lands, then goes away. Cancelled effects never land.
class SpellEffect : public Behaviour {
  public:
    static constexpr float kFlightSpeed = 2500.0f;  // canvas units per second
    static constexpr double kMinFlight = 0.1;
    static constexpr double kMaxFlight = 0.6;
    static constexpr double kInstantDuration = 0.2;

    // Creates the effect node under `layer` and sends it; `onLanding` runs once on arrival.
    static SpellEffect* Spawn(Node& layer, const std::string& effectToSpawn, Vec2 from, Vec2 to,
                              bool instant, ProjectilePtr projectile,
                              std::function<void(Projectile&)> onLanding);

    void Update() override;
    void Cancel();
    bool Landed() const { return landed_; }
    bool Cancelled() const { return cancelled_; }
    const ProjectilePtr& GetProjectile() const { return projectile_; }
    // Told once when the effect lands or is cancelled, before anything else happens.
    std::function<void(SpellEffect*)> onGone;
    double Duration() const { return duration_; }

  private:
    Routine Fly();

    Vec2 from_{};
    Vec2 to_{};
    double duration_ = 0.0;
    double startTime_ = 0.0;
    bool landed_ = false;
    bool cancelled_ = false;
    ProjectilePtr projectile_;
    std::function<void(Projectile&)> onLanding_;
};

}  // namespace gh
