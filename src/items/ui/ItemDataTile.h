#pragma once

#include <string>

#include "ui/ItemTile.h"

namespace gh {

struct ItemData;

// How an item's tile looks: its picture, the frame of its quality, its quantity.
ItemTileLook TileLookOf(const ItemData& item);

// The item's tile (see ui/ItemTile.h).
Button& AddItemTile(Node& parent, const ItemData& item, const std::string& name = "ItemTile");

}  // namespace gh
