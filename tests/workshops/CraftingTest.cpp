/*
 * Checks crafting from the recipe check through a single unit to the timed queue, against a real
 * inventory held in static state. Tests put stacks straight into the inventory, craft from a small
 * axe recipe, and then compare the stock left over. Times are passed in as offsets from a fixed
 * moment, so nothing waits on the real clock. The last test loads the recipes from the asset
 * folder instead of building one.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/InventoryData.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "progression/GlobalData.h"
#include "workshops/Crafting.h"
#include "workshops/CraftingTestSupport.h"

namespace gh {
namespace {

using test::Line;
using test::Reagent;

class CraftingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalData::Reset(kNow);
        InventoryData::Reset();
        InventoryData::saveHook = [this] { ++itemSaves; };
        GlobalData::saveHook = [this] { ++globalSaves; };
        QuestData craft(QuestType::Craft, "Craft items", "Reward: Crafting Reagent", 5);
        GlobalData::questsData->dailyQuestsData.push_back(craft);
    }
    // The hooks capture this fixture, which is destroyed after each test, while the data classes
    // are static and live on. The hooks are cleared before the reset so that nothing can call into
    // a dead fixture.
    void TearDown() override {
        InventoryData::saveHook = nullptr;
        GlobalData::saveHook = nullptr;
        InventoryData::Reset();
    }
    void Have(const std::string& name, int quantity, int stackSize = 20) {
        InventoryData::GetItemsData().push_back(Reagent(name, quantity, stackSize));
    }
    // Tops the inventory up to its 40 slots less the wanted free ones, counting the stacks already
    // there. With 3 stacks present and none to stay free it adds 37. A stack size of 1 keeps the
    // fillers from absorbing anything.
    void FillLeaving(int free) {
        const int used = static_cast<int>(InventoryData::GetItemsData().size());
        for (int i = 0; i < 40 - used - free; ++i)
            Have("Filler " + std::to_string(i), 1, 1);
    }
    // An axe from 5 iron and a hammer, 30 s a unit.
    static RecipePtr Axe() {
        auto r = std::make_shared<CraftingRecipe>();
        r->name = "Axe";
        r->resultItemData->itemName = "Iron Axe";
        r->resultItemData->type = ItemType::Weapon;
        r->resultItemData->level = 10;
        r->resultItemData->quality = ItemQuality::Rare;
        // A decoy: a crafted axe must not carry this 99, because its properties are rolled from
        // craftingAttributes below.
        r->resultItemData->attributes = {ItemStatData(ItemAttribute::Damage, 99)};
        // Speed brings its own bounds, 2 to 4. Bounds of 0 and 0 leave the Damage range to the
        // item's level and quality.
        r->resultItemData->craftingAttributes = {{ItemAttribute::Speed, 2, 4},
                                                 {ItemAttribute::Damage, 0, 0}};
        r->reagents = {Line("Iron", 5)};
        r->tools = {Line("Hammer", 1)};
        r->craftingTime = 30;
        return r;
    }
    int Count(const std::string& name) {
        return InventoryData::GetTotalQuantity(*Reagent(name, 1));
    }

    static inline const DateTime kNow = DateTime::FromCivil(2026, 5, 4, 14, 10);
    int itemSaves = 0, globalSaves = 0;
};

TEST_F(CraftingTest, CountsLimitTheQuantityAndShowHaveOverNeed) {
    Have("Iron", 12);
    Have("Hammer", 3);
    const RecipeCheck check = CheckRecipe(*Axe());
    EXPECT_TRUE(check.isRecipeValid);
    // Iron allows 12 / 5 = 2 units and hammers allow 3 / 1 = 3, so the scarcer input decides.
    EXPECT_EQ(check.maxQuantity, 2);
    ASSERT_EQ(check.reagents.size(), 1u);
    EXPECT_EQ(check.reagents[0].have, 12);
    EXPECT_EQ(check.reagents[0].amount, 5);
    EXPECT_EQ(check.tools[0].have, 3);
    EXPECT_FALSE(check.tools[0].missing);

    InventoryData::Reset();
    Have("Iron", 4);
    const RecipeCheck shortOne = CheckRecipe(*Axe());
    EXPECT_FALSE(shortOne.isRecipeValid);
    EXPECT_EQ(shortOne.maxQuantity, 0);
    EXPECT_TRUE(shortOne.reagents[0].missing);
    EXPECT_TRUE(shortOne.tools[0].missing);
}

TEST_F(CraftingTest, RoomLimitsTheQuantity) {
    // Three units of a stack-20 reagent a craft, one free slot: 18 fit, 21 do not.
    auto plank = std::make_shared<CraftingRecipe>();
    plank->resultReagent = Line("Plank", 3);
    FillLeaving(1);
    EXPECT_EQ(CheckRecipe(*plank).maxQuantity, 6);
    // A recipe without inputs is limited by room alone, and a full inventory refuses it.
    FillLeaving(0);
    const RecipeCheck full = CheckRecipe(*plank);
    EXPECT_EQ(full.maxQuantity, 0);
    EXPECT_FALSE(full.isRecipeValid);
    EXPECT_EQ(CanCraftUnit(*plank), CraftRefusal::NoRoom);
}

TEST_F(CraftingTest, AUnitTakesItsInputsAndRollsOnlyTheCraftingProperties) {
    Have("Iron", 12);
    Have("Hammer", 3);
    // Speed drawn in [2, 4]; Damage from the level-10 Rare range 33..50.
    ScriptedRandom random{3, 40};
    const auto made = CraftRecipe(*Axe(), random);
    ASSERT_EQ(made->attributes.size(), 2u);
    EXPECT_EQ(made->attributes[0], ItemStatData(ItemAttribute::Speed, 3));
    EXPECT_EQ(made->attributes[1], ItemStatData(ItemAttribute::Damage, 40));
    EXPECT_EQ(made->craftingAttributes.size(), 2u);
    EXPECT_EQ(Count("Iron"), 7);
    // Tools are used up like reagents: one hammer goes with each unit.
    EXPECT_EQ(Count("Hammer"), 2);
    EXPECT_EQ(InventoryData::GetTotalQuantity(*made), 1);
    EXPECT_EQ(GlobalData::questsData->dailyQuestsData[0].amountDone, 1);
    EXPECT_GT(itemSaves, 0);
    EXPECT_GT(globalSaves, 0);
}

TEST_F(CraftingTest, QueueMakesUnitsOneAfterAnotherOnTheClock) {
    Have("Iron", 15);
    Have("Hammer", 3);
    const RecipePtr axe = Axe();
    CraftingQueue queue;
    ASSERT_TRUE(queue.AddToQueue(axe, 2, kNow));
    EXPECT_FALSE(queue.AddToQueue(Axe(), 1, kNow));  // one order at a time
    SeededRandom random(7);
    EXPECT_TRUE(queue.Update(kNow.AddSeconds(29), random).empty());
    EXPECT_EQ(Count("Iron"), 15);  // starting takes nothing
    EXPECT_NEAR(queue.Items()[0].Progress(kNow.AddSeconds(15)), 0.5f, 1e-6f);
    // After a long pause the overdue units come one a frame, each timed from the last.
    const DateTime late = kNow.AddSeconds(100);
    auto steps = queue.Update(late, random);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(steps[0].made);
    EXPECT_FALSE(steps[0].finished);
    EXPECT_EQ(queue.Items()[0].quantity, 1);
    // The second unit starts when the first was due, at 30 s, not at the late update at 100 s. It
    // is therefore overdue already, and the next call makes it without further waiting.
    EXPECT_EQ(queue.Items()[0].startTime, kNow.AddSeconds(30));
    EXPECT_EQ(queue.Items()[0].endTime, kNow.AddSeconds(60));
    EXPECT_EQ(Count("Iron"), 10);
    steps = queue.Update(late, random);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(steps[0].finished);
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(Count("Iron"), 5);
    EXPECT_EQ(Count("Hammer"), 1);
}

TEST_F(CraftingTest, ADueUnitWithoutItsInputsOrRoomEndsTheOrderAndTakesNothing) {
    Have("Iron", 10);
    Have("Hammer", 1);
    SeededRandom random(7);
    CraftingQueue queue;
    // Two units are accepted although one hammer covers only one: inputs are checked when each
    // unit falls due, not when the order is placed. A unit is due at exactly its end time, here 30
    // s.
    ASSERT_TRUE(queue.AddToQueue(Axe(), 2, kNow));
    ASSERT_TRUE(queue.Update(kNow.AddSeconds(30), random)[0].made);
    // The hammer went with the first unit: the second is refused and the iron stays.
    const auto steps = queue.Update(kNow.AddSeconds(60), random);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].refusal, CraftRefusal::MissingReagents);
    EXPECT_TRUE(steps[0].finished);
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(Count("Iron"), 5);

    Have("Hammer", 1);
    // Crafting this axe would use up the last 5 iron and the only hammer, yet it is refused: slots
    // that the inputs would free do not count as room.
    FillLeaving(0);
    ASSERT_TRUE(queue.AddToQueue(Axe(), 1, kNow));
    const auto full = queue.Update(kNow.AddSeconds(30), random);
    EXPECT_EQ(full[0].refusal, CraftRefusal::NoRoom);
    EXPECT_EQ(Count("Iron"), 5);
    EXPECT_EQ(Count("Hammer"), 1);
}

TEST_F(CraftingTest, CancellingKeepsWhatWasMadeAndTakesNoMore) {
    Have("Iron", 15);
    Have("Hammer", 3);
    const RecipePtr axe = Axe();
    SeededRandom random(7);
    CraftingQueue queue;
    queue.AddToQueue(axe, 3, kNow);
    queue.Update(kNow.AddSeconds(30), random);
    EXPECT_TRUE(queue.RemoveFromQueue(*axe));
    EXPECT_TRUE(queue.Empty());
    // Only the finished unit took inputs, 5 of 15 iron, so cancelling the other two has nothing to
    // give back.
    EXPECT_EQ(Count("Iron"), 10);
    EXPECT_EQ(Count("Hammer"), 2);
    // The template still has Damage 99 while the made axe has rolled properties, so the total is
    // matched without comparing attributes.
    EXPECT_EQ(InventoryData::GetTotalQuantity(*axe->resultItemData), 1);
}

TEST(CraftingRecipes, EveryShippedRecipeLoads) {
    const Resources resources(GRIMHOLLOW_ASSETS);
    std::vector<std::string> problems;
    const auto recipes = LoadCraftingRecipes(resources, &problems);
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    // Comparing with the number of files catches a recipe that was skipped without a reported
    // problem.
    EXPECT_EQ(recipes.size(), resources.List(kCraftingRecipesFolder, ".json").size());
    for (const auto& r : recipes) {
        EXPECT_FALSE(r->GetResultItemData()->itemName.empty()) << r->name;
        EXPECT_GE(r->GetResultAmount(), 1) << r->name;
    }
}

}  // namespace
}  // namespace gh
