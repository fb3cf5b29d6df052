/*
 * Tests the evolution of a hero from one class to another, which touches the inventory, the hero's
 * class records and the daily quest at once. The fixture resets the static stores before each
 * test, counts saves through the hooks and builds heroes from a small class tree. A test stocks
 * scrolls and equipment, calls Evolve and then checks the stores as well as the result. A
 * successful evolution must move everything together, while a refusal must leave hero, items,
 * saves and quest as they were.
 */
#include <gtest/gtest.h>

#include <vector>

#include "heroes/Evolution.h"
#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "platform/Random.h"
#include "progression/GlobalData.h"

namespace gh {
namespace {

using evolution::EvolveResult;

// The name doubles as the key by which other classes list this one in their requirements. The
// evolution item is "Scroll" for each class, matching the name of the fixture's scroll, so tests
// vary only the amount.
UnitTemplatePtr Class(const std::string& name, std::vector<std::string> requirements = {},
                      int32_t amount = 0) {
    auto t = std::make_shared<UnitDataTemplate>();
    t->assetName = name;
    t->requirements = std::move(requirements);
    t->evolutionItem = "Scroll";
    t->evolutionItemAmount = amount;
    return t;
}

std::shared_ptr<ItemData> Item(const std::string& name, ItemType type, int32_t quantity = 1,
                               int32_t stackSize = 1) {
    auto item = std::make_shared<ItemData>();
    item->itemName = name;
    item->type = type;
    item->quality = ItemQuality::Rare;
    item->quantity = quantity;
    item->stackSize = stackSize;
    return item;
}

// Squire → Knight (3 scrolls); Knight or Ranger → Paladin (6 scrolls); Ranger → Scout.
struct Tree {
    UnitTemplatePtr squire = Class("Squire", {}, 1);
    UnitTemplatePtr ranger = Class("Ranger", {}, 1);
    UnitTemplatePtr knight = Class("Knight", {"Squire"}, 3);
    UnitTemplatePtr scout = Class("Scout", {"Ranger"}, 3);
    UnitTemplatePtr paladin = Class("Paladin", {"Knight", "Ranger"}, 6);
    // Must stay the last member: members are initialised in declaration order, and this list
    // copies the pointers above it.
    std::vector<UnitTemplatePtr> units{squire, ranger, knight, scout, paladin};
};

class EvolutionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalData::Reset(DateTime::FromCivil(2024, 3, 1));
        // The single quest sits at index 0, where Evolves() reads its progress.
        GlobalData::questsData->dailyQuestsData = {
            QuestData(QuestType::EvolveHero, "Evolve a Hero", "", 5)};
        InventoryData::Reset();
        InventoryData::loaded = true;
        InventoryData::saveHook = [this] { ++inventorySaves; };
        HeroesData::saveHook = [this] { ++heroSaves; };
        scroll = Item("Scroll", ItemType::CraftingReagent, 1, 20);
    }
    // The hooks capture this fixture, which is destroyed after the test while the stores are
    // static, so they must be dropped here or a later save would call into a dead object.
    void TearDown() override {
        InventoryData::Reset();
        InventoryData::saveHook = nullptr;
        HeroesData::saveHook = nullptr;
    }
    // Passes the whole tree, so the hero also gets records for classes it has not reached; Evolve
    // switches to such a record instead of making one.
    HeroData Hero(const UnitTemplatePtr& cls, int32_t level) {
        ScriptedRandom random;
        return HeroData(cls, level, tree.units, random);
    }
    // Changes a clone, so the scroll handed to Evolve keeps its own quantity. Each call adds a
    // separate stack and merges nothing, which lets a test spread the payment over several stacks.
    void Scrolls(int32_t n) {
        auto stack = scroll->GetClone();
        stack->quantity = n;
        InventoryData::itemsData.push_back(stack);
    }
    int Evolves() const { return GlobalData::questsData->dailyQuestsData[0].amountDone; }

    Tree tree;
    std::shared_ptr<ItemData> scroll;
    int heroSaves = 0;
    int inventorySaves = 0;
};

TEST_F(EvolutionTest, OnlyAClassGrowingOutOfACompletedActiveClassIsValid) {
    // Level 9 is one short of completing a class, so even the knight, the squire's direct
    // successor, is refused.
    const HeroData nine = Hero(tree.squire, 9);
    for (const auto& unit : tree.units)
        EXPECT_FALSE(evolution::IsUnitValidForChange(nine, *unit)) << unit->assetName;

    const HeroData squire = Hero(tree.squire, 10);
    EXPECT_TRUE(evolution::IsUnitValidForChange(squire, *tree.knight));
    EXPECT_FALSE(evolution::IsUnitValidForChange(squire, *tree.paladin));  // two tiers up
    EXPECT_FALSE(evolution::IsUnitValidForChange(squire, *tree.scout));
    EXPECT_FALSE(evolution::IsUnitValidForChange(squire, *tree.squire));

    // Either prerequisite of a class with two opens it.
    const HeroData ranger = Hero(tree.ranger, 10);
    EXPECT_TRUE(evolution::IsUnitValidForChange(ranger, *tree.paladin));
    EXPECT_TRUE(evolution::IsUnitValidForChange(ranger, *tree.scout));
    EXPECT_FALSE(evolution::IsUnitValidForChange(ranger, *tree.knight));
}

TEST_F(EvolutionTest, EvolvingPaysTheItemsReturnsTheEquipmentAndSwitchesTheClass) {
    HeroData hero = Hero(tree.squire, 10);
    auto sword = Item("Sword", ItemType::Weapon);
    auto mail = Item("Mail", ItemType::Armor);
    hero.activeTemplateData->items = {sword, mail};
    Scrolls(2);
    Scrolls(3);
    // Keeps hold of the squire's record, because activeTemplateData points to the knight's after
    // evolving.
    const auto squireRecord = hero.activeTemplateData;

    ASSERT_EQ(evolution::Evolve(hero, *tree.knight, *scroll), EvolveResult::Evolved);
    EXPECT_EQ(hero.activeTemplateData, hero.GetTemplateDataWithTemplate(*tree.knight));
    EXPECT_EQ(hero.activeTemplateData->level, 1);  // never played
    EXPECT_EQ(squireRecord->level, 10);
    EXPECT_TRUE(squireRecord->items.empty());
    // The smaller stack goes first: 2 from it, 1 from the other.
    ASSERT_EQ(InventoryData::itemsData.size(), 3u);
    // Of 2 + 3 scrolls the knight costs 3, which leaves 2 in one stack. The emptied stack is gone,
    // so the three entries are that stack and the two returned pieces.
    EXPECT_EQ(InventoryData::itemsData[0]->quantity, 2);
    EXPECT_EQ(InventoryData::itemsData[1]->itemName, "Sword");
    EXPECT_EQ(InventoryData::itemsData[2]->itemName, "Mail");
    EXPECT_EQ(InventoryData::GetTotalQuantity(*scroll), 2);
    EXPECT_EQ(heroSaves, 1);
    // The heroes are saved exactly once, but the number of inventory saves is left open, since
    // paying and unequipping may each save.
    EXPECT_GE(inventorySaves, 1);
    EXPECT_EQ(Evolves(), 1);

    // The new class is not complete, so nothing more opens yet.
    EXPECT_EQ(evolution::Evolve(hero, *tree.paladin, *scroll), EvolveResult::NotAllowed);
    // Enough experience to complete the knight, the condition the refusal above was missing.
    hero.activeTemplateData->AddExperience(1000);
    // With the 2 scrolls left over this makes 6, exactly the paladin's price.
    Scrolls(4);
    EXPECT_EQ(evolution::Evolve(hero, *tree.paladin, *scroll), EvolveResult::Evolved);
    // The refused attempt in between did not count towards the quest.
    EXPECT_EQ(Evolves(), 2);
}

TEST_F(EvolutionTest, RefusalsChangeNothing) {
    // Each row breaks one condition and meets the others. In the last one, paying 3 scrolls would
    // use up their stack and free a second slot, yet the evolution is still refused: room is
    // judged by the slots free before payment.
    struct Case {
        const char* what;
        int32_t level;
        int32_t scrolls;
        int32_t freeSlots;
        EvolveResult result;
    };
    const std::vector<Case> cases = {
        {"class not complete", 9, 5, 10, EvolveResult::NotAllowed},
        {"two of three scrolls", 10, 2, 10, EvolveResult::NotEnoughItems},
        {"weapon and armour, one free slot", 10, 3, 1, EvolveResult::NoRoomToUnequip},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, so each row clears the items and counters left by
        // the row before.
        InventoryData::itemsData.clear();
        heroSaves = inventorySaves = 0;
        HeroData hero = Hero(tree.squire, c.level);
        hero.activeTemplateData->items = {Item("Sword", ItemType::Weapon),
                                          Item("Mail", ItemType::Armor)};
        Scrolls(c.scrolls);
        // Fills up with single stones, one slot each, until only the wanted number of slots is
        // free.
        while (InventoryData::GetInventoryFreeSlots() > c.freeSlots)
            InventoryData::itemsData.push_back(Item("Stone", ItemType::CraftingReagent));
        const auto before = InventoryData::itemsData.size();

        EXPECT_EQ(evolution::Evolve(hero, *tree.knight, *scroll), c.result);
        EXPECT_EQ(hero.activeTemplateData->unitDataTemplateName, "Squire");
        EXPECT_EQ(hero.activeTemplateData->items.size(), 2u);
        EXPECT_EQ(InventoryData::itemsData.size(), before);
        EXPECT_EQ(InventoryData::GetTotalQuantity(*scroll), c.scrolls);
        // Neither counter can go below zero, so a sum of 0 means that neither store was saved.
        EXPECT_EQ(heroSaves + inventorySaves, 0);
        EXPECT_EQ(Evolves(), 0);
    }
}

TEST_F(EvolutionTest, AHeroWithoutARecordForTheClassKeepsItsItems) {
    HeroData hero = Hero(tree.squire, 10);
    // Level and scrolls both suffice for the knight, so the missing record is the only reason left
    // to refuse. It must be noticed before the scrolls are taken.
    std::erase(hero.heroesTemplateData, hero.GetTemplateDataWithTemplate(*tree.knight));
    Scrolls(3);
    EXPECT_EQ(evolution::Evolve(hero, *tree.knight, *scroll), EvolveResult::NotAllowed);
    EXPECT_EQ(InventoryData::GetTotalQuantity(*scroll), 3);
}

}  // namespace
}  // namespace gh
