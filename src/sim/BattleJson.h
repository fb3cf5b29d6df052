#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "battle/BattleEvent.h"
#include "battle/BattleLog.h"
#include "sim/BattleRun.h"

namespace gh {

// "hero" or "enemy", as the files name a side.
const char* SideName(UnitSide side);
// "#rrggbb", or "#rrggbbaa" when not opaque.
std::string ColorHex(const Color& color);

// One battle-log record: turn, caster, spell (null when none), and each target's line.
// With `withTime`, also the battle-clock second it was made at, to the millisecond.
nlohmann::ordered_json LogRecordJson(const BattleLogRecord& record, bool withTime = false);
// One step of the rules: its kind ("event"), the battle-clock second, and the facts of its
// kind; units as {side, position, name}; a log event holds its record.
nlohmann::ordered_json EventJson(const BattleEvent& event);
// The end of a battle: result, turns, waves, and each unit's life.
nlohmann::ordered_json OutcomeJson(const BattleOutcome& outcome);

}  // namespace gh
