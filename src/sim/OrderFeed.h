#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/UnitEnums.h"
#include "sim/Scenario.h"

namespace gh {

class BattleModel;
class BattleUnit;

// Gives a battle's units orders written beforehand (a scenario's commands, a replay), each
// side from its own list. When a side's list runs out, the AI decides for that side for the
// rest of the battle; an "ai" order hands it one turn. A refused order throws ContentError
// naming the order, the turn and the acting unit.
class OrderFeed {
  public:
    OrderFeed(const std::vector<ScenarioCommand>* heroes,
              const std::vector<ScenarioCommand>* enemies, std::string file);

    // When the heroes' orders run out, `skip` runs (the battle's "Skip": the rest at once);
    // without one, auto battle is turned on.
    void Attach(BattleModel& battle, std::function<void()> skip = {}) {
        battle_ = &battle;
        skip_ = std::move(skip);
    }
    // For the battle's beforeCommand hook: hands the turn to the AI or takes it back.
    void BeforeCommand(BattleUnit& unit);
    // Between frames: the acting unit's next order once it waits for one. True when it gave
    // one (or changed who decides), so the caller looks again before the next frame.
    bool Step();
    // Orders of the side not given yet.
    size_t Left(UnitSide side) const;

  private:
    const std::vector<ScenarioCommand>* List(UnitSide side) const;
    size_t& Next(UnitSide side) { return next_[side == UnitSide::Left ? 0 : 1]; }
    void SetByAI(UnitSide side, bool on);
    void Apply(const ScenarioCommand& c);

    BattleModel* battle_ = nullptr;
    std::function<void()> skip_;
    const std::vector<ScenarioCommand>* heroes_;
    const std::vector<ScenarioCommand>* enemies_;
    std::string file_;
    std::array<size_t, 2> next_{};
    std::array<int32_t, 2> aiTurn_{-1, -1};  // per side: the turn an "ai" order was last taken in
};

}  // namespace gh
