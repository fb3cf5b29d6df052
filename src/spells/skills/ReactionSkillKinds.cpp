/*
 * Lets a passive skill answer a hit, a dodge or a swap with a spell or debuff of its own. Each
 * hook first filters on who is alive, which side they are on and what kind of hit it was, and then
 * reaches CastAt or ApplyBuffOnTarget. Four of the kinds hold an AnswerGuard over their casts,
 * while AttackRootedOnDamage limits itself by remembering whom it has already struck this turn.
 */
#include "spells/skills/ReactionSkillKinds.h"

#include <algorithm>

#include "battle/BattleModel.h"
#include "battle/BattleUnit.h"
#include "spells/Projectile.h"
#include "spells/SpellData.h"
#include "spells/SpellManager.h"
#include "spells/skills/SkillSupport.h"

namespace gh {

using skills::AnswerGuard;
using skills::Opposed;
using skills::Standing;

namespace {

// The struck unit answers its attacker once per blow. A unit never strikes itself (its own heal
// on itself), nor a unit already down.
void StrikeBack(PassiveSkill& skill, bool& answering, BattleUnit* attacker, BattleUnit* struck,
                SpellManager* manager) {
    if (!Standing(struck) || !Standing(attacker) || attacker == struck)
        return;
    // The guard must be a named local, because its destructor clears the flag and may only do so
    // after CastAt has returned.
    AnswerGuard guard(answering);
    if (guard.Entered())
        skills::CastAt(skill, manager, struck, attacker);
}

}  // namespace

void AttackRootedOnDamage::OnHeroTakeDamage(Projectile& projectile) {
    SpellManager* manager = projectile.spellManager;
    // The chance is tested before the filters, so a hit that is filtered out below may still use
    // up a random draw; moving the test could shift later draws.
    if (!skills::Triggered(*this, manager))
        return;
    BattleUnit* owner = GetOwnerCard();
    BattleUnit* target = projectile.targetCard;
    if (!Standing(owner) || target == nullptr || !target->IsRooted() ||
        projectile.casterCard == owner || !Opposed(owner, target)) {
        return;
    }
    const BattleModel* battle = skills::BattleOf(manager);
    const int32_t turn = battle != nullptr ? battle->GetCurrentTurn() : 0;
    // With one enemy struck in turn 3, a second hit in turn 3 finds it listed, while a hit in turn
    // 4 empties the list first and is answered again.
    if (turn != lastTurnAttacked) {
        lastTurnAttacked = turn;
        attackedEnemies.clear();
    }
    if (std::find(attackedEnemies.begin(), attackedEnemies.end(), target) !=
        attackedEnemies.end()) {
        return;
    }
    // Recorded before the cast, so hits set off by the answer already find the target listed.
    attackedEnemies.push_back(target);
    skills::CastAt(*this, manager, owner, target);
}

void CastSpellOnFriendlyWhenGotCrit::OnHeroTakeDamage(Projectile& projectile) {
    BattleUnit* owner = GetOwnerCard();
    BattleUnit* target = projectile.targetCard;
    if (!projectile.isCritical || !Standing(owner) || !skills::HoldsUnit(target) ||
        target == owner || target->GetSide() != owner->GetSide()) {
        return;
    }
    AnswerGuard guard(answering_);
    if (guard.Entered())
        skills::CastAt(*this, projectile.spellManager, owner, target);
}

void CounterAttack::CounterAttackAction(BattleUnit* casterCard, BattleUnit* targetCard,
                                        SpellManager* spellManager) {
    StrikeBack(*this, answering_, casterCard, targetCard, spellManager);
}

void CounterattackOnDodge::CounterAttackOnDodgeAction(BattleUnit* casterCard,
                                                      BattleUnit* targetCard,
                                                      SpellManager* spellManager) {
    StrikeBack(*this, answering_, casterCard, targetCard, spellManager);
}

void DamageOnMove::UnitsMoveAction(BattleUnit* unitCard, BattleUnit* movingUnit1,
                                   BattleUnit* movingUnit2, SpellManager* spellManager) {
    if (!Standing(unitCard))
        return;
    AnswerGuard guard(answering_);
    if (!guard.Entered())
        return;
    // Life is tested again for each unit, so one felled by the first answer is not struck by the
    // second; null cards fail the same test.
    for (BattleUnit* moved : {movingUnit1, movingUnit2}) {
        if (Standing(moved) && Opposed(unitCard, moved))
            skills::CastAt(*this, spellManager, unitCard, moved);
    }
}

void DebuffOnDamage::OnHeroTakeDamage(Projectile& projectile) {
    if (!skills::Triggered(*this, projectile.spellManager))
        return;
    BattleUnit* owner = GetOwnerCard();
    if (!Standing(owner) || !projectile.spellData ||
        projectile.spellData->damageType != DamageType::Fire ||
        !Opposed(owner, projectile.targetCard) || !skills::HoldsUnit(projectile.casterCard)) {
        return;
    }
    // The incoming projectile is passed on instead of a fresh one, which is what keeps the
    // attacker as the debuff's caster.
    ApplyBuffOnTarget(projectile, -1);
}

}  // namespace gh
