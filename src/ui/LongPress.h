#pragma once

#include <functional>

#include "platform/Behaviour.h"

namespace gh {

class Node;

// Fires `onHold` once when a press on its node (or anything inside it) has lasted
// `holdSeconds` on the game clock. The click that ends such a press still reaches the node's
// listeners: they ask Held() to tell the hold from a tap.
class LongPress : public Behaviour {
  public:
    static constexpr double kHoldSeconds = 0.35;

    double holdSeconds = kHoldSeconds;
    std::function<void()> onHold;

    // True from the moment the hold fired until the next press begins.
    bool Held() const { return fired_; }
    void Update() override;

    static LongPress& Attach(Node& node, std::function<void()> onHold,
                             double holdSeconds = kHoldSeconds);

  private:
    bool pressing_ = false;
    bool fired_ = false;
};

}  // namespace gh
