#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace gh {

class Behaviour;
class Scene;

// Where a node sits inside its parent: anchors and pivot are fractions of the parent's
// rectangle (0,0 = top left), position is the pivot's offset from the anchor reference point,
// and size is added to the span between the anchors.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0.0f, 0.0f};
    Vec2 size{100.0f, 100.0f};
};

// A named element of a scene tree. Nodes own their children and their behaviours.
class Node {
  public:
    explicit Node(std::string name = "Node");
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    virtual const char* Kind() const { return "Node"; }
    // Whether pointer hits stop at this node (images, buttons and the like).
    virtual bool IsPointerTarget() const { return false; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    RectTransform& Transform() { return transform_; }
    const RectTransform& Transform() const { return transform_; }
    // Places the node at a fixed offset from its parent's top left corner.
    Node& SetFrame(float x, float y, float w, float h);
    // Stretches the node over its parent, with margins.
    Node& Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    Node& SetAnchors(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot);
    Node& SetPosition(Vec2 position);
    Node& SetSize(Vec2 size);

    // The rectangle on the canvas, as of the last layout pass.
    const Rect& WorldRect() const { return worldRect_; }

    bool ActiveSelf() const { return active_; }
    // Active and every ancestor active too.
    bool ActiveInHierarchy() const;
    void SetActive(bool active) { active_ = active; }

    int DrawOrder() const { return drawOrder_; }
    void SetDrawOrder(int order) { drawOrder_ = order; }
    // Above 0 the node is lifted out of its parent's order: drawn after the rest of the scene
    // and hit before it, higher layers over lower ones (a tutorial lifts one button over the
    // darkened screen this way).
    int LiftedLayer() const { return liftedLayer_; }
    void SetLiftedLayer(int layer) { liftedLayer_ = layer; }
    // The shown lifted nodes of this subtree, topmost first.
    std::vector<Node*> LiftedNodes() const;

    Node* Parent() const { return parent_; }
    Scene* GetScene() const { return scene_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const { return children_.at(index).get(); }
    size_t ActiveChildCount() const;
    int SiblingIndex() const;
    void SetSiblingIndex(size_t index);

    template <class T, class... Args>
    T* Add(Args&&... args) {
        auto node = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = node.get();
        AddChild(std::move(node));
        return raw;
    }
    Node* AddChild(std::unique_ptr<Node> child);
    // Moves this node under another parent, keeping it alive.
    void SetParent(Node* newParent);
    std::unique_ptr<Node> Detach();

    // Depth-first search of the subtree below this node (not the node itself).
    Node* Find(std::string_view name, bool activeOnly = false) const;
    template <class T>
    T* FindAs(std::string_view name) const {
        return dynamic_cast<T*>(Find(name));
    }
    void FindAll(std::string_view name, std::vector<Node*>& out, bool activeOnly = false) const;
    std::string Path() const;

    // Behaviours attached to this node, in the order added.
    template <class T, class... Args>
    T* AddBehaviour(Args&&... args) {
        auto b = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = b.get();
        AttachBehaviour(std::move(b));
        return raw;
    }
    Behaviour* AttachBehaviour(std::unique_ptr<Behaviour> behaviour);
    template <class T>
    T* Get() const {
        for (const auto& b : behaviours_) {
            if (auto* t = dynamic_cast<T*>(b.get()))
                return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }

    // Deep copy of the subtree: fields, children and the behaviours that can copy themselves.
    std::unique_ptr<Node> Clone() const;

    // Destruction is deferred to the end of the frame when the node is in a scene.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // Lays out this subtree inside the given parent rectangle.
    void Layout(const Rect& parentRect);
    // Layout groups place a child's rectangle directly, then lay out below it.
    void PlaceAt(const Rect& rect) {
        worldRect_ = rect;
        LayoutChildren();
    }

    // Children in drawing order: by draw order, then by sibling order.
    std::vector<Node*> ChildrenInDrawOrder() const;

  protected:
    // Copies this node's own fields (not children) into a fresh node of the same kind.
    virtual std::unique_ptr<Node> CloneSelf() const;
    void CopyBaseTo(Node& target) const;
    // Lays out the children inside this node's rectangle; layout groups override it.
    virtual void LayoutChildren();

  private:
    friend class Scene;
    void SetSceneRecursive(Scene* scene);
    void DestroyBehaviours();

    std::string name_;
    RectTransform transform_;
    Rect worldRect_;
    bool active_ = true;
    bool destroyed_ = false;
    int drawOrder_ = 0;
    int liftedLayer_ = 0;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace gh
