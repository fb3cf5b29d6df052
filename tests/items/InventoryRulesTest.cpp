/*
 * Tests the rules behind the inventory screen: when a bag can be taken off or replaced, what an
 * automatic sale takes, and the prices, texts and comparisons shown for an item. The bag and sale
 * tests work on the static stores, which the fixture resets around each test, while the price,
 * text and comparison tests pass their items in directly. The save hook counts how often a rule
 * writes the inventory.
 */
#include "items/InventoryRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "heroes/HeroTemplateData.h"
#include "items/InventoryData.h"
#include "progression/GlobalData.h"

namespace gh {
namespace {

std::shared_ptr<ItemData> Thing(ItemType type, ItemQuality quality, int sellValue,
                                int quantity = 1) {
    auto item = std::make_shared<ItemData>();
    item->itemName = "Thing";
    item->type = type;
    item->quality = quality;
    item->sellValue = sellValue;
    item->quantity = quantity;
    return item;
}

// Uncommon by default, so a test that wants quality to match a sale of common items must change
// it.
std::shared_ptr<ItemData> Bag(int size) {
    auto bag = Thing(ItemType::Bag, ItemQuality::Uncommon, 10);
    bag->bagSize = size;
    return bag;
}

class InventoryRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalData::Reset(DateTime::FromCivil(2026, 3, 1));
        InventoryData::Reset();
        InventoryData::loaded = true;
        InventoryData::saveHook = [this] { ++saves; };
    }
    void TearDown() override {
        // The hook captures this fixture, so it is removed before the static store is reset and
        // outlives neither.
        InventoryData::saveHook = nullptr;
        InventoryData::Reset();
    }
    // `stacks` stacks and a bag of 8 in the one bag slot.
    std::shared_ptr<ItemData> Fill(int stacks) {
        // Replaces the whole list of bags, but the stacks below are only appended, so a caller
        // that fills twice must clear the items itself.
        GlobalData::inventoryBags = {InventoryBag(0)};
        GlobalData::inventoryBags[0].bagItemData = Bag(8);
        for (int i = 0; i < stacks; ++i)
            InventoryData::itemsData.push_back(Thing(ItemType::Armor, ItemQuality::Rare, 1));
        // Returns the very object that is worn, because being equipped is a matter of identity and
        // not of equal values.
        return GlobalData::inventoryBags[0].bagItemData;
    }
    int saves = 0;
};

TEST_F(InventoryRulesTest, BagsLeaveASlotForEveryStack) {
    // Without the bag 40 slots remain: 39 stacks plus the bag just fit, 40 stacks do not. A bag of
    // 4 gives 44 slots, so 44 stacks pass and 45 fail. Replacing needs no spare slot for the old
    // bag, as 48 stacks with a new bag of 8 show.
    struct Case {
        int stacks;
        bool unequip;
        bool replaceBy8;
        bool replaceBy4;
    };
    // 48 slots with the bag: unequipping needs a slot for the bag after losing its 8.
    for (const Case& c :
         {Case{39, true, true, true}, Case{40, false, true, true}, Case{44, false, true, true},
          Case{45, false, true, false}, Case{48, false, true, false}}) {
        InventoryData::itemsData.clear();
        const auto equipped = Fill(c.stacks);
        EXPECT_EQ(CanUnequipBag(*equipped), c.unequip) << c.stacks;
        EXPECT_EQ(CanReplaceBag(*Bag(8), *equipped), c.replaceBy8) << c.stacks;
        EXPECT_EQ(CanReplaceBag(*Bag(4), *equipped), c.replaceBy4) << c.stacks;
    }
    EXPECT_TRUE(IsBagEquiped(GlobalData::inventoryBags[0].bagItemData));
    // A bag of the same size that is not the worn object does not count as equipped.
    EXPECT_FALSE(IsBagEquiped(Bag(8)));
}

TEST_F(InventoryRulesTest, AutomaticSellingSparesLockedAndNonEquipment) {
    auto lockedSword = Thing(ItemType::Weapon, ItemQuality::Common, 50);
    lockedSword->isLocked = true;
    auto axe = Thing(ItemType::Weapon, ItemQuality::Common, 4);
    auto robe = Thing(ItemType::Armor, ItemQuality::Common, 6);
    auto ring = Thing(ItemType::Accessory, ItemQuality::Rare, 7, 2);
    auto reagent = Thing(ItemType::CraftingReagent, ItemQuality::Common, 9, 5);
    auto bag = Bag(8);
    // With a matching quality, only the bag's type can keep it out of the sale.
    bag->quality = ItemQuality::Common;
    InventoryData::itemsData = {lockedSword, axe, reagent, robe, ring, bag};

    EXPECT_EQ(AutoSellValue({}), 0);
    // Axe 4 + robe 6. The locked sword's 50, the reagents and the bag are left out.
    EXPECT_EQ(AutoSellValue({ItemQuality::Common}), 10);
    // Adds the two rings at 7 each: 10 + 14. The automatic sale uses the plain sell value times
    // the quantity, without the doubling in SellValuePrice.
    EXPECT_EQ(AutoSellValue({ItemQuality::Common, ItemQuality::Rare}), 24);

    // Returns the same sum as AutoSellValue and keeps the remaining items in their order.
    EXPECT_EQ(RemoveAutoSoldItems({ItemQuality::Common}), 10);
    EXPECT_EQ(InventoryData::itemsData,
              (std::vector<std::shared_ptr<ItemData>>{lockedSword, reagent, ring, bag}));
    // One save covers the whole sale, not one for each item sold.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(RemoveAutoSoldItems({ItemQuality::Epic}), 0);
    // Nothing of that quality was there, so nothing was removed and no save is made.
    EXPECT_EQ(saves, 1);
}

TEST_F(InventoryRulesTest, PricesAndTextsOfTheDetails) {
    EXPECT_EQ(SellValuePrice(*Thing(ItemType::Weapon, ItemQuality::Common, 4)), 8);
    EXPECT_EQ(SellValuePrice(*Thing(ItemType::Armor, ItemQuality::Common, 6)), 12);
    // Twice the sell value for each piece: 10 × 5 × 2.
    EXPECT_EQ(SellValuePrice(*Thing(ItemType::CraftingReagent, ItemQuality::Common, 10, 5)), 100);
    auto tools = Thing(ItemType::CraftingReagent, ItemQuality::Common, 10, 5);
    // This description turns the reagent into a tool, whose price ignores the quantity: 10 × 2
    // instead of 100.
    tools->description = "Tool";
    EXPECT_EQ(SellValuePrice(*tools), 20);
    // A crafted save's huge stack stops at the largest price instead of wrapping.
    EXPECT_EQ(SellValuePrice(*Thing(ItemType::Gem, ItemQuality::Rare, 2000000000, 20)), INT32_MAX);

    auto sword = Thing(ItemType::Weapon, ItemQuality::Rare, 1);
    sword->level = 12;
    EXPECT_EQ(ItemLevelText(*sword), "Requires Level: 12");
    EXPECT_EQ(ItemQualityText(*sword), "Rare");
    auto reagent = Thing(ItemType::CraftingReagent, ItemQuality::Common, 1);
    reagent->level = 3;
    EXPECT_EQ(ItemLevelText(*reagent), "Level: 3");
    EXPECT_EQ(ItemLevelText(*Thing(ItemType::Gem, ItemQuality::Rare, 1)), "");
    auto unique = Thing(ItemType::Weapon, ItemQuality::Unique, 1);
    unique->weaponType = WeaponType::Sword;
    EXPECT_EQ(ItemQualityText(*unique), "Unique Sword");
    // The weapon type is still set, but for armor the text must follow the item type.
    unique->type = ItemType::Armor;
    EXPECT_EQ(ItemQualityText(*unique), "Unique Armor");
    // The text is built from the bag size; the item has no description of its own.
    EXPECT_EQ(ItemDescriptionText(*Bag(8)), "8 slots inventory container");
}

TEST_F(InventoryRulesTest, ComparisonCountsTheWornItemsGem) {
    // Builds a weapon whose first socket is always empty, so adding up gems has to skip sockets
    // without one. A gem, if given, goes into a second socket.
    auto weapon = [](int damage, std::optional<int> gem) {
        auto w = Thing(ItemType::Weapon, ItemQuality::Rare, 1);
        w->attributes = {{ItemAttribute::Damage, damage}, {ItemAttribute::CriticalChance, 2}};
        w->socketsData = {ItemSocketData(GemColor::Green, std::nullopt)};
        if (gem)
            w->socketsData.emplace_back(GemColor::Green, ItemStatData(ItemAttribute::Damage, *gem));
        return w;
    };
    HeroTemplateData hero;
    const auto candidate = weapon(15, std::nullopt);
    // Nothing worn: the whole value is a gain.
    auto change = CompareWithWorn(candidate, ItemAttribute::Damage, 15, hero);
    EXPECT_EQ(change.text, "+15");
    EXPECT_EQ(change.kind, StatChange::Kind::Gain);

    // The worn weapon has 10 damage plus its gem, against the candidate's 15: a gem of 3 gives 15
    // - 13 = +2, one of 9 gives 15 - 19 = -4, and one of 5 evens out, which shows no text at all.
    struct Case {
        int gem;
        std::string text;
        StatChange::Kind kind;
    };
    for (const Case& c :
         {Case{3, "+2", StatChange::Kind::Gain}, Case{9, "-4", StatChange::Kind::Loss},
          Case{5, "", StatChange::Kind::None}}) {
        hero.items = {weapon(10, c.gem)};
        change = CompareWithWorn(candidate, ItemAttribute::Damage, 15, hero);
        EXPECT_EQ(change.text, c.text) << c.gem;
        EXPECT_EQ(change.kind, c.kind) << c.gem;
    }
    // A property the worn item lacks keeps its plain gain; percentages carry their sign.
    EXPECT_EQ(CompareWithWorn(candidate, ItemAttribute::Speed, 3, hero).text, "+3");
    // The hero still wears the last row's weapon, whose critical chance is 2, so 1 - 2 gives -1%.
    EXPECT_EQ(CompareWithWorn(candidate, ItemAttribute::CriticalChance, 1, hero).text, "-1%");
    // The worn item compared with itself shows nothing, gem or not.
    EXPECT_EQ(CompareWithWorn(hero.items[0], ItemAttribute::Damage, 10, hero).text, "");
    // Another kind of item compares with nothing worn.
    auto ring = Thing(ItemType::Accessory, ItemQuality::Rare, 1);
    EXPECT_EQ(CompareWithWorn(ring, ItemAttribute::Damage, 4, hero).text, "+4");
}

}  // namespace
}  // namespace gh
