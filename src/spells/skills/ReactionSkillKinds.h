#pragma once

#include <cstdint>
#include <vector>

#include "spells/PassiveSkill.h"

namespace gh {

// The passive kinds that answer what happens to other units: hits, dodges and moves. Their
// answers are real spell components, so one answer can set off others; each answering kind
// stays silent while its own answer is still being dealt, which bounds every chain. A dead
// holder answers nothing.

// Chance. The first time in a battle turn that a rooted enemy of the holder is hit by
// someone else, the holder strikes it with the skill's spell; dodged hits count too.
class AttackRootedOnDamage : public SkillKind<AttackRootedOnDamage, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "AttackRootedOnDamage";
    void OnHeroTakeDamage(Projectile& projectile) override;

    int32_t lastTurnAttacked = 0;
    std::vector<BattleUnit*> attackedEnemies;
};

// A critical hit on an ally: the holder casts the skill's spell on that ally at once.
class CastSpellOnFriendlyWhenGotCrit
    : public SkillKind<CastSpellOnFriendlyWhenGotCrit, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "CastSpellOnFriendlyWhenGotCrit";
    void OnHeroTakeDamage(Projectile& projectile) override;

  private:
    bool answering_ = false;
};

// Every dodge check the holder fails: it strikes the unit whose spell it was, whatever side.
class CounterAttack : public SkillKind<CounterAttack, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "CounterAttack";
    void CounterAttackAction(BattleUnit* casterCard, BattleUnit* targetCard,
                             SpellManager* spellManager) override;

  private:
    bool answering_ = false;
};

// Every dodge of the holder: it strikes the unit whose spell it dodged.
class CounterattackOnDodge : public SkillKind<CounterattackOnDodge, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "CounterattackOnDodge";
    void CounterAttackOnDodgeAction(BattleUnit* casterCard, BattleUnit* targetCard,
                                    SpellManager* spellManager) override;

  private:
    bool answering_ = false;
};

// After a swap: the holder strikes each of the two moved units that is a living enemy.
class DamageOnMove : public SkillKind<DamageOnMove, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "DamageOnMove";
    void UnitsMoveAction(BattleUnit* unitCard, BattleUnit* movingUnit1, BattleUnit* movingUnit2,
                         SpellManager* spellManager) override;

  private:
    bool answering_ = false;
};

// Chance. Fire damage from anyone on an enemy of the holder, dodged or not: the skill's
// debuff lands on that enemy with the attacker as its caster.
class DebuffOnDamage : public SkillKind<DebuffOnDamage, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "DebuffOnDamage";
    void OnHeroTakeDamage(Projectile& projectile) override;
};

}  // namespace gh
