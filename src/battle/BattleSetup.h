#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/UnitDataTemplate.h"
#include "items/ItemData.h"

namespace gh {

// One unit to place: a hero in its battle slot or one enemy entry of a wave. No template
// means an empty slot.
struct BattleUnitSetup {
    UnitTemplatePtr unitTemplate;
    int32_t level = 1;
    bool isBoss = false;
    std::vector<ItemPtr> items;
    std::string customName;  // heroes: the hero record's custom name
};

// One wave; entry i stands at position 3 - i (entry 0 at the front).
struct BattleWave {
    std::vector<BattleUnitSetup> units;
};

// What a battle is fought with, filled by whoever starts it (the dungeon choice, a tool, a
// test).
struct BattleSetup {
    std::array<BattleUnitSetup, 4> heroes;  // by battle slot 0..3
    std::vector<BattleWave> waves;
    bool isBossLevel = false;
    std::string backgroundImage;
};

}  // namespace gh
