/*
 * Builds the input of a battle from the dungeon kind, level and difficulty held in GlobalData.
 * PrepareBattle counts the heroes, picks or loads a dungeon, and has the waves generated or, for a
 * raid, copied from the record. GenerateEnemyItems is called separately for an enemy entry and
 * reads GlobalData again, so those values must not change between the two. Problems with the
 * choice or the content come back as a refusal text instead of an exception.
 */
#include "dungeons/DungeonWaves.h"

#include <algorithm>

#include "dungeons/DungeonLibrary.h"
#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "items/ItemsGenerator.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "progression/GlobalData.h"

namespace gh {

// Each difficulty step raises the quality by one, from Common for Easy to Mythic for Master. Only
// random dungeons use this mapping.
ItemQuality DungeonWaves::DungeonDifficultyToEnemyItemQuality(DungeonDifficulty difficulty) {
    switch (difficulty) {
        case DungeonDifficulty::Easy:
            return ItemQuality::Common;
        case DungeonDifficulty::Normal:
            return ItemQuality::Uncommon;
        case DungeonDifficulty::Difficult:
            return ItemQuality::Rare;
        case DungeonDifficulty::Hard:
            return ItemQuality::Epic;
        case DungeonDifficulty::Expert:
            return ItemQuality::Legendary;
        case DungeonDifficulty::Master:
            return ItemQuality::Mythic;
    }
    return ItemQuality::Common;  // a difficulty number from a damaged save
}

// Fills one free entry of the wave, chosen at random. The entry's index also selects the candidate
// list: with entries 0 and 2 taken, free is {1, 3}, and drawing index 1 gives a = 3, so the enemy
// comes from randomDungeonUnits[3]. The wave must already have kWaveSize entries.
void DungeonWaves::AddEnemy(const Dungeon& dungeon, DungeonStageData& wave, int32_t level) {
    std::vector<int32_t> free;
    for (int32_t i = 0; i < kWaveSize; ++i) {
        if (!wave.units[static_cast<size_t>(i)].unitTemplate)
            free.push_back(i);
    }
    // A full wave returns before the draw, which would otherwise index an empty list.
    if (free.empty())
        return;
    const int32_t a =
        free[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(free.size())))];
    // Missing candidate lists are a content error; the entry then stays empty.
    if (static_cast<size_t>(a) >= dungeon.randomDungeonUnits.size())
        return;
    const auto& candidates = dungeon.randomDungeonUnits[static_cast<size_t>(a)].units;
    if (candidates.empty())
        return;
    const auto pick = random_.Range(0, static_cast<int32_t>(candidates.size()));
    // A copy, because the level is set per battle while the candidate belongs to the shared
    // dungeon record.
    DungeonStageUnitData enemy = candidates[static_cast<size_t>(pick)];
    enemy.unitLavel = level;
    wave.units[static_cast<size_t>(a)] = std::move(enemy);
}

// Tries to add the given number of enemies and may end with fewer: an entry whose candidate list
// is missing or empty stays free and can be drawn again, using up another try.
DungeonStageData DungeonWaves::FillWave(const Dungeon& dungeon, int32_t enemies, int32_t level) {
    DungeonStageData wave;
    wave.units.resize(kWaveSize);
    for (int32_t i = 0; i < enemies; ++i)
        AddEnemy(dungeon, wave, level);
    return wave;
}

std::vector<DungeonStageData> DungeonWaves::GenerateRandomDungeonStageData(const Dungeon& dungeon,
                                                                           int32_t heroCount) {
    // Range excludes its upper bound, as the index draws in this class rely on. Four heroes
    // therefore meet 1, 2 or 3 waves, with 4, 3 or 2 enemies in each: more waves mean smaller
    // ones.
    const int32_t waves = random_.Range(1, heroCount);
    const int32_t enemies = std::max(1, heroCount - waves + 1);
    // Easy lowers the units by one level, so a chosen level of 7 is fought at 6.
    // GenerateEnemyItems works from the chosen level itself.
    const int32_t level = GlobalData::randomDungeonDifficulty == DungeonDifficulty::Easy
                              ? SaturatingAdd(GlobalData::randomDungeonLevel, -1)
                              : GlobalData::randomDungeonLevel;
    std::vector<DungeonStageData> stages;
    for (int32_t w = 0; w < waves; ++w)
        stages.push_back(FillWave(dungeon, enemies, level));
    return stages;
}

std::vector<DungeonStageData> DungeonWaves::GenerateInfiniteDungeonStageData(
    const Dungeon& dungeon) {
    // The rank serves directly as the enemies' level and is not capped here, unlike the level of
    // their items.
    return {FillWave(dungeon, kWaveSize, GlobalData::infiniteDungeonLevel)};
}

std::vector<std::shared_ptr<ItemData>> DungeonWaves::GenerateEnemyItems(
    const std::vector<std::shared_ptr<ItemData>>& enemyItems) {
    std::vector<std::shared_ptr<ItemData>> out;
    // Epic is what the infinite dungeon uses, since its case sets only the level; the random case
    // replaces it.
    ItemQuality quality = ItemQuality::Epic;
    int32_t level = 0;
    switch (GlobalData::dungeonTypeToLoad) {
        case DungeonType::Raid:
            // The authored records stay shared and untouched; the enemy carries copies.
            for (const auto& item : enemyItems) {
                if (item)
                    out.push_back(item->GetClone());
            }
            return out;
        case DungeonType::Infinite:
            // Rank 37 still gives items of level 10, while rank 6 gives level 6.
            level = std::min(GlobalData::infiniteDungeonLevel, kEnemyItemLevelCap);
            break;
        case DungeonType::Random:
            level = std::min(GlobalData::randomDungeonLevel, kEnemyItemLevelCap);
            quality = DungeonDifficultyToEnemyItemQuality(GlobalData::randomDungeonDifficulty);
            break;
    }
    // Outside raids the authored items are ignored, and an enemy gets one generated item of each
    // of these three types.
    for (const ItemType type : {ItemType::Weapon, ItemType::Armor, ItemType::Accessory})
        out.push_back(items_.GenerateItemDataWithTypeAndQuality(level, quality, type));
    return out;
}

BattleInput DungeonWaves::PrepareBattle(bool useRaidKey) {
    std::array<HeroPtr, 4> heroes;
    for (int32_t slot = 0; slot < 4; ++slot)
        heroes[static_cast<size_t>(slot)] = HeroesData::GetHeroBySlotId(slot);
    return PrepareBattle(heroes, useRaidKey);
}

BattleInput DungeonWaves::PrepareBattle(const std::array<HeroPtr, 4>& heroes, bool useRaidKey) {
    BattleInput input;
    input.heroes = heroes;
    input.dungeonType = GlobalData::dungeonTypeToLoad;
    // Counts occupied slots wherever they are; heroes in slots 0 and 3 count as two.
    const auto heroCount = static_cast<int32_t>(
        std::count_if(heroes.begin(), heroes.end(), [](const HeroPtr& h) { return h != nullptr; }));
    // Before anything is drawn or spent: a raid's key and quest count included.
    if (heroCount == 0) {
        input.refusal = kNoHeroRefusal;
        return input;
    }
    try {
        switch (GlobalData::dungeonTypeToLoad) {
            case DungeonType::Random: {
                const auto& pool = dungeons_.GetRandomDungeons();
                if (pool.empty()) {
                    input.refusal =
                        "No dungeon under " + std::string(DungeonLibrary::kRandomFolder);
                    return input;
                }
                input.dungeon =
                    pool[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(pool.size())))];
                input.dungeonStageData = GenerateRandomDungeonStageData(*input.dungeon, heroCount);
                break;
            }
            case DungeonType::Infinite: {
                const auto& pool = dungeons_.GetRandomDungeons();
                const int32_t rank = GlobalData::infiniteDungeonLevel;
                // Maps any rank to 0 through 4. Rank 7 gives 2 and rank 5 gives 0; the added cycle
                // handles negative ranks, where C++ yields a negative remainder: -1 becomes 4.
                const auto index = static_cast<size_t>(
                    ((rank % kInfinitePoolCycle) + kInfinitePoolCycle) % kInfinitePoolCycle);
                // A short pool refuses only the ranks it cannot serve: with three dungeons, rank 7
                // finds index 2 but rank 8 needs index 3.
                if (index >= pool.size()) {
                    input.refusal = "Too few dungeons under " +
                                    std::string(DungeonLibrary::kRandomFolder) +
                                    " for the infinite dungeon";
                    return input;
                }
                input.dungeon = pool[index];
                input.dungeonStageData = GenerateInfiniteDungeonStageData(*input.dungeon);
                break;
            }
            case DungeonType::Raid: {
                // Load first: a raid that cannot be loaded must not cost a key.
                input.dungeon = dungeons_.GetRaid(GlobalData::dungeonToLoad);
                if (input.dungeon->dungeonStageData.empty())
                    break;  // refused below, before the key is spent
                // Reached only with a loaded raid that has waves. The quest counts even when no
                // key is to be spent.
                GlobalData::UpdateQuest(QuestType::EnterRaid);
                if (useRaidKey)
                    InventoryData::RemoveRaidKey();
                // Copies the entries, but their item pointers still lead to the shared record,
                // which is why GenerateEnemyItems clones them.
                input.dungeonStageData = input.dungeon->dungeonStageData;
                break;
            }
        }
    } catch (const ContentError& e) {
        // Drops whatever was filled in before the exception. The heroes are put back because the
        // battle still places them after a refusal.
        input = BattleInput{};
        input.heroes = heroes;
        input.refusal = e.what();
        return input;
    }
    if (input.dungeonStageData.empty()) {
        input.refusal = "The dungeon " + input.dungeon->resourceName + " has no wave";
        return input;
    }
    input.totalStages = static_cast<int32_t>(input.dungeonStageData.size());
    return input;
}

}  // namespace gh
