#pragma once

#include <cstdint>
#include <memory>

#include "platform/Geometry.h"

namespace gh {

struct Projectile;
struct SpellData;
class Buff;
class RandomSource;
class SpellManager;
class BattleUnit;

// The authored half of a buff: decides whether and how a landing applies it and what it does
// when it ticks or ends. Each application works on its own copy, which the buff keeps.
class BuffComponent {
  public:
    virtual ~BuffComponent() = default;

    // A fresh copy for one application.
    virtual std::shared_ptr<BuffComponent> Copy() const {
        return std::make_shared<BuffComponent>(*this);
    }

    // One turn used up; kinds add their tick. True when the tick did something of its own.
    virtual bool PerformBuff();
    virtual void OnBuffRemove() {}
    // The common application; kinds add their checks for immune targets around it.
    virtual void OnSpellCollision(Projectile& projectile);

    // buffDamagePercentage percent of damage, or of the unit's damage when damage is 0.
    static int32_t GetBuffDamagePercentage(const BattleUnit* unitCard, const SpellData& spellData,
                                           int32_t damage);
    // chanceToApplyBuff c: applies on draws 0..c; 0 applies always.
    static bool IsHitChanceToApplyBuff(const SpellData& spellData, RandomSource& random);

    bool BuffExisted() const { return existed; }
    Buff* GetBuff() const { return buff; }
    void SetBuff(Buff* b) { buff = b; }
    SpellManager* GetSpellManager() const { return spellManager; }

    static Color GetGreenColor();
    static Color GetRedColor();
    static Color GetWhiteColor();

    // Notes of the most recent application.
    bool existed = false;
    Buff* buff = nullptr;
    SpellManager* spellManager = nullptr;

  protected:
    // The common application: chance, copy, refresh or new buff, log. Returns the buff it
    // created; nothing after a miss, a failed chance or a refresh.
    Buff* ApplyCommon(Projectile& projectile);
    // The free text "Immune" over the target, from the caster, in white.
    static void ShowImmune(Projectile& projectile);
};

// A kind's copy of its own type.
template <class Derived>
class BuffKind : public BuffComponent {
  public:
    std::shared_ptr<BuffComponent> Copy() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace gh
