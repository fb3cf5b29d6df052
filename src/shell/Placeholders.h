#pragma once

#include <string>

#include "platform/Engine.h"

namespace gh {

class Node;
class Scene;

// Stand-in screens for scenes whose own screen is not built yet: they show the screen's
// title and say so, and offer only the way home. A real screen replaces its stand-in in one
// line of RegisterGameScenes.
Node& BuildPlaceholderScreen(Scene& scene, const std::string& title);

// The builder of a stand-in screen with that title, to register under the scene's name.
SceneBuilder Placeholder(std::string title);

}  // namespace gh
