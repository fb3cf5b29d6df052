#include "battle/BattleLog.h"
#include "battle/BattleModel.h"
#include "battle/BattleUnit.h"
#include "platform/Numbers.h"
#include "spells/DamageCalculator.h"
#include "spells/DamageMath.h"
#include "spells/ItemSkill.h"
#include "spells/Projectile.h"
#include "spells/SkillLoader.h"
#include "spells/SkillNames.h"
#include "spells/SpellData.h"
#include "spells/SpellManager.h"
#include "spells/components/SpellComponentKinds.h"

namespace gh {

namespace {

constexpr int32_t kSplashPercent = 25;

// The caster heals h after its healing hooks, shown as a separate text. A caster that died
// meanwhile (struck down by a counterattack during this very hit) is not brought back.
void HealCaster(Projectile& p, int32_t h) {
    BattleUnit* caster = p.casterCard;
    if (!caster->IsAlive())
        return;
    h = DamageCalculator::UpdateHealingFromItems(h, caster, p.targetCard);
    caster->UpdateHealth(caster, h, DamageType::None);
    p.spellManager->CreateCombatText(caster, caster, std::to_string(h), kHealingGreen, false);
}

// skill::kLifeLeach heals its val1 percent of the damage dealt; the name need only be present.
void LifeLeach(Projectile& p, int32_t dealt) {
    if (!p.casterCard->IsItemSkillEquiped(skill::kLifeLeach))
        return;
    SkillLibrary* library = p.spellManager->skillLibrary;
    const int32_t v = library != nullptr ? library->ItemSkillRecord(skill::kLifeLeach).val1 : 0;
    HealCaster(p, PercentOf(dealt, v));
}

// Critical roll, base amount and the full calculation; the target loses the result.
int32_t Hit(Projectile& p) {
    if (SpellComponent::IsCritical(p))
        p.isCritical = true;
    p.damage = SpellComponent::GetSpellDamagePercentage(*p.casterCard, *p.spellData);
    const int32_t d = DamageCalculator::CalculateDamage(p);
    p.damage = d;
    p.targetCard->UpdateHealth(p.casterCard, SaturatingMul(d, -1), p.spellData->damageType);
    return d;
}

}  // namespace

void DamageSpell::OnSpellCollision(Projectile& p) {
    if (IsMiss(p))
        p.isMiss = true;
    if (!p.isMiss) {
        p.combatTextColor = GetRedColor();
        LifeLeach(p, Hit(p));
    }
    p.spellManager->CreateCombatText(p);
    OnSpellCollisionEnd(p);
}

void DamageAndHealSpell::OnSpellCollision(Projectile& p) {
    if (IsMiss(p))
        p.isMiss = true;
    if (!p.isMiss) {
        const int32_t d = Hit(p);
        LifeLeach(p, d);
        HealCaster(p, PercentOf(d, p.spellData->flatDamage));
        p.combatTextColor = GetRedColor();
    }
    p.spellManager->CreateCombatText(p);
    if (!p.isMiss) {
        // The shield goes to the unit that was healed here: the caster.
        BattleUnit* caster = p.casterCard;
        for (const auto& skill : caster->GetItemSkills()) {
            if (skill->RecordName() != skill::kShieldOnHealSpell)
                continue;
            ProjectilePtr own = p.spellManager->CreateProjectile(caster, caster, skill->spellData);
            own->optionalId = p.optionalId;
            skill->ApplyBuffOnCaster(*own);
        }
    }
    OnSpellCollisionEnd(p);
}

void SplashDamageSpell::OnSpellCollision(Projectile& p) {
    if (IsMiss(p))
        p.isMiss = true;
    if (!p.isMiss) {
        BattleUnit* target = p.targetCard;
        p.combatTextColor = GetRedColor();
        const int32_t main = Hit(p);
        const int32_t splash = PercentOf(main, kSplashPercent);
        int32_t total = main;
        BattleModel* battle = p.spellManager->battle;
        const std::vector<BattleUnit*> neighbours =
            battle != nullptr ? battle->AdjacentHeroes(*target) : std::vector<BattleUnit*>{};
        for (BattleUnit* neighbour : neighbours) {
            if (neighbour->IsEmpty() || !neighbour->IsAlive())
                continue;
            // The whole calculation again, against the neighbour; no dodge, no hooks.
            p.targetCard = neighbour;
            p.damage = splash;
            const int32_t n = DamageCalculator::CalculateDamage(p);
            p.damage = n;
            neighbour->UpdateHealth(p.casterCard, SaturatingMul(n, -1), p.spellData->damageType);
            p.spellManager->CreateCombatText(neighbour, p.casterCard, std::to_string(n),
                                             GetRedColor(), false);
            total = SaturatingAdd(total, n);
        }
        p.targetCard = target;
        p.damage = main;
        LifeLeach(p, total);
        p.combatTextColor = GetRedColor();
    }
    p.spellManager->CreateCombatText(p);
    OnSpellCollisionEnd(p);
}

}  // namespace gh
