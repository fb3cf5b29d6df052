#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/UnitDataTemplate.h"
#include "items/ItemData.h"

namespace gh {

class ContentLibrary;

// A hero's progress in one class of its class tree: level, experience and the items this
// class wears. Fields in save order.
class HeroTemplateData {
  public:
    static constexpr int32_t kMaxLevel = 10;

    std::string unitDataTemplateName;
    int32_t level = 1;
    int32_t exp1 = 0;  // experience gathered in this class, counted from level 1
    int32_t exp2 = 0;  // the total at which the next level is reached
    bool isActive = false;
    std::vector<std::shared_ptr<ItemData>> items;

    HeroTemplateData() = default;
    explicit HeroTemplateData(const UnitDataTemplate& unitDataTemplate)
        : unitDataTemplateName(unitDataTemplate.assetName) {}

    // The experience threshold H(level).
    static int32_t GetExpByLevel(int32_t level);
    // Level L with the thresholds that belong to it; at the top level both are H(9).
    void SetLevel(int32_t newLevel);
    // Adds experience, raising levels (each one counts for the level-up quests) up to the top
    // level, where the record stays full. The caller saves the heroes.
    void AddExperience(int32_t exp);

    // "UnitDataTemplates/" + unitDataTemplateName; throws ContentError when it is missing.
    UnitTemplatePtr GetUnitDataTemplate(ContentLibrary& library) const;

    bool CanEquipThisItem(const ItemData& itemData, const UnitDataTemplate& classTemplate) const;
    bool IsItemEquipedByType(ItemType itemType) const;
    bool IsItemEquiped(const std::shared_ptr<ItemData>& itemData) const;
    std::shared_ptr<ItemData> GetItemDataEquipedByType(ItemType itemType) const;
    // Takes off the worn item of the same kind, if any, and returns it.
    std::shared_ptr<ItemData> UnequipItemForGivenItem(const std::shared_ptr<ItemData>& item);
    // Wears the item, taking it out of the inventory; the item it replaces goes back there.
    void EquipItem(const std::shared_ptr<ItemData>& item);
    void UnequipItem(const std::shared_ptr<ItemData>& item);
    void UnequipAllItems();
};

using HeroTemplatePtr = std::shared_ptr<HeroTemplateData>;

}  // namespace gh
