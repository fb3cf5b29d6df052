#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleLog.h"
#include "battle/BattleSetup.h"
#include "battle/UnitEnums.h"
#include "sim/Scenario.h"

namespace gh {

struct BattleEvent;
class RandomSource;
class SkillLibrary;

// What one unit did over a battle, counted from the shown numbers by their colour.
struct UnitTally {
    UnitSide side = UnitSide::Left;
    std::string unitClass;  // heroes: the class template; enemies: the unit's name
    int64_t damageDealt = 0;
    int64_t damageTaken = 0;
    int64_t healingDealt = 0;
    int64_t healingTaken = 0;
    int32_t kills = 0;
    int32_t deaths = 0;
};

// A unit standing on the field when the battle ended.
struct UnitOutcome {
    UnitSide side = UnitSide::Left;
    int32_t slot = 0;  // place in its side's list: heroes by battle slot, enemies by placement
    int32_t position = 0;
    std::string name;
    int32_t life = 0;
    int32_t maxLife = 0;
};

struct BattleOutcome {
    enum class Result { Won, Lost, Unfinished };
    Result result = Result::Unfinished;
    std::string reason;  // why an unfinished battle was stopped
    int32_t turns = 0;   // turn changes played
    int32_t wavesCleared = 0;
    int32_t totalWaves = 0;
    std::vector<UnitOutcome> units;  // the heroes, then the last wave's enemies
    std::vector<UnitTally> tallies;  // every non-empty card that took part, heroes first
};

struct BattleRunOptions {
    SkillLibrary* skills = nullptr;  // none: units fight without item and passive skills
    RandomSource* random = nullptr;  // the rules' draws (required)
    int32_t maxTurns = 1000;
    // The heroes' commands, in order; when they run out (or there are none), the AI decides
    // for the heroes.
    const std::vector<ScenarioCommand>* commands = nullptr;
    // The enemies' commands; when they run out (or there are none), the AI decides for them.
    const std::vector<ScenarioCommand>* enemyCommands = nullptr;
    std::string commandsFile;  // named in refusal messages
    // An enemy's equipment as it is placed; none keeps the entry's own items.
    std::function<std::vector<ItemPtr>(const BattleUnitSetup&)> generateEnemyItems;
    // Frames in which no routine can wake are skipped: the clock jumps to the frame of the
    // next wake, which gives the same battle as stepping every frame, only faster.
    bool skipIdleFrames = true;
    // Battle speed: game frames per shown frame (the frames are the same at every speed); and
    // "Skip" when the heroes' commands run out, instead of turning auto battle on.
    int32_t speed = 1;
    bool skipAfterOrders = false;
    // Every battle-log record as it is made.
    std::function<void(const BattleLogRecord&)> onLog;
    // Every step of the rules as it happens; none: the battle builds no events.
    std::function<void(const BattleEvent&)> onEvent;
};

// Runs one battle headless on a virtual clock, from the setup to won, lost, or the turn
// limit. A scripted command the battle refuses throws ContentError naming the command.
BattleOutcome RunBattle(const BattleSetup& setup, const BattleRunOptions& options);

const char* ResultName(BattleOutcome::Result result);

}  // namespace gh
