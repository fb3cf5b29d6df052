/*
 * Keeps the scene tree: nodes own their children and behaviours, while the links to parent and
 * scene are plain pointers that AddChild, Detach and SetSceneRecursive keep in step. A behaviour
 * is queued to start once its node is in a scene, whether it is attached there or arrives with a
 * subtree. Destroy only flags a node inside a scene and leaves the freeing to the scene, so
 * searches and counts here skip flagged nodes that are still in the tree. Layout runs from parent
 * to child, each node turning its anchors into a canvas rectangle that its children are then
 * placed in.
 */
#include "platform/Node.h"

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/Scene.h"

namespace gh {

Node::Node(std::string name) : name_(std::move(name)) {}

// Sends no OnDestroy itself; DestroyBehaviours has to run while the subtree is still whole.
Node::~Node() {
    // Children go first so that behaviours below never see a half-destroyed parent.
    children_.clear();
    behaviours_.clear();
}

// With both anchors and the pivot at the corner the anchor span is zero, so size is the node's
// actual size.
Node& Node::SetFrame(float x, float y, float w, float h) {
    transform_.anchorMin = {0, 0};
    transform_.anchorMax = {0, 0};
    transform_.pivot = {0, 0};
    transform_.position = {x, y};
    transform_.size = {w, h};
    return *this;
}

Node& Node::Stretch(float left, float top, float right, float bottom) {
    transform_.anchorMin = {0, 0};
    transform_.anchorMax = {1, 1};
    transform_.pivot = {0, 0};
    transform_.position = {left, top};
    // Size is added to the anchor span, here the whole parent, so the margins go in negated: in a
    // parent 800 wide, left 10 and right 30 give -40 and a width of 760.
    transform_.size = {-(left + right), -(top + bottom)};
    return *this;
}

Node& Node::SetAnchors(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot) {
    transform_.anchorMin = anchorMin;
    transform_.anchorMax = anchorMax;
    transform_.pivot = pivot;
    return *this;
}

Node& Node::SetPosition(Vec2 position) {
    transform_.position = position;
    return *this;
}

Node& Node::SetSize(Vec2 size) {
    transform_.size = size;
    return *this;
}

// A destroyed node or ancestor counts as inactive at once, even though it stays in the tree until
// the scene frees it.
bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (!n->active_ || n->destroyed_)
            return false;
    }
    return true;
}

size_t Node::ActiveChildCount() const {
    return static_cast<size_t>(std::count_if(children_.begin(), children_.end(), [](const auto& c) {
        return c->active_ && !c->destroyed_;
    }));
}

int Node::SiblingIndex() const {
    if (parent_ == nullptr)
        return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    }
    return 0;
}

// The index counts positions after this node has been taken out, and one past the end means last:
// in A, B, C, moving A to 1 gives B, A, C, and moving it to 5 gives B, C, A.
void Node::SetSiblingIndex(size_t index) {
    if (parent_ == nullptr)
        return;
    auto& siblings = parent_->children_;
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& c) { return c.get() == this; });
    auto self = std::move(*it);
    siblings.erase(it);
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

// Takes ownership and appends as the last sibling. The child must not be null. Its whole subtree
// then takes this node's scene, which is null while this tree is outside one.
Node* Node::AddChild(std::unique_ptr<Node> child) {
    Node* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    raw->SetSceneRecursive(scene_);
    return raw;
}

// Hands ownership to the caller, so dropping the result frees the subtree; a node without a parent
// gives null. The scene pointer stays as it was, so adding the node again within the same scene
// does not queue its behaviours a second time.
std::unique_ptr<Node> Node::Detach() {
    if (parent_ == nullptr)
        return nullptr;
    auto& siblings = parent_->children_;
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

// A node without a parent stays where it is, since Detach has nothing to hand over. The new parent
// must lie outside this node's subtree, or the two would end up owning each other.
void Node::SetParent(Node* newParent) {
    if (newParent == nullptr || newParent == parent_)
        return;
    auto self = Detach();
    if (self)
        newParent->AddChild(std::move(self));
}

// A child's whole subtree is searched before its next sibling, so a deep match under the first
// child wins over a direct second child. Skipping a destroyed or, with activeOnly, inactive child
// skips everything below it too.
Node* Node::Find(std::string_view name, bool activeOnly) const {
    for (const auto& c : children_) {
        if (c->destroyed_ || (activeOnly && !c->active_))
            continue;
        if (c->name_ == name)
            return c.get();
        if (Node* found = c->Find(name, activeOnly))
            return found;
    }
    return nullptr;
}

void Node::FindAll(std::string_view name, std::vector<Node*>& out, bool activeOnly) const {
    for (const auto& c : children_) {
        if (c->destroyed_ || (activeOnly && !c->active_))
            continue;
        if (c->name_ == name)
            out.push_back(c.get());
        c->FindAll(name, out, activeOnly);
    }
}

std::string Node::Path() const {
    if (parent_ == nullptr)
        return name_;
    return parent_->Path() + "/" + name_;
}

// Outside a scene nothing is queued yet; SetSceneRecursive does it when the node enters one.
Behaviour* Node::AttachBehaviour(std::unique_ptr<Behaviour> behaviour) {
    Behaviour* raw = behaviour.get();
    raw->node_ = this;
    behaviours_.push_back(std::move(behaviour));
    if (scene_ != nullptr)
        scene_->QueueStart(raw);
    return raw;
}

std::unique_ptr<Node> Node::CloneSelf() const {
    auto copy = std::make_unique<Node>(name_);
    CopyBaseTo(*copy);
    return copy;
}

// Parent, scene and the destroyed flag are left out, so the copy begins detached and alive.
void Node::CopyBaseTo(Node& target) const {
    target.name_ = name_;
    target.transform_ = transform_;
    target.worldRect_ = worldRect_;
    target.active_ = active_;
    target.drawOrder_ = drawOrder_;
    target.liftedLayer_ = liftedLayer_;
}

// CloneSelf is virtual so that each kind of node can supply its own copy. The copy belongs to no
// scene, so its behaviours wait unqueued until it is added to one. Destroyed children are left
// out, as are behaviours whose Clone gives null.
std::unique_ptr<Node> Node::Clone() const {
    auto copy = CloneSelf();
    for (const auto& c : children_) {
        if (!c->destroyed_)
            copy->AddChild(c->Clone());
    }
    for (const auto& b : behaviours_) {
        if (auto bc = b->Clone())
            copy->AttachBehaviour(std::move(bc));
    }
    return copy;
}

// In a scene the node remains valid memory after this call, and a repeated call does nothing.
// Outside a scene a node with a parent is freed before the call returns, so pointers to it are
// dead; one without a parent is left to its owner.
void Node::Destroy() {
    if (destroyed_)
        return;
    if (scene_ != nullptr) {
        destroyed_ = true;
        scene_->QueueDestroy(this);
        return;
    }
    if (parent_ != nullptr) {
        DestroyBehaviours();
        auto self = Detach();  // freed here
    }
}

// Works from the deepest nodes upward. The flag is set before OnDestroy, so a behaviour reached
// again, even from within its own OnDestroy, is not told twice.
void Node::DestroyBehaviours() {
    for (auto& c : children_)
        c->DestroyBehaviours();
    for (auto& b : behaviours_) {
        if (b->destroyed_)
            continue;
        b->destroyed_ = true;
        b->OnDestroy();
        b->StopAllRoutines();
    }
}

void Node::SetSceneRecursive(Scene* scene) {
    // Compared before scene_ is overwritten; only a real change of scene queues starts, and
    // behaviours that have already started are not queued again.
    const bool entering = scene != nullptr && scene_ != scene;
    scene_ = scene;
    if (entering) {
        for (auto& b : behaviours_) {
            if (!b->started_)
                scene->QueueStart(b.get());
        }
    }
    for (auto& c : children_)
        c->SetSceneRecursive(scene);
}

// With the default transform in a parent 800 wide at x 0, both anchors fall at 400, the width is 0
// + 100, the pivot lands at 400 and the left edge at 400 - 0.5 * 100 = 350.
void Node::Layout(const Rect& parentRect) {
    const RectTransform& t = transform_;
    const float ax0 = parentRect.x + t.anchorMin.x * parentRect.w;
    const float ay0 = parentRect.y + t.anchorMin.y * parentRect.h;
    const float ax1 = parentRect.x + t.anchorMax.x * parentRect.w;
    const float ay1 = parentRect.y + t.anchorMax.y * parentRect.h;
    const float w = (ax1 - ax0) + t.size.x;
    const float h = (ay1 - ay0) + t.size.y;
    // The pivot sits at the anchors' reference point plus the position.
    const float px = ax0 + (ax1 - ax0) * t.pivot.x + t.position.x;
    const float py = ay0 + (ay1 - ay0) * t.pivot.y + t.position.y;
    worldRect_ = {px - t.pivot.x * w, py - t.pivot.y * h, w, h};
    LayoutChildren();
}

// Inactive children keep the rectangle of their last layout, so a child that is switched on needs
// another pass.
void Node::LayoutChildren() {
    for (auto& c : children_) {
        if (c->active_)
            c->Layout(worldRect_);
    }
}

// The stable sort keeps sibling order among equal draw orders. Inactive and destroyed children are
// included, so callers must filter them.
std::vector<Node*> Node::ChildrenInDrawOrder() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& c : children_)
        out.push_back(c.get());
    std::stable_sort(out.begin(), out.end(),
                     [](const Node* a, const Node* b) { return a->drawOrder_ < b->drawOrder_; });
    return out;
}

std::vector<Node*> Node::LiftedNodes() const {
    std::vector<Node*> out;
    // The lambda receives itself as an argument because it cannot name itself to recurse. It goes
    // on below a lifted node, so lifted nodes nested in one another are listed separately; this
    // node itself is not considered.
    auto visit = [&out](auto&& self, const Node& n) -> void {
        for (const auto& child : n.children_) {
            if (!child->active_ || child->destroyed_)
                continue;
            if (child->liftedLayer_ > 0)
                out.push_back(child.get());
            self(self, *child);
        }
    };
    visit(visit, *this);
    // Nodes on the same layer stay in tree order, parents before their children.
    std::stable_sort(out.begin(), out.end(), [](const Node* a, const Node* b) {
        return a->liftedLayer_ > b->liftedLayer_;
    });
    return out;
}

}  // namespace gh
