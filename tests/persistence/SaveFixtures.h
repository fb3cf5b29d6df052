/*
 * Builds filled records for the persistence tests, as new objects that the caller may change.
 * Items feed heroes, bags, merchant slots and quest rewards, and the number passed in varies names
 * and amounts while keeping results repeatable. GlobalWithout goes one level lower and edits the
 * document before it is written, which gives bytes in which chosen root members are absent.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "persistence/SaveCodec.h"
#include "persistence/SaveRecords.h"
#include "persistence/nrbf/Writer.h"

namespace gh::test {

// Records with every field set to something other than its default.
inline ItemPtr FullItem(int n) {
    auto item = std::make_shared<ItemData>();
    item->itemName = "Blade \u00e9 " + std::to_string(n);
    item->imagePath = "Items/Weapon/Sword/Rare/" + std::to_string(n % 7);
    item->quantity = 3 + n;
    item->level = 9;
    item->type = ItemType::Weapon;
    // The quality cycles with the image number, so n = 9 gives 2 for both; n must not be negative,
    // or the remainder would be too.
    item->quality = static_cast<ItemQuality>(n % 7);
    item->sellValue = 120 + n;
    item->weaponType = WeaponType::Sword;
    item->itemSkills = {"Life Steal", ""};
    item->description = "A notched blade";
    item->stackSize = 20;
    item->bagSize = 4;
    item->isLocked = n % 2 == 0;
    item->attributes = {{ItemAttribute::Damage, 40}, {ItemAttribute::HolyResistance, 7}};
    item->attributes[1].isRerolled = 2;
    item->craftingAttributes = {{ItemAttribute::Speed, 3, 9}};
    // One socket holds a gem stat and the other none, which covers both states of the optional.
    item->socketsData = {{GemColor::Red, ItemStatData(ItemAttribute::Dodge, 5)},
                         {GemColor::Blue, std::nullopt}};
    return item;
}

inline GlobalDataSave FullGlobal() {
    GlobalDataSave g;
    g.nextHeroesForHireUpdate = DateTime::FromCivil(2025, 3, 4, 5, 0, 0);
    g.nextMerchantUpdate = DateTime::FromCivil(2025, 3, 4, 6, 0, 0);
    g.gold = 123456;
    g.randomDungeonLevel = 17;
    g.infiniteDungeonLevel = 33;
    g.randomDungeonDifficulty = DungeonDifficulty::Master;
    g.displayedTutorials = {"Battle", "Inventory"};
    g.readNews = {"0.4.5"};
    g.maxHeroes = 9;
    g.inventoryBags = {InventoryBag(0), InventoryBag(1)};
    // Bag 0 stays without an item, which gives tests a null reference next to a filled one.
    g.inventoryBags[1].bagItemData = FullItem(1);
    g.claimedFreePassRewards = {1, 2, 3};
    g.claimedGuildPassRewards = {2};
    g.merchantSlotsData = {{FullItem(2), 500, true}, {FullItem(3), 75, false}};
    g.questsData = std::make_shared<QuestsData>(DateTime::FromCivil(2025, 3, 5));
    g.questsData->nextWeeklyQuestsUpdate = DateTime::FromCivil(2025, 3, 10);
    QuestData kill(QuestType::Kill, "Slayer", "Reward: 300 Gold", 20);
    // Progress and reward are set before the quest goes into the list below, because the list
    // takes a copy and later changes to kill would not reach it.
    kill.amountDone = 4;
    kill.SetGoldReward(300);
    kill.SetKillQuestType(UnitRace::Undead);
    QuestData cast(QuestType::Cast, "Pyromancer", "Reward: item", 10);
    cast.claimed = true;
    cast.SetItemDataReward(FullItem(4));
    cast.SetCastQuestType(DamageType::Fire);
    g.questsData->dailyQuestsData = {kill, cast};
    g.questsData->weeklyQuestsData = {QuestData(QuestType::RerollItem, "Lucky", "", 5)};
    g.questsData->weeklyQuestsData[0].SetRandomItemReward();
    g.questsData->dailyQuestsRewardClaimed = true;
    g.questsData->weeklyQuestsRewardClaimed = true;
    g.isBetaTester = true;
    g.guildLevel = 12;
    g.guildName = "Hollow \u00c6sir";
    g.guildXp = 4567;
    g.guildRewardsTaken = {5, 6};
    g.gameVersion = 404;
    g.availableTeamPresets = 3;
    return g;
}

// Gives the hero three templates with the middle one active. Items are numbered n * 10 + c and
// that plus 5, so hero 1 has 10 and 15, 11 and 16, 12 and 17, with no number twice.
inline HeroPtr FullHero(int n) {
    auto hero = std::make_shared<HeroData>();
    for (int c = 0; c < 3; ++c) {
        auto t = std::make_shared<HeroTemplateData>();
        t->unitDataTemplateName = "Class " + std::to_string(c);
        t->level = 2 + c;
        t->exp1 = 100 * c + n;
        t->exp2 = 500;
        t->isActive = c == 1;
        t->items = {FullItem(n * 10 + c), FullItem(n * 10 + c + 5)};
        hero->heroesTemplateData.push_back(t);
    }
    // Shares the object instead of copying it, so a change to the active template also shows in
    // heroesTemplateData[1]. The index must match the c == 1 that sets isActive above.
    hero->activeTemplateData = hero->heroesTemplateData[1];
    hero->cost = 250 + n;
    hero->battleSlotId = n % 4;
    // Even n leave the name empty: hero 2 has none, while heroes 1 and 3 are Grim.
    hero->customName = n % 2 ? "Grim" : "";
    hero->teamPresets = {{0, 1}, {4, 3}};
    return hero;
}

inline HeroesDataSave FullHeroes() {
    HeroesDataSave h;
    h.heroesData = {FullHero(1), FullHero(2)};
    h.heroesDataForHire = {FullHero(3)};
    return h;
}

inline InventoryDataSave FullInventory() {
    InventoryDataSave inventory;
    for (int i = 0; i < 5; ++i)
        inventory.itemsData.push_back(FullItem(i));
    return inventory;
}

// A global file of an older game: the root record without some of its members.
inline Bytes GlobalWithout(const GlobalDataSave& record,
                           std::initializer_list<std::string_view> dropped) {
    nrbf::Document doc = save::GlobalDocument(record);
    nrbf::Object& root = doc.objects[doc.root];
    nrbf::ClassLayout& layout = doc.layouts[root.layout];
    for (std::string_view name : dropped) {
        // Looked up afresh for each name, because a removal shifts the members behind it. A
        // dropped name must be a member of the root layout, since m is used as an offset straight
        // away.
        const int m = layout.Find(name);
        layout.members.erase(layout.members.begin() + m);
        // Names and values are matched by position, so both lists lose the same index; erasing
        // from just one would hand later values to the wrong members.
        root.values.erase(root.values.begin() + m);
    }
    return nrbf::Write(doc);
}

}  // namespace gh::test
