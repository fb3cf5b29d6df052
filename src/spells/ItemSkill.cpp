#include "spells/ItemSkill.h"

#include "battle/BattleModel.h"
#include "battle/UnitCard.h"
#include "platform/Random.h"
#include "spells/BuffComponent.h"
#include "spells/Projectile.h"
#include "spells/SpellComponent.h"
#include "spells/SpellData.h"
#include "spells/SpellManager.h"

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

void ItemSkill::ApplyBuffOnTarget(Projectile& projectile, int32_t damage) {
    if (!spellData || spellData->buffComponents.empty() || projectile.spellManager == nullptr)
        return;
    ProjectilePtr own = projectile.spellManager->CreateProjectile(projectile.casterCard,
                                                                  projectile.targetCard, spellData);
    if (damage != -1)
        own->damage = damage;
    spellData->buffComponents[0]->OnSpellCollision(*own);
}

void ItemSkill::ApplyBuffOnCaster(Projectile& projectile) {
    if (!spellData || spellData->buffComponents.empty() || projectile.spellManager == nullptr)
        return;
    ProjectilePtr own = projectile.spellManager->CreateProjectile(projectile.casterCard,
                                                                  projectile.targetCard, spellData);
    own->optionalId = projectile.optionalId;
    spellData->buffComponents[0]->OnSpellCollision(*own);
}

void ItemSkill::CastProjectile(Projectile& projectile) {
    if (!spellData || spellData->spellComponents.empty())
        return;
    spellData->spellComponents[0]->OnSpellCollision(projectile);
}

void ItemSkill::FullCast(UnitCard* targetCard, SpellManager* spellManager) {
    if (targetCard == nullptr || spellManager == nullptr || !spellData)
        return;
    spellManager->CastSpellFromSpellData(targetCard, ownerCard_, spellData);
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
