#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace gh {

class Node;
class Text;

// A refusal message on the screen's main canvas: "WarningPopup" with "warningText" and an OK
// button ("ClosePopup"). Several may stack, each closes on its own.
class WarningPopup : public Behaviour {
  public:
    Text* warningText = nullptr;
    void SetText(const std::string& text);
    void ClosePopup();

    // Makes a new popup on the canvas with that text.
    static WarningPopup& Show(Node& canvas, const std::string& text);
};

}  // namespace gh
