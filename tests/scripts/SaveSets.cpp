// Writes a named set of save files into a data folder, for an automation script that needs a
// guild a newcomer cannot reach through the screens in a few steps.
//   script_saves SET DIR
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "heroes/HeroData.h"
#include "heroes/HeroesData.h"
#include "items/GemsGenerator.h"
#include "items/InventoryData.h"
#include "persistence/DataPersistenceManager.h"
#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "progression/GlobalData.h"
#include "progression/ui/TutorialManager.h"

namespace gh {
namespace {

std::shared_ptr<ItemData> Item(ItemType type, ItemQuality quality, const std::string& name,
                               const std::string& picture, int32_t quantity = 1) {
    auto item = std::make_shared<ItemData>();
    item->itemName = name;
    item->imagePath = picture;
    item->type = type;
    item->quality = quality;
    item->quantity = quantity;
    item->level = 1;
    item->sellValue = 10;
    return item;
}

std::shared_ptr<ItemData> RaidKey(ItemQuality quality, int32_t quantity) {
    auto key = Item(ItemType::RaidKey, quality, "Raid Key", "Items/Key/raid-key", quantity);
    key->level = 0;
    key->stackSize = 10;
    key->description = "Used to unlock Raids";
    return key;
}

HeroPtr Hero(const std::string& unitTemplate) {
    auto record = std::make_shared<HeroTemplateData>();
    record->unitDataTemplateName = unitTemplate;
    record->SetLevel(1);
    record->isActive = true;
    auto hero = std::make_shared<HeroData>();
    hero->heroesTemplateData = {record};
    hero->activeTemplateData = record;
    return hero;
}

// Keys of three qualities, out of order, told apart by their counts.
void RaidKeys() {
    InventoryData::itemsData = {RaidKey(ItemQuality::Epic, 4), RaidKey(ItemQuality::Common, 2),
                                RaidKey(ItemQuality::Rare, 3)};
}

// A hero wearing a weapon and an armour, and an inventory with one free slot.
void FullInventory() {
    HeroPtr hero = Hero("Elf Mage");
    auto staff =
        Item(ItemType::Weapon, ItemQuality::Uncommon, "Oak Staff", "Items/Weapon/Staff/Uncommon/1");
    staff->weaponType = WeaponType::Staff;
    hero->activeTemplateData->items = {
        staff, Item(ItemType::Armor, ItemQuality::Common, "Cloth Robe", "Items/Armor/4110")};
    HeroesData::heroesData = {hero};
    for (int32_t i = InventoryData::GetInventorySize() - 1; i > 0; --i) {
        auto sword = Item(ItemType::Weapon, ItemQuality::Common, "Rusty Sword",
                          "Items/Weapon/Sword/Common/1");
        sword->weaponType = WeaponType::Sword;
        InventoryData::itemsData.push_back(sword);
    }
}

// A named guild at the random dungeon's level 5 (Normal) with a paladin at the front and a
// mage behind him, ready to fight.
void BattleReady() {
    // Written by the running version, so that no migration touches it.
    GlobalData::gameVersion = GlobalData::GetGameVersionNumber();
    GlobalData::guildName = "Ravens";
    GlobalData::randomDungeonLevel = 5;
    GlobalData::randomDungeonDifficulty = DungeonDifficulty::Normal;
    GlobalData::guildLevel = 3;
    GlobalData::guildXp = GlobalData::GetGuildExpByLevel(2) + 50;
    GlobalData::gold = 100;
    HeroPtr paladin = Hero("Nord Paladin");
    paladin->battleSlotId = 3;
    HeroPtr mage = Hero("Elf Mage");
    mage->battleSlotId = 2;
    HeroesData::heroesData = {paladin, mage};
}

// Every class record of a tree, the named one active at that level.
HeroPtr TreeHero(const std::vector<std::string>& tree, const std::string& active, int32_t level,
                 const std::string& name) {
    auto hero = std::make_shared<HeroData>();
    for (const auto& unit : tree) {
        auto record = std::make_shared<HeroTemplateData>();
        record->unitDataTemplateName = unit;
        record->SetLevel(unit == active ? level : 1);
        if (unit == active) {
            record->isActive = true;
            hero->activeTemplateData = record;
        }
        hero->heroesTemplateData.push_back(record);
    }
    hero->customName = name;
    return hero;
}

// A named guild at level 8 with a completed squire wearing a sword and a mail, a mage one
// level short of completing her class, and two of the three scrolls the squire's next classes
// ask.
void EvolveReady() {
    GlobalData::gameVersion = GlobalData::GetGameVersionNumber();
    GlobalData::guildName = "Ravens";
    GlobalData::guildLevel = 8;
    GlobalData::guildXp = GlobalData::GetGuildExpByLevel(7) + 10;
    GlobalData::gold = 100;
    const std::vector<std::string> nord = {"Nord Squire",  "Nord Priest", "Nord Warrior",
                                           "Nord Paladin", "Nord Mage",   "Nord Battlemaster"};
    HeroPtr squire = TreeHero(nord, "Nord Squire", 10, "Brand");
    auto sword =
        Item(ItemType::Weapon, ItemQuality::Rare, "Knight's Sword", "Items/Weapon/Sword/Rare/1");
    sword->weaponType = WeaponType::Sword;
    squire->activeTemplateData->items = {
        sword, Item(ItemType::Armor, ItemQuality::Common, "Chain Mail", "Items/Armor/4115")};
    HeroPtr mage = TreeHero({"Elf Hunter", "Elf Mage", "Elf Assassin", "Elf Beastmaster",
                             "Elf Shaman", "Elf Battlemage"},
                            "Elf Mage", 9, "Lyra");
    mage->activeTemplateData->exp1 = 780;
    HeroesData::heroesData = {squire, mage};
    auto scrolls = Item(ItemType::CraftingReagent, ItemQuality::Rare, "Nord Evolution Scroll",
                        "Items/Scrolls/Nord Evolution Scroll", 2);
    scrolls->stackSize = 20;
    scrolls->level = 10;
    InventoryData::itemsData = {scrolls};
}

// A named guild at level 10 with one hero and two free inventory slots.
void GuildPass() {
    GlobalData::gameVersion = GlobalData::GetGameVersionNumber();
    GlobalData::guildName = "Ravens";
    GlobalData::guildLevel = 10;
    GlobalData::guildXp = GlobalData::GetGuildExpByLevel(9) + 100;
    GlobalData::gold = 100;
    HeroesData::heroesData = {Hero("Nord Squire")};
    for (int32_t i = InventoryData::GetInventorySize() - 2; i > 0; --i) {
        InventoryData::itemsData.push_back(Item(ItemType::Weapon, ItemQuality::Common,
                                                "Rusty Sword", "Items/Weapon/Sword/Common/1"));
    }
}

// A named guild with two bag slots, a bag of 8 in the first, and `stacks` stacks: a level-12
// rare sword, a locked common sword, two common pieces worth 4 and 6, five reagents and five
// tools worth 10 each, a spare bag of 8, a pair of gems, then uncommon vests.
void InventoryWithBag(int32_t stacks) {
    GlobalData::gameVersion = GlobalData::GetGameVersionNumber();
    GlobalData::guildName = "Ravens";
    GlobalData::gold = 100;
    auto bag = [] {
        auto b = Item(ItemType::Bag, ItemQuality::Uncommon, "Small Bag", "Items/Bags/Small Bag");
        b->bagSize = 8;
        b->level = 0;
        return b;
    };
    GlobalData::inventoryBags = {InventoryBag(0), InventoryBag(1)};
    GlobalData::inventoryBags[0].bagItemData = bag();
    auto sword =
        Item(ItemType::Weapon, ItemQuality::Rare, "Knight Sword", "Items/Weapon/Sword/Rare/1");
    sword->weaponType = WeaponType::Sword;
    sword->level = 12;
    sword->sellValue = 30;
    sword->attributes = {{ItemAttribute::Damage, 15}};
    auto locked =
        Item(ItemType::Weapon, ItemQuality::Common, "Rusty Sword", "Items/Weapon/Sword/Common/1");
    locked->weaponType = WeaponType::Sword;
    locked->isLocked = true;
    locked->sellValue = 5;
    auto axe = Item(ItemType::Weapon, ItemQuality::Common, "Old Axe", "Items/Weapon/Axe/Common/1");
    axe->sellValue = 4;
    auto robe = Item(ItemType::Armor, ItemQuality::Common, "Cloth Robe", "Items/Armor/4110");
    robe->sellValue = 6;
    auto logs = Item(ItemType::CraftingReagent, ItemQuality::Common, "Ash Log",
                     "Items/Reagents/Ash Log", 5);
    logs->level = 3;
    logs->stackSize = 20;
    auto tools = Item(ItemType::CraftingReagent, ItemQuality::Common, "Smith Hammer",
                      "Items/Tools/Fine Chisel", 5);
    tools->description = "Tool";
    tools->stackSize = 10;
    auto gems = Item(ItemType::Gem, ItemQuality::Uncommon, "Emerald", "Items/Gems/Green1", 2);
    gems->level = 0;
    gems->stackSize = 20;
    gems->sellValue = 20;
    gems->attributes = {{ItemAttribute::Damage, 3}};
    InventoryData::itemsData = {sword, locked, axe, robe, logs, tools, bag(), gems};
    while (static_cast<int32_t>(InventoryData::itemsData.size()) < stacks) {
        auto vest =
            Item(ItemType::Armor, ItemQuality::Uncommon, "Leather Vest", "Items/Armor/4111");
        vest->sellValue = 3;
        InventoryData::itemsData.push_back(vest);
    }
}

// Two squires wearing a sword of Damage 10, Brand's with a socketed Damage 3 gem (level 3, 60
// experience), Rhea's with a Damage 9 gem; in the inventory a sword of Damage 15, a level-12
// sword, an axe and a crafted ring with a skill, a gem and an empty socket.
void HeroGear() {
    GlobalData::gameVersion = GlobalData::GetGameVersionNumber();
    GlobalData::guildName = "Ravens";
    GlobalData::gold = 100;
    auto sword = [](const std::string& name, int32_t damage) {
        auto s = Item(ItemType::Weapon, ItemQuality::Rare, name, "Items/Weapon/Sword/Rare/1");
        s->weaponType = WeaponType::Sword;
        s->attributes = {{ItemAttribute::Damage, damage}};
        return s;
    };
    auto worn = [&](int32_t gem) {
        auto s = sword("Old Blade", 10);
        s->quality = ItemQuality::Common;
        s->imagePath = "Items/Weapon/Sword/Common/1";
        s->socketsData = {ItemSocketData(GemColor::Red, ItemStatData{ItemAttribute::Damage, gem})};
        return s;
    };
    HeroPtr brand = Hero("Nord Squire");
    brand->customName = "Brand";
    brand->activeTemplateData->SetLevel(3);
    brand->activeTemplateData->exp1 = 60;
    brand->activeTemplateData->items = {worn(3)};
    HeroPtr rhea = Hero("Nord Squire");
    rhea->customName = "Rhea";
    rhea->activeTemplateData->items = {worn(9)};
    HeroesData::heroesData = {brand, rhea};
    auto high = sword("Knight Sword", 20);
    high->level = 12;
    auto axe = Item(ItemType::Weapon, ItemQuality::Epic, "War Axe", "Items/Weapon/Axe/Epic/1");
    axe->weaponType = WeaponType::Axe;
    axe->attributes = {{ItemAttribute::Damage, 12}};
    auto ring =
        Item(ItemType::Accessory, ItemQuality::Legendary, "Gold Ring", "Items/Accessory/Ring/1");
    ring->attributes = {{ItemAttribute::Speed, 2}};
    // Crafted: a range of its own and one from the generator, a skill, a gem and an empty socket.
    ring->craftingAttributes = {{ItemAttribute::Speed, 2, 4},
                                {ItemAttribute::CriticalChance, 0, 0}};
    ring->itemSkills = {"Bramble"};
    ring->socketsData = {ItemSocketData(GemColor::Blue, ItemStatData{ItemAttribute::Speed, 1}),
                         ItemSocketData(GemColor::Yellow, std::nullopt)};
    InventoryData::itemsData = {sword("Fine Sword", 15), high, axe, ring};
}

std::shared_ptr<ItemData> Reagent(const std::string& name, const std::string& folder,
                                  int32_t quantity, int32_t stackSize = 20,
                                  ItemQuality quality = ItemQuality::Common) {
    auto item = Item(ItemType::CraftingReagent, quality, name, folder + "/" + name, quantity);
    item->stackSize = stackSize;
    return item;
}

// Copper ore, pine logs and smithing hammers for two apprentice axes (4 ore, 2 logs and a
// hammer each), and 18 copper ingots in a stack of 20.
void Workshop() {
    auto hammer = Reagent("Smithing Hammer", "Items/Tools", 3, 10);
    hammer->description = "Tool";
    InventoryData::itemsData = {
        Reagent("Copper Ore", "Items/Reagents", 10), Reagent("Pine Log", "Items/Reagents", 6),
        hammer, Reagent("Copper Ingot", "Items/Reagents", 18, 20, ItemQuality::Uncommon)};
}

// The workshop's reagents in an inventory with no free slot.
void WorkshopFull() {
    Workshop();
    while (static_cast<int32_t>(InventoryData::itemsData.size()) <
           InventoryData::GetInventorySize()) {
        auto sword = Item(ItemType::Weapon, ItemQuality::Common, "Rusty Sword",
                          "Items/Weapon/Sword/Common/1");
        sword->weaponType = WeaponType::Sword;
        InventoryData::itemsData.push_back(sword);
    }
}

// A merchant stock of four reagents and four weapons renewing at 15:00, 1400 gold.
void Merchant() {
    GlobalData::gameVersion = GlobalData::GetGameVersionNumber();
    GlobalData::guildName = "Ravens";
    GlobalData::gold = 1400;
    GlobalData::nextMerchantUpdate = *DateTime::Parse("2026-05-04T15:00:00");
    const struct {
        std::shared_ptr<ItemData> item;
        int32_t cost;
    } offers[] = {
        {Reagent("Copper Ore", "Items/Reagents", 3), 300},
        {Reagent("Iron Ingot", "Items/Reagents", 1, 20, ItemQuality::Uncommon), 1500},
        {Reagent("Pine Log", "Items/Reagents", 2), 200},
        {Reagent("Linen Cloth", "Items/Reagents", 1, 20, ItemQuality::Uncommon), 400},
        {Item(ItemType::Weapon, ItemQuality::Rare, "Sword", "Items/Weapon/Sword/Rare/1"), 300},
        {Item(ItemType::Weapon, ItemQuality::Common, "Axe", "Items/Weapon/Axe/Common/1"), 60},
        {Item(ItemType::Weapon, ItemQuality::Epic, "Bow", "Items/Weapon/Bow/Epic/1"), 2000},
        {Item(ItemType::Weapon, ItemQuality::Uncommon, "Mace", "Items/Weapon/Mace/Uncommon/1"), 90},
    };
    for (const auto& offer : offers) {
        offer.item->level = offer.item->type == ItemType::Weapon ? 7 : 1;
        GlobalData::merchantSlotsData.emplace_back(offer.item, offer.cost, false);
    }
}

// The merchant's stock with an inventory that has no free slot.
void MerchantFull() {
    Merchant();
    WorkshopFull();
}

QuestData Quest(QuestType type, const std::string& title, const std::string& description,
                int32_t done, int32_t required) {
    QuestData quest(type, title, description, required);
    quest.amountDone = done;
    return quest;
}

// A named guild on Monday afternoon with today's five quests complete and the week's first
// three short of done: claiming all five dailies completes the weekly count.
void QuestsReady() {
    GlobalData::gameVersion = GlobalData::GetGameVersionNumber();
    GlobalData::guildName = "Ravens";
    auto& q = *GlobalData::questsData;
    q.nextDailyQuestsUpdate = *DateTime::Parse("2026-03-03T00:00:00");
    q.nextWeeklyQuestsUpdate = *DateTime::Parse("2026-03-09T00:00:00");
    QuestData kill = Quest(QuestType::Kill, "Kill Orcs", "Reward: Rune", 20, 20);
    kill.SetKillQuestType(UnitRace::Orc);
    auto rune = Item(ItemType::Rune, ItemQuality::Epic, "Rune of Embers", "Items/Runes/Epic Rune");
    rune->stackSize = 20;
    kill.SetItemDataReward(rune);
    QuestData cast = Quest(QuestType::Cast, "Cast Cold spells", "Reward: Evolution Scroll", 10, 10);
    cast.SetCastQuestType(DamageType::Cold);
    auto scroll = Item(ItemType::CraftingReagent, ItemQuality::Rare, "Nord Evolution Scroll",
                       "Items/Scrolls/Nord Evolution Scroll");
    scroll->stackSize = 20;
    cast.SetItemDataReward(scroll);
    QuestData craft = Quest(QuestType::Craft, "Craft items", "Reward: Crafting Reagent", 5, 5);
    auto ingot = Item(ItemType::CraftingReagent, ItemQuality::Uncommon, "Iron Ingot",
                      "Items/Reagents/Iron Ingot");
    ingot->stackSize = 20;
    craft.SetItemDataReward(ingot);
    QuestData raid = Quest(QuestType::EnterRaid, "Enter a Raid", "Reward: Key", 1, 1);
    raid.SetItemDataReward(RaidKey(ItemQuality::Rare, 1));
    QuestData levelUp = Quest(QuestType::LevelUp, "Level up a Hero", "Reward: Gold", 5, 5);
    levelUp.SetGoldReward(500);
    q.dailyQuestsData = {kill, cast, craft, raid, levelUp};
    q.weeklyQuestsData = {
        Quest(QuestType::DailyQuests, "Complete daily quests", "Reward: Legendary item", 15, 20),
        Quest(QuestType::EvolveHero, "Evolve Heroe", "Reward: Legendary item", 2, 5),
        Quest(QuestType::ClearRaid, "Clear Raid", "Reward: Legendary item", 0, 5),
        Quest(QuestType::EnchantItem, "Enchant Item", "Reward: Legendary item", 5, 5),
        Quest(QuestType::RerollItem, "Reroll Item", "Reward: Legendary item", 10, 10)};
    for (auto& quest : q.weeklyQuestsData)
        quest.SetRandomItemReward();
}

std::shared_ptr<ItemData> Gem(GemColor color, ItemQuality quality, ItemAttribute attribute,
                              int32_t quantity) {
    auto gem =
        Item(ItemType::Gem, quality, GemsGenerator::GemName(color),
             "Items/Gems/" + EnumName(color) + std::to_string(QualityNumber(quality)), quantity);
    gem->level = 0;
    gem->stackSize = 20;
    gem->attributes = {{attribute, GemsGenerator::GemValue(attribute, quality)}};
    return gem;
}

std::shared_ptr<ItemData> Rune(const std::string& skill, const std::string& name,
                               ItemQuality quality, const std::string& target, int32_t quantity) {
    auto rune =
        Item(ItemType::Rune, quality, name, "Items/Runes/" + EnumName(quality) + " Rune", quantity);
    rune->level = 0;
    rune->stackSize = 20;
    rune->itemSkills = {skill};
    rune->description = "Enchant " + target + " with Rune and give it's passive ability";
    return rune;
}

// A mage wearing a rare staff (two empty sockets) and a robe, 3500 gold, and an inventory
// with a socketed epic sword, a vest, runes for weapons and for anything, emeralds, a ruby and
// one kit of each kind.
void Enchanting() {
    GlobalData::gameVersion = GlobalData::GetGameVersionNumber();
    GlobalData::guildName = "Ravens";
    GlobalData::gold = 3500;
    HeroPtr mage = Hero("Elf Mage");
    mage->battleSlotId = 3;
    auto staff =
        Item(ItemType::Weapon, ItemQuality::Rare, "Oak Staff", "Items/Weapon/Staff/Rare/1");
    staff->weaponType = WeaponType::Staff;
    staff->attributes = {
        {ItemAttribute::Damage, 12}, {ItemAttribute::CriticalChance, 3}, {ItemAttribute::Speed, 2}};
    staff->socketsData = {{GemColor::Green, std::nullopt}, {GemColor::Blue, std::nullopt}};
    auto robe = Item(ItemType::Armor, ItemQuality::Common, "Cloth Robe", "Items/Armor/4110");
    robe->attributes = {{ItemAttribute::Armor, 8}, {ItemAttribute::Health, 20}};
    mage->activeTemplateData->items = {staff, robe};
    HeroesData::heroesData = {mage};

    auto sword =
        Item(ItemType::Weapon, ItemQuality::Epic, "Iron Sword", "Items/Weapon/Sword/Epic/1");
    sword->weaponType = WeaponType::Sword;
    sword->level = 8;
    sword->attributes = {{ItemAttribute::Damage, 20}, {ItemAttribute::Dodge, 2}};
    sword->socketsData = {{GemColor::Green, std::nullopt},
                          {GemColor::Red, ItemStatData(ItemAttribute::FireResistance, 6)}};
    auto vest = Item(ItemType::Armor, ItemQuality::Uncommon, "Leather Vest", "Items/Armor/4111");
    vest->attributes = {{ItemAttribute::Armor, 5}};
    auto rerollKit = Reagent("Reroll Kit", "Items/Kits", 1, 20, ItemQuality::Rare);
    auto enchantKit = Reagent("Enchant Kit", "Items/Kits", 1, 20, ItemQuality::Epic);
    InventoryData::itemsData = {
        sword,
        vest,
        Rune("Ember", "Rune of Embers", ItemQuality::Rare, "Weapon", 3),
        Rune("Fury", "Rune of Fury", ItemQuality::Epic, "any item", 1),
        Gem(GemColor::Green, ItemQuality::Uncommon, ItemAttribute::Damage, 1),
        Gem(GemColor::Red, ItemQuality::Epic, ItemAttribute::ColdResistance, 1),
        Gem(GemColor::Green, ItemQuality::Rare, ItemAttribute::CriticalChance, 2),
        rerollKit,
        enchantKit};
}

struct SaveSet {
    std::function<void()> fill;
    bool withGlobal = false;  // the others start without a guild, as a newcomer does
};

}  // namespace
}  // namespace gh

int main(int argc, char** argv) {
    using namespace gh;
    const std::map<std::string, SaveSet> sets = {
        {"raid-keys", {RaidKeys}},
        {"full-inventory", {FullInventory}},
        {"battle-ready", {BattleReady, true}},
        {"evolve-ready", {EvolveReady, true}},
        {"quests-ready", {QuestsReady, true}},
        {"guild-pass", {GuildPass, true}},
        {"inventory-37", {[] { InventoryWithBag(37); }, true}},
        {"inventory-39", {[] { InventoryWithBag(39); }, true}},
        {"inventory-40", {[] { InventoryWithBag(40); }, true}},
        {"inventory-full", {[] { InventoryWithBag(48); }, true}},
        {"hero-gear", {HeroGear, true}},
        {"workshop", {Workshop}},
        {"workshop-full", {WorkshopFull}},
        {"merchant", {Merchant, true}},
        {"merchant-full", {MerchantFull, true}},
        {"enchanting", {Enchanting, true}},
        {"enchanting-1000",
         {[] {
              Enchanting();
              GlobalData::gold = 1000;
          },
          true}},
    };
    if (argc != 3 || !sets.count(argv[1])) {
        std::fprintf(stderr, "usage: script_saves SET DIR\n");
        return 2;
    }
    const FixedCalendarClock clock(*DateTime::Parse("2026-03-02T14:37:00"));
    FileDataFolder folder(argv[2]);
    GlobalData::Reset(clock.Now());
    DataPersistenceManager::Use(&folder, &clock);
    const SaveSet& set = sets.at(argv[1]);
    set.fill();
    // A guild of some standing has read every first-visit tutorial.
    if (set.withGlobal)
        GlobalData::displayedTutorials = TutorialManager::AllIds();
    const bool written = DataPersistenceManager::SaveHeroes() &&
                         DataPersistenceManager::SaveInventoryData() &&
                         (!set.withGlobal || DataPersistenceManager::SaveGlobalData());
    if (!written)
        std::fprintf(stderr, "script_saves: cannot write into %s\n", argv[2]);
    return written ? 0 : 1;
}
