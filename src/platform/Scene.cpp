/*
 * Keeps one screen's node tree and runs its behaviours: starts, per-frame updates, and removal of
 * destroyed nodes. Starts and destroys are queued as raw pointers and handled later in
 * RunPendingStarts and FlushDestroyed. TearDown therefore has to take a subtree's behaviours out
 * of the start queue before its nodes are freed.
 */
#include "platform/Scene.h"

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/Engine.h"

namespace gh {

Scene::Scene(std::string name, Engine& engine)
    : name_(std::move(name)), engine_(engine), root_(std::make_unique<Node>("Root")) {
    root_->SetFrame(0, 0, kCanvasWidth, kCanvasHeight);
    root_->SetSceneRecursive(this);
}

Scene::~Scene() {
    // Set first, so that a behaviour queued while the tree comes down is ignored. The behaviours
    // are torn down while the whole tree still exists.
    tearingDown_ = true;
    TearDown(*root_);
    root_.reset();
}

Node* Scene::FindObject(std::string_view name) const {
    if (root_->Name() == name)
        return root_.get();
    return root_->Find(name);
}

void Scene::QueueStart(Behaviour* behaviour) {
    if (!tearingDown_)
        pendingStarts_.push_back(behaviour);
}

void Scene::QueueDestroy(Node* node) {
    pendingDestroys_.push_back(node);
}

void Scene::RunPendingStarts() {
    // Start may add behaviours; those start in the same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* b = pendingStarts_[i];
        if (b == nullptr || b->started_ || b->destroyed_)
            continue;
        b->started_ = true;
        b->Start();
    }
    pendingStarts_.clear();
}

void Scene::RunUpdates() {
    UpdateNode(*root_);
}

void Scene::UpdateNode(Node& node) {
    // An inactive or destroyed node stops the walk, so its whole subtree gets no Update.
    if (!node.ActiveSelf() || node.IsDestroyed())
        return;
    // Behaviours and children may be added during updates: iterate by index.
    for (size_t i = 0; i < node.Behaviours().size(); ++i) {
        Behaviour* b = node.Behaviours()[i].get();
        if (b->started_ && !b->destroyed_)
            b->Update();
    }
    for (size_t i = 0; i < node.Children().size(); ++i)
        UpdateNode(*node.Children()[i]);
}

void Scene::FlushDestroyed() {
    // Tearing down a batch may queue further nodes. The swap leaves the member empty to collect
    // them, and the loop goes on until none are added.
    while (!pendingDestroys_.empty()) {
        std::vector<Node*> batch;
        batch.swap(pendingDestroys_);
        for (Node* n : batch)
            TearDown(*n);
        // Decide what to free before freeing anything: a node inside another destroyed node
        // goes with it.
        std::vector<Node*> roots;
        for (Node* n : batch) {
            bool insideOther = false;
            for (Node* p = n->Parent(); p != nullptr && !insideOther; p = p->Parent()) {
                insideOther = std::find(batch.begin(), batch.end(), p) != batch.end();
            }
            // If a batch holds A, its child B and A again, only A is detached, and only once.
            if (!insideOther && std::find(roots.begin(), roots.end(), n) == roots.end())
                roots.push_back(n);
        }
        for (Node* n : roots)
            n->Detach();
    }
}

void Scene::TearDown(Node& subtree) {
    subtree.DestroyBehaviours();
    std::vector<Behaviour*> gone;
    auto collect = [&](auto&& self, Node& n) -> void {
        engine_.Input().Forget(n);
        for (auto& b : n.Behaviours())
            gone.push_back(b.get());
        for (auto& c : n.Children())
            self(self, *c);
    };
    collect(collect, subtree);
    // Done after DestroyBehaviours, so starts queued for this subtree during that call go too. A
    // pointer left here would dangle in RunPendingStarts.
    std::erase_if(pendingStarts_, [&](Behaviour* b) {
        return std::find(gone.begin(), gone.end(), b) != gone.end();
    });
}

void Scene::Layout() {
    root_->Layout({0, 0, kCanvasWidth, kCanvasHeight});
}

}  // namespace gh
