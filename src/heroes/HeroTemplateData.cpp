/*
 * Keeps one class record in step as experience arrives and items move between the hero and the
 * inventory. GetExpByLevel supplies the thresholds from which SetLevel and AddExperience derive
 * exp2, while exp1 is a running total that a level-up does not reset. Worn items form one list
 * searched by type, and EquipItem uses UnequipItemForGivenItem to make room before it touches
 * InventoryData.
 */
#include "heroes/HeroTemplateData.h"

#include <algorithm>
#include <cmath>

#include "battle/ContentLibrary.h"
#include "items/InventoryData.h"
#include "platform/Numbers.h"
#include "progression/GlobalData.h"

namespace gh {

int32_t HeroTemplateData::GetExpByLevel(int32_t lvl) {
    // Each step rounds to a 32-bit float, in the order the curve is written.
    const float t = static_cast<float>(lvl);
    const float squared = t * t * 1.3f;
    const float cubed = static_cast<float>(std::pow(t, 3.0f)) * 0.1f;
    // Level 2 gives (5.2 + 0.8 + 4) * 4 = 40, and level 0 gives 0, which is where SetLevel(1)
    // starts exp1.
    const float v = (squared + cubed + static_cast<float>(SaturatingMul(2, lvl))) * 4.0f;
    return Rounded(v);
}

void HeroTemplateData::SetLevel(int32_t newLevel) {
    level = newLevel;
    if (newLevel >= kMaxLevel) {
        exp1 = exp2 = GetExpByLevel(kMaxLevel - 1);
        return;
    }
    exp1 = GetExpByLevel(newLevel - 1);
    exp2 = GetExpByLevel(newLevel);
}

void HeroTemplateData::AddExperience(int32_t exp) {
    exp1 = SaturatingAdd(exp1, exp);
    // Past the top level nothing more counts, so the walk may stop there.
    while (exp1 >= exp2 && level <= kMaxLevel) {
        // A large gain climbs several levels in one call. A full record also enters here, since
        // its exp1 equals exp2, and steps to 11, which counts for no quest and is put back below.
        ++level;
        exp2 = GetExpByLevel(level);
        if (level <= kMaxLevel)
            GlobalData::UpdateQuest(QuestType::LevelUp);
    }
    if (level >= kMaxLevel) {
        level = kMaxLevel;
        exp1 = exp2 = GetExpByLevel(kMaxLevel - 1);
    }
}

UnitTemplatePtr HeroTemplateData::GetUnitDataTemplate(ContentLibrary& library) const {
    return library.GetUnitTemplate(unitDataTemplateName);
}

bool HeroTemplateData::CanEquipThisItem(const ItemData& itemData,
                                        const UnitDataTemplate& classTemplate) const {
    // Armor and accessories fit every class; an item of another type must match the weapon type of
    // the class.
    if (itemData.type == ItemType::Armor || itemData.type == ItemType::Accessory)
        return true;
    return itemData.weaponType == classTemplate.weaponType;
}

bool HeroTemplateData::IsItemEquipedByType(ItemType itemType) const {
    return GetItemDataEquipedByType(itemType) != nullptr;
}

bool HeroTemplateData::IsItemEquiped(const std::shared_ptr<ItemData>& itemData) const {
    // Compares pointers, so an equal but separate item does not count as worn.
    return std::find(items.begin(), items.end(), itemData) != items.end();
}

std::shared_ptr<ItemData> HeroTemplateData::GetItemDataEquipedByType(ItemType itemType) const {
    for (const auto& item : items) {
        if (item && item->type == itemType)
            return item;
    }
    return nullptr;
}

std::shared_ptr<ItemData> HeroTemplateData::UnequipItemForGivenItem(
    const std::shared_ptr<ItemData>& item) {
    if (!item)
        return nullptr;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (*it && (*it)->type == item->type) {
            auto removed = *it;
            // Stepping the reverse iterator on by one before base() yields the forward iterator to
            // this same element.
            items.erase(std::next(it).base());
            return removed;
        }
    }
    return nullptr;
}

void HeroTemplateData::EquipItem(const std::shared_ptr<ItemData>& item) {
    if (!item)
        return;
    const auto previous = UnequipItemForGivenItem(item);
    // The replaced item is already out of the list here, so the new one does not end up beside it.
    items.push_back(item);
    InventoryData::RemoveItem(item);
    if (previous)
        InventoryData::AddItem(previous, true);
}

void HeroTemplateData::UnequipItem(const std::shared_ptr<ItemData>& item) {
    InventoryData::AddItem(item, true);
    const auto it = std::find(items.begin(), items.end(), item);
    if (it != items.end())
        items.erase(it);
}

void HeroTemplateData::UnequipAllItems() {
    for (const auto& item : items)
        InventoryData::AddItem(item, true);
    items = {};
}

}  // namespace gh
