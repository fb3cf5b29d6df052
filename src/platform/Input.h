#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"

namespace gh {

class Button;
class Engine;
class Node;

struct InputEvent {
    enum class Kind { PointerDown, PointerUp, PointerMove, Wheel, Key, Text };
    Kind kind = Kind::PointerMove;
    Vec2 position{};     // canvas units
    float wheel = 0.0f;  // notches, positive scrolls up
    std::string key;     // "Escape", "Return", "Backspace", "Space", "A" …
    std::string text;    // typed UTF-8

    static InputEvent Pointer(Kind kind, Vec2 position);
    static InputEvent WheelAt(Vec2 position, float notches);
    static InputEvent KeyPress(std::string key);
    static InputEvent Typed(std::string text);
};

// The key names the game reacts to: "Escape", "Return", "Backspace", "Space", "Tab", "A"…"Z",
// "0"…"9". Scripts may press only these, so that a misspelt key cannot pass unnoticed.
bool IsKnownKeyName(std::string_view name);

// Turns pointer and key events into clicks, drags, scrolls and typing on the current scene.
class InputDispatcher {
  public:
    explicit InputDispatcher(Engine& engine) : engine_(engine) {}

    void Dispatch(const InputEvent& event);
    // The topmost active pointer target under the position, or null.
    Node* HitTest(Vec2 position) const;
    // Press and release on the node, or on the control it belongs to, as a script's `click`
    // does; false when nothing took it.
    bool Click(Node& node);
    // What a press at the node's centre would reach instead of the node's own control (a
    // popup's veil, a tutorial's darkened screen, a list's clipped edge), or null when the
    // node itself is reached there.
    Node* CoveredBy(Node& node) const;
    void Press(Node& node);
    bool Release(Node& node);
    // Drops references into a scene that is going away; input then settles as on any new
    // screen.
    void Reset();
    // Forgets a node that is about to be freed.
    void Forget(const Node& node);

    // A tap aimed at what was there before must not land on a screen, panel or turn that has
    // just appeared: presses and keys are dropped until this much game time has passed.
    static constexpr double kSettleSeconds = 0.25;
    void HoldOff(double seconds = kSettleSeconds);
    // Whether presses and keys are being dropped right now.
    bool Settling() const;
    // The control under the pointer (for its hover look), or null.
    Node* Hovered() const;

    Node* Focused() const { return focused_; }
    // Gives the keyboard to an input field (null: to nothing), ending the last one's edit.
    void Focus(Node* node);
    // Where the pointer was last seen, once it has been seen at all (hover effects).
    bool PointerSeen() const { return pointerSeen_; }
    Vec2 PointerPosition() const { return lastPosition_; }
    // The node under a press that has not been released yet, or null.
    Node* Pressed() const { return pressed_; }
    // How long the current press has lasted on the game clock; once released, how long the
    // last press lasted (pointer-up and click handlers read it to tell a hold from a tap).
    double PressSeconds() const;
    // Whether the press lasted at least that long, tolerant of clock accumulation.
    bool HeldFor(double seconds) const { return PressSeconds() + 1e-9 >= seconds; }
    // Beyond this distance between press and release a press is a drag, not a click.
    static constexpr float kClickSlop = 24.0f;

    // Runs after every button that took a click, whoever clicked it (the button sound).
    std::function<void(Button&)> onButtonClick;

  private:
    void PointerDown(Vec2 position);
    void PointerUp(Vec2 position);
    void PointerMove(Vec2 position);
    void Key(const std::string& key);
    Node* HandlerFor(Node* hit) const;

    Engine& engine_;
    Node* pressed_ = nullptr;
    Node* focused_ = nullptr;
    double settleUntil_ = 0.0;
    // Each press releases at most once, so that a button acts once per press.
    bool released_ = true;
    Vec2 pressPosition_{};
    Vec2 lastPosition_{};
    bool dragged_ = false;
    bool pointerSeen_ = false;
    bool pressing_ = false;
    double pressStart_ = 0.0;
    double releaseTime_ = 0.0;
};

}  // namespace gh
