#pragma once

#include <memory>

namespace gh {

struct Projectile;
class Buff;
class SpellManager;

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
    virtual void OnSpellCollision(Projectile& projectile);

    bool BuffExisted() const { return existed; }
    Buff* GetBuff() const { return buff; }
    void SetBuff(Buff* b) { buff = b; }
    SpellManager* GetSpellManager() const { return spellManager; }

    // Notes of the most recent application.
    bool existed = false;
    Buff* buff = nullptr;
    SpellManager* spellManager = nullptr;
};

}  // namespace gh
