/*
 * Builds gem items and merges gem stacks already in the inventory. Random drops and upgraded gems
 * both end in NewGem, which derives name, picture, value and price from quality, colour and
 * attribute. Colour is not stored on the item, so an upgrade reads it back from the item name.
 * CombineGems takes its stacks from InventoryData and puts the results back there.
 */
#include "items/GemsGenerator.h"

#include "items/InventoryData.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "progression/GlobalData.h"

namespace gh {

// The spans view static arrays, so they stay valid after the call. Red shares the final return
// with numbers outside the enum, so the result is never empty.
std::span<const ItemAttribute> GemsGenerator::AttributesOf(GemColor color) {
    switch (color) {
        case GemColor::Green:
            return greenGemAttributes;
        case GemColor::Blue:
            return blueGemAttributes;
        case GemColor::Yellow:
            return yellowGemAttributes;
        case GemColor::Red:
            break;
    }
    return redGemAttributes;
}

// The quality number scales the bonus: an Epic (3) Health gem gives 5 * 3 = 15, an Epic Speed gem
// just 3, and a Common (0) gem gives 0.
int32_t GemsGenerator::GemValue(ItemAttribute attribute, ItemQuality quality) {
    const int32_t q = QualityNumber(quality);
    switch (attribute) {
        case ItemAttribute::Damage:
            return SaturatingMul(3, q);
        case ItemAttribute::Armor:
            return SaturatingMul(4, q);
        case ItemAttribute::Health:
            return SaturatingMul(5, q);
        case ItemAttribute::CriticalDamage:
            return SaturatingMul(2, q);
        default:
            return q;
    }
}

std::string GemsGenerator::GemName(GemColor color) {
    switch (color) {
        case GemColor::Green:
            return "Emerald";
        case GemColor::Blue:
            return "Sapphire";
        case GemColor::Yellow:
            return "Topaz";
        case GemColor::Red:
            break;
    }
    return "Ruby";
}

// Inverse of GemName, so the two sets of names must change together. Any unknown name counts as
// red.
GemColor GemsGenerator::GetGemColor(const ItemData& itemData) {
    if (itemData.itemName == "Emerald")
        return GemColor::Green;
    if (itemData.itemName == "Sapphire")
        return GemColor::Blue;
    if (itemData.itemName == "Topaz")
        return GemColor::Yellow;
    return GemColor::Red;
}

std::shared_ptr<ItemData> GemsGenerator::NewGem(ItemQuality quality, GemColor color,
                                                ItemAttribute attribute) {
    auto gem = std::make_shared<ItemData>();
    gem->stackSize = 20;
    gem->quantity = 1;
    gem->level = 0;
    gem->type = ItemType::Gem;
    gem->quality = quality;
    gem->attributes.emplace_back(attribute, GemValue(attribute, quality));
    gem->itemName = GemName(color);
    gem->imagePath = "Items/Gems/" + EnumName(color) + std::to_string(QualityNumber(quality));
    gem->sellValue = SaturatingMul(QualityNumber(quality), 20);
    return gem;
}

std::shared_ptr<ItemData> GemsGenerator::GenerateRandomGem(RandomSource& random,
                                                           int32_t /*betterQualityChance*/) {
    // The upper bound is exclusive, so r is 0 to 99 and the bands hold 56, 20, 16, 6 and 2 values.
    // Common and Unique never come up.
    const int32_t r = random.Range(0, 100);
    ItemQuality quality = ItemQuality::Mythic;
    if (r < 56)
        quality = ItemQuality::Uncommon;
    else if (r < 76)
        quality = ItemQuality::Rare;
    else if (r < 92)
        quality = ItemQuality::Epic;
    else if (r < 98)
        quality = ItemQuality::Legendary;
    const auto color = static_cast<GemColor>(random.Range(0, 4));
    const auto attributes = AttributesOf(color);
    const auto pick = random.Range(0, static_cast<int32_t>(attributes.size()));
    return NewGem(quality, color, attributes[static_cast<size_t>(pick)]);
}

std::shared_ptr<ItemData> GemsGenerator::GetNextQualityGem(const ItemData& gemData) {
    // Unique plus one would leave the enum, so callers must not pass a Unique gem.
    const auto next = static_cast<ItemQuality>(QualityNumber(gemData.quality) + 1);
    const ItemAttribute attribute =
        gemData.attributes.empty() ? ItemAttribute::Damage : gemData.attributes[0].attribute;
    return NewGem(next, GetGemColor(gemData), attribute);
}

void CombineGems() {
    auto& items = InventoryData::GetItemsData();
    for (int32_t q = QualityNumber(ItemQuality::Common); q <= QualityNumber(ItemQuality::Unique);
         ++q) {
        const auto quality = static_cast<ItemQuality>(q);
        // Mythic is never combined, and nothing lies above Unique.
        if (quality == ItemQuality::Mythic || quality == ItemQuality::Unique)
            continue;
        // The stacks are collected first because AddItem and RemoveQuantity change the list being
        // walked. The shared pointers also keep a stack alive once it is erased from the list.
        std::vector<std::shared_ptr<ItemData>> stacks;
        for (const auto& s : items) {
            if (s && s->type == ItemType::Gem && s->quality == quality && s->quantity >= 2 &&
                !s->attributes.empty())
                stacks.push_back(s);
        }
        for (const auto& stack : stacks) {
            // An odd unit stays behind: a stack of 5 gives 2 better gems and spends 4.
            const int32_t n = stack->quantity / 2;
            auto combined = GemsGenerator::GetNextQualityGem(*stack->GetClone());
            combined->quantity = n;
            // The spent gems still hold their slot at this point, so the space they would free
            // does not count.
            if (!InventoryData::CanAddToInventory(*combined)) {
                GlobalData::ShowWarningPopup("Not enough inventory space");
                continue;
            }
            InventoryData::AddItem(combined, true);
            // RemoveQuantity counts its argument down to zero, so it gets a clone and not the
            // inventory's own stack. It takes units from the smallest alike stack first, which
            // need not be this one.
            auto spent = stack->GetClone();
            spent->quantity = 2 * n;
            InventoryData::RemoveQuantity(*spent);
        }
    }
}

}  // namespace gh
