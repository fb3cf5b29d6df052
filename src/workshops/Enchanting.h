#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/ItemData.h"

namespace gh {

class RandomSource;
class Resources;

// The enchanting screen's three ways of changing equipment, without any widget: a rune's skill
// onto an item, one property rerolled, gems into sockets.

// The authored part of the enchanting screen ("Managers/EnchantManager").
struct EnchantContent {
    CraftingReagent enchantKit;
    CraftingReagent rerollKit;
    std::string alreadyEnchantedText;
    std::string placeItemToRerollText;
};
EnchantContent LoadEnchantContent(const Resources& resources);

inline constexpr const char* kNotEnoughEnchantKits = "Not enough Enchant Kits";
inline constexpr const char* kNotEnoughRerollKits = "Not enough Reroll Kits";

// --- rerolling ---

// The properties a reroll may change, by index into the item's list: once one has been
// rerolled it is the only one (the first such); otherwise every property but Damage and Armor.
std::vector<size_t> RerollableProperties(const ItemData& item);
// Whether some property was rerolled before, which limits rerolling to it.
bool WasRerolled(const ItemData& item);
// Gold for the next reroll: 200 for a fresh item, 200 more for every reroll of its property.
int32_t RerollCost(const ItemData& item);

// Every attribute from DamagePercentage on, in number order, that is `attributeToChange` itself
// or not yet on the item.
std::vector<ItemAttribute> SetAvailableAttributesForItem(const ItemData& itemData,
                                                         ItemAttribute itemAttributeToChange);

// The offers for rerolling `current`: the current property first, then two new ones, each a
// different attribute drawn uniformly from what it may become with its value rolled in the
// item's range (both ends included).
std::vector<ItemStatData> DrawRerollOffers(const ItemData& item, const ItemStatData& current,
                                           RandomSource& random);

// Puts `chosen` in place of the property at `index`, counting one more reroll than it had, and
// keeps the properties in attribute order.
void ApplyReroll(ItemData& item, size_t index, ItemStatData chosen);

// --- enchanting ---

// Gold for enchanting with the rune: (quality number + 1) × 500.
int32_t EnchantPrice(const ItemData& rune);
// The refusal when a rune of that target may not go onto the item, or none.
std::optional<std::string> RuneTargetRefusal(RuneTarget target, const ItemData& item);
// The skill goes onto the item, in place of its first skill when it has one.
void PutSkillOnItem(ItemData& item, const std::string& skillName);

// --- socketing ---

// The inventory's gem stacks of the socket's colour, best quality first.
std::vector<std::shared_ptr<ItemData>> GemsForSocket(GemColor color);
// Gold for socketing the gem into the item: (gem quality + item quality) × 100.
int32_t SocketPrice(const ItemData& gem, const ItemData& item);
// "9 Damage", "5% Critical Chance": a gem's bonus as a socket shows it.
std::string GemBonusText(const ItemStatData& gem);
// "Empty Red socket".
std::string EmptySocketText(GemColor color);
// "Critical Chance +12%".
std::string PropertyText(const ItemStatData& stat);
// "Speed 5-8": what the attribute may roll on the item.
std::string PropertyRangeText(const ItemData& item, ItemAttribute attribute);

// Takes one unit of the stack's kind out of the inventory; false when none was there.
bool RemoveOne(const ItemData& stack);

}  // namespace gh
