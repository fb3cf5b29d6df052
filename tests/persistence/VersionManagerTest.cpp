/*
 * Runs VersionManager::UpdateGame over states stamped with older versions and checks what the
 * migration steps change and what they leave alone. A test sets GlobalData::gameVersion, fills the
 * stores with items and heroes and calls UpdateGame, which applies the steps whose thresholds lie
 * above that stamp and then stamps the running version, so a second run has nothing left to do.
 * The tests keep shared pointers to the items they put in and read edits through them, or look an
 * item up again by name where it may have been replaced.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "items/LootContent.h"
#include "persistence/SaveFixtures.h"
#include "persistence/SaveStoresFixture.h"
#include "persistence/VersionManager.h"

namespace gh {
namespace {

class Migration : public test::SaveStores {
  protected:
    void SetUp() override {
        SaveStores::SetUp();
        // Kept before it is overwritten, because the field is shared by all tests of the program
        // and TearDown must put it back. One test also takes the game's real version from here.
        running_ = GlobalData::runningVersion;
        // A fixed version keeps the expected stamp at 405 whatever version the game itself has
        // reached.
        GlobalData::runningVersion = "0.4.5";
        // An item's skill name finds its row here, and the row gives the rune its name: "Life
        // Steal" leads to "Rune of Life Steal".
        content.SetItemSkills({{"Life Steal", ItemQuality::Rare, false, RuneTarget::Weapon,
                                "Rune of Life Steal", "Items/Runes/life"},
                               {"Fire Aura", ItemQuality::Epic, false, RuneTarget::Any,
                                "Rune of Fire", "Items/Runes/fire"}});
        // The manager is given the address of this test's own content, so every SetUp has to hand
        // it over anew.
        VersionManager::Use(&content, &random);
        InventoryData::loaded = true;
        HeroesData::loaded = true;
    }
    void TearDown() override {
        GlobalData::runningVersion = running_;
        SaveStores::TearDown();
    }

    // Builds a single item with room for 20 in its stack; tests then overwrite the fields they are
    // about, such as the quantity or the bag size.
    static ItemPtr Item(const std::string& name, ItemType type, ItemQuality quality,
                        std::vector<std::string> skills = {}) {
        auto item = std::make_shared<ItemData>();
        item->itemName = name;
        item->type = type;
        item->quality = quality;
        item->quantity = 1;
        item->stackSize = 20;
        item->itemSkills = std::move(skills);
        return item;
    }
    // Searches the inventory only, not what heroes wear, and returns the first match or null. The
    // pointer is borrowed from the store, so it is good only while the item stays there.
    static const ItemData* Find(const std::string& name) {
        for (const auto& i : InventoryData::itemsData) {
            if (i->itemName == name)
                return i.get();
        }
        return nullptr;
    }

    LootContent content;
    std::string running_;
};

TEST_F(Migration, AStateOfTheRunningVersionOnlySavesTheGlobalFile) {
    GlobalData::gameVersion = 405;
    GlobalData::infiniteDungeonLevel = 45;
    VersionManager::UpdateGame();
    EXPECT_EQ(folder.WriteCount(), 1);
    EXPECT_TRUE(folder.Exists("global.dat"));
    // The gold the fixture starts with: a state below the threshold of the gold step would end at
    // 3000.
    EXPECT_EQ(GlobalData::gold, 2000);
    EXPECT_EQ(GlobalData::infiniteDungeonLevel, 45);
}

TEST_F(Migration, AHomeVisitWithNothingToMigrateWritesNothing) {
    GlobalData::gameVersion = 405;
    VersionManager::UpdateGame();
    ASSERT_EQ(folder.WriteCount(), 1);
    // Every later visit loads the global file and migrates nothing: the file stays as it is.
    for (int visit = 0; visit < 3; ++visit) {
        // Loading first makes the visit start from the file's contents, so the unchanged write
        // count covers a state that has been through decoding.
        ASSERT_TRUE(DataPersistenceManager::LoadGlobalData());
        VersionManager::UpdateGame();
    }
    EXPECT_EQ(folder.WriteCount(), 1);
    // A change is written at once, and a file removed behind the game's back is written again.
    GlobalData::gold += 5;
    GlobalData::SaveGlobalData();
    EXPECT_EQ(folder.WriteCount(), 2);
    // Nothing in the state changes between the last write and the next save, so only the missing
    // file can cause the third write.
    folder.Delete("global.dat");
    GlobalData::SaveGlobalData();
    EXPECT_EQ(folder.WriteCount(), 3);
    EXPECT_TRUE(folder.Exists("global.dat"));
}

TEST_F(Migration, EachStepRunsOnceForTheVersionsBelowItsThreshold) {
    struct Case {
        int32_t stamped;
        int32_t infiniteBefore, infiniteAfter;
        int32_t goldAfter;
        int32_t randomLevelAfter;
    };
    // The rows stand on either side of the thresholds. From 302 to 250 the infinite level starts
    // to be capped at 30, from 250 to 203 the random level starts to fall from 9 to 1, and from
    // 203 to 200 the cap of 20 joins in, so 45 ends at 20.
    const Case cases[] = {
        {403, 45, 45, 3000, 9},                          // only the gold
        {302, 45, 45, 3000, 9}, {250, 45, 30, 3000, 9},  // the cap of 30, not the older one of 20
        {203, 45, 30, 3000, 1}, {200, 45, 20, 3000, 1},  // both caps
        {0, 25, 20, 3000, 1},                            // a fresh state runs every step
    };
    for (const auto& c : cases) {
        ResetStores();
        // The marks from SetUp are set again after each reset, so every row starts under the same
        // conditions.
        InventoryData::loaded = HeroesData::loaded = true;
        GlobalData::gameVersion = c.stamped;
        GlobalData::infiniteDungeonLevel = c.infiniteBefore;
        GlobalData::randomDungeonLevel = 9;
        VersionManager::UpdateGame();
        EXPECT_EQ(GlobalData::infiniteDungeonLevel, c.infiniteAfter) << c.stamped;
        EXPECT_EQ(GlobalData::gold, c.goldAfter) << c.stamped;
        EXPECT_EQ(GlobalData::randomDungeonLevel, c.randomLevelAfter) << c.stamped;
        EXPECT_EQ(GlobalData::gameVersion, 405);
        // Starting the home screen again changes nothing more.
        VersionManager::UpdateGame();
        EXPECT_EQ(GlobalData::gold, c.goldAfter) << c.stamped;
    }
}

TEST_F(Migration, TheGameItselfIsNewerThanEveryStep) {
    // Stamped with a version under a threshold, every home start would pay the gold again.
    GlobalData::runningVersion = running_;
    VersionManager::UpdateGame();
    VersionManager::UpdateGame();
    // 2000 to start with and 1000 from the gold step, paid once over two runs; a second payment
    // would make 4000.
    EXPECT_EQ(GlobalData::gold, 3000);
}

// No version is stamped here, so the steps that touch items and heroes run too, and their files
// are written beside the global one.
TEST_F(Migration, AFreshStateWritesAllThreeFiles) {
    VersionManager::UpdateGame();
    for (const char* file : {"global.dat", "heroes.dat", "items.dat"})
        EXPECT_TRUE(folder.Exists(file)) << file;
}

TEST_F(Migration, UniqueItemsAndOldRareRunesBecomeRunes) {
    GlobalData::gameVersion = 111;
    // The crown and the old rune carry skills from the table and are to be replaced; the plain
    // item has no skill and is neither unique nor a rune, so it must stay.
    InventoryData::itemsData = {Item("Crown", ItemType::Armor, ItemQuality::Unique, {"Life Steal"}),
                                Item("Old Rune", ItemType::Rune, ItemQuality::Rare, {"Fire Aura"}),
                                Item("Plain", ItemType::Armor, ItemQuality::Epic)};
    auto hero = test::FullHero(1);
    const ItemPtr worn = Item("Ring", ItemType::Accessory, ItemQuality::Unique, {"Life Steal"});
    const ItemPtr inactive = Item("Idol", ItemType::Accessory, ItemQuality::Unique, {"Life Steal"});
    // One unique item goes to the active class and one to another class of the same hero, since
    // the migration treats the two differently.
    hero->activeTemplateData->items.push_back(worn);
    hero->heroesTemplateData[0]->items.push_back(inactive);
    HeroesData::heroesData = {hero};
    VersionManager::UpdateGame();

    EXPECT_EQ(Find("Crown"), nullptr);
    EXPECT_EQ(Find("Old Rune"), nullptr);
    ASSERT_NE(Find("Plain"), nullptr);
    const ItemData* lifeSteal = Find("Rune of Life Steal");
    ASSERT_NE(lifeSteal, nullptr);
    EXPECT_EQ(lifeSteal->type, ItemType::Rune);
    EXPECT_EQ(lifeSteal->quantity, 2);  // the crown's and the ring's
    ASSERT_NE(Find("Rune of Fire"), nullptr);
    const auto& active = hero->activeTemplateData->items;
    // The search compares pointers, so it asks for this very ring: gone from the active class,
    // while the idol below is still in its place.
    EXPECT_EQ(std::find(active.begin(), active.end(), worn), active.end());
    const auto& other = hero->heroesTemplateData[0]->items;
    EXPECT_NE(std::find(other.begin(), other.end(), inactive), other.end());
}

TEST_F(Migration, RunesTakeTheirSkillsRuneNamesAndPicturesAreMended) {
    GlobalData::gameVersion = 300;
    auto oldPicture = Item("Mail", ItemType::Armor, ItemQuality::Rare);
    oldPicture->imagePath = "Items/Armor/4149";
    auto named = Item("Life Steal", ItemType::Rune, ItemQuality::Rare, {"Life Steal"});
    // Shares its name with a skill but is armor, so it shows that the renaming goes by the item's
    // type and not by its name alone.
    auto notRune = Item("Fire Aura", ItemType::Armor, ItemQuality::Common);
    auto stack = Item("Fire Aura", ItemType::Rune, ItemQuality::Epic, {"Fire Aura"});
    stack->quantity = 7;
    InventoryData::itemsData = {oldPicture, named, notRune, stack};
    VersionManager::UpdateGame();

    // The picture and the name are edited in place, so the test's own pointers show them. The
    // stack of seven is looked up by its new name instead.
    EXPECT_EQ(oldPicture->imagePath, "Items/Armor/4115");
    EXPECT_EQ(named->itemName, "Rune of Life Steal");
    EXPECT_EQ(notRune->itemName, "Fire Aura");
    // Renamed by the first step, the stack of seven is whole again after the second.
    const ItemData* fire = Find("Rune of Fire");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->quantity, 7);
}

TEST_F(Migration, AttributeCapsBagSizesAndEmptyQuantities) {
    GlobalData::gameVersion = 302;
    auto sword = Item("Sword", ItemType::Weapon, ItemQuality::Epic);
    // Values on both sides of the cap of 15: speed falls from 22 to 15 and dodge stays at exactly
    // 15, while damage and critical damage are not capped and keep 40 and 30.
    sword->attributes = {{ItemAttribute::Damage, 40},
                         {ItemAttribute::Speed, 22},
                         {ItemAttribute::CriticalDamage, 30},
                         {ItemAttribute::Dodge, 15}};
    sword->quantity = 0;
    auto bag = Item("Satchel", ItemType::Bag, ItemQuality::Common);
    bag->bagSize = 8;
    InventoryData::itemsData = {sword, bag};
    GlobalData::inventoryBags = {InventoryBag(0), InventoryBag(1)};
    // This bag sits in a bag slot and not among the items, so its growth from 12 to 16 shows that
    // the slots are visited as well.
    GlobalData::inventoryBags[1].bagItemData = Item("Pack", ItemType::Bag, ItemQuality::Common);
    GlobalData::inventoryBags[1].bagItemData->bagSize = 12;
    auto hero = test::FullHero(2);
    auto worn = Item("Bow", ItemType::Weapon, ItemQuality::Rare);
    worn->attributes = {{ItemAttribute::SpeedPercentage, 40}};
    // A bag size on a weapon: bags grow by 4, as the satchel does from 8 to 12, but this 3 must
    // stay because the item's type is not a bag.
    worn->bagSize = 3;
    hero->activeTemplateData->items = {worn};
    HeroesData::heroesData = {hero};
    VersionManager::UpdateGame();

    EXPECT_EQ(sword->attributes[0].value, 40);
    EXPECT_EQ(sword->attributes[1].value, 15);
    EXPECT_EQ(sword->attributes[2].value, 30);
    EXPECT_EQ(sword->attributes[3].value, 15);
    EXPECT_EQ(sword->quantity, 1);
    EXPECT_EQ(bag->bagSize, 12);
    EXPECT_EQ(GlobalData::inventoryBags[1].bagItemData->bagSize, 16);
    EXPECT_EQ(worn->attributes[0].value, 15);
    EXPECT_EQ(worn->bagSize, 3);
}

TEST_F(Migration, PresetsFromBeforeTheirRulesAreDropped) {
    GlobalData::gameVersion = 201;
    GlobalData::availableTeamPresets = 4;
    auto hero = test::FullHero(1);
    HeroesData::heroesData = {hero};
    VersionManager::UpdateGame();
    // The count of presets falls back from 4 to 1, and the hero's own list is emptied with it, so
    // no preset is left beyond the count.
    EXPECT_EQ(GlobalData::availableTeamPresets, 1);
    EXPECT_TRUE(hero->teamPresets.empty());
}

}  // namespace
}  // namespace gh
