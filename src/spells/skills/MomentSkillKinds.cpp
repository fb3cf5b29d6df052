/*
 * Carries out skills that fire at the start of a battle, wave or turn, or on the holder's death. A
 * handler checks the holder, picks its targets among the standing allies or enemies where it needs
 * them, and then changes life directly, applies a buff or makes a cast. Death handlers use
 * HoldsUnit instead of Standing, because their holder has no life left. The only state kept here
 * is the revived flag of FirstTimeResurect.
 */
#include "spells/skills/MomentSkillKinds.h"

#include <string>
#include <vector>

#include "battle/BattleLog.h"
#include "battle/BattleUnit.h"
#include "spells/Buff.h"
#include "spells/DamageCalculator.h"
#include "spells/DamageMath.h"
#include "spells/SkillNames.h"
#include "spells/SpellData.h"
#include "spells/SpellManager.h"
#include "spells/skills/SkillSupport.h"

namespace gh {

using skills::HoldsUnit;
using skills::Standing;

namespace {

// maxLife × percent ÷ 100, truncated.
int32_t ShareOfMaxLife(const BattleUnit& card, int32_t percent) {
    // For example, 10 percent of a maxLife of 155 is 15.
    return PercentOfTruncated(card.GetUnitData()->maxLife, percent);
}

// A heal over the unit from itself, in healing green, then the life.
void HealSelf(BattleUnit& unit, SpellManager& manager, int32_t amount) {
    // The text shows the amount passed in, not the life actually gained. Healing hooks are not run
    // here, so a caller that wants them applies them first, as Revive does.
    manager.CreateCombatText(&unit, &unit, std::to_string(amount), kHealingGreen, false);
    unit.UpdateHealth(&unit, amount, DamageType::None);
}

// Needs a card that has unit data; neither pointer is checked.
bool CarriesDebuff(const BattleUnit* card) {
    for (const Buff* buff : card->GetUnitData()->buffs) {
        if (buff->GetSpellData() && buff->GetSpellData()->buffType == BuffType::Debuff)
            return true;
    }
    return false;
}

}  // namespace

void Renewal::StartTurnAction(BattleUnit* unitCard, SpellManager* spellManager) {
    if (!Standing(unitCard) || spellManager == nullptr)
        return;
    HealSelf(*unitCard, *spellManager, ShareOfMaxLife(*unitCard, val1));
}

bool ResurectOnDeath::Revive(BattleUnit* unitCard, SpellManager* spellManager) {
    // The life test comes last because it reads the unit data. It also turns away a holder that
    // already has life again, for instance after another skill raised it.
    if (!HoldsUnit(unitCard) || spellManager == nullptr || unitCard->GetUnitData()->currentLife > 0)
        return false;
    int32_t h = ShareOfMaxLife(*unitCard, val1);
    // The holder is passed as both healer and healed.
    h = DamageCalculator::UpdateHealingFromItems(h, unitCard, unitCard);
    HealSelf(*unitCard, *spellManager, h);
    // The answer comes from the unit's state, not from having tried: 10 percent of a maxLife of 9
    // truncates to 0, and such a heal may leave the unit dead.
    return unitCard->IsAlive();
}

// Revive's result is ignored, so the skill can work again at a later death.
void ResurectOnDeath::OnDeathAction(BattleUnit* unitCard, SpellManager* spellManager) {
    if (skills::Triggered(*this, spellManager))
        Revive(unitCard, spellManager);
}

void FirstTimeResurect::OnDeathAction(BattleUnit* unitCard, SpellManager* spellManager) {
    // The roll comes first: a failed one keeps the revival for a later death.
    if (!skills::Triggered(*this, spellManager) || revived)
        return;
    // An attempt that leaves the unit dead stores false, so the revival is not used up.
    revived = Revive(unitCard, spellManager);
}

void StartBattleBarrier::StartBattleAction(BattleUnit* unitCard, SpellManager* spellManager) {
    if (!Standing(unitCard) || spellManager == nullptr || !spellData)
        return;
    // The holder is caster and target at once, and the projectile serves only to carry the buff;
    // it is not sent flying.
    ProjectilePtr p = spellManager->CreateProjectile(unitCard, unitCard, spellData);
    ApplyBuffOnCaster(*p);
}

void StartTurnAttack::StartTurnAction(BattleUnit* unitCard, SpellManager* spellManager) {
    if (!Standing(unitCard) || spellManager == nullptr)
        return;
    // The manager is dereferenced for the draw, hence the null check above.
    FullCast(skills::Choose(skills::StandingEnemies(*unitCard, spellManager), *spellManager),
             spellManager);
}

void StartTurnRandomHeal::StartTurnAction(BattleUnit* unitCard, SpellManager* spellManager) {
    if (!Standing(unitCard) || spellManager == nullptr)
        return;
    // The holder is among its own standing allies, so it has to be filtered out before the draw.
    std::vector<BattleUnit*> others;
    for (BattleUnit* card : skills::StandingAllies(*unitCard, spellManager)) {
        if (card != unitCard)
            others.push_back(card);
    }
    skills::CastAt(*this, spellManager, unitCard, skills::Choose(others, *spellManager));
}

void StartBattleBuffOnAllies::StartBattleAction(BattleUnit* unitCard, SpellManager* spellManager) {
    if (!Standing(unitCard))
        return;
    // The list is not filtered, so the holder buffs itself too and counts as the caster of each
    // buff.
    for (BattleUnit* ally : skills::StandingAllies(*unitCard, spellManager))
        skills::BuffAt(*this, spellManager, unitCard, ally);
}

void StartTurnBuffOnRandomFriendly::StartTurnAction(BattleUnit* unitCard,
                                                    SpellManager* spellManager) {
    if (!Standing(unitCard) || spellManager == nullptr)
        return;
    // Unlike StartTurnRandomHeal, the draw keeps the holder in, so one standing alone can still be
    // chosen.
    FullCast(skills::Choose(skills::StandingAllies(*unitCard, spellManager), *spellManager),
             spellManager);
}

// StartTurnDebuffOnRandomEnemy inherits this handler, so a change here alters both kinds.
void StartTurnCastSpellOnRandomEnemy::StartTurnAction(BattleUnit* unitCard,
                                                      SpellManager* spellManager) {
    if (!Standing(unitCard) || spellManager == nullptr)
        return;
    FullCast(skills::Choose(skills::StandingEnemies(*unitCard, spellManager), *spellManager),
             spellManager);
}

void StartTurnDispellDebuff::StartTurnAction(BattleUnit* unitCard, SpellManager* spellManager) {
    if (!Standing(unitCard) || spellManager == nullptr)
        return;
    // Filtering before the draw keeps the cast from going to an ally with nothing to remove: with
    // four allies and two debuffed, the choice is between those two.
    std::vector<BattleUnit*> debuffed;
    for (BattleUnit* card : skills::StandingAllies(*unitCard, spellManager)) {
        if (CarriesDebuff(card))
            debuffed.push_back(card);
    }
    FullCast(skills::Choose(debuffed, *spellManager), spellManager);
}

void StartWaveBuffOnSelf::StartWaveAction(BattleUnit* unitCard, SpellManager* spellManager) {
    if (!Standing(unitCard) || spellManager == nullptr || !spellData)
        return;
    ProjectilePtr p = spellManager->CreateProjectile(unitCard, unitCard, spellData);
    // Must be set before the buff is applied, since this mark tells a wave-start buff apart from
    // the holder's other buffs.
    p->optionalId = skill::kStartWaveAction;
    ApplyBuffOnCaster(*p);
}

void StartWaveDebuffAllEnemies::StartWaveAction(BattleUnit* unitCard, SpellManager* spellManager) {
    if (!Standing(unitCard))
        return;
    // Debuffs take the same BuffAt path as buffs; the skill's spell decides which it is.
    for (BattleUnit* enemy : skills::StandingEnemies(*unitCard, spellManager))
        skills::BuffAt(*this, spellManager, unitCard, enemy);
}

}  // namespace gh
