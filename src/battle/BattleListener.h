#pragma once

#include "battle/BattleLog.h"

namespace gh {

class BattleUnit;

// Told of what the rules counted, as it happens: the statistics (the screen's table, the sim's
// tallies) listen; nothing they do changes the battle.
class BattleListener {
  public:
    virtual ~BattleListener() = default;
    // A number or word shown over a unit, classed as the statistics count it.
    virtual void AmountShown(BattleUnit* target, BattleUnit* caster, const ShownAmount& shown) = 0;
    virtual void UnitDied(BattleUnit* dead, BattleUnit* killer) = 0;
};

}  // namespace gh
