#pragma once

#include <functional>

#include "platform/Behaviour.h"

namespace gh {

class Button;
class Node;
class Text;

// The bar in the top right corner of a screen: the player's gold, the way home and the
// settings.
class TopRightBar : public Behaviour {
  public:
    // Opens a settings popup on the given canvas. Until the settings exist the bar hides its
    // settings button.
    static inline std::function<void(Node& canvas)> settingsPopup;

    Text* goldAmount = nullptr;
    Button* settingsButton = nullptr;
    Button* homeButton = nullptr;
    bool showSettingsButton = true;
    bool showHomeButton = true;

    void Start() override;
    void Update() override;
    void GoToHomeScene();
    void SettingsClick();

    // Adds the bar to a screen's canvas.
    static TopRightBar& Build(Node& canvas, bool showHomeButton = true,
                              bool showSettingsButton = true);
};

}  // namespace gh
