#pragma once

#include "spells/ItemSkill.h"
#include "spells/PassiveSkill.h"

namespace gh {

// The kinds that act at fixed moments of a battle: the start of the battle, of a wave or of
// the holder's turn, and its death. A "full cast" flies and lands like a cast of its own. The
// skills of a dead holder keep still until it is raised; a chance kind draws each time its
// moment comes, before looking further.

// Start of turn: the holder heals val1 percent of its maxLife, truncated, past every hook.
class Renewal : public SkillKind<Renewal, ItemSkill> {
  public:
    static constexpr const char* kKindName = "Renewal";
    void StartTurnAction(BattleUnit* unitCard, SpellManager* spellManager) override;
};

// Death, with the chance: the holder rises with val1 percent of its maxLife, truncated, after
// its healing hooks.
class ResurectOnDeath : public SkillKind<ResurectOnDeath, ItemSkill> {
  public:
    static constexpr const char* kKindName = "ResurectOnDeath";
    void OnDeathAction(BattleUnit* unitCard, SpellManager* spellManager) override;

  protected:
    // True when it revived the unit.
    bool Revive(BattleUnit* unitCard, SpellManager* spellManager);
};

// As ResurectOnDeath, once per card; a failed roll leaves the revival for a later death.
class FirstTimeResurect : public SkillKind<FirstTimeResurect, ResurectOnDeath> {
  public:
    static constexpr const char* kKindName = "FirstTimeResurect";
    void OnDeathAction(BattleUnit* unitCard, SpellManager* spellManager) override;

    bool revived = false;
};

// Start of battle: the skill's buff (a barrier) on the holder.
class StartBattleBarrier : public SkillKind<StartBattleBarrier, ItemSkill> {
  public:
    static constexpr const char* kKindName = "StartBattleBarrier";
    void StartBattleAction(BattleUnit* unitCard, SpellManager* spellManager) override;
};

// Start of turn: a full cast at a living enemy drawn at random.
class StartTurnAttack : public SkillKind<StartTurnAttack, ItemSkill> {
  public:
    static constexpr const char* kKindName = "StartTurnAttack";
    void StartTurnAction(BattleUnit* unitCard, SpellManager* spellManager) override;
};

// Start of turn: the skill's heal lands at once on another living ally drawn at random.
class StartTurnRandomHeal : public SkillKind<StartTurnRandomHeal, ItemSkill> {
  public:
    static constexpr const char* kKindName = "StartTurnRandomHeal";
    void StartTurnAction(BattleUnit* unitCard, SpellManager* spellManager) override;
};

// Passive, start of battle: the skill's buff on every living unit of the holder's side.
class StartBattleBuffOnAllies : public SkillKind<StartBattleBuffOnAllies, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "StartBattleBuffOnAllies";
    void StartBattleAction(BattleUnit* unitCard, SpellManager* spellManager) override;
};

// Passive, start of turn: a full cast at a living ally drawn at random, the holder included.
class StartTurnBuffOnRandomFriendly
    : public SkillKind<StartTurnBuffOnRandomFriendly, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "StartTurnBuffOnRandomFriendly";
    void StartTurnAction(BattleUnit* unitCard, SpellManager* spellManager) override;
};

// Passive, start of turn: a full cast at a living enemy drawn at random.
class StartTurnCastSpellOnRandomEnemy
    : public SkillKind<StartTurnCastSpellOnRandomEnemy, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "StartTurnCastSpellOnRandomEnemy";
    void StartTurnAction(BattleUnit* unitCard, SpellManager* spellManager) override;
};

// The same, with a debuff for its spell.
class StartTurnDebuffOnRandomEnemy
    : public SkillKind<StartTurnDebuffOnRandomEnemy, StartTurnCastSpellOnRandomEnemy> {
  public:
    static constexpr const char* kKindName = "StartTurnDebuffOnRandomEnemy";
};

// Passive, start of turn: a full cast (a dispel) at a living ally carrying a debuff.
class StartTurnDispellDebuff : public SkillKind<StartTurnDispellDebuff, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "StartTurnDispellDebuff";
    void StartTurnAction(BattleUnit* unitCard, SpellManager* spellManager) override;
};

// Passive, start of every wave: the skill's buff on the holder, without the extra turn its
// own end-of-turn buffs get.
class StartWaveBuffOnSelf : public SkillKind<StartWaveBuffOnSelf, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "StartWaveBuffOnSelf";
    void StartWaveAction(BattleUnit* unitCard, SpellManager* spellManager) override;
};

// Passive, start of every wave: the skill's debuff on every living enemy.
class StartWaveDebuffAllEnemies : public SkillKind<StartWaveDebuffAllEnemies, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "StartWaveDebuffAllEnemies";
    void StartWaveAction(BattleUnit* unitCard, SpellManager* spellManager) override;
};

}  // namespace gh
