#include "spells/HoldToDescribe.h"

#include "platform/Behaviour.h"
#include "platform/Engine.h"

namespace gh {

namespace {

// Off a scene there is no clock: a press then never lasts.
double Now(const Behaviour& owner) {
    return owner.GetScene() != nullptr ? owner.GetEngine().Time() : 0.0;
}

}  // namespace

void HoldToDescribe::Down(const Behaviour& owner) {
    pointerDown = true;
    pointerDownStart = Now(owner);
}

void HoldToDescribe::Up() {
    popupIsVisible = false;
    pointerDown = false;
}

bool HoldToDescribe::Due(const Behaviour& owner) {
    if (!pointerDown || popupIsVisible || Now(owner) - pointerDownStart < maxDurationForHold)
        return false;
    popupIsVisible = true;
    return true;
}

}  // namespace gh
