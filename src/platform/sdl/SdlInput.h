#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/Input.h"
#include "platform/sdl/CanvasMapping.h"

namespace gh {

// The game's name of a key: "Escape", "Return", "Backspace", "Space", letters "A"…"Z",
// digits, otherwise SDL's own key name.
std::string KeyName(SDL_Keycode key);

// Turns one SDL event into the game's input, with pointer positions in canvas units. Window
// coordinates are first scaled to renderer pixels (`pixelsPerPoint`, for high-density
// screens). Events the game does not use give nothing.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, const CanvasMapping& mapping,
                                         float pixelsPerPoint, Vec2& lastPointer);

}  // namespace gh
