#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace gh {

class Buff;
class BattleUnit;
struct Projectile;
struct SpellData;

// What a hit does, worked out without changing anything: the amount, what each barrier it
// reaches keeps, and the freezes a DoubleDamageOnFrozen hit uses up.
struct DamageHit {
    int32_t amount = 0;
    std::vector<std::pair<Buff*, int32_t>> barriersLeft;
    std::vector<Buff*> freezesUsed;
};

// Turns a base amount into what a unit really loses or gains. Hit() changes nothing, so the
// target preview asks it too; Apply() then writes what the hit spends on barriers and freezes.
class DamageCalculator {
  public:
    // A spell hit on projectile.targetCard from projectile.casterCard, from projectile.damage.
    static DamageHit Hit(const Projectile& projectile);
    // One tick of a damage-over-time or regeneration buff on its owner, from its amount.
    static DamageHit Hit(const Buff& buff, bool isCrit);
    static void Apply(const DamageHit& hit);
    // Hit() and Apply() in one: the amount.
    static int32_t CalculateDamage(const Projectile& projectile);
    static int32_t CalculateDamage(const Buff& buff, bool isCrit);

    static int32_t DamageAfterTargetBuffs(int32_t damage, BattleUnit* targetCard,
                                          const SpellData& spellData, DamageHit& hit);
    static int32_t DamageAfterOwnerBuffs(int32_t damage, BattleUnit* ownerCard,
                                         const SpellData& spellData);
    static int32_t UpdateDamageFromItems(int32_t damage, BattleUnit* casterCard,
                                         BattleUnit* targetCard, const SpellData& spellData);
    static int32_t DamageAfterArmorAndResistances(int32_t damage, BattleUnit* targetCard,
                                                  const SpellData& spellData);
    static int32_t UpdateDamageFromItemsForGettingAttacked(int32_t damage, BattleUnit* casterCard,
                                                           BattleUnit* targetCard,
                                                           const SpellData& spellData);
    static int32_t BarrierAbsorbedDamage(int32_t damage, BattleUnit* targetCard,
                                         const SpellData& spellData, DamageHit& hit);
    static int32_t UpdateHealingFromItems(int32_t healing, BattleUnit* casterCard,
                                          BattleUnit* targetCard);

    static bool DamageIncreaseByType(const Buff& buff, const SpellData& spellData);
    static bool IncreaseElementalDamage(const Buff& buff, const SpellData& spellData);

  private:
    static DamageHit Calculate(int32_t damage, BattleUnit* casterCard, BattleUnit* targetCard,
                               const SpellData& spellData, bool isCritical, int32_t critDamage);
};

}  // namespace gh
