#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/UnitDataTemplate.h"
#include "items/ItemData.h"
#include "spells/SpellData.h"

namespace gh {

// A buff a unit starts with: that of a spell record, as if the unit had cast it on itself.
struct StartBuff {
    SpellDataPtr spell;
    int32_t turns = -1;  // turns left; -1 keeps what the spell gives
};

// How a unit stands when it is placed, for sandbox battles: hurt, under buffs, with spells
// still cooling down. The game's own battles leave it empty.
struct UnitStartState {
    std::optional<int32_t> life;  // clamped to 1..maxLife
    std::vector<StartBuff> buffs;
    std::vector<std::pair<std::string, int32_t>> cooldowns;  // spell name, turns left
};

// One unit to place: a hero in its battle slot or one enemy entry of a wave. No template
// means an empty slot.
struct BattleUnitSetup {
    UnitTemplatePtr unitTemplate;
    int32_t level = 1;
    bool isBoss = false;
    std::vector<ItemPtr> items;
    std::string customName;  // heroes: the hero record's custom name
    UnitStartState start;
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
