/*
 * Defines the numbered kinds, qualities, attributes and subtypes that items are built from, with a
 * table of text names for each enum. The numbers do more than tell values apart: quality enters
 * prices and value ranges, attribute numbers set the order of an item's properties, and several
 * enums are rolled by casting a random number. Adding a value therefore means touching its table
 * and the code that rolls or switches on it.
 */
#pragma once

#include <cstdint>

#include "content/EnumNames.h"

namespace gh {

// Values are stored in the save files; never renumber.
enum class ItemType : int32_t {
    Weapon = 0,
    Armor = 1,
    Accessory = 2,
    // Keys are matched by this type and their quality when one is spent, not by name.
    RaidKey = 3,
    CraftingReagent = 4,
    Bag = 5,
    Rune = 6,
    // Gems stack by their first attribute and its value, where other types compare name and
    // quality.
    Gem = 7,
};

// The number doubles as the quality factor of prices and chances.
enum class ItemQuality : int32_t {
    // Zero makes a Common gem's bonus and price 0; the equipment formulas add 1 first so that
    // Common still counts.
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    // The top quality that the random rolls give. CombineGems leaves Mythic gems alone.
    Mythic = 5,
    // Equipment of this quality has a sell value of 0.
    Unique = 6,
};

// SortProperties orders an item's properties by these numbers. A new attribute needs a case in
// GetAttributeMinMax, or its range is 0 to 0, and an entry in attributesWithPercentage if its
// value is a percentage.
enum class ItemAttribute : int32_t {
    // Damage and Armor hold the lowest numbers, so a weapon's or armor's base property sorts ahead
    // of its random ones.
    Damage = 0,
    Armor = 1,
    DamagePercentage = 2,
    ArmorPercentage = 3,
    Health = 4,
    HealthPercentage = 5,
    CriticalChance = 6,
    CriticalDamage = 7,
    Speed = 8,
    SpeedPercentage = 9,
    Dodge = 10,
    AllResistance = 11,
    ElementalResistance = 12,
    FireResistance = 13,
    ColdResistance = 14,
    NatureResistance = 15,
    ChaosResistance = 16,
    HolyResistance = 17,
};

// Rolled by casting a number from 0 to 9, so the values must stay without gaps and the roll's
// bound must grow with them. The name also becomes the item name and a picture folder.
enum class WeaponType : int32_t {
    Axe = 0,
    Bow = 1,
    Crossbow = 2,
    Gun = 3,
    Hammer = 4,
    Knife = 5,
    Mace = 6,
    Spear = 7,
    Staff = 8,
    Sword = 9,
};

// Rolled by casting 0 or 1; a third value would need a wider roll in UpdateItemDataByType.
enum class AccessoryType : int32_t {
    Ring = 0,
    Necklace = 1,
};

// Rolled by casting 0 to 3. The colour selects a gem's attribute pool and is part of its picture
// path.
enum class GemColor : int32_t {
    Green = 0,
    Blue = 1,
    Yellow = 2,
    Red = 3,
};

// Any is also what a rune gets when it has no skill; the other names are written into the rune's
// description.
enum class RuneTarget : int32_t {
    Any = 0,
    Weapon = 1,
    Armor = 2,
    Accessory = 3,
};

enum class CraftingReagentType : int32_t {
    // The default when a reagent record leaves its type out.
    None = 0,
    Tool = 1,
    Metal = 2,
    Wood = 3,
    Leather = 4,
    Cloth = 5,
    Herbal = 6,
    Enchant = 7,
};

// Counts from 0, so formulas that must not vanish for Common add 1 to it.
inline int32_t QualityNumber(ItemQuality quality) {
    return static_cast<int32_t>(quality);
}

// Each ItemType value has one entry here, and a new value needs its own.
template <>
struct EnumTable<ItemType> {
    static constexpr EnumEntry<ItemType> entries[] = {
        {ItemType::Weapon, "Weapon"},
        {ItemType::Armor, "Armor"},
        {ItemType::Accessory, "Accessory"},
        {ItemType::RaidKey, "RaidKey"},
        {ItemType::CraftingReagent, "CraftingReagent"},
        {ItemType::Bag, "Bag"},
        {ItemType::Rune, "Rune"},
        {ItemType::Gem, "Gem"},
    };
};

template <>
struct EnumTable<ItemQuality> {
    static constexpr EnumEntry<ItemQuality> entries[] = {
        {ItemQuality::Common, "Common"},       {ItemQuality::Uncommon, "Uncommon"},
        {ItemQuality::Rare, "Rare"},           {ItemQuality::Epic, "Epic"},
        {ItemQuality::Legendary, "Legendary"}, {ItemQuality::Mythic, "Mythic"},
        {ItemQuality::Unique, "Unique"},
    };
};

// All 18 attributes are listed in the order of their numbers.
template <>
struct EnumTable<ItemAttribute> {
    static constexpr EnumEntry<ItemAttribute> entries[] = {
        {ItemAttribute::Damage, "Damage"},
        {ItemAttribute::Armor, "Armor"},
        {ItemAttribute::DamagePercentage, "DamagePercentage"},
        {ItemAttribute::ArmorPercentage, "ArmorPercentage"},
        {ItemAttribute::Health, "Health"},
        {ItemAttribute::HealthPercentage, "HealthPercentage"},
        {ItemAttribute::CriticalChance, "CriticalChance"},
        {ItemAttribute::CriticalDamage, "CriticalDamage"},
        {ItemAttribute::Speed, "Speed"},
        {ItemAttribute::SpeedPercentage, "SpeedPercentage"},
        {ItemAttribute::Dodge, "Dodge"},
        {ItemAttribute::AllResistance, "AllResistance"},
        {ItemAttribute::ElementalResistance, "ElementalResistance"},
        {ItemAttribute::FireResistance, "FireResistance"},
        {ItemAttribute::ColdResistance, "ColdResistance"},
        {ItemAttribute::NatureResistance, "NatureResistance"},
        {ItemAttribute::ChaosResistance, "ChaosResistance"},
        {ItemAttribute::HolyResistance, "HolyResistance"},
    };
};

// These spellings double as weapon names and folder names, so changing one also changes where
// pictures are looked up.
template <>
struct EnumTable<WeaponType> {
    static constexpr EnumEntry<WeaponType> entries[] = {
        {WeaponType::Axe, "Axe"},           {WeaponType::Bow, "Bow"},
        {WeaponType::Crossbow, "Crossbow"}, {WeaponType::Gun, "Gun"},
        {WeaponType::Hammer, "Hammer"},     {WeaponType::Knife, "Knife"},
        {WeaponType::Mace, "Mace"},         {WeaponType::Spear, "Spear"},
        {WeaponType::Staff, "Staff"},       {WeaponType::Sword, "Sword"},
    };
};

template <>
struct EnumTable<AccessoryType> {
    static constexpr EnumEntry<AccessoryType> entries[] = {
        {AccessoryType::Ring, "Ring"},
        {AccessoryType::Necklace, "Necklace"},
    };
};

template <>
struct EnumTable<GemColor> {
    static constexpr EnumEntry<GemColor> entries[] = {
        {GemColor::Green, "Green"},
        {GemColor::Blue, "Blue"},
        {GemColor::Yellow, "Yellow"},
        {GemColor::Red, "Red"},
    };
};

template <>
struct EnumTable<RuneTarget> {
    static constexpr EnumEntry<RuneTarget> entries[] = {
        {RuneTarget::Any, "Any"},
        {RuneTarget::Weapon, "Weapon"},
        {RuneTarget::Armor, "Armor"},
        {RuneTarget::Accessory, "Accessory"},
    };
};

template <>
struct EnumTable<CraftingReagentType> {
    static constexpr EnumEntry<CraftingReagentType> entries[] = {
        {CraftingReagentType::None, "None"},       {CraftingReagentType::Tool, "Tool"},
        {CraftingReagentType::Metal, "Metal"},     {CraftingReagentType::Wood, "Wood"},
        {CraftingReagentType::Leather, "Leather"}, {CraftingReagentType::Cloth, "Cloth"},
        {CraftingReagentType::Herbal, "Herbal"},   {CraftingReagentType::Enchant, "Enchant"},
    };
};

}  // namespace gh
