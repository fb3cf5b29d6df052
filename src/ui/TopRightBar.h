#pragma once

#include <cstdint>
#include <functional>

#include "platform/Behaviour.h"

namespace gh {

class Button;
class Node;
class Text;

// The bar in the top right corner of a screen: the player's gold, the way home and the
// settings. Built by TopRightBar::Build (node "TopRightBar" with "goldAmount", "homeButton",
// "settingsButton"); it keeps itself against the right edge.
class TopRightBar : public Behaviour {
  public:
    // Opens a settings popup on the given canvas. Until the settings exist the bar hides its
    // settings button.
    static inline std::function<void(Node& canvas)> settingsPopup;
    // The player's gold as the bar shows it; the game's wiring fills it (0 until then).
    static inline std::function<std::int64_t()> goldSource;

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
