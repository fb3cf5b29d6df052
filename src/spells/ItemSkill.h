#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "items/ItemEnums.h"

namespace gh {

class RandomSource;
class SpellManager;
class BattleUnit;
struct Projectile;
struct SpellData;

// A lasting ability of a unit: granted by an item ("ItemSkills/<name>") or, as a
// PassiveSkill, by the unit's template. Kinds override the hooks they react to; every hook
// left alone changes nothing. Authored records are shared and never changed; every card
// works on its own copies (Clone), so the memory a kind keeps belongs to one card.
class ItemSkill {
  public:
    ItemSkill() = default;
    virtual ~ItemSkill() = default;

    // The name of the kind as content writes it in "class".
    virtual const char* KindName() const { return "ItemSkill"; }
    virtual std::unique_ptr<ItemSkill> Clone() const {
        return std::unique_ptr<ItemSkill>(new ItemSkill(*this));
    }

    void SetOwnerCard(BattleUnit* unitCard) { ownerCard_ = unitCard; }
    BattleUnit* GetOwnerCard() const { return ownerCard_; }

    // The name the record is stored under; for item skills, the name items list.
    const std::string& RecordName() const { return recordName_; }
    void SetRecordName(std::string name) { recordName_ = std::move(name); }

    // Chance rule: acts on draws 0..spellChance when spellChance is 1..99, always otherwise.
    bool IsTriggered(RandomSource& random) const;

    // --- damage and healing (return the new running value) ---
    virtual int32_t UpdateDamageForCaster(int32_t damage, BattleUnit* casterCard,
                                          BattleUnit* targetCard, const SpellData& spellData);
    virtual int32_t UpdateDamageForTarget(int32_t damage, BattleUnit* casterCard,
                                          BattleUnit* targetCard, const SpellData& spellData);
    virtual int32_t UpdateDamageForGettingAttacked(int32_t damage, BattleUnit* casterCard,
                                                   BattleUnit* targetCard,
                                                   const SpellData& spellData);
    virtual int32_t UpdateHealingForCaster(int32_t healing, BattleUnit* casterCard,
                                           BattleUnit* targetCard);
    virtual int32_t UpdateHealingForTarget(int32_t healing, BattleUnit* casterCard,
                                           BattleUnit* targetCard);

    // --- the ways a skill produces its effect ---
    // The first buff component of spellData on a fresh projectile from the given one's
    // caster to its target; damage −1 leaves the amount to the buff.
    virtual void ApplyBuffOnTarget(Projectile& projectile, int32_t damage);
    // The same, keeping the given projectile's optionalId and storing no damage.
    virtual void ApplyBuffOnCaster(Projectile& projectile);
    // The first spell component of spellData on the given projectile, at once: no flight,
    // no buffs, no landing count, no sound.
    virtual void CastProjectile(Projectile& projectile);

    // --- moments of the battle ---
    virtual void StartTurnAction(BattleUnit* unitCard, SpellManager* spellManager);
    virtual void EndTurnAction(BattleUnit* unitCard, SpellManager* spellManager);
    virtual void OnDeathAction(BattleUnit* unitCard, SpellManager* spellManager);
    virtual void StartBattleAction(BattleUnit* unitCard, SpellManager* spellManager);
    virtual void StartWaveAction(BattleUnit* unitCard, SpellManager* spellManager);
    virtual void UnitsMoveAction(BattleUnit* unitCard, BattleUnit* movingUnit1,
                                 BattleUnit* movingUnit2, SpellManager* spellManager);
    virtual void OnThisHeroTakeDamage(Projectile& projectile);
    virtual void OnHeroTakeDamage(Projectile& projectile);
    virtual void CounterAttackOnDodgeAction(BattleUnit* casterCard, BattleUnit* targetCard,
                                            SpellManager* spellManager);
    virtual void CounterAttackAction(BattleUnit* casterCard, BattleUnit* targetCard,
                                     SpellManager* spellManager);

    // Authored fields.
    std::string runeName;
    std::string skillId;
    std::string runeSprite;
    std::string description;
    int32_t val1 = 0;
    int32_t val2 = 0;
    int32_t spellChance = 0;
    std::shared_ptr<const SpellData> spellData;
    bool isUnique = false;
    ItemQuality quality = ItemQuality::Rare;
    RuneTarget runeTarget = RuneTarget::Any;

  protected:
    ItemSkill(const ItemSkill&) = default;
    ItemSkill& operator=(const ItemSkill&) = delete;

    // The start-of-turn kinds' cast: spellData from the owner onto `targetCard`, with flight and
    // landing, as a cast of no spell (no cooldown moves). Nothing without a target.
    void FullCast(BattleUnit* targetCard, SpellManager* spellManager);

  private:
    std::string recordName_;
    BattleUnit* ownerCard_ = nullptr;
};

// A kind's boilerplate: its name and a copy of its own type.
template <class Derived, class Base>
class SkillKind : public Base {
  public:
    const char* KindName() const override { return Derived::kKindName; }
    std::unique_ptr<ItemSkill> Clone() const override {
        return std::unique_ptr<ItemSkill>(new Derived(static_cast<const Derived&>(*this)));
    }
};

}  // namespace gh
