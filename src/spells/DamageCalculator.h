#pragma once

#include <cstdint>

namespace gh {

class Buff;
class UnitCard;
struct Projectile;
struct SpellData;

// Turns a base amount into what a unit really loses or gains. Stateless; the only things it
// writes are the amounts left in barriers and the freezes a DoubleDamageOnFrozen hit uses up.
class DamageCalculator {
  public:
    // A spell hit on projectile.targetCard from projectile.casterCard, from projectile.damage.
    static int32_t CalculateDamage(Projectile& projectile);
    // One tick of a damage-over-time or regeneration buff on its owner, from its amount.
    static int32_t CalculateDamage(Buff& buff, bool isCrit);

    static int32_t DamageAfterTargetBuffs(int32_t damage, UnitCard* targetCard,
                                          const SpellData& spellData);
    static int32_t DamageAfterOwnerBuffs(int32_t damage, UnitCard* ownerCard,
                                         const SpellData& spellData);
    static int32_t UpdateDamageFromItems(int32_t damage, UnitCard* casterCard, UnitCard* targetCard,
                                         const SpellData& spellData);
    static int32_t DamageAfterArmorAndResistances(int32_t damage, UnitCard* targetCard,
                                                  const SpellData& spellData);
    static int32_t UpdateDamageFromItemsForGettingAttacked(int32_t damage, UnitCard* casterCard,
                                                           UnitCard* targetCard,
                                                           const SpellData& spellData);
    static int32_t BarrierAbsorbedDamage(int32_t damage, UnitCard* targetCard,
                                         const SpellData& spellData);
    static int32_t UpdateHealingFromItems(int32_t healing, UnitCard* casterCard,
                                          UnitCard* targetCard);

    static bool DamageIncreaseByType(const Buff& buff, const SpellData& spellData);
    static bool IncreaseElementalDamage(const Buff& buff, const SpellData& spellData);

  private:
    static int32_t Calculate(int32_t damage, UnitCard* casterCard, UnitCard* targetCard,
                             const SpellData& spellData, bool isCritical, int32_t critDamage);
};

}  // namespace gh
