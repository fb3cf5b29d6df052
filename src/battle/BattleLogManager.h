#pragma once

#include <vector>

#include "battle/BattleLog.h"
#include "platform/Behaviour.h"

namespace gh {

// Keeps the battle log, in the order the entries were made; the spell manager appends.
class BattleLogManager : public Behaviour {
  public:
    std::vector<BattleLogRecord> battleLogRecords;
};

}  // namespace gh
