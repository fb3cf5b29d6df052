#include "battle/BattleUnit.h"
#include "platform/Numbers.h"
#include "spells/DamageCalculator.h"
#include "spells/ItemSkill.h"
#include "spells/Projectile.h"
#include "spells/SkillNames.h"
#include "spells/SpellData.h"
#include "spells/SpellManager.h"
#include "spells/components/SpellComponentKinds.h"

namespace gh {

namespace {}

void HealSpell::OnSpellCollision(Projectile& p) {
    // The target's counterattack hooks run, but a heal always lands.
    IsMiss(p);
    p.isMiss = false;
    BattleUnit* target = p.targetCard;
    const int32_t h = GetSpellDamagePercentage(*p.casterCard, *p.spellData);
    p.damage = DamageCalculator::UpdateHealingFromItems(h, p.casterCard, target);
    // A critical heal doubles; critDamage plays no part.
    if (IsCritical(p)) {
        p.damage = SaturatingMul(p.damage, 2);
        p.isCritical = true;
    }
    p.combatTextColor = GetGreenColor();
    target->UpdateHealth(p.casterCard, p.damage, p.spellData->damageType);
    p.spellManager->CreateCombatText(p);
    // Each listing of the skill on the caster's items shields the healed unit once more.
    for (const auto& skill : p.casterCard->GetItemSkills()) {
        if (skill->RecordName() == skill::kShieldOnHealSpell)
            skill->ApplyBuffOnTarget(p, p.damage);
    }
}

void ResurectSpell::OnSpellCollision(Projectile& p) {
    IsMiss(p);  // a dead target returns at once
    p.isMiss = false;
    BattleUnit* target = p.targetCard;
    p.damage = SaturatingMul(target->GetUnitData()->maxLife, p.spellData->flatDamage) / 100;
    if (IsCritical(p)) {
        p.isCritical = true;
        p.damage = SaturatingMul(p.damage, 2);
    }
    p.combatTextColor = GetGreenColor();
    target->UpdateHealth(p.casterCard, p.damage, p.spellData->damageType);
    p.spellManager->CreateCombatText(p);
}

}  // namespace gh
