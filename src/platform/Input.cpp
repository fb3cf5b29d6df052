/*
 * Turns input events into presses, drags, clicks, focus changes and key shortcuts on the current
 * scene's nodes. Pointer events look up the node under the position, then the nearest ancestor
 * that handles it; that handler is held from press to release. Scripted clicks share Press and
 * Release with the real pointer, so both have the same effects. The pressed and focused nodes are
 * only pointed at, so Forget or Reset has to drop them before the nodes are freed.
 */
#include "platform/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Widgets.h"

namespace gh {

InputEvent InputEvent::Pointer(Kind kind, Vec2 position) {
    InputEvent e;
    e.kind = kind;
    e.position = position;
    return e;
}

InputEvent InputEvent::WheelAt(Vec2 position, float notches) {
    InputEvent e;
    e.kind = Kind::Wheel;
    e.position = position;
    e.wheel = notches;
    return e;
}

InputEvent InputEvent::KeyPress(std::string key) {
    InputEvent e;
    e.kind = Kind::Key;
    e.key = std::move(key);
    return e;
}

// Letters count only in upper case: "A" is known, "a" is not. An empty name matches nothing.
bool IsKnownKeyName(std::string_view name) {
    if (name.size() == 1)
        return (name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9');
    return name == "Escape" || name == "Return" || name == "Backspace" || name == "Space" ||
           name == "Tab";
}

InputEvent InputEvent::Typed(std::string text) {
    InputEvent e;
    e.kind = Kind::Text;
    e.text = std::move(text);
    return e;
}

namespace {

bool HasPointerBehaviour(const Node& node) {
    for (const auto& b : node.Behaviours()) {
        if (b->HandlesPointer())
            return true;
    }
    return false;
}

bool IsControl(const Node* node) {
    return dynamic_cast<const Button*>(node) != nullptr ||
           dynamic_cast<const InputField*>(node) != nullptr ||
           dynamic_cast<const Slider*>(node) != nullptr ||
           dynamic_cast<const ScrollList*>(node) != nullptr;
}

// `lifted` is the lifted node being tested on its own; other lifted nodes were tested first.
Node* HitIn(Node& node, Vec2 p, const Node* lifted = nullptr) {
    if (!node.ActiveSelf() || node.IsDestroyed())
        return nullptr;
    // Lifted nodes met on the way down are skipped, or they would be hit again at their ordinary
    // place in the tree.
    if (node.LiftedLayer() > 0 && &node != lifted)
        return nullptr;
    // A miss alone does not end the search, since children may reach beyond their parent's
    // rectangle.
    const bool inside = node.WorldRect().Contains(p);
    // Scroll lists clip their entries.
    if (!inside && dynamic_cast<ScrollList*>(&node) != nullptr)
        return nullptr;
    // Walked backwards, so the child drawn last, on top, is asked first. The node itself comes
    // after all its children.
    auto order = node.ChildrenInDrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (Node* hit = HitIn(**it, p, lifted))
            return hit;
    }
    return inside && node.IsPointerTarget() ? &node : nullptr;
}

template <class T>
T* NearestOfKind(Node* node) {
    for (Node* n = node; n != nullptr; n = n->Parent()) {
        if (auto* t = dynamic_cast<T*>(n))
            return t;
    }
    return nullptr;
}

}  // namespace

Node* InputDispatcher::HitTest(Vec2 position) const {
    Scene* scene = engine_.CurrentScene();
    if (scene == nullptr)
        return nullptr;
    for (Node* lifted : scene->Root().LiftedNodes()) {
        if (Node* hit = HitIn(*lifted, position, lifted))
            return hit;
    }
    return HitIn(scene->Root(), position);
}

// Disabled controls count as handlers too, so a press on one stops there instead of reaching an
// ancestor.
Node* InputDispatcher::HandlerFor(Node* hit) const {
    for (Node* n = hit; n != nullptr; n = n->Parent()) {
        if (IsControl(n) || HasPointerBehaviour(*n))
            return n;
    }
    return nullptr;
}

void InputDispatcher::HoldOff(double seconds) {
    // The maximum keeps a short hold-off from cutting a longer one short.
    settleUntil_ = std::max(settleUntil_, engine_.Time() + seconds);
}

bool InputDispatcher::Settling() const {
    // Tolerant of the clock's accumulation, as waits are.
    return engine_.Time() + 1e-9 < settleUntil_;
}

// The hit test is done afresh on each call, so the answer follows nodes that move under a resting
// pointer. Before the first pointer event there is no position to go by.
Node* InputDispatcher::Hovered() const {
    if (!pointerSeen_)
        return nullptr;
    return HandlerFor(HitTest(lastPosition_));
}

void InputDispatcher::Dispatch(const InputEvent& event) {
    const bool press =
        event.kind == InputEvent::Kind::PointerDown || event.kind == InputEvent::Kind::Key;
    // While settling, presses and keys are dropped but the pointer's position is still noted for
    // hovering. Releases, moves, wheel and text pass; with nothing pressed, a release has no
    // effect.
    if (press && Settling()) {
        if (event.kind == InputEvent::Kind::PointerDown) {
            pointerSeen_ = true;
            lastPosition_ = event.position;
        }
        return;
    }
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            PointerDown(event.position);
            break;
        case InputEvent::Kind::PointerUp:
            PointerUp(event.position);
            break;
        case InputEvent::Kind::PointerMove:
            PointerMove(event.position);
            break;
        case InputEvent::Kind::Wheel:
            if (auto* list = NearestOfKind<ScrollList>(HitTest(event.position))) {
                list->Wheel(event.wheel);
            }
            break;
        case InputEvent::Kind::Key:
            Key(event.key);
            break;
        case InputEvent::Kind::Text:
            if (auto* field = dynamic_cast<InputField*>(focused_))
                field->Insert(event.text);
            break;
    }
}

void InputDispatcher::PointerDown(Vec2 position) {
    pressPosition_ = lastPosition_ = position;
    pointerSeen_ = true;
    dragged_ = false;
    Node* target = HandlerFor(HitTest(position));
    // Pressing anything but an input field ends the current edit at once. Pressing another field
    // keeps the old focus until the release, which moves it.
    if (dynamic_cast<InputField*>(target) == nullptr)
        Focus(nullptr);
    pressed_ = target;
    if (target != nullptr)
        Press(*target);
    if (auto* slider = dynamic_cast<Slider*>(target); slider != nullptr && slider->interactable) {
        slider->DragTo(position);
    }
}

void InputDispatcher::PointerMove(Vec2 position) {
    // Taken before lastPosition_ is overwritten, as the list scrolls by the movement since the
    // last event.
    const Vec2 delta{position.x - lastPosition_.x, position.y - lastPosition_.y};
    lastPosition_ = position;
    pointerSeen_ = true;
    if (pressed_ == nullptr)
        return;
    // Once set, this stays until the next press: moving back to the starting point does not make
    // it a click again.
    if (std::hypot(position.x - pressPosition_.x, position.y - pressPosition_.y) > kClickSlop) {
        dragged_ = true;
    }
    // An active slider takes the drag even inside a scroll list, and without waiting for the slop.
    // A disabled one leaves it to the list around it.
    if (auto* slider = dynamic_cast<Slider*>(pressed_); slider != nullptr && slider->interactable) {
        slider->DragTo(position);
    } else if (auto* list = NearestOfKind<ScrollList>(pressed_); list != nullptr && dragged_) {
        list->DragBy(delta);
    }
}

// While the press is held this grows with the game clock; afterwards it stays at the length of the
// last press.
double InputDispatcher::PressSeconds() const {
    return (pressing_ ? engine_.Time() : releaseTime_) - pressStart_;
}

void InputDispatcher::PointerUp(Vec2 position) {
    Node* target = pressed_;
    pressed_ = nullptr;
    if (pressing_) {
        pressing_ = false;
        releaseTime_ = engine_.Time();
    }
    if (target == nullptr || target->IsDestroyed())
        return;
    // A click needs the release to land on the handler that was pressed. Otherwise the behaviours
    // get only the pointer-up, so they can end their pressed state without acting.
    const bool sameTarget = HandlerFor(HitTest(position)) == target;
    if (!dragged_ && sameTarget) {
        Release(*target);
    } else {
        for (const auto& b : target->Behaviours()) {
            if (b->HandlesPointer())
                b->OnPointerUp(position);
        }
    }
}

void InputDispatcher::Press(Node& node) {
    pressed_ = &node;
    pressing_ = true;
    released_ = false;
    pressStart_ = engine_.Time();
    const Vec2 centre = node.WorldRect().Center();
    // By index, since a handler may add behaviours to the node while the loop runs.
    for (size_t i = 0; i < node.Behaviours().size(); ++i) {
        Behaviour* b = node.Behaviours()[i].get();
        if (b->HandlesPointer())
            b->OnPointerDown(centre);
    }
}

bool InputDispatcher::Release(Node& node) {
    if (pressed_ == &node)
        pressed_ = nullptr;
    if (pressing_) {
        pressing_ = false;
        releaseTime_ = engine_.Time();
    }
    // One press gives at most one click. Forget and Reset set the flag as well, so a press whose
    // node or scene went away during its own pointer-down handler is not completed.
    if (released_)
        return false;
    released_ = true;
    const Vec2 centre = node.WorldRect().Center();
    bool handled = false;
    for (size_t i = 0; i < node.Behaviours().size(); ++i) {
        Behaviour* b = node.Behaviours()[i].get();
        if (!b->HandlesPointer())
            continue;
        b->OnPointerUp(centre);
        b->OnPointerClick(centre);
        handled = true;
    }
    if (auto* field = dynamic_cast<InputField*>(&node)) {
        // A field takes focus on release, not on press, and only when it can be edited.
        if (field->interactable)
            Focus(field);
        return field->interactable;
    }
    if (auto* button = dynamic_cast<Button*>(&node)) {
        // A button that refuses the click still counts as handled if one of its behaviours took
        // it. The hook hears of accepted clicks only.
        if (!button->Click())
            return handled;
        if (onButtonClick)
            onButtonClick(*button);
        return true;
    }
    return handled;
}

// Presses and releases in one go, returning whether anything took the click. The settling time is
// checked in Dispatch alone and does not hold this back.
bool InputDispatcher::Click(Node& node) {
    if (!node.ActiveInHierarchy())
        return false;
    // A click on a button's label or picture is a click on the button, as for the player.
    Node* target = HandlerFor(&node);
    if (target == nullptr)
        return false;
    Press(*target);
    return Release(*target);
}

// Tests only the node's centre. Handlers are compared rather than nodes, so a button's own label
// does not count as covering it; null also covers a node with no handler.
Node* InputDispatcher::CoveredBy(Node& node) const {
    Node* own = HandlerFor(&node);
    Node* hit = HitTest(node.WorldRect().Center());
    if (own == nullptr || HandlerFor(hit) == own)
        return nullptr;
    // An empty spot (nothing to press there at all) reads as the scene's root.
    return hit != nullptr ? hit : &engine_.CurrentScene()->Root();
}

void InputDispatcher::Focus(Node* node) {
    // Focusing the field that already has the focus does not end its edit. The callback runs
    // before focused_ changes.
    if (auto* old = dynamic_cast<InputField*>(focused_); old != nullptr && old != node) {
        old->focused = false;
        if (old->onEndEdit)
            old->onEndEdit(old->text);
    }
    focused_ = node;
    if (auto* field = dynamic_cast<InputField*>(node))
        field->focused = true;
}

void InputDispatcher::Key(const std::string& key) {
    if (auto* field = dynamic_cast<InputField*>(focused_)) {
        if (key == "Backspace") {
            field->Backspace();
            return;
        }
        // Ending the edit, the key goes on: Return confirms the popup, Escape closes it.
        if (key == "Return" || key == "Escape")
            Focus(nullptr);
    }
    Scene* scene = engine_.CurrentScene();
    if (scene == nullptr)
        return;
    // Shortcuts go to the first active behaviour that takes them, in tree order.
    auto visit = [&](auto&& self, Node& n) -> bool {
        // An inactive node silences its whole subtree, so shortcuts of hidden parts do not fire.
        if (!n.ActiveSelf() || n.IsDestroyed())
            return false;
        for (size_t i = 0; i < n.Behaviours().size(); ++i) {
            Behaviour* b = n.Behaviours()[i].get();
            if (b->Started() && b->OnKey(key))
                return true;
        }
        for (size_t i = 0; i < n.Children().size(); ++i) {
            if (self(self, *n.Children()[i]))
                return true;
        }
        return false;
    };
    // A lambda cannot name itself, so it is passed to itself for the recursion.
    visit(visit, scene->Root());
}

// Drops press and focus without telling the nodes: no pointer-up and no end-of-edit callback. The
// hold-off then swallows presses that arrive right after a scene change.
void InputDispatcher::Reset() {
    pressed_ = nullptr;
    pressing_ = false;
    released_ = true;
    focused_ = nullptr;
    dragged_ = false;
    HoldOff();
}

// Compares this one node only, not its descendants, so a child that is pressed or focused needs
// its own call.
void InputDispatcher::Forget(const Node& node) {
    if (pressed_ == &node) {
        pressed_ = nullptr;
        released_ = true;
    }
    if (focused_ == &node)
        focused_ = nullptr;
}

}  // namespace gh
