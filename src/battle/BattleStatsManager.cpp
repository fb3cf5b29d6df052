#include "battle/BattleStatsManager.h"

namespace gh {

void BattleStatsManager::InitStats(const std::vector<UnitCard*>& /*units*/) {}

void BattleStatsManager::UpdateStats(UnitCard* /*targetCard*/, UnitCard* /*casterCard*/,
                                     const std::string& /*text*/, Color /*color*/) {}

void BattleStatsManager::UpdateKillDeathStats(UnitCard* /*deathUnit*/, UnitCard* /*killUnit*/) {}

}  // namespace gh
