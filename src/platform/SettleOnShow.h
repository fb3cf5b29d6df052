#pragma once

#include <cstdint>
#include <memory>

#include "platform/Behaviour.h"

namespace gh {

// Put on a panel that appears over a screen: each time it is shown, input settles for a
// moment, so that the second tap of a double tap meant for what was there does not land on it.
class SettleOnShow : public Behaviour {
  public:
    void Update() override;
    std::unique_ptr<Behaviour> Clone() const override { return std::make_unique<SettleOnShow>(); }

  private:
    int64_t lastShownFrame_ = -2;
};

}  // namespace gh
