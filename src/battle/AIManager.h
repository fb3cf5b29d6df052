#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace gh {

class BattleModel;
class Spell;
class UnitCard;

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
    void PrepareAIAction(UnitCard& unitCard, const std::vector<UnitCard*>& leftUnits,
                         const std::vector<UnitCard*>& rightUnits);
    UnitCard* GetSemiRandomTarget(const std::vector<UnitCard*>& targets);

    bool IsItWorthCasting(const Spell& spell, const UnitCard& unitCard,
                          const UnitCard& targetUnitCard) const;
    static bool IsItWorthCastingHeal(const Spell& spell, const UnitCard& target);
    static bool IsItWorthCastingDamageSpell(const Spell& spell, const UnitCard& target);
    static bool IsItWorthToDispell(const Spell& spell, const UnitCard& target);
    static bool IsItWorthToApplyBuff(const Spell& spell, const UnitCard& target);

    BattleModel* battle = nullptr;
    std::map<Spell*, std::vector<UnitCard*>> availableSpellsWithTargets;
    std::vector<Spell*> availableSpells;

    // Positions 0..3 (bit per position) from which the unit would have a useful cast now.
    uint32_t UsefulPositions(const UnitCard& unit) const;

  private:
    bool WalkBack(UnitCard& unit);
    bool StepTowardUse(UnitCard& unit);
    bool MoveKeepsHeroesUseful(const UnitCard& unit, const UnitCard& partner) const;
    bool HasUsefulTarget(const Spell& spell, const UnitCard& unit, int32_t position) const;
};

}  // namespace gh
