/*
 * Watches the pressed node each frame and calls onHold once per press.
 */
#include "ui/LongPress.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Node.h"

namespace gh {

namespace {

// The root itself counts as inside; a null node, meaning nothing is pressed, does not.
bool Inside(const Node* node, const Node* root) {
    for (; node != nullptr; node = node->Parent()) {
        if (node == root)
            return true;
    }
    return false;
}

}  // namespace

void LongPress::Update() {
    InputDispatcher& input = GetEngine().Input();
    const bool pressing = Inside(input.Pressed(), GetNode());
    // Cleared when a press begins, not when it ends, so the click on release can still ask Held().
    if (pressing && !pressing_)
        fired_ = false;
    pressing_ = pressing;
    if (pressing && !fired_ && input.HeldFor(holdSeconds)) {
        // Set before the call, so onHold already sees Held() as true.
        fired_ = true;
        if (onHold)
            onHold();
    }
}

LongPress& LongPress::Attach(Node& node, std::function<void()> onHold, double holdSeconds) {
    auto* self = node.AddBehaviour<LongPress>();
    self->onHold = std::move(onHold);
    self->holdSeconds = holdSeconds;
    return *self;
}

}  // namespace gh
