#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Geometry.h"

namespace gh {

class UnitCard;

// The battle statistics of the hero cards. The battle and the spell manager report to it at
// fixed moments; the counting and the table belong to the statistics screen.
class BattleStatsManager : public Behaviour {
  public:
    virtual void InitStats(const std::vector<UnitCard*>& units);
    virtual void UpdateStats(UnitCard* targetCard, UnitCard* casterCard, const std::string& text,
                             Color color);
    virtual void UpdateKillDeathStats(UnitCard* deathUnit, UnitCard* killUnit);
};

}  // namespace gh
