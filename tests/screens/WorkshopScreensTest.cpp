/*
 * Runs the crafting and merchant scenes on stock written straight into the global inventory and
 * merchant data. Each test fills that data, loads the scene, acts through clicks or the calendar,
 * and then compares texts, visibility and quantities. Crafting needs both the calendar moved on
 * and engine frames run, because finished units are collected frame by frame.
 */
#include <gtest/gtest.h>

#include "items/InventoryData.h"
#include "platform/sdl/Fonts.h"
#include "progression/GlobalData.h"
#include "screens/ScreenShots.h"
#include "shell/ShellFixture.h"
#include "workshops/ui/CraftingManager.h"

namespace gh::test {
namespace {

// The type is a reagent whatever the name, so the merchant's swords differ from its cloth only in
// name, picture, counts and quality.
std::shared_ptr<ItemData> Stack(const std::string& name, const std::string& picture, int quantity,
                                int stackSize, ItemQuality quality = ItemQuality::Common) {
    auto item = std::make_shared<ItemData>();
    item->itemName = name;
    item->imagePath = picture;
    item->quantity = quantity;
    item->stackSize = stackSize;
    item->quality = quality;
    item->level = 1;
    item->type = ItemType::CraftingReagent;
    return item;
}

// The crafting and merchant screens on the game's own content, drawn at both sizes with every
// single-line text fitting its box.
struct WorkshopScreens : ShellFixture {
    WorkshopScreens() : ShellFixture(GRIMHOLLOW_ASSETS) {}
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(Engine::kFrameStep);
    }
    FontLibrary fonts;
};

TEST_F(WorkshopScreens, CraftingMakesUnitsOnTheClockAndKeepsTheSixLatest) {
    InventoryData::itemsData = {Stack("Copper Ore", "Items/Reagents/Copper Ore", 30, 40),
                                Stack("Smithing Hammer", "Items/Tools/Smithing Hammer", 10, 10)};
    // Stack() gives ore and hammer the same item type; the description is what sets the hammer
    // apart as a tool.
    InventoryData::itemsData[1]->description = "Tool";
    Load("CraftingScene");
    ASSERT_TRUE(Click("CraftingReagent"));
    ASSERT_TRUE(Click("craftingRecipeListItem#0"));
    EXPECT_EQ(TextOf("resultItemName"), "Copper Ingot");
    // Six clicks take the quantity from 1 to 7, one more than the row of recent items keeps.
    for (int i = 0; i < 6; ++i)
        Click("IncreaseQuantity");
    EXPECT_EQ(TextOf("quantityField"), "7");
    ASSERT_TRUE(Click("craftButton"));
    calendar.Advance(2.5);
    Frames(1);
    CheckScreen(engine, resources, fonts, "crafting-progress");
    // A pause of a minute: the seven units come one a frame, and the row keeps six.
    calendar.Advance(60);
    // Seven units at one a frame need at most seven frames; ten leaves some to spare.
    Frames(10);
    auto* manager = engine.FindObject(CraftingManager::kName)->Get<CraftingManager>();
    EXPECT_TRUE(manager->craftingQueue.Empty());
    EXPECT_EQ(manager->recentlyCraftedItemsContainer->ActiveChildCount(), 6u);
    EXPECT_EQ(InventoryData::itemsData[0]->quantity, 9);  // 30 ore less 7 × 3
    EXPECT_FALSE(Shown("inProgressTab"));
    CheckScreen(engine, resources, fonts, "crafting-done");
}

TEST_F(WorkshopScreens, MerchantShowsItsStockAndTheBoughtOffer) {
    GlobalData::nextMerchantUpdate = calendar.Now().AddMinutes(42);
    for (int i = 0; i < 8; ++i) {
        auto item = i < 4 ? Stack("Embroidered Moonweave Cloth",
                                  "Items/Reagents/Embroidered Moonweave Cloth", 3, 20)
                          : Stack("Sword", "Items/Weapon/Sword/Epic/1", 1, 1, ItemQuality::Epic);
        // Costs run from 19560 to 19567, and only slot 1 starts as bought. It must therefore lose
        // its buy button while the sold-out notice stays hidden, as seven offers remain.
        GlobalData::merchantSlotsData.emplace_back(item, 19560 + i, i == 1);
    }
    Load("MerchantScene");
    EXPECT_FALSE(Shown("MerchantSlot#1/buyBottn"));
    EXPECT_FALSE(Shown("soldOutInfo"));
    CheckScreen(engine, resources, fonts, "merchant");
    // With all eight offers bought, the scene is loaded again so that it starts from the changed
    // slots.
    for (auto& slot : GlobalData::merchantSlotsData)
        slot.bought = true;
    Load("MerchantScene");
    EXPECT_TRUE(Shown("soldOutInfo"));
}

}  // namespace
}  // namespace gh::test
