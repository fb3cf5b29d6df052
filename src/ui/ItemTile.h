#pragma once

#include <cstdint>
#include <string>

namespace gh {

class Button;
class Node;

// What an item tile shows; items/ui/ItemDataTile.h fills it from an item.
struct ItemTileLook {
    std::string picture;        // sprite path; empty shows no picture
    std::string frame;          // quality frame sprite; empty shows none
    bool unique = false;        // unique items sit on a dark gold ground
    std::int32_t quantity = 1;  // shown from 2 up
};

// An item as every screen shows it: a 128 x 128 button "ItemTile" (or `name`) with
// "itemImage", "qualityFrame" and "quantity". Clicking does nothing until the caller adds a
// listener.
Button& AddItemTile(Node& parent, const ItemTileLook& look, const std::string& name = "ItemTile");

}  // namespace gh
