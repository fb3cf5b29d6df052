#pragma once

#include <memory>
#include <string>

#include "items/ui/InventoryTypes.h"
#include "platform/Geometry.h"

namespace gh {

class ContentLibrary;
class InventoryManager;
class Item;
class Node;
struct ItemData;

// An item view for the workshop screens; `count` ("3/5") stands in its big quantity frame.
Item& AddWorkshopItemView(Node& parent, const std::shared_ptr<ItemData>& item,
                          const std::string& count, float size);

// The inventory beside a workshop: a titled panel holding the shared inventory view.
InventoryManager& BuildWorkshopInventory(Node& canvas, Rect frame, ContentLibrary& library,
                                         InventoryManagerLocation location);

}  // namespace gh
