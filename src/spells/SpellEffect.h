#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Geometry.h"

namespace gh {

class Node;

// A spell's visual effect: flies from one point to another (or shows at the target) over the
// flight the rules gave it. It decides nothing; the screen takes it away when the flight ends.
class SpellEffect : public Behaviour {
  public:
    // Creates the effect node under `layer`.
    static SpellEffect* Spawn(Node& layer, const std::string& effectToSpawn, Vec2 from, Vec2 to,
                              bool instant, double seconds);

    void Update() override;
    double Duration() const { return duration_; }

  private:
    Vec2 from_{};
    Vec2 to_{};
    double duration_ = 0.0;
    double startTime_ = 0.0;
};

}  // namespace gh
