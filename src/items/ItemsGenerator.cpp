/*
 * Rolls equipment, raid keys and runes from one random source and the loot content. Each equipment
 * method starts from NewEquipment, sets quality, type and price, then adds the base property, the
 * random properties, perhaps a skill and, in two of the three, sockets, and sorts the properties
 * last. Level and quality must be set before any value is rolled, because the ranges depend on
 * them. All draws come from random_, so moving, adding or skipping one changes what later draws
 * give for the same sequence.
 */
#include "items/ItemsGenerator.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "items/LootContent.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace gh {

namespace {

// Every attribute except flat Damage and Armor, which UpdateItemDataByType gives as the base
// property of weapons and armor. An item therefore never gets its base attribute twice.
constexpr std::array<ItemAttribute, 16> kRandomPropertyPool = {
    ItemAttribute::Health,
    ItemAttribute::CriticalChance,
    ItemAttribute::CriticalDamage,
    ItemAttribute::Speed,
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

// The float steps below are written one operation at a time, in the order the rules give,
// so that each intermediate is a 32-bit float.
float L(const ItemData& item) {
    return static_cast<float>(item.level);
}
float QualityFactor(const ItemData& item) {
    // Runs from 1 for Common to 7 for Unique, so a Common item does not multiply to zero.
    return static_cast<float>(QualityNumber(item.quality) + 1);
}

ItemsGenerator::MinMax WideRange(int32_t min) {
    // A minimum of 10 gives 10 to 15, and a minimum of 0 gives only 0.
    return {min, Rounded(static_cast<float>(min) * 1.5f)};
}

// Critical chance, speed, dodge and the percentages share one shape.
ItemsGenerator::MinMax SmallRange(const ItemData& item, float modifier) {
    // With a modifier of 1, a Rare item (factor 3) of level 40 gives 120 / 6 = 20, so the range is
    // 20 to 30.
    const float a = modifier * QualityFactor(item);
    const float b = a * L(item);
    const float c = b / 6.0f;
    // The floor of 1 and the extra 1 on the maximum keep low levels useful: level 0 gives 1 to 2.
    const int32_t min = std::max(1, Rounded(c));
    return {min, SaturatingAdd(Rounded(static_cast<float>(min) * 1.45f), 1)};
}

}  // namespace

ItemsGenerator::MinMax ItemsGenerator::GetDamageMinMax(const ItemData& item) {
    // Level enters twice, so damage grows faster than linearly. With a damageModifier of 0.5, a
    // Rare item of level 10 gets (1 + 5) * 10 * 3 = 180, a range of 180 to 270. Level 0 gives 0 to
    // 0.
    const float a = damageModifier * L(item);
    const float b = 1.0f + a;
    const float c = b * L(item);
    const float d = c * QualityFactor(item);
    return WideRange(Rounded(d));
}

ItemsGenerator::MinMax ItemsGenerator::GetArmorMinMax(const ItemData& item) {
    // Same curve as damage but 1.5 times as high, with the factor applied first; moving it could
    // change the rounding.
    const float a = L(item) * 1.5f;
    const float b = armorModifier * L(item);
    const float c = 1.0f + b;
    const float d = a * c;
    const float e = d * QualityFactor(item);
    return WideRange(Rounded(e));
}

ItemsGenerator::MinMax ItemsGenerator::GetLifeMinMax(const ItemData& item) {
    const float a = lifeModifier * L(item);
    const float b = 1.0f + a;
    const float c = b * L(item);
    const float d = c * QualityFactor(item);
    // Health follows the damage curve with its own modifier and is then doubled.
    const float e = d * 2.0f;
    return WideRange(Rounded(e));
}

ItemsGenerator::MinMax ItemsGenerator::GetCriticalDamageMinMax(const ItemData& item) {
    const float a = criticalDamageModifier * L(item);
    const float b = 1.0f + a;
    const float c = b * L(item);
    const float d = c * QualityFactor(item);
    // The damage curve halved, so critical damage depends on level and quality in the same way.
    const float e = d * 0.5f;
    return WideRange(Rounded(e));
}

ItemsGenerator::MinMax ItemsGenerator::GetCriticalChanceMinMax(const ItemData& item) {
    return SmallRange(item, criticalChanceModifier);
}

ItemsGenerator::MinMax ItemsGenerator::GetSpeedMinMax(const ItemData& item) {
    return SmallRange(item, speedModifier);
}

ItemsGenerator::MinMax ItemsGenerator::GetDodgeMinMax(const ItemData& item) {
    return SmallRange(item, dodgeModifier);
}

ItemsGenerator::MinMax ItemsGenerator::GetPercentageMinMax(const ItemData& item) {
    return SmallRange(item, percentageModifier);
}

ItemsGenerator::MinMax ItemsGenerator::GetResistanceMinMax(const ItemData& item) {
    const float a = resistanceModifier * QualityFactor(item);
    const float b = a * L(item);
    // Linear in level, unlike damage. With a modifier of 1, a Common item of level 9 gives 9 / 4.5
    // = 2, a range of 2 to 3. The floor of 1 means even level 0 grants some resistance.
    const float c = b / 4.5f;
    return WideRange(std::max(1, Rounded(c)));
}

ItemsGenerator::MinMax ItemsGenerator::GetAttributeMinMax(const ItemData& item,
                                                          ItemAttribute attribute) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new attribute that lacks a range.
    switch (attribute) {
        case ItemAttribute::Damage:
            return GetDamageMinMax(item);
        case ItemAttribute::Armor:
            return GetArmorMinMax(item);
        case ItemAttribute::Health:
            return GetLifeMinMax(item);
        case ItemAttribute::CriticalDamage:
            return GetCriticalDamageMinMax(item);
        case ItemAttribute::CriticalChance:
            return GetCriticalChanceMinMax(item);
        case ItemAttribute::Speed:
            return GetSpeedMinMax(item);
        case ItemAttribute::Dodge:
            return GetDodgeMinMax(item);
        case ItemAttribute::DamagePercentage:
        case ItemAttribute::ArmorPercentage:
        case ItemAttribute::HealthPercentage:
        case ItemAttribute::SpeedPercentage:
            return GetPercentageMinMax(item);
        case ItemAttribute::AllResistance:
        case ItemAttribute::ElementalResistance:
        case ItemAttribute::FireResistance:
        case ItemAttribute::ColdResistance:
        case ItemAttribute::NatureResistance:
        case ItemAttribute::ChaosResistance:
        case ItemAttribute::HolyResistance:
            return GetResistanceMinMax(item);
    }
    return {0, 0};  // an attribute number no version of the game knows
}

int32_t ItemsGenerator::SellValue(int32_t level, ItemQuality quality) {
    // Stays 0 for a quality number outside the enum, which then sells for nothing.
    int32_t k = 0;
    switch (quality) {
        case ItemQuality::Common:
            k = 2;
            break;
        case ItemQuality::Uncommon:
            k = 4;
            break;
        case ItemQuality::Rare:
            k = 6;
            break;
        case ItemQuality::Epic:
            k = 8;
            break;
        case ItemQuality::Legendary:
            k = 10;
            break;
        case ItemQuality::Mythic:
            k = 15;
            break;
        case ItemQuality::Unique:
            return 0;
    }
    // Adding 1 gives level 0 items a price: an Epic item of level 10 sells for 11 * 8 = 88, a
    // Common one of level 0 for 2.
    return SaturatingMul(SaturatingAdd(level, 1), k);
}

ItemQuality ItemsGenerator::RollQuality(int32_t b) {
    // r is 0 to 99. With b at 0 the bands hold 31, 26, 20, 15 and 8 values and Mythic cannot come
    // up. Raising b to 10 lowers every limit by 10, so Common shrinks to 21 values and Mythic gets
    // the top 10, while the bands between keep their size. Above 30, Common is gone and the next
    // bands start to shrink.
    const int32_t r = random_.Range(0, 100);
    if (r <= 30 - b)
        return ItemQuality::Common;
    if (r <= 56 - b)
        return ItemQuality::Uncommon;
    if (r <= 76 - b)
        return ItemQuality::Rare;
    if (r <= 91 - b)
        return ItemQuality::Epic;
    if (r <= 99 - b)
        return ItemQuality::Legendary;
    return ItemQuality::Mythic;
}

ItemQuality ItemsGenerator::GetRandomRuneQuality(int32_t b) {
    // Runes start at Rare. With b at 0 the bands hold 71, 15, 10 and 4 values for Rare, Epic,
    // Legendary and Mythic; b moves values from the lowest band to Mythic.
    const int32_t r = random_.Range(0, 100);
    if (r <= 70 - b)
        return ItemQuality::Rare;
    if (r <= 85 - b)
        return ItemQuality::Epic;
    if (r <= 95 - b)
        return ItemQuality::Legendary;
    return ItemQuality::Mythic;
}

ItemType ItemsGenerator::RollKind() {
    // The limits are inclusive, so accessories get 26 values of 100, armor 25 and weapons 49.
    const int32_t r = random_.Range(0, 100);
    if (r <= 25)
        return ItemType::Accessory;
    if (r <= 50)
        return ItemType::Armor;
    return ItemType::Weapon;
}

int32_t ItemsGenerator::RollValue(MinMax range) {
    // Range excludes its upper bound, so 60 to 90 is drawn as Range(60, 91). At the largest
    // int32_t the increment is skipped because it would overflow.
    const auto [min, max] = range;
    // Both ends count; a one-value range still takes its draw.
    return random_.Range(min, max == std::numeric_limits<int32_t>::max() ? max : max + 1);
}

std::string ItemsGenerator::GetRandomImagePathFromFolder(const std::string& path) {
    const auto& pictures = content_.Pictures(path);
    // Returns before any draw, since there would be nothing to index.
    if (pictures.empty())
        return {};  // a content error that the content check reports; the item stays usable
    return pictures[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(pictures.size())))];
}

// Gives name, picture and base property by type. Quality must already be set, as it is part of the
// weapon path and of the value ranges. Types other than the three below are left unchanged.
void ItemsGenerator::UpdateItemDataByType(ItemData& item) {
    switch (item.type) {
        case ItemType::Weapon: {
            // The bound is the number of WeaponType values, and the cast relies on their having no
            // gaps.
            item.weaponType = static_cast<WeaponType>(random_.Range(0, 10));
            item.itemName = EnumName(item.weaponType);
            item.imagePath = GetRandomImagePathFromFolder("Items/Weapon/" + item.itemName + "/" +
                                                          EnumName(item.quality));
            item.attributes.emplace_back(ItemAttribute::Damage, RollValue(GetDamageMinMax(item)));
            break;
        }
        case ItemType::Armor:
            item.itemName = "Armor";
            item.imagePath = GetRandomImagePathFromFolder("Items/Armor");
            item.attributes.emplace_back(ItemAttribute::Armor, RollValue(GetArmorMinMax(item)));
            break;
        // Accessories get no base property, so all their properties come from GenerateItemStats.
        case ItemType::Accessory: {
            const auto accessory = static_cast<AccessoryType>(random_.Range(0, 2));
            item.itemName = EnumName(accessory);
            item.imagePath = GetRandomImagePathFromFolder("Items/Accessory/" + item.itemName);
            break;
        }
        default:
            break;
    }
}

void ItemsGenerator::GenerateItemStats(ItemData& item) {
    std::vector<ItemAttribute> pool(kRandomPropertyPool.begin(), kRandomPropertyPool.end());
    // Common gets one random property, Mythic six and Unique seven, on top of the base property.
    const int32_t count = QualityNumber(item.quality) + 1;
    for (int32_t i = 0; i < count && !pool.empty(); ++i) {
        const auto index = static_cast<size_t>(random_.Range(0, static_cast<int32_t>(pool.size())));
        const ItemAttribute attribute = pool[index];
        item.attributes.emplace_back(attribute, RollValue(GetAttributeMinMax(item, attribute)));
        // Drawing without replacement keeps an attribute from appearing twice. The attribute was
        // copied out above, so erasing its slot is fine.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        // All and Elemental resistance overlap, so an item carries at most one of them.
        ItemAttribute excluded = attribute;
        if (attribute == ItemAttribute::AllResistance)
            excluded = ItemAttribute::ElementalResistance;
        else if (attribute == ItemAttribute::ElementalResistance)
            excluded = ItemAttribute::AllResistance;
        // For other attributes, excluded is the one just removed, so this erases nothing more.
        std::erase(pool, excluded);
    }
}

// Picks one skill with equal chances from those not marked unique, whatever the item's quality or
// type. With no candidates the item keeps its skills as they are and no draw is taken.
void ItemsGenerator::SetItemSkills(ItemData& item) {
    std::vector<const ItemSkillSummary*> candidates;
    for (const auto& skill : content_.ItemSkills()) {
        if (!skill.isUnique)
            candidates.push_back(&skill);
    }
    if (candidates.empty())
        return;
    const auto pick = random_.Range(0, static_cast<int32_t>(candidates.size()));
    item.itemSkills.push_back(candidates[static_cast<size_t>(pick)]->name);
}

void ItemsGenerator::GenerateEmptySockets(ItemData& item) {
    // Green is open only to weapons and blue only to armor; red and yellow fit every type.
    std::vector<GemColor> colors;
    if (item.type == ItemType::Weapon)
        colors = {GemColor::Green, GemColor::Red, GemColor::Yellow};
    else if (item.type == ItemType::Armor)
        colors = {GemColor::Blue, GemColor::Red, GemColor::Yellow};
    else
        colors = {GemColor::Red, GemColor::Yellow};
    // A Rare item of level 10 has 32 + 4 + 10 = 46, so each try succeeds for 47 of 100 values.
    // From 99 upwards every try succeeds. The sum is 64-bit so that a huge level cannot overflow
    // it.
    const int64_t threshold =
        32 + 2 * static_cast<int64_t>(QualityNumber(item.quality)) + item.level;
    // At most two sockets, and never two of one colour because a used colour leaves the list. A
    // failed first try does not cancel the second.
    for (int tries = 0; tries < 2 && !colors.empty(); ++tries) {
        if (random_.Range(0, 100) > threshold)
            continue;
        const auto pick =
            static_cast<size_t>(random_.Range(0, static_cast<int32_t>(colors.size())));
        item.socketsData.emplace_back(colors[pick], std::nullopt);
        colors.erase(colors.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

namespace {

void SortProperties(ItemData& item) {
    // A stable sort, so properties with the same attribute would keep the order in which they were
    // added.
    std::stable_sort(item.attributes.begin(), item.attributes.end(),
                     [](const ItemStatData& a, const ItemStatData& b) {
                         return static_cast<int32_t>(a.attribute) <
                                static_cast<int32_t>(b.attribute);
                     });
}

std::shared_ptr<ItemData> NewEquipment(int32_t level) {
    auto item = std::make_shared<ItemData>();
    item->level = level;
    // ItemData starts with quantity 0, so one unit must be set. stackSize keeps its default of 1,
    // which gives each piece its own slot.
    item->quantity = 1;
    return item;
}

}  // namespace

std::shared_ptr<ItemData> ItemsGenerator::GenerateRandomItemData(int32_t level,
                                                                 int32_t betterQualityChance) {
    auto item = NewEquipment(level);
    item->quality = RollQuality(betterQualityChance);
    item->type = RollKind();
    item->sellValue = SellValue(level, item->quality);
    UpdateItemDataByType(*item);
    GenerateItemStats(*item);
    // The same bonus also drives the skill chance: at 0 one value of 20 succeeds, at 5 six do, and
    // from 19 upwards the skill roll always passes.
    if (random_.Range(0, 20) <= betterQualityChance)
        SetItemSkills(*item);
    GenerateEmptySockets(*item);
    SortProperties(*item);
    return item;
}

// Like GenerateRandomItemData, but with the quality given instead of rolled.
std::shared_ptr<ItemData> ItemsGenerator::GenerateEquipableItemByQuality(int32_t level,
                                                                         ItemQuality quality) {
    auto item = NewEquipment(level);
    item->quality = quality;
    item->sellValue = SellValue(level, quality);
    item->type = RollKind();
    UpdateItemDataByType(*item);
    GenerateItemStats(*item);
    // The skill chance follows quality here: Common passes on 1 value of 20, Rare on 9, Legendary
    // on 17, and Mythic or Unique always. The draw is taken even when it cannot fail.
    if (random_.Range(0, 20) <= 4 * QualityNumber(quality))
        SetItemSkills(*item);
    GenerateEmptySockets(*item);
    SortProperties(*item);
    return item;
}

// Both quality and type are given, so no kind is rolled, and unlike the other two methods it adds
// no sockets.
std::shared_ptr<ItemData> ItemsGenerator::GenerateItemDataWithTypeAndQuality(int32_t level,
                                                                             ItemQuality quality,
                                                                             ItemType type) {
    auto item = NewEquipment(level);
    item->quality = quality;
    item->type = type;
    item->sellValue = SellValue(level, quality);
    UpdateItemDataByType(*item);
    GenerateItemStats(*item);
    if (random_.Range(0, 20) <= 4 * QualityNumber(quality))
        SetItemSkills(*item);
    SortProperties(*item);
    return item;
}

// Keys use the equipment quality odds. Name and quality decide stacking, so up to ten keys of one
// quality share a slot, and the price is 50 whatever the quality.
std::shared_ptr<ItemData> ItemsGenerator::GenerateKey(int32_t betterQualityChance) {
    auto key = std::make_shared<ItemData>();
    key->stackSize = 10;
    key->quantity = 1;
    key->level = 0;
    key->type = ItemType::RaidKey;
    key->itemName = "Raid Key";
    key->imagePath = "Items/Key/raid-key";
    key->description = "Used to unlock Raids";
    key->quality = RollQuality(betterQualityChance);
    key->sellValue = 50;
    return key;
}

// Without a skill, the name, picture, skill list and quality stay as the caller left them, so the
// caller must set a quality first.
void ItemsGenerator::FillRune(ItemData& rune, const ItemSkillSummary* skill) {
    rune.stackSize = 20;
    rune.quantity = 1;
    rune.level = 0;
    rune.type = ItemType::Rune;
    const RuneTarget target = skill ? skill->runeTarget : RuneTarget::Any;
    rune.description =
        target == RuneTarget::Any
            ? "Enchant any item with Rune and give it's passive ability"
            : "Enchant " + EnumName(target) + " with Rune and give it's passive ability";
    if (skill) {
        rune.quality = skill->quality;
        rune.itemSkills = {skill->name};
        rune.imagePath = skill->runeSprite;
        rune.itemName = skill->runeName;
    }
    // Computed last because the skill may have replaced the quality: a Rare rune costs (2 + 1) *
    // 100 = 300.
    rune.sellValue = SaturatingMul(QualityNumber(rune.quality) + 1, 100);
}

std::shared_ptr<ItemData> ItemsGenerator::GenerateRune(int32_t betterQualityChance) {
    auto rune = std::make_shared<ItemData>();
    // Quality is rolled before the skill, so the number of skills in a quality does not change how
    // often that quality drops.
    rune->quality = GetRandomRuneQuality(betterQualityChance);
    std::vector<const ItemSkillSummary*> candidates;
    for (const auto& skill : content_.ItemSkills()) {
        // Unique skills are not filtered out here, unlike in SetItemSkills.
        if (skill.quality == rune->quality)
            candidates.push_back(&skill);
    }
    // If no skill has the rolled quality, the rune keeps that quality but has no skill, and the
    // second draw is skipped.
    const ItemSkillSummary* skill = nullptr;
    if (!candidates.empty())
        skill = candidates[static_cast<size_t>(
            random_.Range(0, static_cast<int32_t>(candidates.size())))];
    FillRune(*rune, skill);
    return rune;
}

std::shared_ptr<ItemData> ItemsGenerator::GenerateRune(const std::string& itemSkillName) {
    auto rune = std::make_shared<ItemData>();
    // Only a fallback that sets the price of a rune without a skill; a skill that is found brings
    // its own quality. This overload takes no random draw.
    rune->quality = ItemQuality::Rare;
    // An unknown name (an old or damaged save) gives a rune that grants nothing rather than
    // one that names a missing record.
    FillRune(*rune, content_.FindItemSkill(itemSkillName));
    return rune;
}

}  // namespace gh
