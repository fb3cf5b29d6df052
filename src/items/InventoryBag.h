#pragma once

#include <cstdint>
#include <memory>

#include "items/ItemData.h"

namespace gh {

// One bag slot of the guild; the bag equipped in it widens the inventory.
struct InventoryBag {
    std::shared_ptr<ItemData> bagItemData;  // none for an empty slot
    int32_t slotId = 0;

    InventoryBag() = default;
    explicit InventoryBag(int32_t slotId_) : slotId(slotId_) {}
};

}  // namespace gh
