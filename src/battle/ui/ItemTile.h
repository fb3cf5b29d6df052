#pragma once

#include "items/ItemData.h"

namespace gh {

class Node;

// The tile the battle shows an item with (gear on the information panel, loot on the won
// panel): quality frame, picture and quantity. Battle tiles offer no inventory actions.
class ItemTile {
  public:
    static constexpr float kSize = 128.0f;

    // A tile named "itemTile" under `parent`, `scale` times the full size.
    static Node* Create(Node& parent, const ItemData& item, float scale = 1.0f);
};

}  // namespace gh
