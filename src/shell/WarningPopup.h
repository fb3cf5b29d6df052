#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace gh {

class Node;
class Text;

// A refusal message on the screen's main canvas; several may stack, each closes on its own.
class WarningPopup : public Behaviour {
  public:
    Text* warningText = nullptr;
    void SetText(const std::string& text);
    void ClosePopup();

    // Makes a new popup on the canvas with that text.
    static WarningPopup& Show(Node& canvas, const std::string& text);
};

// Routes the game's refusal messages (GlobalData.ShowWarningPopup) to warning popups on this
// canvas while its scene runs.
class WarningHost : public Behaviour {
  public:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace gh
