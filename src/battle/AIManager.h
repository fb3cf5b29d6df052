#pragma once

#include <cstdint>
#include <vector>

namespace gh {

class BattleModel;
class Spell;
class BattleUnit;

// Decides for a unit the player does not command, in one step and without looking ahead:
// a random useful spell on a target drawn with a bias toward the front, else a step back
// toward where the unit started the wave, else a pass. Every decision reaches the battle as
// a command. A hero in auto battle also steps toward a position where one of its spells has a
// use, so that a hero which cannot cast where it stands does not pass forever. Part of the
// battle's rules: it draws from the battle's random source.
class AIManager {
  public:
    static constexpr int32_t kWeightPerPosition = 5;

    // `leftUnits` and `rightUnits` are the battle's sides; the unit's own side is the one it
    // stands on, so the same decision serves enemies and, in auto battle, heroes.
    void PrepareAIAction(BattleUnit& unitCard, const std::vector<BattleUnit*>& leftUnits,
                         const std::vector<BattleUnit*>& rightUnits);
    BattleUnit* GetSemiRandomTarget(const std::vector<BattleUnit*>& targets);

    bool IsItWorthCasting(const Spell& spell, const BattleUnit& unitCard,
                          const BattleUnit& targetUnitCard) const;
    static bool IsItWorthCastingHeal(const Spell& spell, const BattleUnit& target);
    static bool IsItWorthCastingDamageSpell(const Spell& spell, const BattleUnit& target);
    static bool IsItWorthToDispell(const Spell& spell, const BattleUnit& target);
    static bool IsItWorthToApplyBuff(const Spell& spell, const BattleUnit& target);

    BattleModel* battle = nullptr;
    // The spells with a useful target this turn, in the unit's order.
    std::vector<Spell*> availableSpells;

    // Positions 0..3 (bit per position) from which the unit would have a useful cast now.
    uint32_t UsefulPositions(const BattleUnit& unit) const;

  private:
    // The useful targets of each of availableSpells, by the same index.
    std::vector<std::vector<BattleUnit*>> usefulTargets_;

    bool WalkBack(BattleUnit& unit);
    bool StepTowardUse(BattleUnit& unit);
    bool MoveKeepsHeroesUseful(const BattleUnit& unit, const BattleUnit& partner) const;
    bool HasUsefulTarget(const Spell& spell, const BattleUnit& unit, int32_t position) const;
};

}  // namespace gh
