#pragma once

#include <cstdint>
#include <string>

#include "battle/UnitEnums.h"

namespace gh {

class BattleUnit;

// A decision for the acting unit. Clicks, the AI, auto battle, scenario files and tests all
// change a battle only through BattleModel::Execute with one of these.
struct BattleCommand {
    enum class Kind { Cast, Move, Skip };
    Kind kind = Kind::Skip;
    BattleUnit* unit = nullptr;    // must be the acting unit
    int32_t spellIndex = -1;       // Cast: which of the unit's spells
    BattleUnit* target = nullptr;  // Cast: the clicked target; Move: the partner
    bool fromAI = false;           // decided by the AI rather than the player

    BattleCommand ByAI() const {
        BattleCommand c = *this;
        c.fromAI = true;
        return c;
    }

    static BattleCommand Skip(BattleUnit* unit) { return {Kind::Skip, unit, -1, nullptr, false}; }
    static BattleCommand Cast(BattleUnit* unit, int32_t spellIndex, BattleUnit* target) {
        return {Kind::Cast, unit, spellIndex, target, false};
    }
    static BattleCommand Move(BattleUnit* unit, BattleUnit* partner) {
        return {Kind::Move, unit, -1, partner, false};
    }
};

// A decision as a replay keeps it: by turn and places rather than cards. Ai: the AI was
// asked to decide the turn (auto battle).
struct RecordedOrder {
    enum class Kind { Cast, Move, Pass, Ai };
    Kind kind = Kind::Pass;
    int32_t turn = 0;
    UnitSide side = UnitSide::Left;
    int32_t slot = -1;  // the acting unit's place in its side's list
    int32_t spellIndex = -1;
    UnitSide targetSide = UnitSide::Right;
    int32_t targetPosition = -1;  // Cast: the target's; Move: the partner's
};

// Why a command was refused; empty when it was carried out.
struct CommandResult {
    std::string refusal;
    bool Accepted() const { return refusal.empty(); }
    explicit operator bool() const { return Accepted(); }
};

}  // namespace gh
