/*
 * Carries a landing over to a buff on its target. The projectile's spell supplies the numbers and
 * this component acts as the pattern: ApplyCommon first asks for a hit and a successful chance,
 * then copies the component, and either refreshes the buffs already there from the same spell or
 * creates a new one that keeps the copy. The pattern itself records only the outcome of the latest
 * landing.
 */
#include "spells/BuffComponent.h"

#include <vector>

#include "battle/BattleUnit.h"
#include "platform/Random.h"
#include "spells/BattleRandom.h"
#include "spells/Buff.h"
#include "spells/DamageMath.h"
#include "spells/Projectile.h"
#include "spells/SpellData.h"
#include "spells/SpellManager.h"

namespace gh {

bool BuffComponent::PerformBuff() {
    if (buff != nullptr)
        buff->SetTurns(buff->GetTurns() - 1);
    return false;
}

void BuffComponent::OnSpellCollision(Projectile& projectile) {
    ApplyCommon(projectile);
}

int32_t BuffComponent::GetBuffDamagePercentage(const BattleUnit* unitCard,
                                               const SpellData& spellData, int32_t damage) {
    int32_t base = damage;
    // A damage of 0 counts as not given: a unit with 80 damage at 25 percent then yields 20.
    if (base == 0 && unitCard != nullptr && !unitCard->IsEmpty())
        base = unitCard->GetUnitData()->damage;
    return PercentOf(base, spellData.buffDamagePercentage);
}

bool BuffComponent::IsHitChanceToApplyBuff(const SpellData& spellData, RandomSource& random) {
    const int32_t chance = spellData.chanceToApplyBuff;
    // No number is drawn here, so giving such a spell a chance shifts the later draws of a seeded
    // battle.
    if (chance == 0)
        return true;
    return random.Percent() <= chance;
}

Color BuffComponent::GetGreenColor() {
    return Color::Rgb(140, 199, 64);
}

Color BuffComponent::GetRedColor() {
    return Color::Rgb(210, 42, 56);
}

Color BuffComponent::GetWhiteColor() {
    return Color{1.0f, 1.0f, 1.0f, 1.0f};
}

Buff* BuffComponent::ApplyCommon(Projectile& projectile) {
    existed = false;
    buff = nullptr;
    if (projectile.isMiss)
        return nullptr;
    SpellManager* manager = projectile.spellManager;
    const SpellData& spell = *projectile.spellData;
    if (!IsHitChanceToApplyBuff(spell, BattleRandom(*manager)))
        return nullptr;

    auto copy = Copy();
    copy->spellManager = manager;
    copy->existed = false;
    copy->buff = nullptr;
    // SetupBuff takes the component from the projectile, so the copy must be in place before a
    // buff is created.
    projectile.buffComponent = copy;

    BattleUnit* target = projectile.targetCard;
    // Walk a snapshot: refreshing never adds or removes, but the list belongs to the unit.
    const std::vector<Buff*> onTarget = target->GetUnitData()->buffs;
    for (Buff* present : onTarget) {
        // Only the spell name counts: a landing from another caster refreshes this buff too, and
        // its casterCard stays the first one.
        if (present->GetSpellData()->spellName != spell.spellName)
            continue;
        present->SetTurns(spell.turns);
        present->SetDamageFromProjectile(projectile);
        existed = true;
        manager->Emit(
            [&] { return BattleEvent::OfBuff(BattleEvent::Kind::BuffRefreshed, *present); });
    }
    Buff* created = nullptr;
    if (!existed) {
        created = &target->GetUnitData()->AddBuff();
        buff = created;
        created->SetupBuff(projectile);
        manager->Emit(
            [&] { return BattleEvent::OfBuff(BattleEvent::Kind::BuffApplied, *created); });
    }
    manager->AddBattleLog(projectile,
                          SpellManager::LogTarget(target, "Buff", false, GetWhiteColor()));
    return created;
}

void BuffComponent::ShowImmune(Projectile& projectile) {
    projectile.spellManager->CreateCombatText(projectile.targetCard, projectile.casterCard,
                                              "Immune", GetWhiteColor(), false);
}

}  // namespace gh
