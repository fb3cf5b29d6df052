#pragma once

#include <functional>
#include <string>

#include "battle/BattleHooks.h"
#include "battle/BattleSetup.h"
#include "dungeons/DungeonWaves.h"

namespace gh {

class ContentLibrary;

// The battle's units as the battle places them: each hero from its active class record, each
// wave entry as authored or generated. A hero whose class record cannot be loaded (an old or
// damaged save) leaves its slot empty.
BattleSetup ToBattleSetup(const BattleInput& input, ContentLibrary& content);

// Fills the battle's dungeon hooks: the dungeon choice at battle start (from GlobalData and the
// roster's battle slots) and each enemy's equipment as it is placed. When the battle cannot
// start, `refused` gets the reason and the battle gets no waves; otherwise `prepared` gets what
// the battle starts with. `waves` and `content` must outlive the battle.
void InstallDungeonHooks(BattleHooks& hooks, DungeonWaves& waves, ContentLibrary& content,
                         std::function<void(const std::string&)> refused,
                         std::function<void(const BattleInput&)> prepared = nullptr);

}  // namespace gh
