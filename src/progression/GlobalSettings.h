/*
 * Prices, level factors and limits fixed at compile time; the home screen's guild pass count runs
 * up to maxGuildLevel, so a new cap changes what that badge can show.
 */
#pragma once

#include <cstdint>

namespace gh {

// The game's fixed tuning numbers.
struct GlobalSettings {
    static constexpr int32_t oneRerollCost = 200;
    static constexpr int32_t recruitsUpdatePrice = 500;
    static constexpr int32_t experiencePerUnitLevel = 1;
    static constexpr int32_t goldPerUnitLevel = 1;
    static constexpr int32_t unitCostForLevel10 = 1000;
    static constexpr int32_t startingInventorySlots = 40;
    static constexpr int32_t maxGuildLevel = 30;
    static constexpr int32_t merchantItemsUpdatePrice = 1000;
    static constexpr int32_t itemPriceModifier = 2;
};

}  // namespace gh
