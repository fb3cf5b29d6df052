#pragma once

#include <string>
#include <string_view>

namespace gh {

class Engine;
class Node;

// Finds a scene object the way scripts and tools name it: node names joined by '/', each
// optionally followed by "#k" to pick the k-th match (from 0, in tree order). A later name is
// searched anywhere below the matches of the earlier ones.
struct ObjectLookup {
    Node* node = nullptr;
    std::string error;  // why nothing was found
};

// Only nodes active in the hierarchy count unless `includeInactive`.
ObjectLookup FindObjectByPath(Engine& engine, std::string_view path, bool includeInactive = false);

}  // namespace gh
