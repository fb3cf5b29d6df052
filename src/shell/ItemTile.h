#pragma once

#include <string>

namespace gh {

class Button;
class Node;
struct ItemData;

// An item as every screen shows it: 128 × 128 with its quality frame, picture and quantity.
// Clicking does nothing until the caller adds a listener.
Button& AddItemTile(Node& parent, const ItemData& item, const std::string& name = "ItemTile");

}  // namespace gh
