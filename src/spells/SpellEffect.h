#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Geometry.h"

namespace gh {

class Node;

// A spell's visual effect: flies from one point to another over the flight the rules gave it;
// an instant spell's comes with both points at the target, so it shows there. It decides
// nothing; the screen takes it away when the flight ends.
class SpellEffect : public Behaviour {
  public:
    // Creates the effect node under `layer`.
    static SpellEffect* Spawn(Node& layer, const std::string& effectToSpawn, Vec2 from, Vec2 to,
                              double seconds);

    void Update() override;

  private:
    Vec2 from_{};
    Vec2 to_{};
    double duration_ = 0.0;
    double startTime_ = 0.0;
};

}  // namespace gh
