#pragma once

#include <cstdint>
#include <vector>

#include "platform/Geometry.h"

namespace gh {

struct Projectile;
struct SpellData;
class BattleUnit;

// One effect of a spell, run on the landing's projectile in the order the spell lists them.
// The base supplies what the kinds share: the dodge check with its counterattack hooks, the
// critical roll, the base amount and the swap of two units. The plain kind only rolls the
// dodge, which lets a buff-only spell be dodged.
class SpellComponent {
  public:
    virtual ~SpellComponent() = default;
    virtual void OnSpellCollision(Projectile& projectile);
    // The damage hooks of the hit unit, after a damaging spell, hit or dodged.
    virtual void OnSpellCollisionEnd(Projectile& projectile);

    // Every call rolls again and runs the target's counterattack hooks again.
    static bool IsMiss(Projectile& projectile);
    static bool IsCritical(Projectile& projectile);
    // The chance rules the rolls above use, asked without a draw (the target preview too).
    // A dodge is rolled unless the spell cannot be dodged or the target is rooted; a caster
    // may make a rolled dodge fail.
    static bool DodgeIsRolled(const SpellData& spell, const BattleUnit& target);
    static bool DodgeIsCancelled(const BattleUnit* caster, const BattleUnit& target);
    // Percent, 0 to 100, that the spell hits.
    static int32_t HitChance(const SpellData& spell, const BattleUnit* caster,
                             const BattleUnit& target);
    // The critical threshold a percent roll must fall under (not clamped).
    static int32_t CritThreshold(const SpellData& spell, const BattleUnit& caster,
                                 const BattleUnit* target);
    // spellDamagePercentage percent of the unit's damage, rounded half to even.
    static int32_t GetSpellDamagePercentage(const BattleUnit& unitCard, const SpellData& spellData);

    static std::vector<BattleUnit*> GetSameSideUnits(const Projectile& projectile,
                                                     const BattleUnit& unit);
    static BattleUnit* GetBackUnit(const Projectile& projectile,
                                   const std::vector<BattleUnit*>& units, const BattleUnit& unit);
    static BattleUnit* GetForwardUnit(const Projectile& projectile,
                                      const std::vector<BattleUnit*>& units,
                                      const BattleUnit& unit);
    // Swaps two units unless one is rooted, double-size or immune to moves.
    static void SwitchUnits(Projectile& projectile, BattleUnit* unit1, BattleUnit* unit2);
    static void MoveBackUnit(Projectile& projectile);
    static void MoveForwardUnit(Projectile& projectile);
    static void MoveBackCaster(Projectile& projectile);
    static void MoveForwardCaster(Projectile& projectile);

    static Color GetGreenColor();
    static Color GetRedColor();
    static Color GetWhiteColor();
};

}  // namespace gh
