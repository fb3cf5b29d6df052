#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "battle/BattleLog.h"
#include "sim/BattleRun.h"

namespace gh {

// "#rrggbb", or "#rrggbbaa" when not opaque.
std::string ColorHex(const Color& color);

// One battle-log record: turn, caster, spell (null when none), and each target's line.
nlohmann::ordered_json LogRecordJson(const BattleLogRecord& record);
// The end of a battle: result, turns, waves, and each unit's life.
nlohmann::ordered_json OutcomeJson(const BattleOutcome& outcome);

}  // namespace gh
