/*
 * Turns a base amount into the damage or healing that reaches a unit. Hit gathers the inputs from
 * a projectile or a buff, and Calculate sends them through fixed steps: buffs on both sides,
 * skills, armour or resistance, the critical bonus, skills that answer an attack, and barriers
 * last. The barrier amounts and used freezes met on the way are only noted in the DamageHit. Apply
 * carries them out, and CalculateDamage does both at once. Hit alone serves to learn an amount;
 * Apply must follow once if the hit is to count.
 */
#include "spells/DamageCalculator.h"

#include <vector>

#include "battle/BattleUnit.h"
#include "spells/Buff.h"
#include "spells/DamageMath.h"
#include "spells/ItemSkill.h"
#include "spells/PassiveSkill.h"
#include "spells/Projectile.h"
#include "spells/SkillNames.h"
#include "spells/SpellData.h"

namespace gh {
namespace {

bool HasUnit(const BattleUnit* card) {
    return card != nullptr && !card->IsEmpty();
}

// The unit's buffs. No step removes a buff while walking them (used freezes go on Apply).
const std::vector<Buff*>& BuffsOf(const BattleUnit* card) {
    static const std::vector<Buff*> kNone;
    return HasUnit(card) ? card->GetUnitData()->buffs : kNone;
}

int32_t ResistanceFor(const UnitData& unit, DamageType type) {
    switch (type) {
        case DamageType::Fire:
            return unit.fireRes;
        case DamageType::Cold:
            return unit.coldRes;
        case DamageType::Nature:
            return unit.natureRes;
        case DamageType::Chaos:
            return unit.chaosRes;
        case DamageType::Holy:
            return unit.holyRes;
        default:
            return 0;
    }
}

// Each of these categories names its type itself; DamageIncreaseByType instead reads the type from
// the buff's own spell.
bool IncreasesType(BuffCategory category, DamageType type) {
    switch (category) {
        case BuffCategory::IncreaseFireDamage:
            return type == DamageType::Fire;
        case BuffCategory::IncreaseColdDamage:
            return type == DamageType::Cold;
        case BuffCategory::IncreaseNatureDamage:
            return type == DamageType::Nature;
        case BuffCategory::IncreaseChaosDamage:
            return type == DamageType::Chaos;
        case BuffCategory::IncreaseHolyDamage:
            return type == DamageType::Holy;
        default:
            return false;
    }
}

template <class Hook>
int32_t ThroughSkills(BattleUnit* card, int32_t value, Hook hook) {
    if (!HasUnit(card))
        return value;
    // Each skill gets the value the one before it returned, so their order can matter.
    card->ForEachSkill([&](ItemSkill& skill) { value = hook(skill, value); });
    return value;
}

}  // namespace

DamageHit DamageCalculator::Hit(const Projectile& projectile) {
    BattleUnit* caster = projectile.casterCard;
    BattleUnit* target = projectile.targetCard;
    int32_t critDamage = 0;
    if (projectile.isCritical && HasUnit(caster)) {
        critDamage = caster->GetUnitData()->critDamage;
        // The bonus raises only a critical hit: critDamage 50 with a second value of 25 gives 75
        // while the target is rooted.
        if (caster->IsPassiveSkillEquiped(skill::kIncreasedCritOnRooted) && HasUnit(target) &&
            target->IsRooted()) {
            critDamage = SaturatingAdd(
                critDamage, caster->GetPassiveSkillSecondValue(skill::kIncreasedCritOnRooted));
        }
    }
    return Calculate(projectile.damage, caster, target, *projectile.spellData,
                     projectile.isCritical, critDamage);
}

DamageHit DamageCalculator::Hit(const Buff& buff, bool isCrit) {
    BattleUnit* caster = buff.GetCasterCard();
    // Ticks use the caster's critDamage as it is now, not as it was when the buff landed, and get
    // no bonus for a rooted target.
    const int32_t critDamage = isCrit && HasUnit(caster) ? caster->GetUnitData()->critDamage : 0;
    return Calculate(buff.GetDamage(), caster, buff.GetOwnerCard(), *buff.GetSpellData(), isCrit,
                     critDamage);
}

void DamageCalculator::Apply(const DamageHit& hit) {
    // A spent barrier is left at 0 or below and is not removed here; later hits pass over it.
    for (auto [barrier, left] : hit.barriersLeft)
        barrier->SetDamage(left);
    // RemoveBuff shortens the target's buff list, which is why the freezes wait until the
    // calculation has finished walking it.
    for (Buff* freeze : hit.freezesUsed)
        freeze->RemoveBuff();
}

int32_t DamageCalculator::CalculateDamage(const Projectile& projectile) {
    const DamageHit hit = Hit(projectile);
    Apply(hit);
    return hit.amount;
}

int32_t DamageCalculator::CalculateDamage(const Buff& buff, bool isCrit) {
    const DamageHit hit = Hit(buff, isCrit);
    Apply(hit);
    return hit.amount;
}

DamageHit DamageCalculator::Calculate(int32_t damage, BattleUnit* caster, BattleUnit* target,
                                      const SpellData& spell, bool isCritical, int32_t critDamage) {
    DamageHit hit;
    // The order of the steps is part of the rules: the critical bonus works on what armour left,
    // and barriers take only what would otherwise reach the unit.
    int32_t d = DamageAfterTargetBuffs(damage, target, spell, hit);
    d = DamageAfterOwnerBuffs(d, caster, spell);
    d = UpdateDamageFromItems(d, caster, target, spell);
    d = DamageAfterArmorAndResistances(d, target, spell);
    if (isCritical)
        d = WithCriticalBonus(d, critDamage);
    d = UpdateDamageFromItemsForGettingAttacked(d, caster, target, spell);
    hit.amount = BarrierAbsorbedDamage(d, target, spell, hit);
    return hit;
}

int32_t DamageCalculator::DamageAfterTargetBuffs(int32_t damage, BattleUnit* targetCard,
                                                 const SpellData& spellData, DamageHit& hit) {
    for (Buff* buff : BuffsOf(targetCard)) {
        // In list order each share is taken of the running value: 100 with 20 percent more
        // received is 120, and a reduction of 50 percent then leaves 60.
        const int32_t b = buff->GetDamage();
        switch (buff->GetSpellData()->buffCategory) {
            case BuffCategory::DamageReceived:
                damage = SaturatingAdd(damage, PercentOf(damage, b));
                break;
            case BuffCategory::Chill:
                if (spellData.damageType == DamageType::Cold)
                    damage = SaturatingAdd(damage, PercentOf(damage, b));
                break;
            case BuffCategory::DamageReduction:
                damage = SaturatingSub(damage, PercentOf(damage, b));
                break;
            case BuffCategory::Immune:
                // Zero stays zero through the remaining percentages, while heals and pure buffs
                // keep their amount.
                if (spellData.spellType != SpellType::Heal &&
                    spellData.spellType != SpellType::Buff)
                    damage = 0;
                break;
            case BuffCategory::Freeze:
                if (spellData.spellType == SpellType::DoubleDamageOnFrozen) {
                    // Every freeze doubles again, so two of them turn 50 into 200, and both are
                    // noted for removal.
                    damage = SaturatingMul(damage, 2);
                    hit.freezesUsed.push_back(buff);
                }
                break;
            default:
                break;
        }
    }
    return damage;
}

bool DamageCalculator::DamageIncreaseByType(const Buff& buff, const SpellData& spellData) {
    const SpellData& own = *buff.GetSpellData();
    return own.buffCategory == BuffCategory::DamageIncreaseByType &&
           own.damageType == spellData.damageType;
}

bool DamageCalculator::IncreaseElementalDamage(const Buff& buff, const SpellData& spellData) {
    return buff.GetSpellData()->buffCategory == BuffCategory::IncreaseElementalDamage &&
           IsElemental(spellData.damageType);
}

int32_t DamageCalculator::DamageAfterOwnerBuffs(int32_t damage, BattleUnit* ownerCard,
                                                const SpellData& spellData) {
    for (Buff* buff : BuffsOf(ownerCard)) {
        // A buff has one category, so it matches one test at most and adds its share once. Two
        // buffs of 10 percent turn 100 into 110 and then 121.
        if (DamageIncreaseByType(*buff, spellData) || IncreaseElementalDamage(*buff, spellData) ||
            IncreasesType(buff->GetSpellData()->buffCategory, spellData.damageType)) {
            damage = SaturatingAdd(damage, PercentOf(damage, buff->GetDamage()));
        }
    }
    return damage;
}

int32_t DamageCalculator::UpdateDamageFromItems(int32_t damage, BattleUnit* casterCard,
                                                BattleUnit* targetCard,
                                                const SpellData& spellData) {
    damage = ThroughSkills(casterCard, damage, [&](ItemSkill& skill, int32_t d) {
        return skill.UpdateDamageForCaster(d, casterCard, targetCard, spellData);
    });
    return ThroughSkills(targetCard, damage, [&](ItemSkill& skill, int32_t d) {
        return skill.UpdateDamageForTarget(d, casterCard, targetCard, spellData);
    });
}

int32_t DamageCalculator::DamageAfterArmorAndResistances(int32_t damage, BattleUnit* targetCard,
                                                         const SpellData& spellData) {
    // Amounts that earlier steps brought to nothing end here as 0, before armour or resistance
    // could act on a negative value.
    if (damage <= 0)
        return 0;
    if (HasUnit(targetCard)) {
        const UnitData& unit = *targetCard->GetUnitData();
        if (spellData.damageType == DamageType::Physical)
            damage = AfterArmor(damage, unit.armor);
        else if (spellData.damageType != DamageType::None)
            damage = AfterResistance(damage, ResistanceFor(unit, spellData.damageType));
    }
    return damage < 0 ? 0 : damage;
}

int32_t DamageCalculator::UpdateDamageFromItemsForGettingAttacked(int32_t damage,
                                                                  BattleUnit* casterCard,
                                                                  BattleUnit* targetCard,
                                                                  const SpellData& spellData) {
    // Only the target's skills are asked, and by now they see the value after armour and the
    // critical bonus.
    return ThroughSkills(targetCard, damage, [&](ItemSkill& skill, int32_t d) {
        return skill.UpdateDamageForGettingAttacked(d, casterCard, targetCard, spellData);
    });
}

int32_t DamageCalculator::BarrierAbsorbedDamage(int32_t damage, BattleUnit* targetCard,
                                                const SpellData& spellData, DamageHit& hit) {
    // Ticks qualify through the category of their spell, so a damage-over-time buff is absorbed
    // whatever its spellType.
    const bool absorbable = spellData.spellType == SpellType::Damage ||
                            spellData.spellType == SpellType::DamageAndDebuff ||
                            IsDamageOverTime(spellData.buffCategory);
    if (!absorbable)
        return damage;
    for (Buff* buff : BuffsOf(targetCard)) {
        if (buff->GetSpellData()->buffCategory != BuffCategory::Barrier)
            continue;
        const int32_t b = buff->GetDamage();
        // A spent barrier must be skipped: at -10 the subtraction below would raise a damage of 30
        // to 40.
        if (b <= 0)
            continue;
        // Damage 30 against barriers of 20 and 50: the first is left at -10 and lets 10 through,
        // the second is left at 40 and the damage ends at 0.
        const int32_t left = SaturatingSub(b, damage);
        hit.barriersLeft.emplace_back(buff, left);
        damage = left <= 0 ? SaturatingSub(damage, b) : 0;
    }
    return damage;
}

int32_t DamageCalculator::UpdateHealingFromItems(int32_t healing, BattleUnit* casterCard,
                                                 BattleUnit* targetCard) {
    // Healing changed here meets skills only, with no buffs, armour or barriers and no lower limit
    // of 0.
    healing = ThroughSkills(casterCard, healing, [&](ItemSkill& skill, int32_t h) {
        return skill.UpdateHealingForCaster(h, casterCard, targetCard);
    });
    return ThroughSkills(targetCard, healing, [&](ItemSkill& skill, int32_t h) {
        return skill.UpdateHealingForTarget(h, casterCard, targetCard);
    });
}

}  // namespace gh
