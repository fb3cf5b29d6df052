#pragma once

#include <functional>
#include <string>

namespace gh {

class Button;
class Node;
class Text;
class TopRightBar;

struct ScreenHeaderOptions {
    float titleWidth = 1200;
    // When set, a "backButton" left of the title runs it.
    std::function<void()> onBack = nullptr;
    bool homeButton = true;
    bool settingsButton = true;
};

// The top of a screen: its "title" at the top left (after the back button, if any) and the
// top right bar with the gold, the way home and the settings.
struct ScreenHeader {
    Text* title = nullptr;
    Button* backButton = nullptr;  // null without onBack
    TopRightBar* bar = nullptr;

    static ScreenHeader Build(Node& canvas, const std::string& title,
                              const ScreenHeaderOptions& options = {});
};

}  // namespace gh
