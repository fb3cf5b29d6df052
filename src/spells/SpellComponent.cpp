/*
 * Supplies the rules that spell effects share: dodge and critical rolls, the base damage amount
 * and moves between neighbouring places. The rolls use the same chance helpers that a preview can
 * ask without drawing a random number. All four move functions go through Move, which finds the
 * neighbour on the same side, tries the swap and writes the log. Nothing is stored here; results
 * go to the projectile, the units and the battle, so the order of calls decides the outcome.
 */
#include "spells/SpellComponent.h"

#include <algorithm>

#include "battle/BattleLog.h"
#include "battle/BattleModel.h"
#include "battle/BattleUnit.h"
#include "platform/Numbers.h"
#include "spells/BattleRandom.h"
#include "spells/DamageMath.h"
#include "spells/ItemSkill.h"
#include "spells/PassiveSkill.h"
#include "spells/Projectile.h"
#include "spells/SkillNames.h"
#include "spells/SpellData.h"
#include "spells/SpellManager.h"

namespace gh {

namespace {

// Decides which spells run the hit unit's damage hooks in OnSpellCollisionEnd. A new damaging type
// has to be added here, as an unlisted one counts as harmless.
bool IsDamageSpell(SpellType type) {
    switch (type) {
        case SpellType::Damage:
        case SpellType::DamageAndDebuff:
        case SpellType::DamageAndMoveBack:
        case SpellType::DamageAndMoveForward:
        case SpellType::DoubleDamageOnFrozen:
            return true;
        default:
            return false;
    }
}

void FreeText(Projectile& projectile, BattleUnit* over, const char* text) {
    projectile.spellManager->CreateCombatText(over, over, text, kWhite, false);
}

// The partner is the unit one position behind (back) or ahead of M; a double-size unit
// ahead holds M's position + 2 first and so is never found.
void Move(Projectile& projectile, BattleUnit* mover, bool back) {
    if (mover == nullptr)
        return;
    const auto units = SpellComponent::GetSameSideUnits(projectile, *mover);
    BattleUnit* partner = back ? SpellComponent::GetBackUnit(projectile, units, *mover)
                               : SpellComponent::GetForwardUnit(projectile, units, *mover);
    if (partner == nullptr)
        return;
    SpellComponent::SwitchUnits(projectile, partner, mover);
    // Logged whether or not the swap took place.
    for (BattleUnit* unit : {partner, mover}) {
        // An empty unit can take part in the swap but gets no log line.
        if (!unit->IsEmpty()) {
            projectile.spellManager->AddBattleLog(
                projectile.casterCard, SpellManager::LogTarget(unit, "Move", false, kWhite),
                projectile.spellData.get());
        }
    }
}

}  // namespace

void SpellComponent::OnSpellCollision(Projectile& projectile) {
    // Only ever sets the flag. A hit leaves it alone, so a miss recorded earlier on the same
    // projectile stays.
    if (IsMiss(projectile))
        projectile.isMiss = true;
}

void SpellComponent::OnSpellCollisionEnd(Projectile& projectile) {
    if (projectile.spellData && IsDamageSpell(projectile.spellData->spellType) &&
        projectile.targetCard != nullptr)
        projectile.targetCard->OnDamageSpellCollisionEndActions(projectile);
}

bool SpellComponent::DodgeIsRolled(const SpellData& spell, const BattleUnit& target) {
    return spell.canDodge && !target.IsRooted();
}

// Without a caster nothing cancels the dodge.
bool SpellComponent::DodgeIsCancelled(const BattleUnit* caster, const BattleUnit& target) {
    return caster != nullptr && caster->IsPassiveSkillEquiped(skill::kFrozenOrChilledCantDodge) &&
           (target.IsChilled() || target.IsFrozen());
}

int32_t SpellComponent::HitChance(const SpellData& spell, const BattleUnit* caster,
                                  const BattleUnit& target) {
    if (!DodgeIsRolled(spell, target) || DodgeIsCancelled(caster, target))
        return 100;
    // The clamp keeps the answer a percentage: dodge 30 gives 70, dodge 130 gives 0 and a negative
    // dodge gives 100.
    return 100 - std::clamp(target.GetUnitData()->dodge, 0, 100);
}

// The bonuses add up, and a target both chilled and rooted gets both. With 10 from the caster, 15
// from the spell and 20 for a chilled target the threshold is 45. The sums saturate, so extreme
// values cannot wrap around to the opposite sign. Without a target only the first two parts count.
int32_t SpellComponent::CritThreshold(const SpellData& spell, const BattleUnit& caster,
                                      const BattleUnit* target) {
    int32_t chance = SaturatingAdd(caster.GetUnitData()->critChance, spell.additionalCritRate);
    if (target != nullptr && target->IsChilled())
        chance = SaturatingAdd(chance,
                               caster.GetPassiveSkillValue(skill::kIncreasedCritChanceOnChilled));
    if (target != nullptr && target->IsRooted())
        chance = SaturatingAdd(chance, caster.GetPassiveSkillValue(skill::kIncreasedCritOnRooted));
    return chance;
}

bool SpellComponent::IsMiss(Projectile& projectile) {
    BattleUnit* target = projectile.targetCard;
    BattleUnit* caster = projectile.casterCard;
    // With no living target there is no draw and no counterattack hook runs.
    if (target == nullptr || target->IsEmpty() || target->GetUnitData()->currentLife <= 0)
        return false;
    bool dodged = false;
    if (DodgeIsRolled(*projectile.spellData, *target)) {
        const int32_t r = BattleRandom(*projectile.spellManager).Percent();
        // A roll equal to the dodge value is a hit: with dodge 30, a roll of 29 dodges and 30 does
        // not.
        dodged = r < target->GetUnitData()->dodge;
    }
    // Checked after the roll, so the random number is drawn even when the caster cancels the
    // dodge. Testing this first would change the number of draws. The hooks below must see the
    // final result, so it also has to come before them.
    if (DodgeIsCancelled(caster, *target))
        dodged = false;
    // Only passive skills answer a dodge check.
    for (const auto& skill : target->passiveSkills) {
        if (dodged)
            skill->CounterAttackOnDodgeAction(caster, target, projectile.spellManager);
        else
            skill->CounterAttackAction(caster, target, projectile.spellManager);
    }
    return dodged;
}

// The caster must not be null, while the target may be. A threshold of 45 makes a roll of 44
// critical and 45 not.
bool SpellComponent::IsCritical(Projectile& projectile) {
    const int32_t threshold =
        CritThreshold(*projectile.spellData, *projectile.casterCard, projectile.targetCard);
    return BattleRandom(*projectile.spellManager).Percent() < threshold;
}

int32_t SpellComponent::GetSpellDamagePercentage(const BattleUnit& unitCard,
                                                 const SpellData& spellData) {
    return PercentOf(unitCard.GetUnitData()->damage, spellData.spellDamagePercentage);
}

// The result keeps the projectile's order and includes the unit itself and any empty ones. The
// neighbour searches are not disturbed by the unit, since its position never differs from itself
// by one.
std::vector<BattleUnit*> SpellComponent::GetSameSideUnits(const Projectile& projectile,
                                                          const BattleUnit& unit) {
    std::vector<BattleUnit*> out;
    for (BattleUnit* card : projectile.allUnits) {
        if (card->GetSide() == unit.GetSide())
            out.push_back(card);
    }
    return out;
}

// Expects units of one side only, because positions are compared without looking at the side. For
// a unit at 2 the back neighbour is at 1 and the forward one at 3; null means there is none.
BattleUnit* SpellComponent::GetBackUnit(const Projectile& /*projectile*/,
                                        const std::vector<BattleUnit*>& units,
                                        const BattleUnit& unit) {
    for (BattleUnit* card : units) {
        if (card->GetSinglePosition() == unit.GetSinglePosition() - 1)
            return card;
    }
    return nullptr;
}

BattleUnit* SpellComponent::GetForwardUnit(const Projectile& /*projectile*/,
                                           const std::vector<BattleUnit*>& units,
                                           const BattleUnit& unit) {
    for (BattleUnit* card : units) {
        if (card->GetSinglePosition() == unit.GetSinglePosition() + 1)
            return card;
    }
    return nullptr;
}

void SpellComponent::SwitchUnits(Projectile& projectile, BattleUnit* unit1, BattleUnit* unit2) {
    auto immune = [](const BattleUnit* u) {
        // A unit holding more than one place counts as immune, since only single places are
        // exchanged.
        return u->IsItemSkillEquiped(skill::kImmuneToMove) || u->GetPositions().size() > 1;
    };
    // Both passes run over both units before anything returns, so each obstacle is shown. A unit
    // that is immune and rooted gets both texts.
    for (BattleUnit* unit : {unit1, unit2}) {
        if (immune(unit))
            FreeText(projectile, unit, "Immune");
    }
    for (BattleUnit* unit : {unit1, unit2}) {
        if (unit->IsRooted())
            FreeText(projectile, unit, "Rooted");
    }
    // One blocked unit is enough to keep both where they are.
    if (immune(unit1) || immune(unit2) || unit1->IsRooted() || unit2->IsRooted())
        return;
    BattleModel* battle = projectile.spellManager->battle;
    if (battle == nullptr)
        return;
    // The places change first, so the move actions run with both units already in their new
    // positions.
    battle->ExchangePlaces(unit1, unit2);
    battle->TriggerUnitsMoveAction(unit1, unit2);
}

// Does not look at the projectile's miss flag, and neither do the three functions below; a caller
// that wants a dodged spell to move nobody must test it first.
void SpellComponent::MoveBackUnit(Projectile& projectile) {
    Move(projectile, projectile.targetCard, true);
}

void SpellComponent::MoveForwardUnit(Projectile& projectile) {
    Move(projectile, projectile.targetCard, false);
}

// Moves the caster by the same rules as a target, so an immune or rooted neighbour also holds it
// in place.
void SpellComponent::MoveBackCaster(Projectile& projectile) {
    Move(projectile, projectile.casterCard, true);
}

void SpellComponent::MoveForwardCaster(Projectile& projectile) {
    Move(projectile, projectile.casterCard, false);
}

Color SpellComponent::GetGreenColor() {
    return kHealingGreen;
}

Color SpellComponent::GetRedColor() {
    return kDamageRed;
}

Color SpellComponent::GetWhiteColor() {
    return kWhite;
}

}  // namespace gh
