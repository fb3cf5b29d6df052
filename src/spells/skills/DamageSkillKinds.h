#pragma once

#include <cstdint>
#include <vector>

#include "spells/ItemSkill.h"
#include "spells/PassiveSkill.h"
#include "spells/SpellEnums.h"

namespace gh {

// The kinds that change a hit's damage or a heal's amount. "x % of d" is (x ÷ 100) × d in
// single precision, rounded half to even; val1 is x.

// d + val1 % of d.
class AllDamage : public SkillKind<AllDamage, ItemSkill> {
  public:
    static constexpr const char* kKindName = "AllDamage";
    int32_t UpdateDamageForCaster(int32_t damage, BattleUnit* casterCard, BattleUnit* targetCard,
                                  const SpellData& spellData) override;
};

// d + val1 % of d when the spell's damage type is one of the kind's.
class TypedDamageSkill : public ItemSkill {
  public:
    int32_t UpdateDamageForCaster(int32_t damage, BattleUnit* casterCard, BattleUnit* targetCard,
                                  const SpellData& spellData) override;

  protected:
    virtual bool Raises(DamageType type) const = 0;
};

#define GH_TYPED_DAMAGE(Kind, test)                                  \
    class Kind : public SkillKind<Kind, TypedDamageSkill> {          \
      public:                                                        \
        static constexpr const char* kKindName = #Kind;              \
                                                                     \
      protected:                                                     \
        bool Raises(DamageType type) const override { return test; } \
    };

GH_TYPED_DAMAGE(PhysicalDamage, type == DamageType::Physical)
GH_TYPED_DAMAGE(FireDamage, type == DamageType::Fire)
GH_TYPED_DAMAGE(ColdDamage, type == DamageType::Cold)
GH_TYPED_DAMAGE(NatureDamage, type == DamageType::Nature)
GH_TYPED_DAMAGE(ChaosDamage, type == DamageType::Chaos)
GH_TYPED_DAMAGE(HolyDamage, type == DamageType::Holy)
GH_TYPED_DAMAGE(ElementelDamage,
                type == DamageType::Fire || type == DamageType::Cold || type == DamageType::Nature)
#undef GH_TYPED_DAMAGE

// d + val1 % of d against a feared target; a stun alone does not count.
class FearedStunedMoreDmg : public SkillKind<FearedStunedMoreDmg, ItemSkill> {
  public:
    static constexpr const char* kKindName = "FearedStunedMoreDmg";
    int32_t UpdateDamageForCaster(int32_t damage, BattleUnit* casterCard, BattleUnit* targetCard,
                                  const SpellData& spellData) override;
};

// d + val1 % of d against a boss.
class IncreasedDamageToBosses : public SkillKind<IncreasedDamageToBosses, ItemSkill> {
  public:
    static constexpr const char* kKindName = "IncreasedDamageToBosses";
    int32_t UpdateDamageForCaster(int32_t damage, BattleUnit* casterCard, BattleUnit* targetCard,
                                  const SpellData& spellData) override;
};

// d + the caster's speed.
class AddSpeedToDamage : public SkillKind<AddSpeedToDamage, ItemSkill> {
  public:
    static constexpr const char* kKindName = "AddSpeedToDamage";
    int32_t UpdateDamageForCaster(int32_t damage, BattleUnit* casterCard, BattleUnit* targetCard,
                                  const SpellData& spellData) override;
};

// Twice d against another unit at full life.
class MoreDamageOnFullHealthTarget : public SkillKind<MoreDamageOnFullHealthTarget, ItemSkill> {
  public:
    static constexpr const char* kKindName = "MoreDamageOnFullHealthTarget";
    int32_t UpdateDamageForCaster(int32_t damage, BattleUnit* casterCard, BattleUnit* targetCard,
                                  const SpellData& spellData) override;
};

// Passive: d + val1 % of d while the caster carries no debuff.
class MoreDamageForNoDebuffs : public SkillKind<MoreDamageForNoDebuffs, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "MoreDamageForNoDebuffs";
    int32_t UpdateDamageForCaster(int32_t damage, BattleUnit* casterCard, BattleUnit* targetCard,
                                  const SpellData& spellData) override;
};

// d − val1 % of d.
class AllDamageReceived : public SkillKind<AllDamageReceived, ItemSkill> {
  public:
    static constexpr const char* kKindName = "AllDamageReceived";
    int32_t UpdateDamageForTarget(int32_t damage, BattleUnit* casterCard, BattleUnit* targetCard,
                                  const SpellData& spellData) override;
};

// d − val1 % of d from a boss.
class RaducedDamageFromBosses : public SkillKind<RaducedDamageFromBosses, ItemSkill> {
  public:
    static constexpr const char* kKindName = "RaducedDamageFromBosses";
    int32_t UpdateDamageForTarget(int32_t damage, BattleUnit* casterCard, BattleUnit* targetCard,
                                  const SpellData& spellData) override;
};

// Passive: d − val1 % of d while the holder stands at the front (position 3).
class ReducedDamageInFirstPos : public SkillKind<ReducedDamageInFirstPos, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "ReducedDamageInFirstPos";
    int32_t UpdateDamageForTarget(int32_t damage, BattleUnit* casterCard, BattleUnit* targetCard,
                                  const SpellData& spellData) override;
};

// No hit takes more than val1 percent of the holder's maxLife, rounded half to even.
class LimitReceivedDamage : public SkillKind<LimitReceivedDamage, ItemSkill> {
  public:
    static constexpr const char* kKindName = "LimitReceivedDamage";
    int32_t UpdateDamageForGettingAttacked(int32_t damage, BattleUnit* casterCard,
                                           BattleUnit* targetCard,
                                           const SpellData& spellData) override;
};

// A tenth of every hit, rounded, until the holder's first turn start of the wave.
class LimitReceivedDamageUntilFirstTurn
    : public SkillKind<LimitReceivedDamageUntilFirstTurn, ItemSkill> {
  public:
    static constexpr const char* kKindName = "LimitReceivedDamageUntilFirstTurn";
    int32_t UpdateDamageForGettingAttacked(int32_t damage, BattleUnit* casterCard,
                                           BattleUnit* targetCard,
                                           const SpellData& spellData) override;
    void StartTurnAction(BattleUnit* unitCard, SpellManager* spellManager) override;
    void StartWaveAction(BattleUnit* unitCard, SpellManager* spellManager) override;

    // The units that have started a turn this wave; only the holder's own turns are told.
    std::vector<BattleUnit*> startedTurn;
};

// h + val1 % of h for the heals the holder gives.
class DoMoreHealing : public SkillKind<DoMoreHealing, ItemSkill> {
  public:
    static constexpr const char* kKindName = "DoMoreHealing";
    int32_t UpdateHealingForCaster(int32_t healing, BattleUnit* casterCard,
                                   BattleUnit* targetCard) override;
};

// h + val1 % of h for the heals the holder gets.
class GetMoreHealing : public SkillKind<GetMoreHealing, ItemSkill> {
  public:
    static constexpr const char* kKindName = "GetMoreHealing";
    int32_t UpdateHealingForTarget(int32_t healing, BattleUnit* casterCard,
                                   BattleUnit* targetCard) override;
};

// Passive: no hook of its own; units with the passive skill named "Magic Barrier" are the
// ones immune to debuffs.
class ImmuneToDebuffs : public SkillKind<ImmuneToDebuffs, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "ImmuneToDebuffs";
};

}  // namespace gh
