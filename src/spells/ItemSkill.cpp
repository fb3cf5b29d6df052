#include "spells/ItemSkill.h"

#include "platform/Random.h"

namespace gh {

bool ItemSkill::IsTriggered(RandomSource& random) const {
    if (spellChance < 1 || spellChance > 99)
        return true;
    return random.Percent() <= spellChance;
}

int32_t ItemSkill::UpdateDamageForCaster(int32_t damage, UnitCard*, UnitCard*, const SpellData&) {
    return damage;
}

int32_t ItemSkill::UpdateDamageForTarget(int32_t damage, UnitCard*, UnitCard*, const SpellData&) {
    return damage;
}

int32_t ItemSkill::UpdateDamageForGettingAttacked(int32_t damage, UnitCard*, UnitCard*,
                                                  const SpellData&) {
    return damage;
}

int32_t ItemSkill::UpdateHealingForCaster(int32_t healing, UnitCard*, UnitCard*) {
    return healing;
}

int32_t ItemSkill::UpdateHealingForTarget(int32_t healing, UnitCard*, UnitCard*) {
    return healing;
}

void ItemSkill::StartTurnAction(UnitCard*, SpellManager*) {}
void ItemSkill::EndTurnAction(UnitCard*, SpellManager*) {}
void ItemSkill::OnDeathAction(UnitCard*, SpellManager*) {}
void ItemSkill::StartBattleAction(UnitCard*, SpellManager*) {}
void ItemSkill::StartWaveAction(UnitCard*, SpellManager*) {}
void ItemSkill::UnitsMoveAction(UnitCard*, UnitCard*, UnitCard*, SpellManager*) {}
void ItemSkill::OnThisHeroTakeDamage(Projectile&) {}
void ItemSkill::OnHeroTakeDamage(Projectile&) {}
void ItemSkill::CounterAttackOnDodgeAction(UnitCard*, UnitCard*, SpellManager*) {}
void ItemSkill::CounterAttackAction(UnitCard*, UnitCard*, SpellManager*) {}

}  // namespace gh
