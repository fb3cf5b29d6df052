/*
 * Checks a hero's progress through its classes, its equipment and its place in team presets. A
 * HeroData is built from a class, a level, the list of classes and a random source, and holds one
 * record per class, one of them active. Experience and items go through the active record, which
 * also changes shared state: levels gained count towards the daily quest in GlobalData, and
 * equipped items move out of InventoryData. The fixture therefore resets both before each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "heroes/HeroData.h"
#include "items/InventoryData.h"
#include "platform/Random.h"
#include "progression/GlobalData.h"

namespace gh {
namespace {

UnitTemplatePtr Class(const std::string& name, std::vector<std::string> requirements = {},
                      WeaponType weapon = WeaponType::Sword) {
    auto t = std::make_shared<UnitDataTemplate>();
    t->assetName = name;
    t->requirements = std::move(requirements);
    t->weaponType = weapon;
    return t;
}

// Squire → Knight; Knight or Ranger → Paladin (Ranger stands alone).
struct Tree {
    // Members are initialised in declaration order, so the list of units must come after the four
    // classes it copies.
    UnitTemplatePtr squire = Class("Squire");
    UnitTemplatePtr ranger = Class("Ranger");
    UnitTemplatePtr knight = Class("Knight", {"Squire"});
    UnitTemplatePtr paladin = Class("Paladin", {"Knight", "Ranger"});
    std::vector<UnitTemplatePtr> units{squire, ranger, knight, paladin};
};

// Returns -1 when the hero has no record of that class, so a missing record cannot pass for a low
// level.
int LevelOf(const HeroData& hero, const std::string& name) {
    for (const auto& r : hero.heroesTemplateData) {
        if (r->unitDataTemplateName == name)
            return r->level;
    }
    return -1;
}

class HeroDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalData::Reset(DateTime::FromCivil(2024, 3, 1));
        InventoryData::Reset();
        InventoryData::loaded = true;
        GlobalData::questsData->dailyQuestsData = {
            QuestData(QuestType::LevelUp, "Level up a Hero", "", 100)};
    }
    void TearDown() override { InventoryData::Reset(); }
    int LevelUps() const { return GlobalData::questsData->dailyQuestsData[0].amountDone; }
    Tree tree;
};

TEST(HeroExperience, ThresholdsFollowTheCurve) {
    // Entry n is the total experience that ends level n: level 1 runs from 0 to 14 and level 2
    // from 14 to 40.
    const std::vector<int> h = {0, 14, 40, 82, 141, 220, 322, 448, 602, 785, 1000};
    for (int level = 0; level <= 10; ++level)
        EXPECT_EQ(HeroTemplateData::GetExpByLevel(level), h[level]) << level;
}

TEST_F(HeroDataTest, ExperienceRaisesLevelsAndStopsAtTheTop) {
    ScriptedRandom random;
    HeroData hero(tree.squire, 1, tree.units, random);
    auto& record = *hero.activeTemplateData;
    EXPECT_EQ(record.exp1, 0);
    EXPECT_EQ(record.exp2, 14);
    // Reaching a threshold exactly is enough: 14 points already give level 2.
    record.AddExperience(14);
    EXPECT_EQ(record.level, 2);
    EXPECT_EQ(record.exp1, 14);
    EXPECT_EQ(record.exp2, 40);
    EXPECT_EQ(LevelUps(), 1);

    HeroData fresh(tree.squire, 1, tree.units, random);
    // One large gain passes through all the levels. The top level rests on the 785 that ended
    // level 9, and the surplus of 215 is dropped.
    fresh.activeTemplateData->AddExperience(1000);
    EXPECT_EQ(fresh.activeTemplateData->level, 10);
    EXPECT_EQ(fresh.activeTemplateData->exp1, 785);
    EXPECT_EQ(fresh.activeTemplateData->exp2, 785);
    EXPECT_EQ(LevelUps(), 10);  // nine more, one per level 2 to 10

    fresh.activeTemplateData->AddExperience(0);
    // Adding this to 785 would exceed a 32-bit int, so a hero at the top must absorb it without
    // summing.
    fresh.activeTemplateData->AddExperience(INT32_MAX);
    EXPECT_EQ(fresh.activeTemplateData->level, 10);
    EXPECT_EQ(fresh.activeTemplateData->exp1, 785);
    EXPECT_EQ(LevelUps(), 10);
}

TEST_F(HeroDataTest, EarlierClassesArriveCompletedAndSetThePrice) {
    ScriptedRandom none;
    HeroData squire(tree.squire, 1, tree.units, none);
    EXPECT_EQ(squire.cost, 0);
    EXPECT_EQ(squire.heroesTemplateData.size(), 4u);
    EXPECT_EQ(squire.heroesTemplateData[0], squire.activeTemplateData);
    EXPECT_TRUE(squire.activeTemplateData->isActive);

    HeroData knight(tree.knight, 1, tree.units, none);
    // Each completed earlier class adds 2000 to the price and arrives at level 10. A single
    // requirement leaves no choice, so the empty script is enough.
    EXPECT_EQ(knight.cost, 2000);
    EXPECT_EQ(LevelOf(knight, "Squire"), 10);

    // The requirements of Paladin are alternatives, and one draw picks between them. Knight brings
    // Squire along, 2 * 2000 = 4000, while Ranger has no requirement and costs 2000. The class not
    // picked stays at level 1.
    ScriptedRandom pickKnight{0};
    HeroData paladin(tree.paladin, 3, tree.units, pickKnight);
    EXPECT_EQ(paladin.cost, 4000);
    EXPECT_EQ(LevelOf(paladin, "Knight"), 10);
    EXPECT_EQ(LevelOf(paladin, "Squire"), 10);
    EXPECT_EQ(LevelOf(paladin, "Ranger"), 1);
    EXPECT_EQ(paladin.GetActiveTemplateDataLevel(), 3);

    ScriptedRandom pickRanger{1};
    HeroData other(tree.paladin, 1, tree.units, pickRanger);
    EXPECT_EQ(other.cost, 2000);
    EXPECT_EQ(LevelOf(other, "Ranger"), 10);
    EXPECT_EQ(LevelOf(other, "Knight"), 1);

    // A loop in authored requirements ends instead of hanging.
    auto a = Class("A", {"B"});
    auto b = Class("B", {"A"});
    HeroData looped(a, 1, {a, b}, none);
    // The price equals two steps of 2000, from A to B and from B back to A, after which the walk
    // stops.
    EXPECT_EQ(looped.cost, 4000);
}

TEST_F(HeroDataTest, EquippingSwapsItemsOfOneKindThroughTheInventory) {
    ScriptedRandom none;
    HeroData hero(tree.squire, 1, tree.units, none);
    auto& record = *hero.activeTemplateData;
    auto item = [](ItemType type, const std::string& name, WeaponType w = WeaponType::Sword) {
        auto i = std::make_shared<ItemData>();
        i->type = type;
        i->itemName = name;
        i->weaponType = w;
        i->quantity = 1;
        return i;
    };
    auto sword = item(ItemType::Weapon, "Sword");
    auto blade = item(ItemType::Weapon, "Blade");
    auto ring = item(ItemType::Accessory, "Ring");
    auto necklace = item(ItemType::Accessory, "Necklace");
    InventoryData::itemsData = {sword, blade, ring, necklace};

    record.EquipItem(sword);
    record.EquipItem(ring);
    EXPECT_EQ(InventoryData::itemsData.size(), 2u);
    // A new item of the same kind sends the old one to the end of the inventory: blade and
    // necklace become necklace and sword, then sword and ring.
    record.EquipItem(blade);
    record.EquipItem(necklace);
    EXPECT_EQ(record.items, (std::vector<std::shared_ptr<ItemData>>{blade, necklace}));
    ASSERT_EQ(InventoryData::itemsData.size(), 2u);
    EXPECT_EQ(InventoryData::itemsData[0]->itemName, "Sword");
    EXPECT_EQ(InventoryData::itemsData[1]->itemName, "Ring");
    EXPECT_TRUE(record.IsItemEquiped(blade));
    EXPECT_FALSE(record.IsItemEquiped(sword));
    EXPECT_EQ(record.GetItemDataEquipedByType(ItemType::Accessory), necklace);

    const auto swordClass = Class("X", {}, WeaponType::Sword);
    EXPECT_FALSE(
        record.CanEquipThisItem(*item(ItemType::Weapon, "Staff", WeaponType::Staff), *swordClass));
    // The weapon type matters for weapons only, so armor marked Staff still fits a Sword class.
    EXPECT_TRUE(
        record.CanEquipThisItem(*item(ItemType::Armor, "Armor", WeaponType::Staff), *swordClass));

    record.UnequipItem(blade);
    EXPECT_FALSE(record.IsItemEquipedByType(ItemType::Weapon));
    record.UnequipAllItems();
    EXPECT_TRUE(record.items.empty());
    EXPECT_EQ(InventoryData::itemsData.size(), 4u);
}

TEST_F(HeroDataTest, PresetsListTheHeroOfEachSlot) {
    ScriptedRandom none;
    auto a = std::make_shared<HeroData>(tree.squire, 1, tree.units, none);
    auto b = std::make_shared<HeroData>(tree.ranger, 1, tree.units, none);
    // The first number is the preset and the second the slot, so preset 2 has b in slot 1 and a in
    // slot 3, with null in the free slots.
    a->teamPresets = {TeamPreset(2, 3), TeamPreset(0, 0)};
    b->teamPresets = {TeamPreset(2, 1)};
    const TeamPresetData preset(2, {a, b});
    EXPECT_FALSE(preset.isEmpty);
    EXPECT_EQ(preset.heroesData, (std::vector<HeroPtr>{nullptr, b, nullptr, a}));
    EXPECT_TRUE(TeamPresetData(4, {a, b}).isEmpty);
    EXPECT_EQ(a->GetTeamPreset(0)->slotId, 0);
    a->RemoveFromTeamPreset(2);
    EXPECT_FALSE(a->IsInTeamAndSLot(2, 3));
}

}  // namespace
}  // namespace gh
