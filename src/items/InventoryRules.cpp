// g++ 12 at -O3 sees overlapping copies inside std::string's own replace (GCC bugs 105329,
// 105651): a false positive, silenced for this file. Must precede the includes.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include "items/InventoryRules.h"

#include <algorithm>

#include "battle/UnitDataTemplate.h"
#include "heroes/HeroTemplateData.h"
#include "items/InventoryData.h"
#include "items/ItemAttributes.h"
#include "progression/GlobalData.h"
#include "progression/GlobalSettings.h"

namespace gh {

namespace {

// A stack fills one slot however large its quantity, so the length of the list is the number of
// used slots.
int32_t StackCount() {
    return static_cast<int32_t>(InventoryData::GetItemsData().size());
}

bool IsEquipment(ItemType type) {
    return type == ItemType::Weapon || type == ItemType::Armor || type == ItemType::Accessory;
}

// Sums that a crafted save could push past the 32-bit range stop at its end.
int32_t ClampedSum(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

// The current size still includes the equipped bag, so its slots are taken off and the new bag's
// are added. With 40 slots, 36 stacks, an equipped bag of 10 and a new one of 6, 40 + 6 - 36 - 10
// gives 0, which is allowed. Zero is enough because the new bag leaves the list as the old one
// enters it, so the stack count stays the same.
bool CanReplaceBag(const ItemData& newBag, const ItemData& equippedBag) {
    const int64_t left = int64_t{InventoryData::GetInventorySize()} + newBag.bagSize -
                         StackCount() - equippedBag.bagSize;
    return left >= 0;
}

// Here the removed bag becomes one more stack, so at least one slot must be left over. With 30
// slots and a bag of 10, 19 stacks leave 1 and pass, while 20 stacks leave 0 and are refused.
bool CanUnequipBag(const ItemData& equippedBag) {
    const int64_t left =
        int64_t{InventoryData::GetInventorySize()} - StackCount() - equippedBag.bagSize;
    return left > 0;
}

bool IsBagEquiped(const std::shared_ptr<ItemData>& itemData) {
    // Empty bag slots hold a null pointer, so without this check a null item would match one of
    // them.
    if (!itemData)
        return false;
    return std::any_of(GlobalData::inventoryBags.begin(), GlobalData::inventoryBags.end(),
                       [&](const InventoryBag& bag) { return bag.bagItemData == itemData; });
}

bool IsAutoSold(const ItemData& item, const std::vector<ItemQuality>& qualities) {
    return !item.isLocked && IsEquipment(item.type) &&
           std::find(qualities.begin(), qualities.end(), item.quality) != qualities.end();
}

// Products and sum are kept in 64 bits and clamped once at the end. A stack of 3 worth 5 each and
// a single item worth 20 give 35.
int32_t AutoSellValue(const std::vector<ItemQuality>& qualities) {
    int64_t value = 0;
    for (const auto& item : InventoryData::GetItemsData()) {
        if (item && IsAutoSold(*item, qualities))
            value += int64_t{item->quantity} * item->sellValue;
    }
    return ClampedSum(value);
}

int32_t RemoveAutoSoldItems(const std::vector<ItemQuality>& qualities) {
    // The value has to be taken before remove_if, which leaves moved-from pointers behind the kept
    // items. The kept stacks stay in their order, and when nothing matches, the function returns 0
    // without saving.
    const int32_t value = AutoSellValue(qualities);
    auto& items = InventoryData::GetItemsData();
    const auto sold = std::remove_if(items.begin(), items.end(), [&](const auto& item) {
        return item && IsAutoSold(*item, qualities);
    });
    if (sold == items.end())
        return 0;
    // One save for the whole sale: the file ends as stack-by-stack removal would leave it.
    items.erase(sold, items.end());
    InventoryData::SaveInventoryData();
    return value;
}

// A tool pays twice its sell value whatever its quantity. Other items pay quantity times sell
// value times the global modifier, a factor that AutoSellValue does not apply.
int32_t SellValuePrice(const ItemData& item) {
    if (item.description == "Tool")
        return ClampedSum(int64_t{item.sellValue} * 2);
    return ClampedSum(int64_t{item.quantity} * item.sellValue * GlobalSettings::itemPriceModifier);
}

std::string ItemLevelText(const ItemData& item) {
    if (item.level <= 0)
        return "";
    const char* label = item.type == ItemType::CraftingReagent ? "Level: " : "Requires Level: ";
    return label + std::to_string(item.level);
}

// A unique item also names its kind: the weapon type for a weapon, the item type for anything
// else.
std::string ItemQualityText(const ItemData& item) {
    std::string text = EnumName(item.quality);
    if (item.quality == ItemQuality::Unique)
        text +=
            " " + (item.type == ItemType::Weapon ? EnumName(item.weaponType) : EnumName(item.type));
    return text;
}

std::string ItemDescriptionText(const ItemData& item) {
    if (item.type == ItemType::Bag)
        return std::to_string(item.bagSize) + " slots inventory container";
    if (item.type == ItemType::Gem)
        return "Gems can be socketed into equipment. Two lower quality gems can be combined into "
               "one higher quality gem.";
    return item.description;
}

std::string StatValueText(ItemAttribute attribute, int32_t value) {
    return std::to_string(value) + PercentageSymbol(attribute);
}

// The result starts as a gain of the full value, which stands when nothing of that type is worn or
// the worn item lacks the attribute. Otherwise the worn property and a matching gem in it are
// subtracted. Against a worn 8 with a gem of 3, a value of 12 shows "+1", 9 shows "-2" and 11
// shows no change.
StatChange CompareWithWorn(const std::shared_ptr<ItemData>& item, ItemAttribute attribute,
                           int32_t value, const HeroTemplateData& hero) {
    StatChange change;
    const bool worn = hero.IsItemEquiped(item);
    if (!worn)
        change = {StatChange::Kind::Gain, "+" + StatValueText(attribute, value)};
    const auto wornItem = item ? hero.GetItemDataEquipedByType(item->type) : nullptr;
    // An item compared with itself shows no change, whatever gems it carries.
    if (!wornItem || worn)
        return worn ? StatChange{} : change;
    for (const auto& property : wornItem->attributes) {
        if (property.attribute != attribute)
            continue;
        int32_t gem = 0;
        for (const auto& socket : wornItem->socketsData) {
            if (socket.gemStatData && socket.gemStatData->attribute == attribute) {
                gem = socket.gemStatData->value;
                break;
            }
        }
        const int64_t d = int64_t{value} - property.value - gem;
        // A negative number already carries its minus sign, so just the gain gets a sign added
        // below.
        const std::string number = std::to_string(d) + PercentageSymbol(attribute);
        if (d > 0)
            change = {StatChange::Kind::Gain, "+" + number};
        else if (d < 0)
            change = {StatChange::Kind::Loss, number};
        else
            change = {};
    }
    return change;
}

// A level equal to the item's is enough: a hero of level 10 may wear an item of level 10 if the
// class allows it.
bool CanHeroWear(const ItemData& item, const HeroTemplateData& hero,
                 const UnitDataTemplate& classTemplate) {
    return hero.CanEquipThisItem(item, classTemplate) && hero.level >= item.level;
}

}  // namespace gh
