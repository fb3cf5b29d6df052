/*
 * Supplies the neutral behaviour of a skill and the shared ways of producing its effect. The
 * damage and healing hooks hand back the running value they were given and the battle moments do
 * nothing, so a kind overrides just what it reacts to. An effect goes out by one of three routes:
 * the first buff component on a new projectile, the first spell component on the caller's
 * projectile, or a complete cast through the spell manager.
 */
#include "spells/ItemSkill.h"

#include "battle/BattleModel.h"
#include "battle/BattleUnit.h"
#include "platform/Random.h"
#include "spells/BuffComponent.h"
#include "spells/Projectile.h"
#include "spells/SpellComponent.h"
#include "spells/SpellData.h"
#include "spells/SpellManager.h"

namespace gh {

bool ItemSkill::IsTriggered(RandomSource& random) const {
    // 0 counts as certain, not as impossible, so a record that leaves spellChance out acts each
    // time. No number is drawn on this path, which leaves the random sequence where it was.
    if (spellChance < 1 || spellChance > 99)
        return true;
    return random.Percent() <= spellChance;
}

int32_t ItemSkill::UpdateDamageForCaster(int32_t damage, BattleUnit*, BattleUnit*,
                                         const SpellData&) {
    return damage;
}

int32_t ItemSkill::UpdateDamageForTarget(int32_t damage, BattleUnit*, BattleUnit*,
                                         const SpellData&) {
    return damage;
}

int32_t ItemSkill::UpdateDamageForGettingAttacked(int32_t damage, BattleUnit*, BattleUnit*,
                                                  const SpellData&) {
    return damage;
}

int32_t ItemSkill::UpdateHealingForCaster(int32_t healing, BattleUnit*, BattleUnit*) {
    return healing;
}

int32_t ItemSkill::UpdateHealingForTarget(int32_t healing, BattleUnit*, BattleUnit*) {
    return healing;
}

void ItemSkill::ApplyBuffOnTarget(Projectile& projectile, int32_t damage) {
    if (!spellData || spellData->buffComponents.empty() || projectile.spellManager == nullptr)
        return;
    ProjectilePtr own = projectile.spellManager->CreateProjectile(projectile.casterCard,
                                                                  projectile.targetCard, spellData);
    // -1 is the projectile's mark for no amount yet, so it is not written over what
    // CreateProjectile set; a 0 is stored as a real amount.
    if (damage != -1)
        own->damage = damage;
    spellData->buffComponents[0]->OnSpellCollision(*own);
}

void ItemSkill::ApplyBuffOnCaster(Projectile& projectile) {
    if (!spellData || spellData->buffComponents.empty() || projectile.spellManager == nullptr)
        return;
    ProjectilePtr own = projectile.spellManager->CreateProjectile(projectile.casterCard,
                                                                  projectile.targetCard, spellData);
    // The id has to be in place before the component runs, since the new projectile does not take
    // it from the given one here.
    own->optionalId = projectile.optionalId;
    spellData->buffComponents[0]->OnSpellCollision(*own);
}

void ItemSkill::CastProjectile(Projectile& projectile) {
    if (!spellData || spellData->spellComponents.empty())
        return;
    // The component works on the caller's own projectile, so whatever it changes there is still
    // visible to the caller afterwards.
    spellData->spellComponents[0]->OnSpellCollision(projectile);
}

void ItemSkill::FullCast(BattleUnit* targetCard, SpellManager* spellManager) {
    if (targetCard == nullptr || spellManager == nullptr || !spellData)
        return;
    // The owner is the caster, so SetOwnerCard must have been called before a kind casts this way.
    spellManager->CastSpellFromSpellData(targetCard, ownerCard_, spellData);
}

void ItemSkill::StartTurnAction(BattleUnit*, SpellManager*) {}
void ItemSkill::EndTurnAction(BattleUnit*, SpellManager*) {}
void ItemSkill::OnDeathAction(BattleUnit*, SpellManager*) {}
void ItemSkill::StartBattleAction(BattleUnit*, SpellManager*) {}
void ItemSkill::StartWaveAction(BattleUnit*, SpellManager*) {}
void ItemSkill::UnitsMoveAction(BattleUnit*, BattleUnit*, BattleUnit*, SpellManager*) {}
void ItemSkill::OnThisHeroTakeDamage(Projectile&) {}
void ItemSkill::OnHeroTakeDamage(Projectile&) {}
void ItemSkill::CounterAttackOnDodgeAction(BattleUnit*, BattleUnit*, SpellManager*) {}
void ItemSkill::CounterAttackAction(BattleUnit*, BattleUnit*, SpellManager*) {}

}  // namespace gh
