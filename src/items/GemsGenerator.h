#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

#include "items/ItemData.h"

namespace gh {

class RandomSource;

// Makes gems: a stackable item with one bonus whose attribute fixes its colour and whose
// value follows from attribute and quality.
class GemsGenerator {
  public:
    static constexpr std::array<ItemAttribute, 4> greenGemAttributes = {
        ItemAttribute::Damage, ItemAttribute::DamagePercentage, ItemAttribute::CriticalChance,
        ItemAttribute::CriticalDamage};
    static constexpr std::array<ItemAttribute, 4> blueGemAttributes = {
        ItemAttribute::Armor, ItemAttribute::ArmorPercentage, ItemAttribute::Health,
        ItemAttribute::HealthPercentage};
    static constexpr std::array<ItemAttribute, 3> yellowGemAttributes = {
        ItemAttribute::Speed, ItemAttribute::SpeedPercentage, ItemAttribute::Dodge};
    static constexpr std::array<ItemAttribute, 7> redGemAttributes = {
        ItemAttribute::AllResistance,    ItemAttribute::ElementalResistance,
        ItemAttribute::FireResistance,   ItemAttribute::ColdResistance,
        ItemAttribute::NatureResistance, ItemAttribute::ChaosResistance,
        ItemAttribute::HolyResistance};

    // The argument is accepted for symmetry with the other loot; it does not change the roll.
    static std::shared_ptr<ItemData> GenerateRandomGem(RandomSource& random,
                                                       int32_t betterQualityChance);
    // One quality higher, same attribute and colour, quantity 1.
    static std::shared_ptr<ItemData> GetNextQualityGem(const ItemData& gemData);
    static GemColor GetGemColor(const ItemData& itemData);

    static std::span<const ItemAttribute> AttributesOf(GemColor color);
    static int32_t GemValue(ItemAttribute attribute, ItemQuality quality);
    static std::string GemName(GemColor color);

  private:
    static std::shared_ptr<ItemData> NewGem(ItemQuality quality, GemColor color,
                                            ItemAttribute attribute);
};

// Combines every gem stack of the inventory that can be combined, two into one of the next
// quality, walking the qualities upwards so that new gems combine further in the same call.
// A stack whose result does not fit is left alone with the "Not enough inventory space"
// warning. The caller redraws the inventory.
void CombineGems();

}  // namespace gh
