#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "spells/SpellData.h"

namespace gh {

class BuffComponent;
class SpellManager;
class BattleUnit;
struct Projectile;

// A buff or debuff on a unit: plain rule state, owned by the unit it was put on and listed in
// its buffs while it lasts. Its icon on the card only shows it (BuffIcon).
class Buff {
  public:
    Buff();
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;
    ~Buff();

    // Fills a new buff from the landing that made it.
    void SetupBuff(Projectile& projectile);
    // The amount: flat, a share of the caster's damage with its bonuses, or a share of the
    // target's maximum life.
    void SetDamageFromProjectile(Projectile& projectile);

    bool PerformBuff();
    // Ends the buff: its component's removal, out of the owner's list. The object itself
    // stays with the unit, so holders of it may still read it. A second call does nothing.
    void RemoveBuff();
    std::string GetFormatedDescription() const;

    // Unique in the process, never reused: views tell buffs apart by it.
    uint64_t Id() const { return id_; }

    SpellManager* GetSpellManager() const { return spellManager; }
    const SpellDataPtr& GetSpellData() const { return spellData; }
    BuffComponent* GetBuffComponent() const { return buffComponent.get(); }
    BattleUnit* GetCasterCard() const { return casterCard; }
    BattleUnit* GetOwnerCard() const { return ownerCard; }
    int32_t GetStatChangeAmount() const { return statChangeAmount; }
    void SetStatChangeAmount(int32_t v) { statChangeAmount = v; }
    int32_t GetDamage() const { return damage; }
    void SetDamage(int32_t v) { damage = v; }
    int32_t GetTurns() const { return turns; }
    void SetTurns(int32_t v) { turns = v; }
    bool IsRemoved() const { return removed_; }

    // Whether the stat change is on the unit now, so that removal takes back exactly what
    // was added and nothing when nothing was.
    bool HasStatChange() const { return statChangeApplied_; }
    void SetHasStatChange(bool applied) { statChangeApplied_ = applied; }

    BattleUnit* ownerCard = nullptr;
    BattleUnit* casterCard = nullptr;
    std::shared_ptr<BuffComponent> buffComponent;
    SpellDataPtr spellData;
    int32_t statChangeAmount = 0;
    int32_t damage = 0;
    int32_t turns = 0;
    SpellManager* spellManager = nullptr;

  private:
    uint64_t id_;
    bool removed_ = false;
    bool statChangeApplied_ = false;
};

}  // namespace gh
