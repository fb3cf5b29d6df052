#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Node.h"

namespace gh {

class Engine;
class Behaviour;

// One screen's tree of nodes. The root is the 1920×1080 canvas.
class Scene {
  public:
    Scene(std::string name, Engine& engine);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name_; }
    Node& Root() { return *root_; }
    const Node& Root() const { return *root_; }
    Engine& GetEngine() const { return engine_; }

    // First node of that name in tree order; inactive ones too, as the game looks up its
    // controllers and popups by name whether shown or not.
    Node* FindObject(std::string_view name) const;

    void QueueStart(Behaviour* behaviour);
    void QueueDestroy(Node* node);
    // Calls Start on behaviours added since the last call.
    void RunPendingStarts();
    void RunUpdates();
    // Removes the nodes destroyed during the frame.
    void FlushDestroyed();
    void Layout();

    // Calls OnDestroy and stops routines of every behaviour in the subtree.
    void TearDown(Node& subtree);

  private:
    void UpdateNode(Node& node);

    std::string name_;
    Engine& engine_;
    std::unique_ptr<Node> root_;
    std::vector<Behaviour*> pendingStarts_;
    std::vector<Node*> pendingDestroys_;
    bool tearingDown_ = false;
};

}  // namespace gh
