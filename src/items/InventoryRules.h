#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/ItemData.h"

namespace gh {

class HeroTemplateData;
struct UnitDataTemplate;

// The inventory screen's rules that need no widget: bag slots, automatic selling, prices and
// the texts and comparisons of the item details.

// Bags: whether the swap or the removal leaves a slot for every stack (and for the bag).
bool CanReplaceBag(const ItemData& newBag, const ItemData& equippedBag);
bool CanUnequipBag(const ItemData& equippedBag);
// The slot holding that very bag, or none.
bool IsBagEquiped(const std::shared_ptr<ItemData>& itemData);

// Automatic selling: unlocked weapons, armour and accessories of the chosen qualities.
bool IsAutoSold(const ItemData& item, const std::vector<ItemQuality>& qualities);
int32_t AutoSellValue(const std::vector<ItemQuality>& qualities);
// Removes every stack that automatic selling takes and returns the gold they are worth.
int32_t RemoveAutoSoldItems(const std::vector<ItemQuality>& qualities);

// The gold selling the stack from its details pays.
int32_t SellValuePrice(const ItemData& item);

// The details' texts: level line (empty when there is none), quality line, description line
// (empty when the item shows none).
std::string ItemLevelText(const ItemData& item);
std::string ItemQualityText(const ItemData& item);
std::string ItemDescriptionText(const ItemData& item);
// A value as a property row shows it: the number and, for percentages, "%".
std::string StatValueText(ItemAttribute attribute, int32_t value);

// How a row of a candidate compares with what the hero wears.
struct StatChange {
    enum class Kind { None, Gain, Loss };
    Kind kind = Kind::None;
    std::string text;
};
StatChange CompareWithWorn(const std::shared_ptr<ItemData>& item, ItemAttribute attribute,
                           int32_t value, const HeroTemplateData& hero);

// Whether a hero of that class and record may wear the item now: its class uses it and its
// level is high enough.
bool CanHeroWear(const ItemData& item, const HeroTemplateData& hero,
                 const UnitDataTemplate& classTemplate);

}  // namespace gh
