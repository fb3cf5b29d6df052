/*
 * Works out the rules and prices for rerolling a property, putting a rune's skill on an item and
 * filling sockets, and builds the texts that go with them. A reroll runs from the list of
 * changeable rows and its cost to the drawn offers, and ends with the chosen offer written back to
 * the item. The reroll count stored on a property ties these steps together: it decides which row
 * may change next and what that costs. Prices are returned without taking any gold, so the caller
 * has to charge them.
 */
#include "workshops/Enchanting.h"

#include <algorithm>

#include "content/RecordReader.h"
#include "items/GemsGenerator.h"
#include "items/InventoryData.h"
#include "items/InventoryRules.h"
#include "items/ItemRecordReader.h"
#include "items/ItemsGenerator.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "progression/GlobalData.h"
#include "progression/GlobalSettings.h"

namespace gh {

namespace {

// Applies while no property of the item is marked as rerolled; a marked row is returned without
// this test.
bool NeverRerolled(ItemAttribute attribute) {
    return attribute == ItemAttribute::Damage || attribute == ItemAttribute::Armor;
}

int32_t RollValue(const ItemData& item, ItemAttribute attribute, RandomSource& random) {
    const auto [min, max] = ItemsGenerator::GetAttributeMinMax(item, attribute);
    // Range leaves out its upper end, so a span of 5 to 8 is drawn as Range(5, 9). Adding 1 to
    // INT32_MAX would overflow, so that maximum is passed unchanged.
    return random.Range(min, max == INT32_MAX ? max : max + 1);
}

}  // namespace

EnchantContent LoadEnchantContent(const Resources& resources) {
    nlohmann::json storage;
    RecordReader r = OpenRecord(resources, "Managers/EnchantManager", storage);
    EnchantContent content;
    // The record holds the kits by name; each name is then loaded as a reagent record of its own.
    content.enchantKit = LoadCraftingReagent(resources, r.String("enchantKit"));
    content.rerollKit = LoadCraftingReagent(resources, r.String("rerollKit"));
    content.alreadyEnchantedText = r.String("alreadyEnchantedText");
    content.placeItemToRerollText = r.String("placeItemToRerollText");
    r.Finish();
    return content;
}

bool WasRerolled(const ItemData& item) {
    return std::any_of(item.attributes.begin(), item.attributes.end(),
                       [](const ItemStatData& s) { return s.isRerolled > 0; });
}

std::vector<size_t> RerollableProperties(const ItemData& item) {
    std::vector<size_t> rows;
    // This pass has to finish before any row is collected, since a marked property further down
    // the list rules out those above it.
    for (size_t i = 0; i < item.attributes.size(); ++i) {
        if (item.attributes[i].isRerolled > 0)
            return {i};
    }
    for (size_t i = 0; i < item.attributes.size(); ++i) {
        if (!NeverRerolled(item.attributes[i].attribute))
            rows.push_back(i);
    }
    return rows;
}

int32_t RerollCost(const ItemData& item) {
    for (const auto& stat : item.attributes) {
        if (stat.isRerolled > 0) {
            // A property rerolled twice costs (2 + 1) * oneRerollCost. The product is formed in 64
            // bits and capped, because a very high count would overflow 32 bits.
            const int64_t cost = (int64_t{stat.isRerolled} + 1) * GlobalSettings::oneRerollCost;
            return static_cast<int32_t>(std::min<int64_t>(cost, INT32_MAX));
        }
    }
    return GlobalSettings::oneRerollCost;
}

std::vector<ItemAttribute> SetAvailableAttributesForItem(const ItemData& itemData,
                                                         ItemAttribute itemAttributeToChange) {
    std::vector<ItemAttribute> out;
    for (const auto& entry : EnumTable<ItemAttribute>::entries) {
        const ItemAttribute a = entry.value;
        // Relies on the enum's numbering: attributes numbered below DamagePercentage are not
        // offered, even when one of them is the property being changed.
        if (static_cast<int32_t>(a) < static_cast<int32_t>(ItemAttribute::DamagePercentage))
            continue;
        const bool onItem = std::any_of(itemData.attributes.begin(), itemData.attributes.end(),
                                        [a](const ItemStatData& s) { return s.attribute == a; });
        if (a == itemAttributeToChange || !onItem)
            out.push_back(a);
    }
    return out;
}

std::vector<ItemStatData> DrawRerollOffers(const ItemData& item, const ItemStatData& current,
                                           RandomSource& random) {
    // The pool still contains the current attribute, so an offer may be the same attribute with a
    // newly rolled value.
    std::vector<ItemAttribute> choices = SetAvailableAttributesForItem(item, current.attribute);
    std::vector<ItemStatData> offers = {current};
    for (int i = 0; i < 2 && !choices.empty(); ++i) {
        const auto pick =
            static_cast<size_t>(random.Range(0, static_cast<int32_t>(choices.size())));
        const ItemAttribute attribute = choices[pick];
        offers.emplace_back(attribute, RollValue(item, attribute, random));
        // Removing the pick keeps the two new offers different from each other. If the pool held a
        // single attribute, the loop ends early and two offers come back instead of three.
        choices.erase(choices.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return offers;
}

void ApplyReroll(ItemData& item, size_t index, ItemStatData chosen) {
    if (index >= item.attributes.size())
        return;
    // A count read from a save may stand at the top already.
    chosen.isRerolled = SaturatingAdd(item.attributes[index].isRerolled, 1);
    // The old count has been copied into the chosen property above, so the old row can go now.
    item.attributes.erase(item.attributes.begin() + static_cast<std::ptrdiff_t>(index));
    item.attributes.push_back(chosen);
    // The new property may land in another row, so an index taken before this call can point at a
    // different property afterwards. Rows with the same attribute keep their order.
    std::stable_sort(item.attributes.begin(), item.attributes.end(),
                     [](const ItemStatData& a, const ItemStatData& b) {
                         return static_cast<int32_t>(a.attribute) <
                                static_cast<int32_t>(b.attribute);
                     });
}

int32_t EnchantPrice(const ItemData& rune) {
    // A quality number of 2 gives (2 + 1) * 500 = 1500.
    return (QualityNumber(rune.quality) + 1) * 500;
}

std::optional<std::string> RuneTargetRefusal(RuneTarget target, const ItemData& item) {
    // Two different enums are compared by their entry names, so a target fits an item type when
    // both are spelled alike. Renaming an entry in one enum alone would make its runes refuse
    // every item.
    if (target == RuneTarget::Any || EnumName(item.type) == EnumName(target))
        return std::nullopt;
    return "This Rune can only enchant " + EnumName(target);
}

void PutSkillOnItem(ItemData& item, const std::string& skillName) {
    // Only the first skill is replaced; further skills on the item stay as they are.
    if (item.itemSkills.empty())
        item.itemSkills.push_back(skillName);
    else
        item.itemSkills.front() = skillName;
}

std::vector<std::shared_ptr<ItemData>> GemsForSocket(GemColor color) {
    std::vector<std::shared_ptr<ItemData>> gems;
    for (const auto& stack : InventoryData::GetItemsData()) {
        // The null, type and empty-attribute tests come first, so the colour is asked only of a
        // gem that has a property. The result shares the stack pointers and does not clone them.
        if (stack && stack->type == ItemType::Gem && !stack->attributes.empty() &&
            GemsGenerator::GetGemColor(*stack) == color)
            gems.push_back(stack);
    }
    // Stacks of equal quality stay in inventory order.
    std::stable_sort(gems.begin(), gems.end(), [](const auto& a, const auto& b) {
        return QualityNumber(a->quality) > QualityNumber(b->quality);
    });
    return gems;
}

int32_t SocketPrice(const ItemData& gem, const ItemData& item) {
    // A gem of quality number 3 in an item of quality number 2 costs (3 + 2) * 100 = 500.
    return (QualityNumber(gem.quality) + QualityNumber(item.quality)) * 100;
}

std::string GemBonusText(const ItemStatData& gem) {
    return StatValueText(gem.attribute, gem.value) + " " +
           GlobalData::SplitCamelCase(EnumName(gem.attribute));
}

std::string EmptySocketText(GemColor color) {
    return "Empty " + EnumName(color) + " socket";
}

std::string PropertyText(const ItemStatData& stat) {
    return GlobalData::SplitCamelCase(EnumName(stat.attribute)) + " +" +
           StatValueText(stat.attribute, stat.value);
}

std::string PropertyRangeText(const ItemData& item, ItemAttribute attribute) {
    const auto [min, max] = ItemsGenerator::GetAttributeMinMax(item, attribute);
    return GlobalData::SplitCamelCase(EnumName(attribute)) + " " + std::to_string(min) + "-" +
           std::to_string(max) + GlobalData::PercentageSymbol(attribute);
}

bool RemoveOne(const ItemData& stack) {
    // Works on a clone cut down to one unit, so the caller's stack object is not the one counted
    // down. A clone quantity of 0 afterwards means the unit was found and taken.
    auto one = stack.GetClone();
    one->quantity = 1;
    InventoryData::RemoveQuantity(*one);
    return one->quantity == 0;
}

}  // namespace gh
