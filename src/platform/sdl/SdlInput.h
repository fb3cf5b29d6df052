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

// What pointer translation keeps between events: where the pointer was last, and the finger
// that drives it. The first finger down acts as the mouse does; other fingers are ignored
// until it lifts, so that a palm or a second thumb cannot start a second press.
struct PointerTrack {
    Vec2 last{};
    std::optional<SDL_FingerID> finger;
};

// As above, with touch too: finger positions are fractions of the window, `pixelSize` is the
// renderer's output in pixels. Mouse events that SDL makes up from touches are dropped, since
// the finger events already carry them.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, const CanvasMapping& mapping,
                                         float pixelsPerPoint, Vec2 pixelSize, PointerTrack& track);

}  // namespace gh
