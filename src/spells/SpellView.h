#pragma once

#include <cstdint>
#include <string>

#include "platform/Geometry.h"

namespace gh {

struct SpellData;
class BattleUnit;

// Where a floating text stands over its unit: a dodge beside it, a hit's number scattered over
// it, any other word beside it at a scattered height.
enum class CombatTextPlace { Beside, Scattered, BesideScattered };

// What the battle screen shows of the spells. The rules tell it what happened and never wait
// for it: a headless battle has none.
class SpellView {
  public:
    virtual ~SpellView() = default;

    // A cast's effect leaves `from` for `to` (board points); it lands in `seconds`.
    virtual void EffectSent(uint64_t flight, BattleUnit& caster, BattleUnit& target,
                            const SpellData& spell, Vec2 from, Vec2 to, double seconds) = 0;
    // The effect landed or was called off.
    virtual void EffectEnded(uint64_t flight) = 0;
    virtual void CombatTextShown(BattleUnit* over, const std::string& text, Color color,
                                 bool critical, CombatTextPlace place) = 0;
    virtual void SoundPlayed(const std::string& clip) = 0;
};

}  // namespace gh
