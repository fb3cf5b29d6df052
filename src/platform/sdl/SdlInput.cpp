/*
 * Turns SDL events into the game's input events, with pointer positions mapped from the window to
 * the canvas. The overload that takes a PointerTrack comes first: it handles touch itself, drops
 * the mouse events SDL derives from touch, and hands the rest to the overload for mouse, wheel and
 * keyboard. Both write the same last position, so a wheel turn, translated without a position of
 * its own, lands where the finger or mouse was last.
 */
#include "platform/sdl/SdlInput.h"

namespace gh {

std::string KeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // the phone's back button
            return "Escape";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "Return";
        case SDLK_BACKSPACE:
            return "Backspace";
        case SDLK_SPACE:
            return "Space";
        default:
            break;
    }
    // SDL's letter keycodes are the lowercase ASCII codes in a row, so the distance from SDLK_a
    // picks the capital: SDLK_c is 2 along and gives "C".
    if (key >= SDLK_a && key <= SDLK_z)
        return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9)
        return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    return SDL_GetKeyName(key);
}

namespace {

std::optional<InputEvent> TranslateFinger(const SDL_TouchFingerEvent& f, Uint32 type,
                                          const CanvasMapping& mapping, Vec2 pixelSize,
                                          PointerTrack& track) {
    if (type == SDL_FINGERDOWN) {
        // A finger is already down, so this one is never stored and its later moves and lift fail
        // the id test below.
        if (track.finger)
            return std::nullopt;
        track.finger = f.fingerId;
    } else if (!track.finger || *track.finger != f.fingerId) {
        return std::nullopt;
    }
    // Touch positions run from 0 to 1: x = 0.5 on an output 1920 pixels wide is pixel 960 before
    // the mapping.
    track.last = mapping.ToCanvas({f.x * pixelSize.x, f.y * pixelSize.y});
    if (type == SDL_FINGERUP) {
        // Frees the slot for the next finger; the lift still reports its position, which stays in
        // track.last.
        track.finger.reset();
        return InputEvent::Pointer(InputEvent::Kind::PointerUp, track.last);
    }
    return InputEvent::Pointer(
        type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerMove,
        track.last);
}

}  // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& e, const CanvasMapping& mapping,
                                         float pixelsPerPoint, Vec2 pixelSize,
                                         PointerTrack& track) {
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return TranslateFinger(e.tfinger, e.type, mapping, pixelSize, track);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID)
                return std::nullopt;
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                return std::nullopt;
            break;
        default:
            break;
    }
    return TranslateEvent(e, mapping, pixelsPerPoint, track.last);
}

std::optional<InputEvent> TranslateEvent(const SDL_Event& e, const CanvasMapping& mapping,
                                         float pixelsPerPoint, Vec2& lastPointer) {
    auto toCanvas = [&](int x, int y) {
        return mapping.ToCanvas(
            {static_cast<float>(x) * pixelsPerPoint, static_cast<float>(y) * pixelsPerPoint});
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons return before lastPointer is touched, so they do not move the spot a
            // wheel turn is sent to.
            if (e.button.button != SDL_BUTTON_LEFT)
                return std::nullopt;
            lastPointer = toCanvas(e.button.x, e.button.y);
            return InputEvent::Pointer(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown
                                                                     : InputEvent::Kind::PointerUp,
                                       lastPointer);
        case SDL_MOUSEMOTION:
            lastPointer = toCanvas(e.motion.x, e.motion.y);
            return InputEvent::Pointer(InputEvent::Kind::PointerMove, lastPointer);
        case SDL_MOUSEWHEEL: {
            float notches = e.wheel.preciseY;
            // With flipped ("natural") scrolling SDL reports the opposite sign; negating it gives
            // one meaning to the sign on both settings.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                notches = -notches;
            if (notches == 0.0f)
                return std::nullopt;
            return InputEvent::WheelAt(lastPointer, notches);
        }
        case SDL_KEYDOWN:
            // Held keys repeat only for deleting text.
            if (e.key.repeat != 0 && e.key.keysym.sym != SDLK_BACKSPACE)
                return std::nullopt;
            return InputEvent::KeyPress(KeyName(e.key.keysym.sym));
        case SDL_TEXTINPUT:
            return InputEvent::Typed(e.text.text);
        default:
            return std::nullopt;
    }
}

}  // namespace gh
