#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dungeons/Dungeon.h"
#include "heroes/HeroData.h"
#include "progression/DungeonKinds.h"

namespace gh {

class DungeonLibrary;
class ItemsGenerator;
class RandomSource;

// What the battle needs to start: the dungeon, its waves and the heroes of the four battle
// slots. `refusal` is set, and nothing else is, when the battle cannot start.
struct BattleInput {
    DungeonPtr dungeon;
    std::vector<DungeonStageData> dungeonStageData;
    int32_t totalStages = 1;
    std::array<HeroPtr, 4> heroes;  // by battle slot; none where the slot is free
    DungeonType dungeonType = DungeonType::Random;
    std::string refusal;

    bool IsReady() const { return refusal.empty(); }
};

// Turns the dungeon chosen on the selection screen (recorded in GlobalData) into the waves a
// battle fights, and makes each enemy's equipment as the battle places it.
class DungeonWaves {
  public:
    static constexpr int32_t kWaveSize = 4;
    static constexpr int32_t kEnemyItemLevelCap = 10;
    static constexpr int32_t kInfinitePoolCycle = 5;
    static constexpr const char* kNoHeroRefusal = "Choose at least one Hero for the battle";

    DungeonWaves(RandomSource& random, DungeonLibrary& dungeons, ItemsGenerator& items)
        : random_(random), dungeons_(dungeons), items_(items) {}

    // Battle start: choose the dungeon by GlobalData.dungeonTypeToLoad and build its waves.
    // A raid counts for the quests and, with useRaidKey, spends one key of the chosen quality.
    BattleInput PrepareBattle(const std::array<HeroPtr, 4>& heroes, bool useRaidKey);
    // The same with the heroes of battle slots 0 to 3 from the roster.
    BattleInput PrepareBattle(bool useRaidKey);

    std::vector<DungeonStageData> GenerateRandomDungeonStageData(const Dungeon& dungeon,
                                                                 int32_t heroCount);
    std::vector<DungeonStageData> GenerateInfiniteDungeonStageData(const Dungeon& dungeon);
    // One enemy's equipment, for the dungeon kind recorded in GlobalData.
    std::vector<std::shared_ptr<ItemData>> GenerateEnemyItems(
        const std::vector<std::shared_ptr<ItemData>>& enemyItems);
    static ItemQuality DungeonDifficultyToEnemyItemQuality(DungeonDifficulty difficulty);

  private:
    void AddEnemy(const Dungeon& dungeon, DungeonStageData& wave, int32_t level);
    DungeonStageData FillWave(const Dungeon& dungeon, int32_t enemies, int32_t level);

    RandomSource& random_;
    DungeonLibrary& dungeons_;
    ItemsGenerator& items_;
};

}  // namespace gh
