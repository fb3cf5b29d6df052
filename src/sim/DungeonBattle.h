#pragma once

#include <array>
#include <string>

#include "battle/BattleSetup.h"
#include "progression/DungeonKinds.h"

namespace gh {

class ContentLibrary;
class DungeonLibrary;
class DungeonWaves;

struct DungeonBattle {
    BattleSetup setup;    // the waves; the heroes are the caller's to place
    std::string refusal;  // why the waves could not be drawn; empty when they were
};

// The battle of a dungeon fought outside the game's flow (a simulation, a replay): a raid's
// waves as written, any other kind's drawn by `waves` from GlobalData's dungeon choice for the
// heroes' filled slots. A raid without a wave throws ContentError; a refused draw comes back
// in `refusal`, for the caller to report in its own way.
DungeonBattle DungeonBattleSetup(DungeonType kind, const std::string& raid,
                                 const std::array<BattleUnitSetup, 4>& heroes,
                                 DungeonLibrary& dungeons, ContentLibrary& library,
                                 DungeonWaves& waves);

}  // namespace gh
