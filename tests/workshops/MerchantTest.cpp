/*
 * Checks the merchant from the price formula and the hourly clock up to renewing the stock and
 * buying from it. The stock, the gold and the next renewal time live in static game data, so the
 * fixture resets that data and hooks its saves and warnings. Renewal fills the slots with reagents
 * first and equipment after them; a purchase then works on a single slot. The current time is
 * passed in, which lets the tests step to the hour exactly.
 */
#include <gtest/gtest.h>

#include "items/InventoryData.h"
#include "items/ItemsGenerator.h"
#include "items/LootContent.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "progression/GlobalData.h"
#include "workshops/Merchant.h"

namespace gh {
namespace {

ItemData Equipment(int level, ItemQuality quality, std::vector<ItemStatData> stats) {
    ItemData item;
    item.level = level;
    item.quality = quality;
    item.attributes = std::move(stats);
    return item;
}

TEST(MerchantPrices, WeighPropertiesSkillsQualityAndHalfTheLevel) {
    const std::vector<ItemStatData> stats = {{ItemAttribute::Damage, 10},
                                             {ItemAttribute::Armor, 20}};
    ItemData item = Equipment(7, ItemQuality::Common, stats);
    // Damage counts 1 a point and Armor a half, so the properties weigh 10 + 10 = 20. Half of
    // level 7 is cut to 3, and 20 * 3 = 60 at Common.
    EXPECT_EQ(GetSellValue(item), 60);
    item.itemSkills = {"Thorns"};
    // The skill adds 5 to the weight before the level is applied: 25 * 3 = 75.
    EXPECT_EQ(GetSellValue(item), 75);
    EXPECT_EQ(GetSellValue(Equipment(5, ItemQuality::Common, stats)), 40);
    // Half of level 10 is 5 and Rare multiplies by 3: 20 * 5 * 3 = 300.
    EXPECT_EQ(GetSellValue(Equipment(10, ItemQuality::Rare, stats)), 300);
    // 0.4 a health point: 5 points make 2, and half a gold rounds to even.
    EXPECT_EQ(GetSellValue(Equipment(2, ItemQuality::Common, {{ItemAttribute::Health, 5}})), 2);
    // The weight is 2 + 0.5 = 2.5, and rounding to even gives 2 where rounding half up would give
    // 3.
    EXPECT_EQ(GetSellValue(Equipment(2, ItemQuality::Common,
                                     {{ItemAttribute::Health, 5}, {ItemAttribute::Armor, 1}})),
              2);
}

TEST(MerchantClock, RenewsAtTheNextFullHourAndCountsDownInMinutes) {
    EXPECT_EQ(NextFullHour(DateTime::FromCivil(2026, 5, 4, 14, 10, 30)),
              DateTime::FromCivil(2026, 5, 4, 15));
    // A time exactly on the hour moves on to the following one, here across midnight; returning
    // the same hour would leave the stock due again at once.
    EXPECT_EQ(NextFullHour(DateTime::FromCivil(2026, 5, 4, 23, 0)),
              DateTime::FromCivil(2026, 5, 5));
    EXPECT_EQ(TimeLeftText(DateTime::FromCivil(2026, 5, 4, 14, 10, 1),
                           DateTime::FromCivil(2026, 5, 4, 15)),
              "49:59");
    // Once the renewal time has passed, the text stays at zero instead of showing a negative time.
    EXPECT_EQ(
        TimeLeftText(DateTime::FromCivil(2026, 5, 4, 15, 1), DateTime::FromCivil(2026, 5, 4, 15)),
        "00:00");
}

class MerchantTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalData::Reset(kNow);
        InventoryData::Reset();
        GlobalData::saveHook = [this] { ++globalSaves; };
        GlobalData::warningHook = [this](const std::string& t) { warnings.push_back(t); };
        CraftingReagent ore;
        ore.itemData->itemName = "Copper Ore";
        ore.itemData->sellValue = 3;
        ore.itemData->stackSize = 20;
        ore.itemData->type = ItemType::CraftingReagent;
        reagents.push_back(ore);
    }
    // Both hooks capture the fixture and the static data outlives it, so they are cleared before
    // the fixture goes.
    void TearDown() override {
        GlobalData::saveHook = nullptr;
        GlobalData::warningHook = nullptr;
        InventoryData::Reset();
    }
    static inline const DateTime kNow = DateTime::FromCivil(2026, 5, 4, 14, 10);
    // These members are initialised in the order they are declared: loot needs resources, and
    // items needs random and loot.
    const Resources resources{GRIMHOLLOW_ASSETS};
    LootContent loot{resources};
    SeededRandom random{11};
    ItemsGenerator items{random, loot};
    std::vector<CraftingReagent> reagents;
    int globalSaves = 0;
    std::vector<std::string> warnings;
};

TEST_F(MerchantTest, FourReagentsThenFourPiecesOfEquipment) {
    MerchantStock stock(random, items, reagents);
    // Freshly reset data is due for a renewal at once, without waiting for the first full hour.
    ASSERT_TRUE(stock.RenewIfDue(kNow));
    const auto& slots = GlobalData::merchantSlotsData;
    ASSERT_EQ(slots.size(), 8u);
    for (int i = 0; i < 4; ++i) {
        // The list holds a single reagent, so all four slots repeat it: the same reagent may be
        // drawn more than once.
        EXPECT_EQ(slots[i].itemData->itemName, "Copper Ore");
        // The cost covers the whole stack, at 150 a unit: two ores cost 300.
        EXPECT_EQ(slots[i].cost, 150 * slots[i].itemData->quantity);
        EXPECT_GE(slots[i].itemData->quantity, 1);
        EXPECT_LE(slots[i].itemData->quantity, 3);
    }
    for (int i = 4; i < 8; ++i) {
        // This compares enum positions, so it relies on the equipment types being declared up to
        // and including Accessory.
        EXPECT_LE(slots[i].itemData->type, ItemType::Accessory);
        EXPECT_GE(slots[i].itemData->level, 5);
        EXPECT_LE(slots[i].itemData->level, 10);
        EXPECT_EQ(slots[i].cost, GetSellValue(*slots[i].itemData));
    }
    EXPECT_EQ(GlobalData::nextMerchantUpdate, DateTime::FromCivil(2026, 5, 4, 15));
    EXPECT_EQ(globalSaves, 1);
    // Not due again before the hour, due at it.
    EXPECT_FALSE(stock.RenewIfDue(kNow.AddMinutes(49)));
    EXPECT_TRUE(stock.RenewIfDue(DateTime::FromCivil(2026, 5, 4, 15)));
    EXPECT_EQ(GlobalData::nextMerchantUpdate, DateTime::FromCivil(2026, 5, 4, 16));
}

TEST_F(MerchantTest, EarlyRenewalCostsGoldAndKeepsTheHour) {
    MerchantStock stock(random, items, reagents);
    stock.RenewIfDue(kNow);
    GlobalData::gold = 1500;
    ASSERT_TRUE(stock.RenewEarly());
    // An early renewal costs 1000 gold, so the 500 left cannot pay for a second one.
    EXPECT_EQ(GlobalData::gold, 500);
    EXPECT_EQ(GlobalData::nextMerchantUpdate, DateTime::FromCivil(2026, 5, 4, 15));
    const auto before = GlobalData::merchantSlotsData[0].itemData;
    EXPECT_FALSE(stock.RenewEarly());
    EXPECT_EQ(warnings, std::vector<std::string>{"Not enough Gold"});
    EXPECT_EQ(GlobalData::gold, 500);
    // The slot still holds the same item object, which shows that the refused renewal did not draw
    // new stock.
    EXPECT_EQ(GlobalData::merchantSlotsData[0].itemData, before);
}

TEST_F(MerchantTest, BuyingOnceRefusedForGoldOrRoomWithNothingChanged) {
    // The slot gets a clone, so changing its quantity leaves the merchant's reagent list alone.
    // The 450 is the price of all three units.
    MerchantSlotData slot(reagents[0].itemData->GetClone(), 450, false);
    slot.itemData->quantity = 3;
    // One gold short of the cost; exactly 450 is enough further down.
    GlobalData::gold = 449;
    EXPECT_FALSE(MerchantStock::Buy(slot));
    EXPECT_EQ(warnings.back(), "Not enough Gold");
    EXPECT_FALSE(slot.bought);
    EXPECT_EQ(InventoryData::GetItemsData().size(), 0u);

    GlobalData::gold = 450;
    for (int i = 0; i < 40; ++i) {
        auto filler = std::make_shared<ItemData>();
        filler->itemName = "Filler " + std::to_string(i);
        InventoryData::GetItemsData().push_back(filler);
    }
    // Gold suffices now, but all 40 slots are taken by other items. Payment must not happen before
    // room is confirmed, or the 450 would be lost.
    EXPECT_FALSE(MerchantStock::Buy(slot));
    EXPECT_EQ(warnings.back(), "Not enough inventory space");
    EXPECT_EQ(GlobalData::gold, 450);

    InventoryData::GetItemsData().pop_back();
    ASSERT_TRUE(MerchantStock::Buy(slot));
    EXPECT_TRUE(slot.bought);
    EXPECT_EQ(GlobalData::gold, 0);
    EXPECT_EQ(InventoryData::GetTotalQuantity(*slot.itemData), 3);
    EXPECT_NE(InventoryData::GetItemsData().back(), slot.itemData);  // a copy, not the offer
    EXPECT_FALSE(MerchantStock::Buy(slot));                          // once only
}

TEST(MerchantContent, TheShippedReagentListLoads) {
    const Resources resources(GRIMHOLLOW_ASSETS);
    const auto reagents = LoadMerchantCraftingReagents(resources);
    // An assertion rather than an expectation, because the next line indexes the first entry.
    ASSERT_FALSE(reagents.empty());
    EXPECT_EQ(reagents[0].itemData->itemName, "Smithing Hammer");
}

}  // namespace
}  // namespace gh
