/*
 * Runs the migration steps a loaded state still lacks, chosen by the version stamped in
 * GlobalData, then stamps and saves the running version. The steps change global data, inventory
 * and heroes in place, in ascending order of version. Update1 and Update6 share ReplaceByRunes,
 * which has MakeRune build the new items. Use has to be called before UpdateGame if skills are to
 * be found.
 */
#include "persistence/VersionManager.h"
#include "persistence/SaveTransaction.h"

#include <algorithm>

#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "items/ItemsGenerator.h"
#include "items/LootContent.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "progression/GlobalData.h"

namespace gh {

namespace {

// Borrowed through Use, not owned: both must stay alive until UpdateGame has run. Null is allowed
// and handled in NamesItemSkill and MakeRune.
LootContent* gContent = nullptr;
RandomSource* gRandom = nullptr;

// Attributes whose values an old rule let grow beyond what the current one allows.
constexpr ItemAttribute kCapped[] = {ItemAttribute::DamagePercentage,
                                     ItemAttribute::ArmorPercentage,
                                     ItemAttribute::HealthPercentage,
                                     ItemAttribute::CriticalChance,
                                     ItemAttribute::Speed,
                                     ItemAttribute::SpeedPercentage,
                                     ItemAttribute::Dodge};
constexpr int32_t kAttributeCap = 15;

// Values up to 15 and attributes outside kCapped stay as they are: Speed 22 becomes 15, Speed 9
// stays 9. A second run changes nothing.
void CapAttributes(ItemData& item) {
    for (auto& stat : item.attributes) {
        if (std::find(std::begin(kCapped), std::end(kCapped), stat.attribute) !=
                std::end(kCapped) &&
            stat.value > kAttributeCap)
            stat.value = kAttributeCap;
    }
}

// Returns a list of its own so that callers can add and remove inventory items while going through
// it. Null entries are left out, as ReplaceByRunes dereferences what it gets.
std::vector<ItemPtr> Inventory(bool (*pick)(const ItemData&)) {
    std::vector<ItemPtr> out;
    for (const auto& item : InventoryData::GetItemsData()) {
        if (item && pick(*item))
            out.push_back(item);
    }
    return out;
}

}  // namespace

void VersionManager::Use(LootContent* content, RandomSource* random) {
    gContent = content;
    gRandom = random;
}

void VersionManager::UpdateGame() {
    // Half a migration on disk would be migrated again at the next start.
    SaveTransaction saving;
    // A state at 200 skips Update1 and goes through the other seven; one at 303 gets Update8
    // alone; one at 404 is just stamped. Update7 and Update8 add to what is there, so running them
    // twice would add twice: the stamp has to reach the disk together with their changes.
    const int32_t version = GlobalData::gameVersion;
    if (version < 112)
        Update1();
    if (version <= 200)
        Update2();
    if (version <= 201)
        Update3();
    if (version <= 203)
        Update4();
    if (version <= 300)
        Update5();
    if (version <= 301)
        Update6();
    if (version <= 302)
        Update7();
    if (version < 404)
        Update8();
    GlobalData::gameVersion = GlobalData::GetGameVersionNumber();
    GlobalData::SaveGlobalData();
}

bool VersionManager::NamesItemSkill(const ItemData& item) {
    return gContent && gContent->FindItemSkill(item.itemName) != nullptr;
}

ItemPtr VersionManager::MakeRune(const ItemData& from) {
    // An item without a skill (never written by the game) gives a rune that grants nothing.
    const std::string skill = from.itemSkills.empty() ? std::string() : from.itemSkills.front();
    LootContent none;
    SeededRandom fallback;
    ItemsGenerator generator(gRandom ? *gRandom : fallback, gContent ? *gContent : none);
    return generator.GenerateRune(skill);
}

void VersionManager::ReplaceByRunes(const std::vector<ItemPtr>& items, bool keepQuantity) {
    for (const auto& item : items) {
        ItemPtr rune = MakeRune(*item);
        if (keepQuantity)
            rune->quantity = item->quantity;
        // Out before the rune goes in: a rune alike to the item would otherwise join the
        // item's own stack and leave with it.
        InventoryData::RemoveItem(item);
        InventoryData::AddItem(rune, true);
    }
}

void VersionManager::Update1() {
    ReplaceByRunes(Inventory([](const ItemData& i) { return i.quality == ItemQuality::Unique; }),
                   false);
    for (const auto& hero : HeroesData::GetHeroesData()) {
        if (!hero || !hero->activeTemplateData)
            continue;
        auto& worn = hero->activeTemplateData->items;
        // Gathered first, since erasing from worn while looping over it would invalidate the loop,
        // and std::erase must not be handed a reference into the vector it is shifting.
        std::vector<ItemPtr> unique;
        for (const auto& item : worn) {
            if (item && item->quality == ItemQuality::Unique)
                unique.push_back(item);
        }
        for (const auto& item : unique) {
            InventoryData::AddItem(MakeRune(*item), true);
            std::erase(worn, item);
        }
    }
    HeroesData::SaveHeroes();
    // Runes made above stack with each other and are met here again; their quantity is kept
    // so that two unique items never end as one rune.
    ReplaceByRunes(Inventory([](const ItemData& i) {
                       return i.type == ItemType::Rune && i.quality == ItemQuality::Rare;
                   }),
                   true);
}

void VersionManager::Update2() {
    // A state that passes here also passes Update5, whose limit of 30 then has no effect: level 45
    // ends at 20 from version 200 but at 30 from version 250.
    GlobalData::infiniteDungeonLevel = std::min(GlobalData::infiniteDungeonLevel, 20);
}

void VersionManager::Update3() {
    GlobalData::availableTeamPresets = 1;
    for (const auto& hero : HeroesData::GetHeroesData()) {
        if (hero)
            hero->teamPresets.clear();
    }
    HeroesData::SaveHeroes();
}

void VersionManager::Update4() {
    GlobalData::randomDungeonLevel = 1;
}

void VersionManager::Update5() {
    // NamesItemSkill is false without content, so inside the branch gContent is set and the lookup
    // finds an entry.
    for (const auto& item : InventoryData::GetItemsData()) {
        if (item && item->type == ItemType::Rune && NamesItemSkill(*item))
            item->itemName = gContent->FindItemSkill(item->itemName)->runeName;
    }
    InventoryData::SaveInventoryData();
    GlobalData::infiniteDungeonLevel = std::min(GlobalData::infiniteDungeonLevel, 30);
}

void VersionManager::Update6() {
    for (const auto& item : InventoryData::GetItemsData()) {
        if (item && item->imagePath == "Items/Armor/4149")
            item->imagePath = "Items/Armor/4115";
    }
    // Collected before the replacing starts, because ReplaceByRunes removes from and adds to the
    // inventory being searched. A rune Update5 has just renamed is picked again only if its new
    // name also finds a skill.
    std::vector<ItemPtr> named;
    for (const auto& item : InventoryData::GetItemsData()) {
        if (item && item->type == ItemType::Rune && NamesItemSkill(*item))
            named.push_back(item);
    }
    ReplaceByRunes(named, true);
    InventoryData::SaveInventoryData();
}

void VersionManager::Update7() {
    for (const auto& item : InventoryData::GetItemsData()) {
        if (item && !item->attributes.empty())
            CapAttributes(*item);
    }
    for (const auto& item : InventoryData::GetItemsData()) {
        if (!item)
            continue;
        // Items with bag size 0 stay at 0; a bag of 12 becomes 16.
        if (item->bagSize > 0)
            item->bagSize = SaturatingAdd(item->bagSize, 4);
        if (item->quantity == 0)
            item->quantity = 1;
    }
    // These belong to GlobalData, so they are written by SaveGlobalData at the end of UpdateGame.
    for (auto& bag : GlobalData::inventoryBags) {
        if (bag.bagItemData && bag.bagItemData->bagSize > 0)
            bag.bagItemData->bagSize = SaturatingAdd(bag.bagItemData->bagSize, 4);
    }
    InventoryData::SaveInventoryData();
    for (const auto& hero : HeroesData::GetHeroesData()) {
        if (!hero || !hero->activeTemplateData)
            continue;
        for (const auto& item : hero->activeTemplateData->items) {
            if (item)
                CapAttributes(*item);
        }
    }
    HeroesData::SaveHeroes();
}

void VersionManager::Update8() {
    GlobalData::gold = SaturatingAdd(GlobalData::gold, 1000);
}

}  // namespace gh
