/*
 * Drives the enchanting scene through its enchant, reroll and socket tabs and checks both the
 * drawn screens and the rules behind the buttons. The fixture fills the global hero, inventory and
 * gold data, loads the scene and then picks out its manager. Tests put the staff on the workbench
 * through that manager and press the rest by object name. The same staff object is worn by the
 * hero, so an edit made on the workbench reaches the hero's damage without a copy back. Random
 * draws are scripted, so they must be queued before the click that uses them.
 */
#include <gtest/gtest.h>

#include "battle/ContentLibrary.h"
#include "battle/UnitData.h"
#include "heroes/HeroData.h"
#include "items/GemsGenerator.h"
#include "items/ItemsGenerator.h"
#include "platform/sdl/Fonts.h"
#include "screens/ScreenShots.h"
#include "shell/ShellFixture.h"
#include "workshops/ui/EnchantManager.h"

namespace gh::test {
namespace {

using A = ItemAttribute;

// Weapons and armour get a stack size of 1 and all other types 20, so the rune, gem and kit can
// hold quantities of 2 and 3 in one entry.
std::shared_ptr<ItemData> Item(ItemType type, ItemQuality quality, const std::string& name,
                               const std::string& picture, int32_t quantity = 1) {
    auto item = std::make_shared<ItemData>();
    item->itemName = name;
    item->imagePath = picture;
    item->type = type;
    item->quality = quality;
    item->quantity = quantity;
    item->level = 1;
    item->stackSize = type == ItemType::Weapon || type == ItemType::Armor ? 1 : 20;
    return item;
}

// Each tab of the enchanting screen with a worn staff on its workbench, at the reference size
// and at 1280×720, on the game's own content; and the hero's numbers follow the worn staff.
struct EnchantScreens : ShellFixture {
    // The globals are filled before Load, so the scene starts with the hero, items and gold
    // already in place.
    EnchantScreens() : ShellFixture(GRIMHOLLOW_ASSETS) {
        GlobalData::gold = 3500;
        auto record = std::make_shared<HeroTemplateData>();
        record->unitDataTemplateName = "Elf Mage";
        record->isActive = true;
        staff = Item(ItemType::Weapon, ItemQuality::Rare, "Oak Staff", "Items/Weapon/Staff/Rare/1");
        staff->weaponType = WeaponType::Staff;
        staff->attributes = {{A::Damage, 12}, {A::CriticalChance, 3}, {A::Speed, 2}};
        // Socket 0 is green and empty, ready for the emerald; socket 1 already holds a red gem.
        // The tests rely on this order when they press SocketData#0.
        staff->socketsData = {{GemColor::Green, std::nullopt},
                              {GemColor::Red, ItemStatData(A::FireResistance, 4)}};
        record->items = {staff};
        auto hero = std::make_shared<HeroData>();
        hero->heroesTemplateData = {record};
        hero->activeTemplateData = record;
        HeroesData::heroesData = {hero};
        rune =
            Item(ItemType::Rune, ItemQuality::Rare, "Rune of Embers", "Items/Runes/Rare Rune", 2);
        rune->itemSkills = {"Ember"};
        auto emerald = Item(ItemType::Gem, ItemQuality::Rare, "Emerald", "Items/Gems/Green2", 2);
        emerald->attributes = {{A::Damage, GemsGenerator::GemValue(A::Damage, ItemQuality::Rare)}};
        auto kit = Item(ItemType::CraftingReagent, ItemQuality::Rare, "Reroll Kit",
                        "Items/Kits/Reroll Kit", 3);
        // The worn staff is left out of this list: it belongs to the hero's record only, which
        // lets the tests cover changes to an item outside the inventory.
        InventoryData::itemsData = {
            Item(ItemType::Weapon, ItemQuality::Epic, "Iron Sword", "Items/Weapon/Sword/Epic/1"),
            rune, emerald, kit};
        Load("EnchantScene");
        manager = engine.FindObject(EnchantManager::kName)->Get<EnchantManager>();
    }
    void Check(const std::string& shot) { CheckScreen(engine, resources, fonts, shot); }
    // Builds a fresh UnitData from the template and the worn items on each call, so the result
    // reflects the staff as it is now and not a number kept from before.
    int32_t MageDamage() {
        ContentLibrary library(resources);
        const auto& record = *HeroesData::heroesData.front()->activeTemplateData;
        return UnitData(*library.GetUnitTemplate("Elf Mage"), 1, record.items).damage;
    }

    FontLibrary fonts;
    std::shared_ptr<ItemData> staff;
    std::shared_ptr<ItemData> rune;
    // Borrowed from the loaded scene, not owned; no test uses it after leaving the scene.
    EnchantManager* manager = nullptr;
};

TEST_F(EnchantScreens, EveryTabAndItsPopups) {
    manager->PlaceItem(staff);
    GlobalData::enchantRune = rune;
    manager->PlaceRune(rune);
    EXPECT_EQ(TextOf("enchantCostText"), "1500");
    EXPECT_EQ(TextOf("itemSkillText"), "No skill yet.");
    EXPECT_EQ(TextOf("runeSkillText"), "Fire damage +12%.");
    Check("enchant-enchant");

    Click("RerollTabClick");
    manager->PlaceItem(staff);
    Check("enchant-reroll");
    Click("ItemRerollProperty#0/infoButton");
    Check("enchant-reroll-possible");
    Click("popupPossibleProperties/ClosePopup");
    // Dodge (choice 7 of the 15 for Critical Chance) at its top, then Critical Chance itself.
    const int32_t dodge = ItemsGenerator::GetAttributeMinMax(*staff, A::Dodge).second;
    const int32_t critical = ItemsGenerator::GetAttributeMinMax(*staff, A::CriticalChance).first;
    // The draws go in pairs, a choice and then its value: 7 picks Dodge and the next number is its
    // upper bound, then 4 picks Critical Chance with its lower bound.
    for (int32_t draw : {7, dodge, 4, critical})
        random.Push(draw);
    Click("rerollButton");
    EXPECT_EQ(TextOf("selectPropertyContainer/ItemRerollProperty#1/propertyText"),
              "Dodge +" + std::to_string(dodge) + "%");
    Check("enchant-reroll-offers");
    Click("CloseSelectProperty");

    Click("SocketTabClick");
    manager->PlaceItem(staff);
    Check("enchant-socket");
    Click("SocketData#0/buttonAdd");
    Check("enchant-socket-gems");
}

TEST_F(EnchantScreens, AWornItemChangedHereShowsItsNewNumbersAtOnce) {
    const int32_t before = MageDamage();
    Click("SocketTabClick");
    manager->PlaceItem(staff);
    Click("SocketData#0/buttonAdd");
    // Counted after the gem list is open, so only a save made by socketing the gem can raise it.
    const int heroSavesBefore = heroSaves;
    Click("GemData#0/SocketGem");
    // The 6 is written out while the emerald takes its value from GemValue, so a change to the gem
    // values or to how worn items add up shows here.
    EXPECT_EQ(MageDamage(), before + 6);
    EXPECT_GT(heroSaves, heroSavesBefore);
    EXPECT_EQ(GlobalData::gold, 3500 - 400);
    // Leaving by the home button clears every hand-over field.
    EXPECT_EQ(GlobalData::socketItem, staff);
    Click("homeButton");
    engine.Frame(Engine::kFrameStep);
    EXPECT_EQ(GlobalData::socketItem, nullptr);
    EXPECT_EQ(GlobalData::rerollItem, nullptr);
}

TEST_F(EnchantScreens, EnchantingAndRerollingEachCountTheirQuestAndWriteTheHeroesToo) {
    auto& quests = *GlobalData::questsData;
    quests.weeklyQuestsData = {QuestData(QuestType::EnchantItem, "Enchant Item", "", 5),
                               QuestData(QuestType::RerollItem, "Reroll Item", "", 5)};
    // Both updates lie three days ahead, so the two quests set by hand are not due to be replaced
    // while their counts are compared.
    quests.nextDailyQuestsUpdate = quests.nextWeeklyQuestsUpdate = calendar.Now().AddDays(3);
    manager->PlaceItem(staff);
    GlobalData::enchantRune = rune;
    manager->PlaceRune(rune);
    const int saves[3] = {globalSaves, heroSaves, inventorySaves};
    Click("enchantButton");
    EXPECT_EQ(staff->itemSkills, std::vector<std::string>{"Ember"});
    EXPECT_EQ(rune->quantity, 1);
    EXPECT_EQ(quests.weeklyQuestsData[0].amountDone, 1);
    EXPECT_EQ(quests.weeklyQuestsData[1].amountDone, 0);
    EXPECT_GT(globalSaves, saves[0]);
    EXPECT_GT(heroSaves, saves[1]);
    EXPECT_GT(inventorySaves, saves[2]);

    Click("RerollTabClick");
    manager->PlaceItem(staff);
    // Offer #1 carries the first pair, Damage Percentage, and is the one taken below.
    for (int32_t draw : {0, 1, 0, 1})  // Damage Percentage 1, Armor Percentage 1
        random.Push(draw);
    Click("rerollButton");
    Click("selectPropertyContainer/ItemRerollProperty#1");
    Click("CloseSelectProperty");
    EXPECT_EQ(quests.weeklyQuestsData[1].amountDone, 1);
    // Still three attributes: the reroll replaces Critical Chance at index 1 instead of adding
    // one. This is an ASSERT because the next lines index into the list.
    ASSERT_EQ(staff->attributes.size(), 3u);
    EXPECT_EQ(staff->attributes[1].attribute, A::DamagePercentage);
    EXPECT_EQ(staff->attributes[1].isRerolled, 1);
    // 1500 for the enchantment and 200 for one reroll leave 1800.
    EXPECT_EQ(GlobalData::gold, 3500 - 1500 - 200);
}

}  // namespace
}  // namespace gh::test
