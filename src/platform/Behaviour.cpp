/*
 * Links a behaviour to its scene, engine and services through its node, and starts and stops
 * routines in its name.
 */
#include "platform/Behaviour.h"

#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Scene.h"

namespace gh {

Behaviour::~Behaviour() = default;

Scene* Behaviour::GetScene() const {
    return node_ != nullptr ? node_->GetScene() : nullptr;
}

// Requires a non-null GetScene(); StartRoutine and StopAllRoutines test that before they call it.
Engine& Behaviour::GetEngine() const {
    return GetScene()->GetEngine();
}

Services& Behaviour::GetServices() const {
    return GetEngine().GetServices();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (destroyed_ || GetScene() == nullptr)
        return {};
    return GetEngine().Routines().Start(std::move(routine), this);
}

void Behaviour::StopAllRoutines() {
    if (GetScene() != nullptr)
        GetEngine().Routines().StopOwnedBy(this);
}

}  // namespace gh
