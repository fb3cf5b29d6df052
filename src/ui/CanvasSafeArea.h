#pragma once

#include "platform/Behaviour.h"
#include "platform/Geometry.h"

namespace gh {

// Keeps a full-screen panel inside the part of the screen that no notch or rounded corner
// covers: its anchors follow the platform's safe area, divided by the root canvas's size, when
// it starts and on any frame where the safe area has changed.
class CanvasSafeArea : public Behaviour {
  public:
    Rect safeArea{};
    Rect lastSafeArea{};

    void Start() override;
    void Update() override;
    // Applies the safe area now, whether or not it changed.
    void ManualRun();

  private:
    void Apply(const Rect& area);
};

}  // namespace gh
