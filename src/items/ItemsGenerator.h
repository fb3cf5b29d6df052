/*
 * Declares the generator that turns a level, a quality or a quality chance into finished item
 * records. Public calls return a shared record, while the private helpers work on an ItemData
 * passed by reference and fill it in place. Rolling needs the two services given to the
 * constructor; the range and price functions are static and need just their arguments.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "items/ItemData.h"

namespace gh {

// Forward declarations are enough here, because the header uses these types only through
// references and pointers.
class LootContent;
struct ItemSkillSummary;
class RandomSource;

// Makes every random item of the game: equipment with rolled properties, skills and empty
// sockets, raid keys and runes. Holds no state beyond its tuning factors and the services it
// draws from; every call returns a new record that the caller owns.
class ItemsGenerator {
  public:
    static constexpr float damageModifier = 0.0111f;
    static constexpr float armorModifier = 0.0335f;
    static constexpr float criticalChanceModifier = 1.0f;
    static constexpr float lifeModifier = 0.0335f;
    static constexpr float criticalDamageModifier = 0.0111f;
    static constexpr float speedModifier = 1.0f;
    static constexpr float dodgeModifier = 1.0f;
    static constexpr float resistanceModifier = 1.0f;
    static constexpr float percentageModifier = 1.0f;

    using MinMax = std::pair<int32_t, int32_t>;  // both ends inclusive

    // Both services are kept as references, so they must outlive the generator. A copy of the
    // generator shares them, and one generator cannot be assigned to another.
    ItemsGenerator(RandomSource& random, LootContent& content)
        : random_(random), content_(content) {}

    std::shared_ptr<ItemData> GenerateRandomItemData(int32_t level, int32_t betterQualityChance);
    std::shared_ptr<ItemData> GenerateEquipableItemByQuality(int32_t level, ItemQuality quality);
    std::shared_ptr<ItemData> GenerateItemDataWithTypeAndQuality(int32_t level, ItemQuality quality,
                                                                 ItemType type);
    std::shared_ptr<ItemData> GenerateKey(int32_t betterQualityChance);
    std::shared_ptr<ItemData> GenerateRune(int32_t betterQualityChance);
    // A string argument selects this overload and an integer selects the one that takes a quality
    // chance.
    std::shared_ptr<ItemData> GenerateRune(const std::string& itemSkillName);

    // Being static, the range functions can be asked about an existing item without a generator at
    // hand.
    static MinMax GetAttributeMinMax(const ItemData& itemData, ItemAttribute attribute);
    static MinMax GetDamageMinMax(const ItemData& itemData);
    static MinMax GetArmorMinMax(const ItemData& itemData);
    static MinMax GetCriticalChanceMinMax(const ItemData& itemData);
    static MinMax GetCriticalDamageMinMax(const ItemData& itemData);
    static MinMax GetLifeMinMax(const ItemData& itemData);
    static MinMax GetSpeedMinMax(const ItemData& itemData);
    static MinMax GetDodgeMinMax(const ItemData& itemData);
    static MinMax GetResistanceMinMax(const ItemData& itemData);
    static MinMax GetPercentageMinMax(const ItemData& itemData);

    static int32_t SellValue(int32_t level, ItemQuality quality);

  private:
    ItemQuality RollQuality(int32_t betterQualityChance);
    ItemQuality GetRandomRuneQuality(int32_t betterQualityChance);
    ItemType RollKind();
    void UpdateItemDataByType(ItemData& item);
    std::string GetRandomImagePathFromFolder(const std::string& path);
    void GenerateItemStats(ItemData& item);
    void SetItemSkills(ItemData& item);
    void GenerateEmptySockets(ItemData& item);
    // Since both ends count, a range of {3, 5} stands for 3, 4 or 5.
    int32_t RollValue(MinMax range);
    // LootContent::FindItemSkill returns its result in this pointer form, with nullptr for an
    // unknown name.
    void FillRune(ItemData& rune, const ItemSkillSummary* skill);

    RandomSource& random_;
    LootContent& content_;
};

}  // namespace gh
