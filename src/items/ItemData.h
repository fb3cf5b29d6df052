#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/ItemEnums.h"

namespace gh {

// One property of an item.
struct ItemStatData {
    ItemAttribute attribute = ItemAttribute::Damage;
    int32_t value = 0;
    int32_t isRerolled = 0;  // times rerolled; prices the next reroll

    ItemStatData() = default;
    ItemStatData(ItemAttribute attribute_, int32_t value_) : attribute(attribute_), value(value_) {}

    bool operator==(const ItemStatData&) const = default;
};

// One gem socket; an empty socket has no gem bonus.
struct ItemSocketData {
    std::optional<ItemStatData> gemStatData;
    GemColor gemColor = GemColor::Green;

    ItemSocketData() = default;
    ItemSocketData(GemColor gemColor_, std::optional<ItemStatData> gemStatData_)
        : gemStatData(std::move(gemStatData_)), gemColor(gemColor_) {}

    bool IsEmpty() const { return !gemStatData.has_value(); }
    bool operator==(const ItemSocketData&) const = default;
};

// A property a recipe result rolls when crafted; min and max both 0 mean the generator's range.
struct ItemStatCraftingData {
    ItemAttribute attribute = ItemAttribute::Damage;
    int32_t min = 0;
    int32_t max = 0;

    bool operator==(const ItemStatCraftingData&) const = default;
};

// Everything the player can own. Fields are in the order the save files store them.
// The lists hold values, so a copy of an ItemData is already fully independent; identity
// (the very item in the inventory or on a hero) is carried by std::shared_ptr<ItemData>.
struct ItemData {
    std::string itemName;
    std::string imagePath;
    int32_t quantity = 0;
    int32_t level = 0;
    ItemType type = ItemType::Weapon;
    ItemQuality quality = ItemQuality::Common;
    int32_t sellValue = 0;
    WeaponType weaponType = WeaponType::Axe;
    std::vector<std::string> itemSkills;
    std::string description;
    int32_t stackSize = 1;
    int32_t bagSize = 0;
    bool isLocked = false;
    std::vector<ItemStatData> attributes;
    std::vector<ItemStatCraftingData> craftingAttributes;
    std::vector<ItemSocketData> socketsData;

    // A new, independent record with equal fields.
    std::shared_ptr<ItemData> GetClone() const;

    bool operator==(const ItemData&) const = default;
};

using ItemPtr = std::shared_ptr<ItemData>;

// An authored reagent or tool definition.
struct CraftingReagent {
    std::shared_ptr<ItemData> itemData = std::make_shared<ItemData>();
    CraftingReagentType reagentType = CraftingReagentType::None;
};

}  // namespace gh
