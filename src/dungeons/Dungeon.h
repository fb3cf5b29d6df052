#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/UnitDataTemplate.h"
#include "items/ItemData.h"

namespace gh {

// One enemy entry of a wave; a value, copied into each wave that uses it. Entry i of a wave
// stands at position 3 − i.
struct DungeonStageUnitData {
    UnitTemplatePtr unitTemplate;  // none for an empty slot
    int32_t unitLavel = 1;
    bool isBoss = false;
    std::vector<std::shared_ptr<ItemData>> items;  // a raid enemy's authored equipment
};

// One wave.
struct DungeonStageData {
    std::vector<DungeonStageUnitData> units;

    int32_t EnemyCount() const {
        int32_t n = 0;
        for (const auto& u : units)
            n += u.unitTemplate ? 1 : 0;
        return n;
    }
};

// An authored dungeon: a backdrop, a raid's waves, or the candidates a generated wave draws
// its enemies from.
struct Dungeon {
    std::string resourceName;  // where it was loaded from (not authored)

    std::string backgroundImage;
    std::string dungeonName;
    bool isBossLevel = false;
    int32_t betterQualityChance = 0;
    std::vector<DungeonStageData> dungeonStageData;
    // Element i lists the enemies that may stand in wave entry i.
    std::vector<DungeonStageData> randomDungeonUnits;
    std::vector<CraftingReagent> craftingReagentLootDrops;
};

using DungeonPtr = std::shared_ptr<const Dungeon>;

}  // namespace gh
