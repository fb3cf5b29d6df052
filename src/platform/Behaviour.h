#pragma once

#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/Routine.h"

namespace gh {

class Node;
class Scene;
class Engine;
struct Services;

// Logic attached to a node: screen controllers and per-object rule classes derive from it.
class Behaviour {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour();

    // Called once, when its scene starts or at the start of the frame after it was added.
    virtual void Start() {}
    // Called every frame while its node is active in the hierarchy.
    virtual void Update() {}
    // Pointer handlers; a behaviour that wants them says so.
    virtual bool HandlesPointer() const { return false; }
    virtual void OnPointerDown(Vec2 /*position*/) {}
    virtual void OnPointerUp(Vec2 /*position*/) {}
    virtual void OnPointerClick(Vec2 /*position*/) {}
    // A key press that no text field took; true when this behaviour used it.
    virtual bool OnKey(const std::string& /*key*/) { return false; }
    // The game goes to the background (true: another app, a call, the screen off) or comes
    // back (false). Phones may end a game in the background without warning.
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Called before the node is destroyed or its scene dropped; routines stop right after.
    virtual void OnDestroy() {}
    // Template copies carry behaviours that can copy themselves; the others are left out.
    virtual std::unique_ptr<Behaviour> Clone() const { return nullptr; }

    Node* GetNode() const { return node_; }
    Scene* GetScene() const;
    Engine& GetEngine() const;
    Services& GetServices() const;
    bool Started() const { return started_; }

    // Routines belong to the behaviour that started them and stop when it is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

  private:
    friend class Node;
    friend class Scene;
    Node* node_ = nullptr;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace gh
