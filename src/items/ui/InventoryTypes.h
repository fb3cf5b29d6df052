#pragma once

#include <cstdint>

#include "content/EnumNames.h"
#include "items/ItemEnums.h"

namespace gh {

// The grid's tabs; apart from All each one lists the items of the ItemType of the same name.
enum class InventoryTabType : int32_t {
    All = 0,
    Weapon = 1,
    Armor = 2,
    Accessory = 3,
    CraftingReagent = 4,
    RaidKey = 5,
    Bag = 6,
    Rune = 7,
    Gem = 8,
};

// Where an inventory controller serves: it changes what the grid lists and which actions the
// item details offer.
enum class InventoryManagerLocation : int32_t {
    Hero = 0,
    Scene = 1,
    Crafting = 2,
    Merchant = 3,
    Enchant = 4,
    Quest = 5,
    Battle = 6,
    Socket = 7,
};

template <>
struct EnumTable<InventoryTabType> {
    static constexpr EnumEntry<InventoryTabType> entries[] = {
        {InventoryTabType::All, "All"},
        {InventoryTabType::Weapon, "Weapon"},
        {InventoryTabType::Armor, "Armor"},
        {InventoryTabType::Accessory, "Accessory"},
        {InventoryTabType::CraftingReagent, "CraftingReagent"},
        {InventoryTabType::RaidKey, "RaidKey"},
        {InventoryTabType::Bag, "Bag"},
        {InventoryTabType::Rune, "Rune"},
        {InventoryTabType::Gem, "Gem"},
    };
};

// Whether a stack of that type is listed under the tab.
inline bool BelongsToTab(ItemType type, InventoryTabType tab) {
    return tab == InventoryTabType::All || EnumName(type) == EnumName(tab);
}

}  // namespace gh
