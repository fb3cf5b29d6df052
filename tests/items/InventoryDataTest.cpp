/*
 * Drives the static inventory through adding, counting and removing, and judges the outcome mostly
 * by the stack quantities in list order. Loads and saves go to hooks that merely count, so the
 * tests also pin when the inventory is read and written. Bag slots and the chosen raid key quality
 * come from the static global data, which is reset along with the inventory before each test.
 * Items pushed directly into the list bypass the stacking rules and the saving, which is how tests
 * set up a starting state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/InventoryData.h"
#include "progression/GlobalData.h"

namespace gh {
namespace {

// Builds a plain reagent; callers change the type when they need a bag, key or gem, because gems
// follow a stacking rule of their own.
std::shared_ptr<ItemData> Stack(const std::string& name, int quantity, int stackSize = 20,
                                ItemQuality quality = ItemQuality::Common) {
    auto item = std::make_shared<ItemData>();
    item->itemName = name;
    item->quantity = quantity;
    item->stackSize = stackSize;
    item->quality = quality;
    item->type = ItemType::CraftingReagent;
    return item;
}

// Quality and stack size are fixed, so test gems differ in name, bonus and quantity alone.
std::shared_ptr<ItemData> Gem(const std::string& name, ItemAttribute attribute, int value,
                              int quantity) {
    auto gem = Stack(name, quantity, 20, ItemQuality::Epic);
    gem->type = ItemType::Gem;
    gem->attributes = {ItemStatData(attribute, value)};
    return gem;
}

class InventoryDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalData::Reset(DateTime::FromCivil(2024, 3, 1));
        InventoryData::Reset();
        // The load hook adds no items, so every test begins with an empty list after its first
        // access.
        InventoryData::loadHook = [this] { ++loads; };
        InventoryData::saveHook = [this] { ++saves; };
    }
    void TearDown() override {
        // Both hooks capture this fixture object and have to go before it is destroyed.
        InventoryData::loadHook = nullptr;
        InventoryData::saveHook = nullptr;
        InventoryData::Reset();
    }
    // Leaves exactly `free` of the 40 slots open with single, unstackable items.
    void FillLeaving(int free) {
        // Each filler has its own name and a stack size of 1, so nothing added later can merge
        // into it.
        for (int i = 0; i < 40 - free; ++i)
            InventoryData::GetItemsData().push_back(Stack("Filler " + std::to_string(i), 1, 1));
    }
    std::vector<int> Quantities() {
        std::vector<int> out;
        for (const auto& s : InventoryData::GetItemsData())
            out.push_back(s->quantity);
        return out;
    }
    int loads = 0;
    int saves = 0;
};

TEST_F(InventoryDataTest, SizeCountsOnlyEquippedBags) {
    EXPECT_EQ(InventoryData::GetInventorySize(), 40);
    EXPECT_EQ(loads, 0);  // the size reads only the bag slots
    auto bag = Stack("Bag", 1, 1);
    bag->type = ItemType::Bag;
    bag->bagSize = 8;
    // Two bag slots, of which the second holds a bag: 40 plus 8 gives 48, and the slot without a
    // bag adds nothing.
    GlobalData::inventoryBags = {InventoryBag(0), InventoryBag(1)};
    GlobalData::inventoryBags[1].bagItemData = bag;
    EXPECT_EQ(InventoryData::GetInventorySize(), 48);
    // A bag that is merely carried does not enlarge the inventory. It takes up a slot like other
    // items, so 48 leaves 47 free.
    InventoryData::AddItem(bag->GetClone(), true);
    EXPECT_EQ(InventoryData::GetInventorySize(), 48);
    EXPECT_EQ(InventoryData::GetInventoryFreeSlots(), 47);
    EXPECT_EQ(loads, 1);
}

TEST_F(InventoryDataTest, StacksByNameAndQualityAndGemsByTheirBonus) {
    auto& items = InventoryData::GetItemsData();
    items.push_back(Stack("Iron", 5));
    // Joins the stack of 5, while the Rare one after it needs a stack of its own despite the equal
    // name.
    InventoryData::AddItem(Stack("Iron", 1), true);
    InventoryData::AddItem(Stack("Iron", 1, 20, ItemQuality::Rare), true);
    EXPECT_EQ(Quantities(), (std::vector<int>{6, 1}));

    InventoryData::AddItem(Gem("Emerald", ItemAttribute::Damage, 9, 1), true);
    InventoryData::AddItem(Gem("Emerald", ItemAttribute::CriticalChance, 3, 1), true);
    // For gems the bonus and its value decide, not the name: these 19 join the single Damage
    // emerald and make 20, and the CriticalChance gem stays apart.
    InventoryData::AddItem(Gem("Other name", ItemAttribute::Damage, 9, 19), true);
    EXPECT_EQ(Quantities(), (std::vector<int>{6, 1, 20, 1}));
    // The matching stack is full at 20, so this gem opens a new slot. The Epic emeralds are now
    // 20, 1 and 1, which the count below adds up to 22.
    InventoryData::AddItem(Gem("Emerald", ItemAttribute::Damage, 9, 1), true);
    EXPECT_EQ(Quantities(), (std::vector<int>{6, 1, 20, 1, 1}));
    // Counting goes by name and quality, whatever the bonus.
    EXPECT_EQ(InventoryData::GetTotalQuantity(*Gem("Emerald", ItemAttribute::Armor, 1, 1)), 22);
    // Six calls of AddItem, six saves; the direct push at the start saved nothing.
    EXPECT_EQ(saves, 6);
}

TEST_F(InventoryDataTest, CountsTheSlotsAnAdditionNeeds) {
    FillLeaving(1);
    // 25 pieces at 20 to a stack need two slots, and one is open.
    EXPECT_FALSE(InventoryData::CanAddToInventory(*Stack("Wood", 25)));
    EXPECT_EQ(InventoryData::RequiredEmptySlotsToAddItem(*Stack("Wood", 25)), 2);
    InventoryData::GetItemsData().pop_back();
    // Takes the place of a filler, so one slot is still open. The stack has room for 5 and the
    // open slot for 20, which is exactly the 25 asked for next.
    InventoryData::GetItemsData().push_back(Stack("Wood", 15));
    EXPECT_TRUE(InventoryData::CanAddToInventory(*Stack("Wood", 25)));
    EXPECT_TRUE(InventoryData::CanAddToInventory(*Stack("Wood", 5)));
    EXPECT_EQ(InventoryData::RequiredEmptySlotsToAddItem(*Stack("Wood", 5)), 0);
    // 46 is more than the 25 that still fit.
    EXPECT_FALSE(InventoryData::CanAddToInventory(*Stack("Wood", 1), 46));
    // A stack size of 0 can hold nothing, so the answer is no, and the size must not be used as a
    // divisor.
    EXPECT_FALSE(InventoryData::CanAddToInventory(*Stack("Broken", 1, 0)));
}

TEST_F(InventoryDataTest, PlacesInFreshSlotsAndDropsWhatDoesNotFit) {
    FillLeaving(3);
    InventoryData::AddItem(Stack("Wood", 45), true);
    auto q = Quantities();
    EXPECT_EQ(std::vector<int>(q.end() - 3, q.end()), (std::vector<int>{20, 20, 5}));

    InventoryData::Reset();
    FillLeaving(2);
    // The first 20 go in and leave one slot open. The remaining 25 are then dropped as a whole,
    // not split to fill that slot.
    InventoryData::AddItem(Stack("Wood", 45), true);
    q = Quantities();
    EXPECT_EQ(q.size(), 39u);  // 20 stored; the other 25 needed two slots of one
    EXPECT_EQ(q.back(), 20);
}

TEST_F(InventoryDataTest, HandedOverRecordMergesAndStillShowsOneUnit) {
    InventoryData::GetItemsData().push_back(Stack("Herb", 3));
    auto herb = Stack("Herb", 1);
    // The held stack grows from 3 to 4, but the record passed in keeps showing 1 for whoever still
    // displays it.
    InventoryData::AddItem(herb, false);
    EXPECT_EQ(Quantities(), std::vector<int>{4});
    EXPECT_EQ(herb->quantity, 1);

    auto sword = Stack("Sword", 1, 1);
    // With no stack to join, the inventory shares this object with the caller, so later changes to
    // it show in both places.
    InventoryData::AddItem(sword, false);
    EXPECT_EQ(InventoryData::GetItemsData().back(), sword);  // the very record is stored
}

TEST_F(InventoryDataTest, RemovesFromTheSmallestAlikeStackFirst) {
    auto& items = InventoryData::GetItemsData();
    items = {Stack("Iron", 5), Stack("Iron", 2), Stack("Iron", 2, 20, ItemQuality::Rare)};
    ItemData take = *Stack("Iron", 3);
    // The stack of 2 is emptied and disappears first, then 1 comes off the 5. The Rare stack is
    // not touched. The argument is counted down as pieces are taken, ending at 0.
    InventoryData::RemoveQuantity(take);
    EXPECT_EQ(Quantities(), (std::vector<int>{4, 2}));
    EXPECT_EQ(take.quantity, 0);

    ItemData tooMany = *Stack("Iron", 10);
    // Just 4 of the 10 are held. They are all taken, and the rest stays in the argument.
    InventoryData::RemoveQuantity(tooMany);
    EXPECT_EQ(Quantities(), std::vector<int>{2});
    EXPECT_EQ(tooMany.quantity, 6);  // the shortfall

    // A gem is compared with gems only.
    items.push_back(Gem("Iron", ItemAttribute::Damage, 3, 4));
    ItemData gem = *Gem("Ruby", ItemAttribute::Damage, 3, 1);
    // The names differ but the bonus is alike, so one gem comes off the 4.
    InventoryData::RemoveQuantity(gem);
    EXPECT_EQ(Quantities(), (std::vector<int>{2, 3}));
    EXPECT_EQ(saves, 3);
}

TEST_F(InventoryDataTest, RemovesOneRaidKeyOfTheChosenQuality) {
    auto key = [](ItemQuality q, int n) {
        auto k = Stack("Raid Key", n, 10, q);
        k->type = ItemType::RaidKey;
        return k;
    };
    InventoryData::GetItemsData() = {key(ItemQuality::Rare, 3), key(ItemQuality::Epic, 1),
                                     key(ItemQuality::Rare, 2)};
    GlobalData::raidKeyQuality = ItemQuality::Rare;
    // One key comes off the Rare stack of 2, not the one of 3.
    InventoryData::RemoveRaidKey();
    EXPECT_EQ(Quantities(), (std::vector<int>{3, 1, 1}));
    GlobalData::raidKeyQuality = ItemQuality::Epic;
    // Taking the last key of a stack removes the stack itself.
    InventoryData::RemoveRaidKey();
    EXPECT_EQ(Quantities(), (std::vector<int>{3, 1}));
    GlobalData::raidKeyQuality = ItemQuality::Mythic;
    InventoryData::RemoveRaidKey();
    EXPECT_EQ(Quantities(), (std::vector<int>{3, 1}));
    // The third call found no Mythic key and changed nothing, yet it saved as well.
    EXPECT_EQ(saves, 3);
}

TEST_F(InventoryDataTest, RemoveItemTakesThatVeryStack) {
    // Two stacks with equal contents: comparing by value would remove the first, so the object
    // itself has to be matched.
    auto a = Stack("Iron", 2);
    auto twin = Stack("Iron", 2);
    InventoryData::GetItemsData() = {a, twin};
    InventoryData::RemoveItem(twin);
    ASSERT_EQ(InventoryData::GetItemsData().size(), 1u);
    EXPECT_EQ(InventoryData::GetItemsData()[0], a);
    // Removing a stack that is no longer held leaves the list as it is.
    InventoryData::RemoveItem(twin);
    EXPECT_EQ(InventoryData::GetItemsData().size(), 1u);
    EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace gh
