#pragma once

#include <string>

#include "platform/Geometry.h"

namespace gh {

class Node;
struct ItemData;

// An item view for the workshop screens: the shared tile with a grey filter
// ("disabledItemFilter", hidden) and, when `count` is set, that text in place of the quantity.
Node& AddWorkshopItemView(Node& parent, const ItemData& item, const std::string& count,
                          const std::string& name = "Item");

// The inventory beside a workshop: a titled grid of the stacks with the slot count.
Node& BuildWorkshopInventory(Node& canvas, Rect frame);
void RefreshWorkshopInventory(Node& inventory);

}  // namespace gh
