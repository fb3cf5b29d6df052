#pragma once

#include <array>
#include <string>

#include "items/ItemEnums.h"

namespace gh {

// Attributes whose values are percentages, in the order the game lists them.
inline constexpr std::array<ItemAttribute, 14> attributesWithPercentage = {
    ItemAttribute::CriticalChance,
    ItemAttribute::CriticalDamage,
    ItemAttribute::Dodge,
    ItemAttribute::FireResistance,
    ItemAttribute::ColdResistance,
    ItemAttribute::NatureResistance,
    ItemAttribute::ChaosResistance,
    ItemAttribute::HolyResistance,
    ItemAttribute::AllResistance,
    ItemAttribute::ElementalResistance,
    ItemAttribute::DamagePercentage,
    ItemAttribute::ArmorPercentage,
    ItemAttribute::HealthPercentage,
    ItemAttribute::SpeedPercentage,
};

// "%" for percentage attributes, empty for the flat ones; written right after the value.
inline std::string PercentageSymbol(ItemAttribute attribute) {
    for (auto a : attributesWithPercentage) {
        if (a == attribute)
            return "%";
    }
    return "";
}

}  // namespace gh
