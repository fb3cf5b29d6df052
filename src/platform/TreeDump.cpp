/*
 * Turns a node and its descendants into nested JSON by recursion, reading the nodes without
 * changing them.
 */
#include "platform/TreeDump.h"

#include "platform/Node.h"
#include "platform/Widgets.h"

namespace gh {

nlohmann::json DumpTree(const Node& node) {
    nlohmann::json out;
    out["name"] = node.Name();
    out["kind"] = node.Kind();
    out["active"] = node.ActiveSelf();
    if (const auto* text = dynamic_cast<const Text*>(&node))
        out["text"] = text->text;
    else if (const auto* field = dynamic_cast<const InputField*>(&node))
        out["text"] = field->text;
    const Rect& r = node.WorldRect();
    out["rect"] = {{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}};
    // Made an array up front, so a leaf gives [] rather than null.
    auto children = nlohmann::json::array();
    for (const auto& c : node.Children()) {
        // Inactive children stay in, told apart by their "active" value.
        if (!c->IsDestroyed())
            children.push_back(DumpTree(*c));
    }
    out["children"] = std::move(children);
    return out;
}

}  // namespace gh
