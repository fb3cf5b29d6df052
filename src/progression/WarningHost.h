#pragma once

#include "platform/Behaviour.h"

namespace gh {

// Routes the game's refusal messages (GlobalData.ShowWarningPopup) to warning popups on this
// canvas while its scene runs.
class WarningHost : public Behaviour {
  public:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace gh
