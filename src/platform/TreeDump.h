#pragma once

#include <nlohmann/json.hpp>

namespace gh {

class Node;

// The subtree as JSON: name, kind, active, text (for texts and input fields), rectangle on the
// canvas and children, for scripts' `dump` and for debugging a screen.
nlohmann::json DumpTree(const Node& node);

}  // namespace gh
