#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/BattleSetup.h"
#include "battle/UnitEnums.h"
#include "platform/Geometry.h"
#include "spells/SpellEnums.h"

namespace gh {

class BattleModel;
class BattleUnit;

// Where the battle hands over to the subsystems around it: music, quests, the
// enemy AI, rewards, tutorials. Each is called at its fixed step of the battle flow; an
// empty hook does nothing.
struct BattleHooks {
    // Battle start, step 3: fills the heroes and waves.
    std::function<BattleSetup(BattleModel&)> chooseDungeon;
    std::function<void()> playBattleMusic;
    // The guild-experience stake, taken at the end of the battle start.
    std::function<void(const std::vector<BattleWave>& waves)> removeSomeGuildXp;
    // An enemy's items as it is placed; without a hook the entry's own items are used.
    std::function<std::vector<ItemPtr>(const BattleUnitSetup& entry)> generateEnemyItems;
    std::function<void(BattleUnit& hero)> battleTutorial;
    // The acting unit's turn is about to be handed to the player or the AI: orders given
    // beforehand (a scenario, a replay) may still choose which.
    std::function<void(BattleUnit& unit)> beforeCommand;
    // An enemy's turn, when the player does not command the enemies.
    std::function<void(BattleUnit& unit)> prepareAIAction;
    std::function<void()> processRewards;
    // The battle was won or lost (once, as its panel shows).
    std::function<void(bool won)> battleEnded;
    std::function<void(UnitRace race)> updateKillQuest;
    std::function<void(DamageType damageType)> updateCastQuest;
};

}  // namespace gh
