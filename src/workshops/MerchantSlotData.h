#pragma once

#include <cstdint>
#include <memory>

#include "items/ItemData.h"

namespace gh {

// One offer of the merchant's stock.
struct MerchantSlotData {
    std::shared_ptr<ItemData> itemData;
    int32_t cost = 0;  // gold for the whole offer
    bool bought = false;

    MerchantSlotData() = default;
    MerchantSlotData(std::shared_ptr<ItemData> itemData_, int32_t cost_, bool bought_)
        : itemData(std::move(itemData_)), cost(cost_), bought(bought_) {}
};

}  // namespace gh
